// The demo's two text combos driven by scripts on the virtual screen: hovering and
// opening each one's button, the list's place and rows, picking a row, and typing
// with completion in the editable one. Screenshots go to the test-out folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Window.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

struct ComboCase {
    const char* name;
    TPlushComboBox* TForm1::*combo;
    POINT button;     // a point on the button, client coordinates
    Placed list;      // the open list's window
    int startIndex;   // the stored item index
    int pick;         // the row picked
    const char* text; // its string
};

const ComboCase kCombos[] = {
    // 121 wide at (16, 16): the list 20 narrower, 12 right and 3 up of (16, 43), 7 rows of 20 and its border.
    {"PlushComboBox1", &TForm1::PlushComboBox1, {125, 29}, {28, 40, 101, 142}, 1, 2, "Long-long item 3"},
    // 145 wide at (176, 16).
    {"PlushComboBox2", &TForm1::PlushComboBox2, {309, 29}, {188, 40, 125, 142}, 3, 6, "Item 7"},
};

class TextCombos : public DemoForm, public ::testing::WithParamInterface<ComboCase> {
  protected:
    raster::Pixel At(const raster::Surface& shot, int clientX, int clientY) {
        const POINT o = Origin();
        return shot.Row(o.y + clientY)[o.x + clientX] & 0x00FFFFFF;
    }
    // A button pixel of the face: the strip's frames are 27 rows, the button the face's right 24 columns.
    raster::Pixel Button(const raster::Surface& shot, TPlushComboBox* c) {
        return At(shot, c->Left() + c->Width() - 24 + kButtonColumn, c->Top() + kButtonRow);
    }
    // Row k's pixel next to the list's right border, where no text reaches.
    raster::Pixel RowEnd(const raster::Surface& shot, const Placed& list, int k) {
        return At(shot, list.x + list.cx - 3, list.y + 1 + 20 * k + 10);
    }
    // Pixels of the face's text area (inside the margins, left of the button) that differ.
    int TextAreaChanges(const raster::Surface& a, const raster::Surface& b, TPlushComboBox* c) {
        int changed = 0;
        for (int y = c->Top() + 6; y < c->Top() + 21; ++y)
            for (int x = c->Left() + 14; x < c->Left() + c->Width() - 24; ++x)
                changed += At(a, x, y) != At(b, x, y);
        return changed;
    }
    static constexpr int kButtonColumn = 18, kButtonRow = 6;
};

constexpr raster::Pixel kEven = 0xDFECF4; // ListColor2 16051423, as red, green, blue
constexpr raster::Pixel kOdd = 0xFFFFFF;  // ListColor1, the default

TEST_P(TextCombos, HoverOpenAndPickARow) {
    const ComboCase& k = GetParam();
    TPlushComboBox* c = Form()->*k.combo;
    ASSERT_NE(c, nullptr);
    const raster::Pixel frames[] = {OpaqueSkinPixel("button.bmp", kButtonColumn, kButtonRow),
                                    OpaqueSkinPixel("button.bmp", kButtonColumn, 27 + kButtonRow),
                                    OpaqueSkinPixel("button.bmp", kButtonColumn, 54 + kButtonRow)};
    // Right cap of the highlighted row: the row's second-last column shows skin column 15.
    const raster::Pixel highlight = OpaqueSkinPixel("item.bmp", 15, 10);
    const std::string bx = std::to_string(k.button.x), by = std::to_string(k.button.y);

    const raster::Surface start = Shot("0-start");
    EXPECT_EQ(Button(start, c), frames[0]);

    Run("move " + bx + " " + by);
    EXPECT_EQ(c->ButtonState(), btsHot);
    EXPECT_EQ(Button(Shot("1-hover"), c), frames[1]);

    Run("click " + bx + " " + by);
    ASSERT_TRUE(c->DroppedDown());
    ASSERT_NE(c->ListWindow(), nullptr);
    EXPECT_EQ(PlacedFrom(c->ListWindow(), Origin()), k.list);
    const raster::Surface open = Shot("2-open");
    EXPECT_EQ(Button(open, c), frames[2]);
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(RowEnd(open, k.list, row), row == k.startIndex ? highlight
                                             : row % 2           ? kOdd
                                                                 : kEven)
            << "row " << row;

    const int rowY = k.list.y + 1 + 20 * k.pick + 10;
    const std::string row = std::to_string(k.list.x + 30) + " " + std::to_string(rowY);
    Run("move " + row);
    const raster::Surface hover = Shot("3-row-hot");
    EXPECT_EQ(RowEnd(hover, k.list, k.pick), highlight);
    EXPECT_EQ(RowEnd(hover, k.list, k.startIndex), k.startIndex % 2 ? kOdd : kEven);

    Run("click " + row);
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), k.pick);
    EXPECT_EQ(c->Text(), k.text);
    const raster::Surface chosen = Shot("4-chosen");
    if (c->ComboStyle() == ccsDropDownList) {
        EXPECT_GT(TextAreaChanges(start, chosen, c), 20) << "the face shows the chosen text";
    }
}

