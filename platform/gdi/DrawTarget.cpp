// Resolving a DC into a drawing target, and keeping its effective clip.
#include "platform/gdi/DrawTarget.h"

#include "platform/gdi/ObjectTable.h"

namespace plush::gdi {

raster::Surface* TargetSurface(DeviceContext& dc) {
    if (dc.kind == DcKind::Surface) return dc.target;
    BitmapObject* bitmap = Find<BitmapObject>(dc.attr.bitmap);
    return bitmap ? &bitmap->surface : nullptr;
}

namespace {

void RebuildClip(DeviceContext& dc, const raster::Surface& surface) {
    raster::Region& clip = dc.effectiveClip;
    if (dc.kind == DcKind::Surface) {
        clip = dc.visible;
        clip.Intersect(surface.Bounds());
    } else {
        clip.SetRect(surface.Bounds());
    }
    if (dc.attr.hasClip) {
        raster::Region own = dc.attr.clip;
        own.Offset(dc.origin.x, dc.origin.y);
        clip.Intersect(own);
    }
    dc.clipDirty = false;
}

} // namespace

bool BeginDraw(HDC hdc, DrawTarget& out) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return false;
    raster::Surface* surface = TargetSurface(*dc);
    if (!surface) return false;
    if (dc->clipDirty) RebuildClip(*dc, *surface);
    out.dc = dc;
    out.surface = surface;
    out.dx = Saturate(dc->OffsetX());
    out.dy = Saturate(dc->OffsetY());
    out.clip = &dc->effectiveClip;
    return true;
}

raster::Rect ExtentRect(int x, int y, int width, int height) {
    long long l = x, t = y, r = 1ll * x + width, b = 1ll * y + height;
    if (width < 0) l = r + 1, r = 1ll * x + 1;
    if (height < 0) t = b + 1, b = 1ll * y + 1;
    return {Saturate(l), Saturate(t), Saturate(r), Saturate(b)};
}

} // namespace plush::gdi
