// GDI objects: creation, inspection, selection rules, handle misuse, SaveDC/RestoreDC.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

// Exercises the rules for object handles: which calls refuse a bad handle, when an object may be
// deleted, what the inspection calls report and what a saved DC state brings back. The tests work
// through handles and judge by return values, with MemoryCanvas supplying a memory DC, its bitmap
// and direct access to the pixels. Selection ties the steps together: SelectObject hands back the
// previous object, and an object that a DC still holds cannot be deleted until it is selected out,
// the state is restored or the DC goes.
class ObjectTest : public GdiTest {};

TEST_F(ObjectTest, StaleForgedAndWronglyTypedHandlesFailSafely) {
    // Deleted at once, so the value is that of a handle that was once valid but names no live
    // object now.
    HDC stale = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(DeleteDC(stale));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HDC forged = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x12345678));
    HDC wrong = reinterpret_cast<HDC>(brush);
    RECT r{0, 0, 1, 1};
    // Each bad handle goes through the same calls, and each call has its own failure value: 0,
    // FALSE, nullptr or CLR_INVALID.
    for (HDC bad :
         {stale, forged, wrong, static_cast<HDC>(nullptr), reinterpret_cast<HDC>(~std::uintptr_t{0})}) {
        EXPECT_EQ(FillRect(bad, &r, brush), 0);
        EXPECT_FALSE(Rectangle(bad, 0, 0, 2, 2));
        EXPECT_EQ(SelectObject(bad, brush), nullptr);
        EXPECT_FALSE(DeleteDC(bad));
        EXPECT_EQ(SetTextColor(bad, 0), static_cast<COLORREF>(CLR_INVALID));
        EXPECT_EQ(GetPixel(bad, 0, 0), static_cast<COLORREF>(CLR_INVALID));
        EXPECT_EQ(DrawTextA(bad, "x", -1, &r, 0), 0);
        // Null is left out because CreateCompatibleDC(nullptr) is a valid request, as the first
        // line of this test shows.
        if (bad) {
            EXPECT_EQ(CreateCompatibleDC(bad), nullptr);
        }
    }
    // From here the DC is live and the wrong handle sits in the brush or object argument instead.
    MemoryCanvas c(2, 2);
    EXPECT_EQ(FillRect(c.dc(), &r, reinterpret_cast<HBRUSH>(c.dc())), 0);
    EXPECT_EQ(SelectObject(c.dc(), c.dc()), nullptr);
    EXPECT_FALSE(DeleteObject(c.dc()));
    EXPECT_EQ(GetObjectType(stale), 0u);
    // This also shows that the refused SelectObject calls above did not leave the brush marked as
    // selected, which would block its deletion.
    ASSERT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush)); // twice
    EXPECT_EQ(FillRect(c.dc(), &r, brush), 0);
    EXPECT_EQ(SelectObject(c.dc(), brush), nullptr);
}

