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

// A line from (x0, y0) towards (x1, y1), the end point left out as lines do:
// one pixel per step along the major axis, the minor coordinate rounded to the
// nearest pixel (Bresenham's choice). Steps are computed, not walked, so only
// the steps that can meet the clip are visited, however long the line. A wide
// pen puts a width × width square centred on every pixel.
void DiagonalLine(const DrawTarget& d, int x0, int y0, int x1, int y1, int width, raster::Pixel value) {
    const long long adx = std::llabs(static_cast<long long>(x1) - x0),
                    ady = std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool xMajor = adx >= ady;
    const long long steps = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    const int before = (width - 1) / 2;
    raster::Rect bounds{std::min(x0, x1) - before, std::min(y0, y1) - before,
                        std::max(x0, x1) - before + width, std::max(y0, y1) - before + width};
    d.ForEachClip(bounds, [&](const raster::Rect& clip) {
        raster::Rect c = raster::Intersect(clip, d.surface->Bounds());
        // The steps whose major coordinate can touch the clip.
        long long from = xMajor ? x0 : y0, sign = xMajor ? sx : sy;
        long long low = (xMajor ? c.left : c.top) - width, high = (xMajor ? c.right : c.bottom) + width;
        long long a = sign > 0 ? low - from : from - high, b = sign > 0 ? high - from : from - low;
        long long first = std::max(0ll, a), last = std::min(steps, b + 1);
        for (long long i = first; i < last; ++i) {
            long long m = (2 * i * minor + steps) / (2 * steps);
            long long px = xMajor ? x0 + i * sx : x0 + m * sx, py = xMajor ? y0 + m * sy : y0 + i * sy;
            raster::Rect dot = raster::Intersect(
                c, {static_cast<int>(px) - before, static_cast<int>(py) - before,
                    static_cast<int>(px) - before + width, static_cast<int>(py) - before + width});
            for (int y = dot.top; y < dot.bottom; ++y)
                for (int x = dot.left; x < dot.right; ++x)
                    d.surface->Row(y)[x] = value;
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
    raster::Pixel value;
    int width = 1;
    if (!PenPixel(*d.dc, value, &width)) return TRUE;
    int x0 = Saturate(1ll * from.x + d.dx), y0 = Saturate(1ll * from.y + d.dy);
    int x1 = Saturate(1ll * x + d.dx), y1 = Saturate(1ll * y + d.dy);
    int before = (width - 1) / 2;
    if (y0 == y1 && x0 != x1) {
        int left = x0 < x1 ? x0 : x1 + 1, right = x0 < x1 ? x1 : x0 + 1;
        FillClipped(d, {left - before, y0 - before, right - before + width - 1, y0 - before + width}, value);
    } else if (x0 == x1 && y0 != y1) {
        int top = y0 < y1 ? y0 : y1 + 1, bottom = y0 < y1 ? y1 : y0 + 1;
        FillClipped(d, {x0 - before, top - before, x0 - before + width, bottom - before + width - 1}, value);
    } else if (x0 != x1) {
        DiagonalLine(d, x0, y0, x1, y1, width, value);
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
