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

// A rectangle as a pattern blit takes it: start at left/top, extents right − left and
// bottom − top, so a reversed one covers right + 1 … left and bottom + 1 … top.
raster::Rect PatternRECT(const RECT& r) {
    const int left = Saturate(r.left), top = Saturate(r.top);
    return ExtentRect(left, top, Saturate(1ll * Saturate(r.right) - left),
                      Saturate(1ll * Saturate(r.bottom) - top));
}

// A one-pixel ring along the edges of a surface rectangle, every pixel once (so
// that a mix like R2_XORPEN meets no pixel twice).
void Ring(const DrawTarget& d, const raster::Rect& r, raster::RopOp op) {
    RopClipped(d, {r.left, r.top, r.right, r.top + 1}, op);
    if (r.Height() > 1) RopClipped(d, {r.left, r.bottom - 1, r.right, r.bottom}, op);
    RopClipped(d, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, op);
    if (r.Width() > 1) RopClipped(d, {r.right - 1, r.top + 1, r.right, r.bottom - 1}, op);
}

// XORs the colour bits of every other pixel along one edge (a row or a column),
// only where `c` lets it: the phase comes from the ring's top-left corner.
void FocusDots(raster::Surface& s, const raster::Rect& c, const raster::Rect& ring, bool row, int at,
               int from, int to) {
    if (row ? (at < c.top || at >= c.bottom) : (at < c.left || at >= c.right)) return;
    int lo = std::max(from, row ? c.left : c.top), hi = std::min(to, row ? c.right : c.bottom);
    const int phase = at - ring.left - ring.top;
    // First position p ≥ lo with (p + phase) even.
    if (((lo + phase) & 1) != 0) ++lo;
    for (int p = lo; p < hi; p += 2) {
        raster::Pixel& px = row ? s.Row(at)[p] : s.Row(p)[at];
        px ^= 0x00FFFFFF;
    }
}

} // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DrawTarget d;
    const BrushObject* b = FindBrushArg(brush);
    if (!rect) return 0;
    // Only a brush that paints overwrites: a hollow one leaves the pixels as they are.
    const bool paints = b && b->logBrush.lbStyle != BS_NULL;
    if (paints ? !BeginOverwrite(hdc, FromRECT(*rect), d) : !BeginDraw(hdc, d)) return 0;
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
    // An empty or reversed rectangle has no ring to draw, and the call says so.
    raster::Rect r = d.ToSurface(FromRECT(*rect));
    if (r.IsEmpty()) return 0;
    raster::Pixel value;
    if (BrushPixel(*d.dc, *b, value)) Ring(d, r, {0xF0, value}); // PATCOPY: brush calls ignore the mix
    return 1;
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
    DrawTarget d;
    if (!rect || !BeginDraw(hdc, d)) return FALSE;
    // DSTINVERT: all 32 bits, the alpha byte too.
    RopClipped(d, d.ToSurface(PatternRECT(*rect)), {0x55, 0});
    return TRUE;
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
    DrawTarget d;
    if (!rect || !BeginDraw(hdc, d)) return FALSE;
    raster::Rect r = d.ToSurface(FromRECT(*rect));
    if (r.IsEmpty()) return TRUE;
    // Every other pixel of the ring, starting at the top-left corner; XOR of the
    // colour bits (a white dotted pattern, alpha 0), so a second call takes the
    // rectangle away again. Only the part of each edge inside a clip rectangle is walked.
    d.ForEachClip(r, [&](const raster::Rect& clip) {
        raster::Rect c = raster::Intersect(clip, d.surface->Bounds());
        FocusDots(*d.surface, c, r, true, r.top, r.left, r.right);
        if (r.bottom - 1 > r.top) FocusDots(*d.surface, c, r, true, r.bottom - 1, r.left, r.right);
        FocusDots(*d.surface, c, r, false, r.left, r.top + 1, r.bottom - 1);
        if (r.right - 1 > r.left) FocusDots(*d.surface, c, r, false, r.right - 1, r.top + 1, r.bottom - 1);
    });
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DrawTarget d;
    if (!BeginDraw(hdc, d)) return FALSE;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    raster::Rect r = d.ToSurface({left, top, right, bottom});
    if (r.IsEmpty()) return TRUE;
    raster::Pixel brushValue;
    const BrushObject* brush = Find<BrushObject>(d.dc->attr.brush);
    bool fill = brush && BrushPixel(*d.dc, *brush, brushValue);
    StrokePen pen;
    if (!PenFor(*d.dc, pen)) {
        // Without a pen the brush covers the outline's place too, except the right and bottom edges.
        if (fill) RopClipped(d, {r.left, r.top, r.right - 1, r.bottom - 1}, MixOf(*d.dc, brushValue));
        return TRUE;
    }
    // A one-pixel pen draws nothing round a 1 × 1 rectangle; a wide one draws its round dot.
    if (pen.width == 1 && r.Width() == 1 && r.Height() == 1) return TRUE;
    if (fill) RopClipped(d, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, MixOf(*d.dc, brushValue));
    if (pen.width == 1)
        Ring(d, r, pen.op);
    else
        StrokeRing(d, r, pen); // centred on the one-pixel ring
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
