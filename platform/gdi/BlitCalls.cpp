// Copies between DCs: BitBlt, StretchBlt and PatBlt with their raster operations.
#include <algorithm>

#include "platform/gdi/BlitSource.h"
#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/raster/Kernels.h"

using namespace plush;
using namespace plush::gdi;

namespace {

raster::StretchMode ModeOf(int stretchMode) {
    switch (stretchMode) {
    case WHITEONBLACK:
        return raster::StretchMode::OrPixels;
    case COLORONCOLOR:
        return raster::StretchMode::DeleteScans;
    case HALFTONE:
        return raster::StretchMode::Bilinear;
    default:
        return raster::StretchMode::AndPixels;
    }
}

bool NeedsSource(DWORD rop) {
    return rop != PATCOPY && rop != PATINVERT && rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS;
}

// Applies `op` to every clipped pixel of a destination rectangle (surface coordinates).
template <class Op> void ForEachPixel(const DrawTarget& d, const raster::Rect& rect, Op op) {
    d.ForEachClip(rect, [&](const raster::Rect& clip) {
        raster::Rect r = raster::Intersect(raster::Intersect(rect, clip), d.surface->Bounds());
        for (int y = r.top; y < r.bottom; ++y) {
            raster::Pixel* row = d.surface->Row(y);
            for (int x = r.left; x < r.right; ++x)
                row[x] = op(row[x], x, y);
        }
    });
}

// The operations that need no source: a fill, or an inversion of the destination.
BOOL PatternOp(const DrawTarget& d, const raster::Rect& rect, DWORD rop) {
    if (rect.IsEmpty()) return TRUE;
    raster::Pixel value = 0;
    if (rop == WHITENESS) value = ColorPixel(RGB(255, 255, 255));
    if (rop == PATCOPY || rop == PATINVERT) {
        const BrushObject* brush = Find<BrushObject>(d.dc->attr.brush);
        if (!brush || brush->logBrush.lbStyle == BS_NULL) return TRUE;
        value = ColorPixel(brush->dcBrush ? d.dc->attr.dcBrushColor : brush->logBrush.lbColor);
    }
    if (rop == DSTINVERT || rop == PATINVERT) {
        // The inversion keeps the alpha byte: only colour bits are flipped.
        raster::Pixel mask = rop == DSTINVERT ? 0x00FFFFFFu : value;
        ForEachPixel(d, rect, [mask](raster::Pixel p, int, int) { return p ^ mask; });
        return TRUE;
    }
    d.ForEachClip(rect, [&](const raster::Rect& clip) { raster::Fill(*d.surface, rect, value, clip); });
    return TRUE;
}

raster::Pixel Combine(DWORD rop, raster::Pixel dst, raster::Pixel src) {
    switch (rop) {
    case SRCAND:
        return dst & src;
    case SRCPAINT:
        return dst | src;
    default:
        return dst ^ src; // SRCINVERT
    }
}

// SRCAND, SRCPAINT and SRCINVERT at the source's own size.
BOOL CombineOp(const DrawTarget& d, const raster::Extent& dstExt, const BlitSource& s,
               const raster::Extent& srcExt, DWORD rop) {
    raster::Rect dstRect = ExtentRect(dstExt.x, dstExt.y, dstExt.width, dstExt.height);
    raster::Rect srcRect = ExtentRect(srcExt.x, srcExt.y, srcExt.width, srcExt.height);
    int shiftX = srcRect.left - dstRect.left, shiftY = srcRect.top - dstRect.top;
    const raster::Surface& src = *s.surface;
    ForEachPixel(d, dstRect, [&](raster::Pixel p, int x, int y) {
        int sx = x + shiftX, sy = y + shiftY;
        if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) return p;
        return Combine(rop, p, src.Row(sy)[sx]);
    });
    return TRUE;
}

} // namespace

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop) {
    DrawTarget d;
    if (!BeginDraw(dst, d)) return FALSE;
    if (!NeedsSource(rop)) return PatternOp(d, d.ToSurface(ExtentRect(x, y, width, height)), rop);
    BlitSource s;
    if (!OpenSource(src, srcX, srcY, srcWidth, srcHeight, s)) return FALSE;
    if (rop != SRCCOPY && rop != SRCAND && rop != SRCPAINT && rop != SRCINVERT) return FALSE;
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return TRUE;
    raster::Extent dstExt{Saturate(1ll * x + d.dx), Saturate(1ll * y + d.dy), Saturate(width),
                          Saturate(height)};
    if (s.surface == d.surface) s.Detach(); // overlapping copies read a snapshot
    if (rop != SRCCOPY) {
        // FIXME: the combining operations are done at the source's own size only.
        if (width != srcWidth || height != srcHeight) return FALSE;
        return CombineOp(d, dstExt, s, s.extent, rop);
    }
    raster::StretchMode mode = ModeOf(d.dc->attr.stretchMode);
    d.ForEachClip(ExtentRect(dstExt.x, dstExt.y, width, height), [&](const raster::Rect& clip) {
        raster::Stretch(*d.surface, dstExt, *s.surface, s.extent, mode, clip);
    });
    return TRUE;
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    return StretchBlt(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    DrawTarget d;
    if (!BeginDraw(hdc, d) || NeedsSource(rop)) return FALSE;
    return PatternOp(d, d.ToSurface(ExtentRect(x, y, width, height)), rop);
}