// The edit's repaint is dropped while the combo's redrawing is off around the pick; the
// combo's invalidation afterwards must reach it (the combo does not clip its children).
TEST_F(DemoForm, EditShowsThePickedRow) {
    TPlushComboBox* c = Form()->PlushComboBox2;
    auto textArea = [&](const raster::Surface& shot) {
        std::vector<raster::Pixel> pixels;
        const POINT o = Origin();
        for (int y = c->Top() + 6; y < c->Top() + 21; ++y)
            for (int x = c->Left() + 14; x < c->Left() + c->Width() - 24; ++x)
                pixels.push_back(shot.Row(o.y + y)[o.x + x]);
        return pixels;
    };
    Run("click 309 29");
    const auto before = textArea(Shot("open"));
    Run("click 218 171");
    EXPECT_EQ(c->Text(), "Item 7");
    EXPECT_NE(textArea(Shot("chosen")), before);
}

INSTANTIATE_TEST_SUITE_P(Demo, TextCombos, ::testing::ValuesIn(kCombos),
                         [](const auto& info) { return std::string(info.param.name); });

using EditableCombo = DemoForm;

std::string WindowText(HWND window) {
    char buffer[256] = {};
    GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

std::pair<int, int> Selection(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

TEST_F(EditableCombo, TypingSelectsCompletesAndMovesTheCaret) {
    TPlushComboBox* c = Form()->PlushComboBox2;
    HWND edit = GetWindow(c->Handle(), GW_CHILD);
    ASSERT_NE(edit, nullptr);

    Run("click 230 29");
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(WindowText(edit), "Item 4");

    Run("key Ctrl+A");
    EXPECT_EQ(Selection(edit), std::make_pair(0, 6));
    Run("type Lo");
    EXPECT_EQ(WindowText(edit), "Long-long item 3") << "completed from the list";
    EXPECT_EQ(Selection(edit), std::make_pair(2, 16)) << "the completed part selected";
    Shot("completed");

    POINT home{}, end{}, typed{};
    Run("key Home");
    EXPECT_EQ(Selection(edit), std::make_pair(0, 0));
    GetCaretPos(&home);
    Run("key End");
    EXPECT_EQ(Selection(edit), std::make_pair(16, 16));
    GetCaretPos(&end);
    EXPECT_GT(end.x, home.x + 60) << "the caret follows the text";

    Run("type !");
    EXPECT_EQ(WindowText(edit), "Long-long item 3!");
    EXPECT_EQ(Selection(edit), std::make_pair(17, 17));
    // The text is now wider than the edit, which scrolls to keep the caret in view.
    GetCaretPos(&typed);
    RECT client{};
    GetClientRect(edit, &client);
    EXPECT_GE(typed.x, 0);
    EXPECT_LT(typed.x, client.right);
    EXPECT_EQ(c->ItemIndex(), -1) << "typed text is no row";

    Run("key Shift+Home");
    EXPECT_EQ(Selection(edit), std::make_pair(0, 17));
    Shot("typed");
}

} // namespace
} // namespace plush::e2e::test
