// GdiAlphaBlend: source-over blending between DCs.
#include "platform/gdi/BlitSource.h"
#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/Gdi.h"
#include "platform/raster/Kernels.h"

using namespace plush;
using namespace plush::gdi;

namespace {

// Blends one DC's pixels over another's, with a constant alpha and optionally the source's own.
// GdiAlphaBlend resolves both DCs, refuses unsupported blend settings and bad extents, then blends
// once per clip rectangle; AlphaBlend only forwards to it. Inside takes right and bottom as
// exclusive edges, so a source ending exactly at the surface's width passes.
bool Inside(const raster::Rect& r, const raster::Surface& s) {
    return r.left >= 0 && r.top >= 0 && r.right <= s.Width() && r.bottom <= s.Height();
}

} // namespace

BOOL GdiAlphaBlend(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                   int srcHeight, BLENDFUNCTION blend) {
    DrawTarget d;
    BlitSource s;
    if (!BeginDraw(dst, d) || !OpenSource(src, srcX, srcY, srcWidth, srcHeight, s)) return FALSE;
    if (blend.BlendOp != AC_SRC_OVER || blend.BlendFlags != 0 || (blend.AlphaFormat & ~AC_SRC_ALPHA) != 0)
        return FALSE;
    if (width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) return FALSE;
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return TRUE;
    const raster::Extent& se = s.extent;
    if (!Inside(ExtentRect(se.x, se.y, se.width, se.height), *s.surface)) return FALSE;
    // Comes after the bounds check because Detach replaces the surface and shifts the extent that
    // the check reads.
    if (s.surface == d.surface) s.Detach();
    raster::BlendOp op{blend.SourceConstantAlpha, (blend.AlphaFormat & AC_SRC_ALPHA) != 0};
    raster::Extent dstExt{Saturate(1ll * x + d.dx), Saturate(1ll * y + d.dy), Saturate(width),
                          Saturate(height)};
    // The kernel gets the whole destination extent with each clip rectangle, so the scaling does
    // not depend on how the clip is divided.
    d.ForEachClip(ExtentRect(dstExt.x, dstExt.y, width, height), [&](const raster::Rect& clip) {
        raster::Blend(*d.surface, dstExt, *s.surface, s.extent, op, clip);
    });
    return TRUE;
}

BOOL AlphaBlend(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, BLENDFUNCTION blend) {
    return GdiAlphaBlend(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, blend);
}
