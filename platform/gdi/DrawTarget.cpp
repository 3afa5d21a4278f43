// Resolving a DC into a drawing target, and keeping its effective clip.
#include "platform/gdi/DrawTarget.h"

#include <algorithm>

#include "platform/gdi/ObjectTable.h"

namespace plush::gdi {

namespace {

// Turns a DC handle into the surface, offset and clip that drawing calls use. BeginDraw finds the
// surface through TargetSurface, rebuilds the effective clip if it is marked dirty, and fills the
// DrawTarget. A stale bitmap is zeroed the first time TargetSurface reaches it; BeginOverwrite can
// drop the stale flag beforehand to save that work.
BitmapObject* SelectedBitmap(const DeviceContext& dc) {
    return dc.kind == DcKind::Memory ? Find<BitmapObject>(dc.attr.bitmap) : nullptr;
}

} // namespace

raster::Surface* TargetSurface(DeviceContext& dc) {
    if (dc.kind == DcKind::Surface) return dc.target;
    BitmapObject* bitmap = SelectedBitmap(dc);
    if (!bitmap) return nullptr;
    // The flag stands for pixels not yet zeroed, so code that reaches a bitmap's surface by
    // another way must deal with it too.
    if (bitmap->stale) {
        raster::Surface& s = bitmap->surface;
        std::fill(s.Data(), s.Data() + static_cast<std::size_t>(s.Width()) * s.Height(), raster::Pixel{0});
        bitmap->stale = false;
    }
    return &bitmap->surface;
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
        // A copy, because Offset would otherwise shift the clip stored in the DC on each rebuild.
        // With origin.x at 100, a clip edge at device 5 moves to surface 105.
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
    // Points into the DC's record, so the target must not outlive the DC, and a later rebuild
    // changes the clip it sees.
    out.clip = &dc->effectiveClip;
    return true;
}

bool BeginOverwrite(HDC hdc, const raster::Rect& logical, DrawTarget& out) {
    DeviceContext* dc = FindDc(hdc);
    BitmapObject* bitmap = dc ? SelectedBitmap(*dc) : nullptr;
    if (bitmap && bitmap->stale) {
        const raster::Surface& s = bitmap->surface;
        // Uses the bitmap's surface directly, since TargetSurface would already do the clearing
        // this call tries to avoid.
        if (dc->clipDirty) RebuildClip(*dc, s);
        const raster::Rect& clip = dc->effectiveClip.Bounds();
        const long long left = logical.left + dc->OffsetX(), top = logical.top + dc->OffsetY();
        const long long right = logical.right + dc->OffsetX(), bottom = logical.bottom + dc->OffsetY();
        // Only a simple clip can hold every pixel; a region with holes is more than one rectangle.
        if (dc->effectiveClip.IsSimple() && clip == s.Bounds() && left <= 0 && top <= 0 &&
            right >= s.Width() && bottom >= s.Height())
            bitmap->stale = false;
    }
    // If the flag is still set, the bitmap is cleared in here as usual.
    return BeginDraw(hdc, out);
}

raster::Rect ExtentRect(int x, int y, int width, int height) {
    long long l = x, t = y, r = 1ll * x + width, b = 1ll * y + height;
    // A negative extent includes the start pixel and runs backwards: x 10 with width -3 covers
    // pixels 8, 9 and 10, so the edges become 8 and 11.
    if (width < 0) l = r + 1, r = 1ll * x + 1;
    if (height < 0) t = b + 1, b = 1ll * y + 1;
    return {Saturate(l), Saturate(t), Saturate(r), Saturate(b)};
}

} // namespace plush::gdi
