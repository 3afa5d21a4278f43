// The edit's own context menu: which items are greyed in which state, the three ways it is
// asked for (right button, Shift+F10, the menu key) and where it opens, and each item done.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/controls/edit/EditControl.h"
#include "platform/controls/menu/Menu.h"
#include "platform/user/MessageQueue.h"
#include "tests/controls/StandardControlTest.h"

namespace plush::controls::test {
namespace {

struct MenuStateCase {
    const char* name;
    DWORD style;
    const char* text;
    int selStart, selEnd;
    const char* clipboard;
    bool typed; // something typed, so there is something to undo
    EditMenuState expected;
};

void PrintTo(const MenuStateCase& c, std::ostream* os) {
    *os << c.name;
}

class EditMenu : public plush::test::StandardControlTest {
  public:
    void TearDown() override {
        user::SetIdleFeeder(nullptr);
        StandardControlTest::TearDown();
    }
    HWND MakeEdit(DWORD style = 0, const char* text = "hello world") {
        return MakeChild("EDIT", text, WS_BORDER | style, {20, 20, 220, 44});
    }
    const EditControl& Control(HWND edit) { return *FindEditControl(edit); }

    // Once the menu is up, notes its window's rectangle and types `keys` into it (one event a
    // wait); an empty list leaves it to end with the input.
    void WhenMenuShows(std::string keys) {
        m_keys.assign(keys.begin(), keys.end());
        user::SetIdleFeeder([this] {
            if (HWND w = TrackedMenuWindow()) GetWindowRect(w, &menuRect);
            if (m_keys.empty()) return false;
            display::Event e;
            e.type = display::EventType::Text;
            e.text = std::string(1, m_keys.front());
            m_keys.pop_front();
            Headless().PushEvent(e);
            return true;
        });
    }

    RECT menuRect{0, 0, 0, 0};

  private:
    std::deque<char> m_keys;
};

class EditMenuStates : public EditMenu, public ::testing::WithParamInterface<MenuStateCase> {};

TEST_P(EditMenuStates, GreyWhatCannotBeDone) {
    const MenuStateCase& t = GetParam();
    HWND edit = MakeEdit(t.style, t.text);
    SetFocus(edit);
    if (t.typed) Type("x");
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(t.selStart), t.selEnd);
    user::SetClipboardText(t.clipboard);
    EXPECT_EQ(Control(edit).MenuState(), t.expected);
}

// {undo, cut, copy, paste, delete, select all}
INSTANTIATE_TEST_SUITE_P(
    Table, EditMenuStates,
    ::testing::Values(
        MenuStateCase{"NoSelectionEmptyClipboard",
                      0,
                      "hello",
                      2,
                      2,
                      "",
                      false,
                      {false, false, false, false, false, true}},
        MenuStateCase{"ASelection", 0, "hello", 1, 3, "", false, {false, true, true, false, true, true}},
        MenuStateCase{
            "ClipboardText", 0, "hello", 2, 2, "paste me", false, {false, false, false, true, false, true}},
        MenuStateCase{
            "SomethingToUndo", 0, "hello", 2, 2, "", true, {true, false, false, false, false, true}},
        MenuStateCase{"AllSelected", 0, "hello", 0, -1, "", false, {false, true, true, false, true, false}},
        MenuStateCase{"Empty", 0, "", 0, 0, "x", false, {false, false, false, true, false, false}},
        MenuStateCase{
            "ReadOnly", ES_READONLY, "hello", 1, 3, "x", false, {false, false, true, false, false, true}},
        MenuStateCase{
            "Password", ES_PASSWORD, "hello", 1, 3, "x", false, {false, false, false, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// A right click opens it at the pointer; Shift+F10 and the menu key below the caret. Each time
// the edit takes the focus and keeps it while the menu is open.
TEST_F(EditMenu, OpensAtThePointerOrBelowTheCaret) {
    HWND edit = MakeEdit();
    HWND other = MakeChild("EDIT", "", WS_BORDER, {20, 60, 220, 84}, 8);
    SetFocus(other);
    WhenMenuShows("");
    Pointer(edit, display::EventType::MouseDown, 30, 10);
    SetFocus(other); // the left press focused it; the right button must do it alone
    display::Event right;
    POINT at{50, 12};
    ClientToScreen(edit, &at);
    right.x = at.x;
    right.y = at.y;
    right.button = display::MouseButton::Right;
    right.type = display::EventType::MouseDown;
    Headless().PushEvent(right);
    right.type = display::EventType::MouseUp;
    Headless().PushEvent(right);
    user::PumpUntilIdle();
    EXPECT_EQ(menuRect.left, at.x);
    EXPECT_EQ(menuRect.top, at.y);
    EXPECT_EQ(GetFocus(), edit);

    SendMessageA(edit, EM_SETSEL, 3, 3);
    POINT caret{static_cast<LONG>(Control(edit).CaretX()), Control(edit).TextArea().bottom};
    ClientToScreen(edit, &caret);
    for (int k : {1, 2}) {
        menuRect = {};
        WhenMenuShows("");
        if (k == 1)
            Key(VK_F10, kShift);
        else
            Key(VK_APPS);
        SCOPED_TRACE(k == 1 ? "Shift+F10" : "menu key");
        EXPECT_EQ(menuRect.left, caret.x);
        EXPECT_EQ(menuRect.top, caret.y);
    }
    EXPECT_EQ(TrackedMenuWindow(), nullptr);
}

TEST_F(EditMenu, EachItemDoesItsMessage) {
    HWND edit = MakeEdit(0, "hello world");
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, 5);
    WhenMenuShows("t"); // Cut
    Key(VK_APPS);
    EXPECT_EQ(Text(edit), " world");
    EXPECT_EQ(user::GetClipboardText(), "hello");
    WhenMenuShows("u"); // Undo
    Key(VK_APPS);
    EXPECT_EQ(Text(edit), "hello world");
    WhenMenuShows("a"); // Select All
    Key(VK_APPS);
    EXPECT_EQ(Sel(edit), (std::pair<DWORD, DWORD>{0, 11}));
    WhenMenuShows("d"); // Delete
    Key(VK_APPS);
    EXPECT_EQ(Text(edit), "");
    WhenMenuShows("p"); // Paste
    Key(VK_APPS);
    EXPECT_EQ(Text(edit), "hello");
    SendMessageA(edit, EM_SETSEL, 1, 3);
    user::SetClipboardText("");
    WhenMenuShows("c"); // Copy
    Key(VK_APPS);
    EXPECT_EQ(user::GetClipboardText(), "el");
    // A greyed item's key chooses nothing (the menu ends with the input).
    SendMessageA(edit, EM_SETSEL, 2, 2);
    WhenMenuShows("t");
    Key(VK_APPS);
    EXPECT_EQ(Text(edit), "hello");
}

} // namespace
} // namespace plush::controls::test
