// Horizontal scrolling: with ES_AUTOHSCROLL the caret stays in view whatever
// moves it; without it the text may not grow wider than the field.
#include "platform/controls/edit/EditControl.h"
#include "tests/controls/StandardControlTest.h"

namespace plush::test {
namespace {

class EditScrollTest : public StandardControlTest {
  public:
    // A field 60 pixels wide: its text area runs from x 1 to x 59 (exclusive).
    HWND MakeEdit(DWORD style) {
        HWND e = MakeChild(controls::kEditClassName, "", style, {10, 10, 70, 30});
        SendMessageA(e, WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle()), TRUE);
        SetFocus(e);
        user::PumpUntilIdle();
        return e;
    }
    static int CaretX() {
        POINT p{};
        GetCaretPos(&p);
        return p.x;
    }
    static int Scroll(HWND e) { return controls::FindEditControl(e)->ScrollX(); }

    static constexpr int kAreaLeft = 1, kAreaRight = 59;
    MonoFont font;
};

TEST_F(EditScrollTest, TypingPastTheRightEdgeKeepsTheCaretInView) {
    HWND e = MakeEdit(ES_AUTOHSCROLL);
    for (int i = 0; i < 30; ++i) {
        Type(std::string(1, static_cast<char>('a' + i % 26)));
        int x = CaretX();
        EXPECT_GE(x, kAreaLeft) << "after " << i + 1 << " characters";
        EXPECT_LT(x, kAreaRight) << "after " << i + 1 << " characters";
        // Where the caret is follows from the text and the scroll: one advance per character.
        EXPECT_EQ(x, kAreaLeft + (i + 1) * font.Advance() - Scroll(e));
    }
    EXPECT_EQ(GetWindowTextLengthA(e), 30);
    EXPECT_GT(Scroll(e), 30 * font.Advance() - (kAreaRight - kAreaLeft));
}

struct MoveCase {
    const char* name;
    int vk;
    int mods;
    int wantCaretChars; // caret position in characters after the key
};

const MoveCase kMoveCases[] = {
    {"Home", VK_HOME, 0, 0},
    {"HomeThenEnd", VK_END, 0, 30},
    {"ShiftHome", VK_HOME, StandardControlTest::kShift, 0},
    {"LeftFromEnd", VK_LEFT, 0, 29},
};

class EditScrollMoves : public EditScrollTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(EditScrollMoves, CaretStaysInView) {
    const MoveCase& c = GetParam();
    HWND e = MakeEdit(ES_AUTOHSCROLL);
    SetWindowTextA(e, std::string(30, 'm').c_str());
    SendMessageA(e, EM_SETSEL, 30, 30);
    if (c.vk == VK_END) Key(VK_HOME);
    Key(c.vk, c.mods);
    EXPECT_EQ(controls::FindEditControl(e)->Buffer().Caret(), static_cast<std::size_t>(c.wantCaretChars));
    EXPECT_GE(CaretX(), kAreaLeft);
    EXPECT_LT(CaretX(), kAreaRight);
    if (c.wantCaretChars == 0) {
        EXPECT_EQ(Scroll(e), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Edit, EditScrollMoves, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditScrollTest, DeletingBringsHiddenTextBack) {
    HWND e = MakeEdit(ES_AUTOHSCROLL);
    Type(std::string(30, 'k'));
    ASSERT_GT(Scroll(e), 0);
    for (int i = 0; i < 25; ++i)
        Key(VK_BACK);
    // Five characters fit the field, so nothing may stay hidden on the left.
    EXPECT_EQ(Scroll(e), 0);
    EXPECT_EQ(CaretX(), kAreaLeft + 5 * font.Advance());
}

TEST_F(EditScrollTest, WithoutAutoScrollTheTextMustFit) {
    HWND e = MakeEdit(0);
    notes.clear();
    Type(std::string(30, 'n'));
    // Characters fit while their right edge stays inside the area, one column kept for the caret.
    int fit = (kAreaRight - kAreaLeft - 1) / font.Advance();
    EXPECT_EQ(GetWindowTextLengthA(e), fit);
    EXPECT_EQ(Scroll(e), 0);
    std::vector<WORD> codes = Codes(e);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_MAXTEXT), 30 - fit);
}

TEST_F(EditScrollTest, ShrinkingTheFieldScrollsTheCaretBackIntoView) {
    HWND e = MakeEdit(ES_AUTOHSCROLL);
    MoveWindow(e, 10, 10, 200, 20, TRUE);
    Type(std::string(20, 'q'));
    EXPECT_EQ(Scroll(e), 0);
    MoveWindow(e, 10, 10, 60, 20, TRUE);
    EXPECT_GT(Scroll(e), 0);
    EXPECT_LT(CaretX(), kAreaRight);
}

// The drag goes one character past the visible edge per move and per timer tick, not to the pointer.
TEST_F(EditScrollTest, DraggingBesideTheFieldScrollsStepByStep) {
    HWND e = MakeEdit(ES_AUTOHSCROLL);
    SetWindowTextA(e, std::string(30, 'z').c_str());
    int visible = (kAreaRight - kAreaLeft) / font.Advance(); // whole characters in view from the start
    Pointer(e, display::EventType::MouseDown, kAreaLeft + 1, 5);
    Pointer(e, display::EventType::MouseMove, 300, 5);
    std::size_t first = controls::FindEditControl(e)->Buffer().Caret();
    EXPECT_EQ(first, static_cast<std::size_t>(visible + 1));
    Headless().AdvanceTime(100);
    user::PumpUntilIdle();
    std::size_t second = controls::FindEditControl(e)->Buffer().Caret();
    EXPECT_EQ(second, first + 1) << "one more for one timer tick";
    EXPECT_LT(CaretX(), kAreaRight);
    Pointer(e, display::EventType::MouseUp, 300, 5);
    Headless().AdvanceTime(1000);
    user::PumpUntilIdle();
    EXPECT_EQ(controls::FindEditControl(e)->Buffer().Caret(), second) << "released: the timer is gone";
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{0}, static_cast<DWORD>(second)));
}

} // namespace
} // namespace plush::test
