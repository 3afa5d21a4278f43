// Copies between DCs: BitBlt, StretchBlt and PatBlt with their raster operations.
#include <cstdint>

#include "platform/gdi/BlitSource.h"
#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/Painting.h"
#include "platform/raster/Kernels.h"

using namespace plush;
using namespace plush::gdi;

namespace {

// Copies, stretches and fills through raster operations. BitBlt is a StretchBlt with equal
// extents, and StretchBlt passes operations that read no source to PatternOp, which PatBlt uses
// directly. The operation's code byte decides which inputs are needed: source DC, brush pixel or
// both. A hollow or missing brush counts as success with nothing drawn, while a DC that cannot be
// resolved gives FALSE.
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

// The operation index is in bits 16 to 23: SRCCOPY, 0x00CC0020, gives 0xCC.
std::uint8_t CodeOf(DWORD rop) {
    return static_cast<std::uint8_t>(rop >> 16);
}

// The brush pixel for operations that use the pattern; false when the brush is
// hollow (or missing), which draws nothing.
bool PatternOf(const DrawTarget& d, std::uint8_t code, raster::Pixel& out) {
    // Gives operations that ignore the pattern a defined pixel to pass on.
    out = 0;
    if (!raster::RopUsesPattern(code)) return true;
    const BrushObject* brush = Find<BrushObject>(d.dc->attr.brush);
    return brush && BrushPixel(*d.dc, *brush, out);
}

// Operations of pattern and destination only: fills and inversions.
BOOL PatternOp(const DrawTarget& d, const raster::Rect& rect, std::uint8_t code) {
    raster::Pixel pattern;
    if (rect.IsEmpty() || !PatternOf(d, code, pattern)) return TRUE;
    RopClipped(d, rect, {code, pattern});
    return TRUE;
}

} // namespace

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop) {
    DrawTarget d;
    if (!BeginDraw(dst, d)) return FALSE;
    const std::uint8_t code = CodeOf(rop);
    // Decided before the source is opened, so a fill such as PATCOPY works with a null source DC.
    if (!raster::RopUsesSource(code)) return PatternOp(d, d.ToSurface(ExtentRect(x, y, width, height)), code);
    BlitSource s;
    if (!OpenSource(src, srcX, srcY, srcWidth, srcHeight, s)) return FALSE;
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return TRUE;
    raster::Pixel pattern;
    if (!PatternOf(d, code, pattern)) return TRUE;
    raster::Extent dstExt{Saturate(1ll * x + d.dx), Saturate(1ll * y + d.dy), Saturate(width),
                          Saturate(height)};
    if (s.surface == d.surface) s.Detach(); // overlapping copies read a snapshot
    raster::StretchMode mode = ModeOf(d.dc->attr.stretchMode);
    // dstExt keeps the signs of width and height for the kernel, while ExtentRect puts the edges
    // in order for the clip test.
    d.ForEachClip(ExtentRect(dstExt.x, dstExt.y, width, height), [&](const raster::Rect& clip) {
        raster::StretchRop(*d.surface, dstExt, *s.surface, s.extent, mode, {code, pattern}, clip);
    });
    return TRUE;
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    return StretchBlt(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    DrawTarget d;
    // There is no source DC to read here, so an operation that needs one is refused.
    if (!BeginDraw(hdc, d) || raster::RopUsesSource(CodeOf(rop))) return FALSE;
    return PatternOp(d, d.ToSurface(ExtentRect(x, y, width, height)), CodeOf(rop));
}
