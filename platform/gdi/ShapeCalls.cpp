// Fills and outlines: FillRect, FrameRect, Rectangle, focus rectangles and inversion.
#include <algorithm>
#include <utility>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/Painting.h"

using namespace plush;
using namespace plush::gdi;

namespace {

raster::Rect FromRECT(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// A one-pixel-wide ring along the edges of a surface rectangle.
void Ring(const DrawTarget& d, const raster::Rect& r, int thickness, raster::Pixel value) {
    int t = thickness;
    FillClipped(d, {r.left, r.top, r.right, r.top + t}, value);
    FillClipped(d, {r.left, r.bottom - t, r.right, r.bottom}, value);
    FillClipped(d, {r.left, r.top + t, r.left + t, r.bottom - t}, value);
    FillClipped(d, {r.right - t, r.top + t, r.right, r.bottom - t}, value);
}

} // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DrawTarget d;
    if (!rect || !BeginDraw(hdc, d)) return 0;
    const BrushObject* b = FindBrushArg(brush);
    if (!b) return 0;
    raster::Pixel value;
    if (BrushPixel(*d.dc, *b, value)) FillClipped(d, d.ToSurface(FromRECT(*rect)), value);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DrawTarget d;
    if (!rect || !BeginDraw(hdc, d)) return 0;
    const BrushObject* b = FindBrushArg(brush);
    if (!b) return 0;
    raster::Rect r = d.ToSurface(FromRECT(*rect));
    raster::Pixel value;
    if (!r.IsEmpty() && BrushPixel(*d.dc, *b, value)) Ring(d, r, 1, value);
    return 1;
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
    DrawTarget d;
    if (!rect || !BeginDraw(hdc, d)) return FALSE;
    InvertClipped(d, d.ToSurface(FromRECT(*rect)), 0x00FFFFFF);
    return TRUE;
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
    DrawTarget d;
    if (!rect || !BeginDraw(hdc, d)) return FALSE;
    raster::Rect r = d.ToSurface(FromRECT(*rect));
    if (r.IsEmpty()) return TRUE;
    // Every other pixel of the ring, starting at the top-left corner; XOR, so a
    // second call takes the rectangle away again.
    d.ForEachClip(r, [&](const raster::Rect& clip) {
        raster::Rect c = raster::Intersect(clip, d.surface->Bounds());
        auto dot = [&](int x, int y) {
            if ((x - r.left + y - r.top) % 2 == 0 && c.Contains(x, y)) d.surface->Row(y)[x] ^= 0x00FFFFFF;
        };
        for (int x = r.left; x < r.right; ++x) {
            dot(x, r.top);
            if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
        }
        for (int y = r.top + 1; y < r.bottom - 1; ++y) {
            dot(r.left, y);
            if (r.right - 1 > r.left) dot(r.right - 1, y);
        }
    });
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DrawTarget d;
    if (!BeginDraw(hdc, d)) return FALSE;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    raster::Rect r = d.ToSurface({left, top, right, bottom});
    if (r.IsEmpty() || (r.Width() == 1 && r.Height() == 1)) return TRUE;
    raster::Pixel brushValue, penValue;
    const BrushObject* brush = Find<BrushObject>(d.dc->attr.brush);
    bool fill = brush && BrushPixel(*d.dc, *brush, brushValue);
    int penWidth = 1;
    if (!PenPixel(*d.dc, penValue, &penWidth)) {
        // Without a pen the brush covers the outline's place too, except the right and bottom edges.
        if (fill) FillClipped(d, {r.left, r.top, r.right - 1, r.bottom - 1}, brushValue);
        return TRUE;
    }
    if (fill) FillClipped(d, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, brushValue);
    // A wide pen is centred on the one-pixel outline.
    int outside = (penWidth - 1) / 2;
    raster::Rect ring{r.left - outside, r.top - outside, r.right - outside + penWidth - 1,
                      r.bottom - outside + penWidth - 1};
    Ring(d, ring, std::min(penWidth, std::min(ring.Width(), ring.Height())), penValue);
    return TRUE;
}

BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush) {
    DrawTarget d;
    if (!BeginDraw(hdc, d)) return FALSE;
    const RegionObject* rgn = Find<RegionObject>(region);
    const BrushObject* b = FindBrushArg(brush);
    if (!rgn || !b) return FALSE;
    raster::Pixel value;
    if (!BrushPixel(*d.dc, *b, value)) return TRUE;
    for (const raster::Rect& r : rgn->region.Rects())
        FillClipped(d, d.ToSurface(r), value);
    return TRUE;
}
