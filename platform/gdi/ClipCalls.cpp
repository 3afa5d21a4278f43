// The DC's clip region: IntersectClipRect, ExcludeClipRect, SelectClipRgn, GetClipBox, RectVisible.
#include <utility>

#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/RegionType.h"

using namespace plush;
using namespace plush::gdi;

namespace {

// With no clip region of its own a DC may draw anywhere on its target; the
// first clip operation starts from a rectangle larger than any surface.
constexpr raster::Rect kEverywhere{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};

raster::Region& OwnClip(DeviceContext& dc) {
    if (!dc.attr.hasClip) {
        dc.attr.clip.SetRect(kEverywhere);
        dc.attr.hasClip = true;
    }
    dc.InvalidateClip();
    return dc.attr.clip;
}

// A rectangle in logical coordinates, corners in either order, as device coordinates.
raster::Rect DeviceRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return {Saturate(left + dc.DeviceX()), Saturate(top + dc.DeviceY()), Saturate(right + dc.DeviceX()),
            Saturate(bottom + dc.DeviceY())};
}

int EffectiveType(HDC hdc) {
    DrawTarget d;
    return BeginDraw(hdc, d) ? RegionType(*d.clip) : ERROR;
}

} // namespace

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return ERROR;
    OwnClip(*dc).Intersect(DeviceRect(*dc, left, top, right, bottom));
    return EffectiveType(hdc);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return ERROR;
    OwnClip(*dc).Subtract(DeviceRect(*dc, left, top, right, bottom));
    return EffectiveType(hdc);
}

int SelectClipRgn(HDC hdc, HRGN region) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return ERROR;
    if (!region) {
        dc->attr.hasClip = false;
        dc->attr.clip.Clear();
        dc->InvalidateClip();
        return EffectiveType(hdc);
    }
    const RegionObject* rgn = Find<RegionObject>(region);
    if (!rgn) return ERROR;
    // The region is in device coordinates and is copied: the caller keeps and deletes its own.
    OwnClip(*dc) = rgn->region;
    return EffectiveType(hdc);
}

int GetClipBox(HDC hdc, LPRECT rect) {
    DrawTarget d;
    if (!rect || !BeginDraw(hdc, d)) return ERROR;
    const raster::Rect& b = d.clip->Bounds();
    if (d.clip->IsEmpty())
        *rect = {0, 0, 0, 0};
    else
        *rect = {b.left - d.dx, b.top - d.dy, b.right - d.dx, b.bottom - d.dy};
    return RegionType(*d.clip);
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
    DrawTarget d;
    if (!rect || !BeginDraw(hdc, d)) return FALSE;
    return d.clip->Intersects(d.ToSurface({rect->left, rect->top, rect->right, rect->bottom})) ? TRUE : FALSE;
}
