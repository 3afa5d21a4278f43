// Test support for the row painters: item skin pixels that name their column and row,
// the pixel a fill in a list colour leaves, and one draw request sent to a painter.
#pragma once

#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/graphics/TBitmap.h"
#include "platform/vcl/graphics/TColor.h"
#include "platform/win32/Controls.h"
#include "tests/components/FaceSupport.h"

namespace plush::components::test {

// What a canvas holds where no painter wrote.
inline constexpr Px kUntouched = 0x12345678;

// Opaque item skin pixels that name their column and row.
constexpr Px ItemPixel(int x, int y) {
    return 0xFF000000u | static_cast<Px>(0x10 + x) << 16 | static_cast<Px>(0x20 + y) << 8 | 0x33u;
}

inline void FillItemSkin(TBitmap& bitmap, int width, int height) {
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.ScanLine(y)[x] = ItemPixel(x, y);
}

// A pixel GDI filled in a TColor (0x00BBGGRR): alpha 0, read as 0x00RRGGBB.
constexpr Px Filled(TColor c) {
    return static_cast<Px>((c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF));
}

// Sends one draw request for row itemID (-1: none) with the given state bits to a control
// whose test class exposes DrawPlushItem; answers what the painter returned.
template <class Control> LRESULT Draw(Control* c, HDC dc, int itemID, UINT state, RECT r) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.itemID = static_cast<UINT>(itemID);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hDC = dc;
    item.rcItem = r;
    TMessage m{};
    m.Msg = CN_DRAWITEM;
    m.LParam = reinterpret_cast<LPARAM>(&item);
    c->DrawPlushItem(m);
    return m.Result;
}

template <class Control> LRESULT Draw(Control* c, MemoryCanvas& canvas, int itemID, UINT state, RECT r) {
    return Draw(c, canvas.dc(), itemID, state, r);
}

} // namespace plush::components::test
