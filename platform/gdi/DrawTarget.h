// What a drawing call works on once its DC is checked: the surface, the
// logical → surface offset and the clip rectangles, with damage reporting.
#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/raster/Surface.h"

namespace plush::gdi {

// Coordinates are held within ±2^29 (raster::kCoordinateLimit).
constexpr int Saturate(long long v) {
    return raster::SaturateCoordinate(v);
}

struct DrawTarget {
    DeviceContext* dc = nullptr;
    raster::Surface* surface = nullptr;
    int dx = 0; // logical → surface
    int dy = 0;
    const raster::Region* clip = nullptr; // surface coordinates

    raster::Rect ToSurface(const raster::Rect& r) const {
        return {Saturate(1ll * r.left + dx), Saturate(1ll * r.top + dy), Saturate(1ll * r.right + dx),
                Saturate(1ll * r.bottom + dy)};
    }

    // Calls f(clipRect) for every clip rectangle meeting `bounds` (surface
    // coordinates) and reports bounds ∩ clip as damage.
    template <class F> void ForEachClip(const raster::Rect& bounds, F&& f) const {
        raster::Rect hit = raster::Intersect(bounds, clip->Bounds());
        if (hit.IsEmpty()) return;
        for (const raster::Rect& c : clip->Rects()) {
            if (c.top >= bounds.bottom) break;
            if (!raster::Intersect(c, bounds).IsEmpty()) f(c);
        }
        if (dc->onDamage) dc->onDamage(hit);
    }

    // Reports bounds ∩ clip as damage, for calls that walk the clip themselves.
    void ReportDamage(const raster::Rect& bounds) const {
        raster::Rect hit = raster::Intersect(bounds, clip->Bounds());
        if (!hit.IsEmpty() && dc->onDamage) dc->onDamage(hit);
    }
};

// The surface a DC draws on, or null (a bad handle, or a surface DC without a target).
raster::Surface* TargetSurface(DeviceContext& dc);

// Resolves a DC for drawing; false when the handle is bad or there is nowhere to draw.
bool BeginDraw(HDC hdc, DrawTarget& out);
// BeginDraw for a call that writes every pixel of `logical` whatever it held: a stale bitmap
// that the rectangle and the clip cover whole is then never cleared.
bool BeginOverwrite(HDC hdc, const raster::Rect& logical, DrawTarget& out);

// The colour pixel GDI writes on a 32-bit bitmap: alpha byte 0.
constexpr raster::Pixel ColorPixel(COLORREF c) {
    return raster::MakePixel(GetBValue(c), GetGValue(c), GetRValue(c), 0);
}

// A copy-call rectangle (start pixel, signed extents) as a plain rectangle.
raster::Rect ExtentRect(int x, int y, int width, int height);

} // namespace plush::gdi
