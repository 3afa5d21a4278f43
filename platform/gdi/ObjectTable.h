// The GDI object table: every bitmap, brush, pen, font, region and device
// context lives here behind a generation-checked handle.
#pragma once

#include <memory>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/win32/HandleTable.h"

namespace plush::gdi {

namespace detail {
// Constant-initialised and never destroyed, so that every look-up is a plain load with no
// guard, and objects deleted while the process ends still find their table.
union ObjectStorage {
    constexpr ObjectStorage() : table() {}
    ~ObjectStorage() {}
    win32::HandleTable<GdiObject> table;
};
extern constinit ObjectStorage g_objects;
} // namespace detail

inline win32::HandleTable<GdiObject>& Objects() {
    return detail::g_objects.table;
}

template <class H> H AddObject(std::uint8_t kind, std::unique_ptr<GdiObject> object) {
    return win32::HandleFromBits<H>(Objects().Add(kind, std::move(object)));
}

// The object of type T behind a handle of T's kind, or null.
template <class T, class H> T* Find(H handle) {
    return static_cast<T*>(Objects().Lookup(win32::HandleBits(handle), T::kKind));
}

// A deleted compatible bitmap keeps its record and pixel memory for the next bitmap that fits:
// a paint that makes and deletes a buffer each time then allocates nothing after the first.
// The record comes back at the new size marked stale (its pixels are zeroed when first used);
// null when none is kept.
std::unique_ptr<BitmapObject> ReuseBitmap(int width, int height);
void KeepForReuse(std::unique_ptr<BitmapObject> bitmap);
// Deleted DC and brush records likewise, each back in the state a new one has (a DC keeps
// only the memory of its regions); new records when none is kept.
std::unique_ptr<DeviceContext> NewDcRecord();
void KeepForReuse(std::unique_ptr<DeviceContext> dc);
std::unique_ptr<BrushObject> NewBrushRecord();
void KeepForReuse(std::unique_ptr<BrushObject> brush);

// The device context behind a memory or surface DC handle, or null.
DeviceContext* FindDc(HDC hdc);

// The brush a FillRect-style call names: a brush handle, or a system colour index + 1.
const BrushObject* FindBrushArg(HBRUSH brush);

// Stock objects, created with the table: they are never deleted and never counted.
HGDIOBJ StockObject(int index);
HBITMAP StockBitmap(); // the 1 × 1 bitmap a new memory DC holds
HBRUSH SysColorBrushHandle(int index);

} // namespace plush::gdi
