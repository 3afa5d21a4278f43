// Headless pictures of an owner-drawn combo with its list open and of plain
// combos, for a person to look at; the test checks only that they were written
// and that the open list shows on the screen where it was placed.
#include <filesystem>

#include "ComboTestSupport.h"
#include "platform/controls/theme/Theme.h"
#include "tests/support/TestOutput.h"

namespace plush::test {
namespace {

using ComboScreenshot = ComboTest;

const char* const kFruit[] = {"Apple",      "Banana", "Cherry", "Damson",
                              "Elderberry", "Fig",    "Grape",  "Huckleberry"};

// Rows alternate between two greys, the highlighted row is blue with white text.
void DrawFruitRow(const DRAWITEMSTRUCT& d) {
    bool field = (d.itemState & ODS_COMBOBOXEDIT) != 0;
    bool selected = (d.itemState & ODS_SELECTED) != 0;
    COLORREF back =
        selected ? RGB(51, 153, 255) : (field || d.itemID % 2 ? RGB(255, 255, 255) : RGB(238, 238, 238));
    controls::FillSolid(d.hDC, d.rcItem, back);
    if (d.itemID >= std::size(kFruit)) return;
    SetBkMode(d.hDC, TRANSPARENT);
    SetTextColor(d.hDC, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
    RECT t = d.rcItem;
    t.left += 4;
    DrawTextA(d.hDC, kFruit[d.itemID], -1, &t, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

TEST_F(ComboScreenshot, OwnerDrawnOpenAndPlain) {
    drawItem = DrawFruitRow;
    HWND owner =
        MakeCombo(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VSCROLL, 20, 20, 145);
    for (const char* f : kFruit)
        AddString(owner, f);
    Send(owner, CB_SETMINVISIBLE, 5);
    Send(owner, CB_SETCURSEL, 2);
    HWND plain = MakeCombo(CBS_DROPDOWNLIST | WS_VSCROLL, 200, 20, 145);
    HWND editable = MakeCombo(CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 200, 70, 145);
    for (HWND c : {plain, editable})
        for (const char* f : kFruit)
            AddString(c, f);
    Send(plain, CB_SETCURSEL, 0);
    Send(editable, CB_SETCURSEL, 5);
    SetFocus(plain);
    user::PumpUntilIdle();
    std::string closed = OutputPath("combo-plain.png");
    Headless().WriteScreenshot(closed);
    Send(owner, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    MoveTo(ListOf(owner), 40, 3 * 20 + 10);
    std::string open = OutputPath("combo-ownerdrawn-open.png");
    Headless().WriteScreenshot(open);
    EXPECT_TRUE(std::filesystem::exists(closed));
    EXPECT_TRUE(std::filesystem::exists(open));
    raster::Surface screen = Headless().ComposeScreen();
    RECT lr = ScreenRect(ListOf(owner));
    // Row 3, hovered, is blue; row 0 is the lighter grey.
    raster::Pixel hovered = screen.At(lr.left + 60, lr.top + 1 + 3 * 20 + 10);
    EXPECT_EQ(raster::PixelR(hovered), 51);
    EXPECT_EQ(raster::PixelB(hovered), 255);
    raster::Pixel first = screen.At(lr.left + 100, lr.top + 1 + 2);
    EXPECT_EQ(raster::PixelR(first), 238);
}

} // namespace
} // namespace plush::test
