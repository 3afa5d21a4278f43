// Lines and single pixels: MoveToEx, LineTo, SetPixel, GetPixel.
#include <cstdlib>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/Painting.h"

using namespace plush;
using namespace plush::gdi;

namespace {

COLORREF ColorOf(raster::Pixel p) {
    return RGB(raster::PixelR(p), raster::PixelG(p), raster::PixelB(p));
}

// A one-pixel line from (x0, y0) towards (x1, y1), the end point left out: one
// pixel per step along the major axis, the minor coordinate rounded to the
// nearest pixel, an exact half-way tie going to the smaller coordinate. Steps
// are computed, not walked, so only the steps that can meet the clip are
// visited, however long the line.
void DiagonalLine(const DrawTarget& d, int x0, int y0, int x1, int y1, raster::RopOp op) {
    const long long adx = std::llabs(static_cast<long long>(x1) - x0),
                    ady = std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool xMajor = adx >= ady;
    const long long steps = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    // Rounding the minor offset m = i·minor/steps: half-way goes down when the
    // minor coordinate grows, up when it shrinks; both give the smaller coordinate.
    const bool minorGrows = xMajor ? sy > 0 : sx > 0;
    const long long bias = minorGrows ? steps - 1 : steps;
    raster::Rect bounds{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1};
    d.ForEachClip(bounds, [&](const raster::Rect& clip) {
        raster::Rect c = raster::Intersect(clip, d.surface->Bounds());
        // The steps whose major coordinate lies in the clip.
        long long from = xMajor ? x0 : y0, sign = xMajor ? sx : sy;
        long long low = xMajor ? c.left : c.top, high = (xMajor ? c.right : c.bottom) - 1;
        long long a = sign > 0 ? low - from : from - high, b = sign > 0 ? high - from : from - low;
        long long first = std::max(0ll, a), last = std::min(steps, b + 1);
        for (long long i = first; i < last; ++i) {
            long long m = (2 * i * minor + bias) / (2 * steps);
            long long px = xMajor ? x0 + i * sx : x0 + m * sx, py = xMajor ? y0 + m * sy : y0 + i * sy;
            if (!c.Contains(static_cast<int>(px), static_cast<int>(py))) continue;
            raster::Pixel& p = d.surface->Row(static_cast<int>(py))[px];
            p = raster::RopPixel(op.code, op.pattern, 0, p);
        }
    });
}

} // namespace

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->attr.current;
    dc->attr.current = {x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    DrawTarget d;
    if (!BeginDraw(hdc, d)) return FALSE;
    POINT from = d.dc->attr.current;
    d.dc->attr.current = {x, y};
    StrokePen pen;
    if (!PenFor(*d.dc, pen)) return TRUE;
    int x0 = Saturate(1ll * from.x + d.dx), y0 = Saturate(1ll * from.y + d.dy);
    int x1 = Saturate(1ll * x + d.dx), y1 = Saturate(1ll * y + d.dy);
    if (pen.width > 1) {
        StrokeLine(d, {x0, y0}, {x1, y1}, pen);
    } else if (y0 == y1 && x0 != x1) {
        RopClipped(d, {x0 < x1 ? x0 : x1 + 1, y0, x0 < x1 ? x1 : x0 + 1, y0 + 1}, pen.op);
    } else if (x0 == x1 && y0 != y1) {
        RopClipped(d, {x0, y0 < y1 ? y0 : y1 + 1, x0 + 1, y0 < y1 ? y1 : y0 + 1}, pen.op);
    } else if (x0 != x1) {
        DiagonalLine(d, x0, y0, x1, y1, pen.op);
    }
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DrawTarget d;
    if (!BeginDraw(hdc, d)) return CLR_INVALID;
    int sx = Saturate(1ll * x + d.dx), sy = Saturate(1ll * y + d.dy);
    if (!d.surface->Bounds().Contains(sx, sy) || !d.clip->Contains(sx, sy)) return CLR_INVALID;
    FillClipped(d, {sx, sy, sx + 1, sy + 1}, ColorPixel(color));
    return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DrawTarget d;
    if (!BeginDraw(hdc, d)) return CLR_INVALID;
    int sx = Saturate(1ll * x + d.dx), sy = Saturate(1ll * y + d.dy);
    if (!d.surface->Bounds().Contains(sx, sy) || !d.clip->Contains(sx, sy)) return CLR_INVALID;
    return ColorOf(d.surface->Row(sy)[sx]);
}
