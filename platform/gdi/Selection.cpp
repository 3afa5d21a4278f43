// SelectObject's bookkeeping: selection counts and the bitmap's owning DC.
#include "platform/gdi/Selection.h"

#include "platform/gdi/ObjectTable.h"

namespace plush::gdi {

namespace {

void Retain(HGDIOBJ h) {
    if (GdiObject* o = Objects().LookupAny(win32::HandleBits(h))) ++o->selections;
}
void Release(HGDIOBJ h) {
    // The test for a positive count keeps it from dropping below zero.
    if (GdiObject* o = Objects().LookupAny(win32::HandleBits(h)); o && o->selections > 0) --o->selections;
}

// Serves brushes, pens and fonts, which are counted and may be in several DCs at once. Selecting
// the object already in the slot takes its count from 1 to 0 and back to 1. The cast relies on
// SelectInto having matched the object's kind to the slot.
template <class H> HGDIOBJ Swap(H& slot, HGDIOBJ object) {
    H old = slot;
    Release(old);
    slot = static_cast<H>(object);
    Retain(object);
    return old;
}

HGDIOBJ SelectBitmap(DeviceContext& dc, HDC hdc, HGDIOBJ object) {
    if (dc.kind != DcKind::Memory) return nullptr;
    BitmapObject* bitmap = Find<BitmapObject>(static_cast<HBITMAP>(object));
    // A bitmap records its one owning DC instead of a count. Selecting it again into the same DC
    // is allowed, and stock bitmaps are exempt because many DCs hold them.
    if (!bitmap->stock && bitmap->selectedInto && bitmap->selectedInto != hdc) return nullptr;
    HBITMAP old = dc.attr.bitmap;
    // The old bitmap is let go before the new one is marked: if both are the same, the other order
    // would leave it without an owner while still selected.
    if (BitmapObject* previous = Find<BitmapObject>(old); previous && !previous->stock)
        previous->selectedInto = nullptr;
    if (!bitmap->stock) bitmap->selectedInto = hdc;
    dc.attr.bitmap = static_cast<HBITMAP>(object);
    dc.InvalidateClip();
    return old;
}

} // namespace

HGDIOBJ SelectInto(DeviceContext& dc, HDC hdc, HGDIOBJ object) {
    std::uint8_t kind = 0;
    if (!Objects().LookupAny(win32::HandleBits(object), &kind)) return nullptr;
    switch (kind) {
    case OBJ_BITMAP:
        return SelectBitmap(dc, hdc, object);
    case OBJ_BRUSH:
        return Swap(dc.attr.brush, object);
    case OBJ_PEN:
        return Swap(dc.attr.pen, object);
    case OBJ_FONT:
        return Swap(dc.attr.font, object);
    // Other kinds, regions among them, have no slot here and are refused.
    default:
        return nullptr;
    }
}

void ReleaseSelections(DeviceContext& dc) {
    Release(dc.attr.brush);
    Release(dc.attr.pen);
    Release(dc.attr.font);
    if (BitmapObject* bitmap = Find<BitmapObject>(dc.attr.bitmap); bitmap && !bitmap->stock)
        bitmap->selectedInto = nullptr;
    // Cleared handles keep a later call from releasing the same objects twice.
    dc.attr.brush = nullptr;
    dc.attr.pen = nullptr;
    dc.attr.font = nullptr;
    dc.attr.bitmap = nullptr;
}

bool IsSelected(const GdiObject& object, std::uint8_t kind) {
    // Bitmaps aren't counted when selected, so their owning DC has to be checked as well.
    if (object.selections > 0) return true;
    // The table's kind says what the object is; no cast through the class hierarchy is needed.
    return kind == BitmapObject::kKind && static_cast<const BitmapObject&>(object).selectedInto != nullptr;
}

} // namespace plush::gdi
