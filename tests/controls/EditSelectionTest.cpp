// The edit's selection: by mouse (press, drag, Shift+click, double-click), by
// the Shift keys, EM_SETSEL's −1 forms, and code-point steps in UTF-8 text.
#include "platform/controls/edit/EditControl.h"
#include "tests/controls/StandardControlTest.h"

namespace plush::test {
namespace {

// Puts an edit control through mouse, keyboard and EM_SETSEL selections and compares the selected
// range and the caret with tables. MakeEdit gives each case a new focused field, and LeftOf and
// RightOf turn a character index into a client x by the font's advance. The range comes back with
// the smaller position first, so the caret is checked separately to show which end moves. Further
// tests cover UTF-8 positions and the painted highlight.
class EditSelectionTest : public StandardControlTest {
  public:
    HWND MakeEdit(const char* text, DWORD style = ES_AUTOHSCROLL) {
        HWND e = MakeChild(controls::kEditClassName, text, style, {10, 10, 210, 30});
        SendMessageA(e, WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle()), TRUE);
        SetFocus(e);
        user::PumpUntilIdle();
        return e;
    }
    // Client x inside the left half of character k (text starts one pixel in).
    int LeftOf(int k) const { return 1 + k * font.Advance() + 1; }
    // The last pixel of character k, where a click puts the caret after it. With an advance of 8,
    // character 3 covers x 25 to 32 and RightOf(3) is 1 + 32 - 1 = 32.
    int RightOf(int k) const { return 1 + (k + 1) * font.Advance() - 1; }
    std::size_t CaretOf(HWND e) { return controls::FindEditControl(e)->Buffer().Caret(); }