TEST_F(ObjectTest, SelectedObjectsCannotBeDeleted) {
    MemoryCanvas c(2, 2);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ old = SelectObject(c.dc(), brush);
    // A new DC starts with the stock white brush, so that is what the first selection returns.
    EXPECT_EQ(old, GetStockObject(WHITE_BRUSH));
    EXPECT_FALSE(DeleteObject(brush));
    // The canvas keeps its bitmap selected in its own DC, so the bitmap is held in the same way as
    // the brush.
    EXPECT_FALSE(DeleteObject(c.bitmap()));
    // Putting the old brush back releases the new one; only after this step can the deletion below
    // succeed.
    EXPECT_EQ(SelectObject(c.dc(), old), brush);
    EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(ObjectTest, ABitmapLivesInOneMemoryDcAtATime) {
    MemoryCanvas c(2, 2);
    HDC other = CreateCompatibleDC(c.dc());
    // The bitmap is still selected in the canvas's DC, so a second memory DC is refused it.
    EXPECT_EQ(SelectObject(other, c.bitmap()), nullptr);
    HDC surfaceDc = CreateSurfaceDC(nullptr, {0, 0}, raster::Region(), nullptr);
    HBITMAP spare = CreateCompatibleBitmap(c.dc(), 3, 3);
    // A surface DC takes no bitmap at all. The refusal leaves spare unselected, so the memory DC
    // can accept it next.
    EXPECT_EQ(SelectObject(surfaceDc, spare), nullptr);
    // A new DC holds the 1 × 1 stock bitmap; selecting gives it back.
    HGDIOBJ stock = SelectObject(other, spare);
    ASSERT_NE(stock, nullptr);
    BITMAP bm{};
    // On success GetObjectA returns the number of bytes written, here the size of the whole
    // record.
    ASSERT_EQ(GetObjectA(stock, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_TRUE(DeleteObject(stock)); // stock: a no-op
    EXPECT_EQ(GetObjectType(stock), OBJ_BITMAP);
    EXPECT_EQ(GetCurrentObject(other, OBJ_BITMAP), spare);
    DeleteDC(other); // deleting the DC lets its bitmap go
    EXPECT_TRUE(DeleteObject(spare));
    DeleteDC(surfaceDc);
}

TEST_F(ObjectTest, ObjectRecordsAndTypes) {
    MemoryCanvas c(3, 2);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(c.bitmap(), sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    // Bytes in a row: 3 pixels × 32 bits = 12 bytes.
    EXPECT_EQ(bm.bmWidthBytes, 12);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    // The record points at the canvas's own pixels, not at a copy of them.
    EXPECT_EQ(bm.bmBits, &c.at(0, 0));
    EXPECT_EQ(GetObjectA(c.bitmap(), 4, &bm), 0); // too small a buffer
    EXPECT_EQ(GetObjectType(c.bitmap()), OBJ_BITMAP);
    EXPECT_EQ(GetObjectType(c.dc()), OBJ_MEMDC);

    HPEN pen = CreatePen(PS_SOLID, 0, RGB(9, 8, 7));
    LOGPEN lp{};
    GetObjectA(pen, sizeof lp, &lp);
    // The pen was created with width 0 and is reported as one pixel wide.
    EXPECT_EQ(lp.lopnWidth.x, 1);
    EXPECT_EQ(lp.lopnColor, RGB(9, 8, 7));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    LOGBRUSH lb{};
    GetObjectA(brush, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, BS_SOLID);
    EXPECT_EQ(lb.lbColor, RGB(4, 5, 6));
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Segoe UI");
    LOGFONTA lf{};
    GetObjectA(font, sizeof lf, &lf);
    // The negative sign must survive: it asks for a character height rather than a cell height.
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_STREQ(lf.lfFaceName, "Segoe UI");
    EXPECT_EQ(GetObjectType(pen), OBJ_PEN);
    EXPECT_EQ(GetObjectType(brush), OBJ_BRUSH);
    EXPECT_EQ(GetObjectType(font), OBJ_FONT);
    // The pen and font made above were never selected, so the DC still holds its stock defaults.
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_FONT), GetStockObject(SYSTEM_FONT));
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(font);
}

TEST_F(ObjectTest, ZeroSizedBitmapIsARealObjectThatDrawsNothing) {
    MemoryCanvas dst(2, 2, 0x12345678);
    // Five wide and no rows: a zero dimension still gives a bitmap that can be selected, measured
    // and deleted.
    HBITMAP empty = CreateCompatibleBitmap(dst.dc(), 5, 0);
    ASSERT_NE(empty, nullptr);
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, empty);
    ASSERT_NE(old, nullptr);
    RECT r{0, 0, 5, 5};
    // Filling succeeds although there is no pixel to write.
    EXPECT_NE(FillRect(mem, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 2, 2, mem, 0, 0, SRCCOPY));
    // The copy succeeded too, but with no source rows the destination keeps its old value.
    EXPECT_EQ(dst.at(1, 1), 0x12345678u);
    // A memory DC reports the size of its selected bitmap, here 5 × 0.
    EXPECT_EQ(GetDeviceCaps(mem, HORZRES), 5);
    EXPECT_EQ(GetDeviceCaps(mem, VERTRES), 0);
    SelectObject(mem, old);
    DeleteDC(mem);
    EXPECT_TRUE(DeleteObject(empty));
    // A negative size is refused outright, unlike zero.
    EXPECT_EQ(CreateCompatibleBitmap(dst.dc(), -1, 4), nullptr);
}

TEST_F(ObjectTest, SaveAndRestoreBringBackModesObjectsAndClip) {
    MemoryCanvas c(4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    int saved = SaveDC(c.dc());
    // SaveDC returns the depth of the saved state, which is 1 for the first save.
    EXPECT_EQ(saved, 1);
    SelectObject(c.dc(), brush);
    SetTextColor(c.dc(), RGB(9, 9, 9));
    SetBkMode(c.dc(), TRANSPARENT);
    IntersectClipRect(c.dc(), 0, 0, 1, 1);
    // −1 means the most recent save. Restoring also uses it up, which is why level 1 is refused
    // further down.
    EXPECT_TRUE(RestoreDC(c.dc(), -1));
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetTextColor(c.dc()), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(c.dc()), OPAQUE);
    RECT box;
    GetClipBox(c.dc(), &box);
    EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
    EXPECT_FALSE(RestoreDC(c.dc(), 1)); // nothing saved any more
    EXPECT_TRUE(DeleteObject(brush));   // no longer selected
}

TEST_F(ObjectTest, StockObjectsAndSystemColors) {
    std::size_t before = LiveObjectCount();
    for (int i : {WHITE_BRUSH, BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT, DC_BRUSH})
        EXPECT_TRUE(DeleteObject(GetStockObject(i)));
    EXPECT_NE(GetObjectType(GetStockObject(WHITE_BRUSH)), 0u);
    EXPECT_EQ(GetStockObject(-1), nullptr);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 120, 215));
    EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), RGB(109, 109, 109));
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), RGB(105, 105, 105));
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), RGB(227, 227, 227));
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    LOGBRUSH lb{};
    GetObjectA(face, sizeof lb, &lb);
    EXPECT_EQ(lb.lbColor, RGB(240, 240, 240));
    EXPECT_TRUE(DeleteObject(face));
    EXPECT_EQ(GetObjectType(face), OBJ_BRUSH);
    EXPECT_EQ(GetSysColorBrush(31), nullptr);
    EXPECT_EQ(LiveObjectCount(), before);

    MemoryCanvas c(1, 1);
    SelectObject(c.dc(), GetStockObject(DC_BRUSH));
    SetDCBrushColor(c.dc(), RGB(3, 2, 1));
    PatBlt(c.dc(), 0, 0, 1, 1, PATCOPY);
    EXPECT_EQ(c.at(0, 0), 0x00030201u);
    EXPECT_EQ(LiveObjectCount(), before + 2); // the canvas's DC and bitmap, and nothing else
}

} // namespace
} // namespace plush::gdi::test
