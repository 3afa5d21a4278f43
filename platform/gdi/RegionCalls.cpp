// Region objects: creating, combining, moving and testing them.
#include <algorithm>

#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/RegionType.h"

using namespace plush;
using namespace plush::gdi;

namespace {

// Corners in either order, held within the coordinate range.
raster::Rect Ordered(int left, int top, int right, int bottom) {
    return {Saturate(std::min(left, right)), Saturate(std::min(top, bottom)), Saturate(std::max(left, right)),
            Saturate(std::max(top, bottom))};
}

} // namespace

// The corners may come in either order: (10, 10, 0, 0) makes the same region as (0, 0, 10, 10).
// The table takes over the record, and the caller holds only its handle.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    auto rgn = std::make_unique<RegionObject>();
    rgn->region.SetRect(Ordered(left, top, right, bottom));
    return AddObject<HRGN>(OBJ_REGION, std::move(rgn));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

// The destination must already be a region object; its old contents are replaced, and on ERROR
// they are left as they were.
int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode) {
    RegionObject* d = Find<RegionObject>(dst);
    const RegionObject* a = Find<RegionObject>(src1);
    if (!d || !a || mode < RGN_AND || mode > RGN_COPY) return ERROR;
    // A copy reads only the first source, so it is handled before src2 is looked up and src2 need
    // not name a region.
    if (mode == RGN_COPY) {
        d->region = a->region;
        return RegionType(d->region);
    }
    const RegionObject* b = Find<RegionObject>(src2);
    if (!b) return ERROR;
    // The work is done on a copy because dst may be the same handle as src1 or src2. With dst
    // equal to src2, writing a's region into d first would destroy the second operand before it is
    // read.
    raster::Region result = a->region;
    switch (mode) {
    case RGN_AND:
        result.Intersect(b->region);
        break;
    case RGN_OR:
        result.Union(b->region);
        break;
    case RGN_XOR:
        result.Xor(b->region);
        break;
    // Only RGN_DIFF gets here: the range check and the copy branch have dealt with the other
    // values. The order of the sources matters, as src2 is taken away from src1.
    default:
        result.Subtract(b->region);
        break;
    }
    d->region = std::move(result);
    return RegionType(d->region);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    RegionObject* r = Find<RegionObject>(region);
    if (!r) return FALSE;
    // The shape is replaced inside the existing object, so the handle stays the same.
    r->region.SetRect(Ordered(left, top, right, bottom));
    return TRUE;
}

int OffsetRgn(HRGN region, int dx, int dy) {
    RegionObject* r = Find<RegionObject>(region);
    if (!r) return ERROR;
    r->region.Offset(dx, dy);
    return RegionType(r->region);
}

int GetRgnBox(HRGN region, LPRECT rect) {
    const RegionObject* r = Find<RegionObject>(region);
    // On ERROR the caller's rectangle is not written.
    if (!r || !rect) return ERROR;
    const raster::Rect& b = r->region.Bounds();
    *rect = {b.left, b.top, b.right, b.bottom};
    return RegionType(r->region);
}

BOOL PtInRegion(HRGN region, int x, int y) {
    const RegionObject* r = Find<RegionObject>(region);
    return r && r->region.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    const RegionObject* r = Find<RegionObject>(region);
    if (!r || !rect) return FALSE;
    // Ordering the corners first lets a reversed rectangle be tested like its upright form.
    return r->region.Intersects(Ordered(rect->left, rect->top, rect->right, rect->bottom)) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
    const RegionObject* ra = Find<RegionObject>(a);
    const RegionObject* rb = Find<RegionObject>(b);
    // ERROR is 0, so a caller sees the same value as FALSE when either handle finds no region.
    if (!ra || !rb) return ERROR;
    return ra->region == rb->region ? TRUE : FALSE;
}