    MonoFont font;
};

using Steps = void (*)(EditSelectionTest&, HWND);

// Dragging from 6 back to 2 gives start 2 and end 6 like a forward drag would; only the caret, at
// 2, tells them apart.
struct SelectionCase {
    const char* name;
    Steps steps;
    DWORD start, end;
    std::size_t caret;
};

// "hello world": h0 e1 l2 l3 o4 _5 w6 o7 r8 l9 d10, length 11.
const SelectionCase kSelectionCases[] = {
    {"ClickPlacesCaretBeforeCharacter", [](EditSelectionTest& t, HWND e) { t.Click(e, t.LeftOf(3), 5); }, 3,
     3, 3},
    {"ClickOnRightHalfPlacesCaretAfter", [](EditSelectionTest& t, HWND e) { t.Click(e, t.RightOf(3), 5); }, 4,
     4, 4},
    {"DragForward",
     [](EditSelectionTest& t, HWND e) {
         t.Pointer(e, display::EventType::MouseDown, t.LeftOf(1), 5);
         t.Pointer(e, display::EventType::MouseMove, t.LeftOf(4), 5);
         t.Pointer(e, display::EventType::MouseUp, t.LeftOf(4), 5);
     },
     1, 4, 4},
    {"DragBackwardKeepsCaretAtPointer",
     [](EditSelectionTest& t, HWND e) {
         t.Pointer(e, display::EventType::MouseDown, t.LeftOf(6), 5);
         t.Pointer(e, display::EventType::MouseMove, t.LeftOf(2), 5);
         t.Pointer(e, display::EventType::MouseUp, t.LeftOf(2), 5);
     },
     2, 6, 2},
    {"MovingAfterReleaseSelectsNothingMore",
     [](EditSelectionTest& t, HWND e) {
         t.Click(e, t.LeftOf(1), 5);
         // Click has already released the button, so this move must not extend anything.
         t.Pointer(e, display::EventType::MouseMove, t.LeftOf(7), 5);
     },
     1, 1, 1},
    {"ShiftClickExtends",
     [](EditSelectionTest& t, HWND e) {
         t.Click(e, t.LeftOf(2), 5);
         // The plain click at 2 set the anchor; Shift keeps it and moves only the caret.
         t.Click(e, t.LeftOf(8), 5, StandardControlTest::kShift);
     },
     2, 8, 8},
    {"DoubleClickSelectsWord",
     [](EditSelectionTest& t, HWND e) {
         t.Click(e, t.LeftOf(8), 5);
         // Two clicks on one spot with no time advanced between them count as a double-click,
         // which selects "world", 6 to 11.
         t.Click(e, t.LeftOf(8), 5);
     },
     6, 11, 11},
    {"DoubleClickOnSpaceSelectsTheSpaces",
     [](EditSelectionTest& t, HWND e) {
         t.Click(e, t.LeftOf(5), 5);
         t.Click(e, t.LeftOf(5), 5);
     },
     5, 6, 6},
    {"ShiftEndFromHome",
     [](EditSelectionTest& t, HWND) {
         t.Key(VK_HOME);
         t.Key(VK_END, StandardControlTest::kShift);
     },
     0, 11, 11},
    {"ShiftLeftThreeFromEnd",
     [](EditSelectionTest& t, HWND) {
         t.Key(VK_END);
         for (int i = 0; i < 3; ++i)
             t.Key(VK_LEFT, StandardControlTest::kShift);
     },
     8, 11, 8},
    {"ShiftHomeFromMiddle",
     [](EditSelectionTest& t, HWND e) {
         t.Click(e, t.LeftOf(4), 5);
         t.Key(VK_HOME, StandardControlTest::kShift);
     },
     0, 4, 0},
    {"LeftCollapsesSelectionToItsStart",
     [](EditSelectionTest& t, HWND e) {
         t.Click(e, t.LeftOf(3), 5);
         t.Key(VK_RIGHT, StandardControlTest::kShift);
         t.Key(VK_RIGHT, StandardControlTest::kShift);
         // Shift+Right twice selected 3 to 5 with the caret at 5. Plain Left goes to the start of
         // the selection, 3, and not one step back to 4.
         t.Key(VK_LEFT);
     },
     3, 3, 3},
    {"RightCollapsesSelectionToItsEnd",
     [](EditSelectionTest& t, HWND e) {
         t.Click(e, t.LeftOf(3), 5);
         t.Key(VK_LEFT, StandardControlTest::kShift);
         // The selection is 2 to 3 with the caret at its start, so Right jumps to the far end
         // without stepping beyond it.
         t.Key(VK_RIGHT);
     },
     3, 3, 3},
    {"CtrlASelectsAll", [](EditSelectionTest& t, HWND) { t.Key('A', StandardControlTest::kCtrl); }, 0, 11,
     11},
    {"CtrlRightGoesToNextWord",
     [](EditSelectionTest& t, HWND) {
         t.Key(VK_HOME);
         t.Key(VK_RIGHT, StandardControlTest::kCtrl);
     },
     6, 6, 6},
    {"CtrlShiftLeftSelectsLastWord",
     [](EditSelectionTest& t, HWND) {
         t.Key(VK_END);
         // From the end at 11 the caret goes back to the start of "world" at 6, and the anchor
         // stays at 11.
         t.Key(VK_LEFT, StandardControlTest::kCtrl | StandardControlTest::kShift);
     },
     6, 11, 6},
    {"LeftAtStartStays",
     [](EditSelectionTest& t, HWND) {
         t.Key(VK_HOME);
         t.Key(VK_LEFT);
     },
     0, 0, 0},
};

class EditSelectionCases : public EditSelectionTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(EditSelectionCases, EndsWithSelection) {
    const SelectionCase& c = GetParam();
    HWND e = MakeEdit("hello world");
    c.steps(*this, e);
    EXPECT_EQ(Sel(e), std::make_pair(c.start, c.end));
    EXPECT_EQ(CaretOf(e), c.caret);
}

INSTANTIATE_TEST_SUITE_P(Edit, EditSelectionCases, ::testing::ValuesIn(kSelectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The caret follows the second argument, not the larger one: 4 and 2 select 2 to 4 with the caret
// at 2.
struct SetSelCase {
    const char* name;
    LONG_PTR start, end;
    DWORD wantStart, wantEnd;
    std::size_t wantCaret;
};

// On "abcdef", after EM_SETSEL(1, 3).
const SetSelCase kSetSelCases[] = {
    {"All", 0, -1, 0, 6, 6},
    {"Range", 2, 4, 2, 4, 4},
    {"ReversedKeepsCaretAtEnd", 4, 2, 2, 4, 2},
    {"BeyondTheTextClamps", 10, 20, 6, 6, 6},
    {"NegativeEndMeansTheEnd", 3, -5, 3, 6, 6},
    {"StartMinusOneDeselects", -1, 0, 3, 3, 3},
};

class EditSetSelCases : public EditSelectionTest, public ::testing::WithParamInterface<SetSelCase> {};

TEST_P(EditSetSelCases, SelectsAsThePlatform) {
    const SetSelCase& c = GetParam();
    HWND e = MakeEdit("abcdef");
    // Leaves something selected, so that a start of -1 has a range to collapse: 1 to 3 becomes 3
    // to 3.
    SendMessageA(e, EM_SETSEL, 1, 3);
    SendMessageA(e, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
    // 99 lies outside the text, so a value that EM_GETSEL failed to write would show.
    DWORD s = 99, en = 99;
    LRESULT packed = SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&en));
    EXPECT_EQ(s, c.wantStart);
    EXPECT_EQ(en, c.wantEnd);
    // The start is in the low word and the end in the high word: 2 and 4 pack to 0x00040002.
    EXPECT_EQ(packed,
              static_cast<LRESULT>(MAKELONG(static_cast<WORD>(c.wantStart), static_cast<WORD>(c.wantEnd))));
    EXPECT_EQ(CaretOf(e), c.wantCaret);
}

INSTANTIATE_TEST_SUITE_P(Edit, EditSetSelCases, ::testing::ValuesIn(kSetSelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditSelectionTest, GetSelTakesNullPointers) {
    HWND e = MakeEdit("abcdef");
    SendMessageA(e, EM_SETSEL, 2, 5);
    // With both pointers null the packed result is the only answer, and it must still be right.
    EXPECT_EQ(SendMessageA(e, EM_GETSEL, 0, 0), static_cast<LRESULT>(MAKELONG(2, 5)));
}

// "añb€": a at 0, ñ at 1–2, b at 3, € at 4–6; positions are bytes on code point starts.
TEST_F(EditSelectionTest, CaretStepsByCodePoint) {
    // The literal is split because a hex escape takes every hex digit that follows, and "b" is
    // one.
    HWND e = MakeEdit("a\xC3\xB1"
                      "b\xE2\x82\xAC");
    Key(VK_HOME);
    std::vector<std::size_t> seen;
    for (int i = 0; i < 5; ++i) {
        Key(VK_RIGHT);
        seen.push_back(CaretOf(e));
    }
    // The steps are 1, 2, 1 and 3 bytes, the length of each character; the fifth key finds the
    // caret at the end and leaves it at 7.
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 3, 4, 7, 7}));
    Key(VK_LEFT);
    EXPECT_EQ(CaretOf(e), 4u);
}

TEST_F(EditSelectionTest, SetSelInsideACodePointSnapsToItsStart) {
    HWND e = MakeEdit("a\xC3\xB1"
                      "b");
    // Byte 2 is the second byte of ñ, so both ends move back to 1, where the letter starts.
    SendMessageA(e, EM_SETSEL, 2, 2);
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{1}, DWORD{1}));
}

TEST_F(EditSelectionTest, SelectionIsPaintedInHighlightWhileFocused) {
    HWND e = MakeEdit("hello world");
    SendMessageA(e, EM_SETSEL, 0, 5);
    user::PumpUntilIdle();
    int bandTop = (20 - font.LineHeight()) / 2; // the text line is centred in the 20-pixel field
    HDC dc = GetDC(e);
    // Character 2 lies within the selected 0 to 5 and character 8 outside it, both read in the top
    // row of the text line.
    COLORREF inSelection = GetPixel(dc, LeftOf(2), bandTop);
    COLORREF outside = GetPixel(dc, LeftOf(8), bandTop);
    ReleaseDC(e, dc);
    EXPECT_EQ(inSelection, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(outside, GetSysColor(COLOR_WINDOW));

    SetFocus(parent); // the selection is hidden without the focus
    user::PumpUntilIdle();
    dc = GetDC(e);
    EXPECT_EQ(GetPixel(dc, LeftOf(2), bandTop), GetSysColor(COLOR_WINDOW));
    ReleaseDC(e, dc);
}

} // namespace
} // namespace plush::test
