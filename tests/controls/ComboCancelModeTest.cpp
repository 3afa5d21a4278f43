// An open list closes without choosing when its window stops being where it was placed or
// stops being the one the user works in: the window moved (by a program or by the window
// manager's frame drag), the program deactivated (another program takes the keyboard), or a
// dialog opened. The parent's notices are recorded in order.
#include "ComboTestSupport.h"

#include "platform/controls/dialogs/MessageBox.h"

namespace plush::test {
namespace {

using CancelMode = ComboTest;

// The display's surface of a top-level window, found at its top-left corner.
display::SurfaceId SurfaceOf(display::HeadlessDisplay& d, HWND top) {
    RECT r{};
    GetWindowRect(top, &r);
    return d.SurfaceAt(r.left, r.top);
}

TEST_F(CancelMode, OpenListClosesWhenItsWindowMovesLosesActivationOrADialogOpens) {
    HWND other = CreateWindowExA(0, "BUTTON", "Other", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 200, 150, 80,
                                 24, parent, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    enum class Focus { Combo, Elsewhere };
    struct Case {
        const char* name;
        std::function<void()> act;
        Focus focus;         // where the focus is while the list is open
        CodeList afterClose; // what follows CBN_SELENDCANCEL, CBN_CLOSEUP
    };
    const auto move = [this] { SetWindowPos(parent, nullptr, 130, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER); };
    const auto drag = [this] {
        display::Event e;
        e.type = display::EventType::Moved;
        e.surface = SurfaceOf(Headless(), parent);
        RECT r{};
        GetWindowRect(parent, &r);
        e.rect = {r.left + 40, r.top + 25, r.right + 40, r.bottom + 25};
        Headless().PushEvent(e);
        user::PumpUntilIdle();
    };
    const auto deactivate = [this] {
        Headless().PushFocusLoss();
        user::PumpUntilIdle();
    };
    const auto dialog = [this] { MessageBoxA(parent, "Opened over the list", "Dialog", MB_OK); };
    const Case cases[] = {
        {"moved by SetWindowPos", move, Focus::Combo, {}},
        {"moved by MoveWindow", [this] { MoveWindow(parent, 60, 140, 400, 300, TRUE); }, Focus::Combo, {}},
        {"moved by SetWindowPos, the focus elsewhere", move, Focus::Elsewhere, {}},
        {"frame dragged by the window manager", drag, Focus::Combo, {}},
        // The focus goes as well: the closed combo then cancels again and reports the loss.
        {"another program takes the keyboard", deactivate, Focus::Combo, {CBN_SELENDCANCEL, CBN_KILLFOCUS}},
        {"another program takes the keyboard, the focus elsewhere", deactivate, Focus::Elsewhere, {}},
        // The dialog takes the focus; the owner activated again keeps it itself.
        {"a dialog opens", dialog, Focus::Combo, {CBN_SELENDCANCEL, CBN_KILLFOCUS}},
        {"a dialog opens, the focus elsewhere", dialog, Focus::Elsewhere, {}},
    };
    for (DWORD style : {kList, kEditable}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (style == kList ? " (selection field)" : " (editable)"));
            MoveWindow(parent, 100, 100, 400, 300, TRUE);
            SetActiveWindow(parent);
            HWND combo = MakeCombo(style);
            AddRows(combo, 5);
            Send(combo, CB_SETCURSEL, 1);
            if (c.focus == Focus::Combo) {
                // Opened by its button, released there: the list holds the mouse.
                RECT client{};
                GetClientRect(combo, &client);
                ClickAt(combo, client.right - 8, client.bottom / 2);
            } else {
                SetFocus(other);
                Send(combo, CB_SHOWDROPDOWN, TRUE);
            }
            user::PumpUntilIdle();
            ASSERT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
            ASSERT_EQ(GetCapture(), ListOf(combo));
            MoveTo(ListOf(combo), 10, 45); // the third row highlighted, not chosen
            Clear();
            c.act();
            CodeList expected{CBN_SELENDCANCEL, CBN_CLOSEUP};
            expected.insert(expected.end(), c.afterClose.begin(), c.afterClose.end());
            EXPECT_EQ(Codes(combo), expected);
            EXPECT_FALSE(Send(combo, CB_GETDROPPEDSTATE));
            EXPECT_FALSE(IsWindowVisible(ListOf(combo)));
            EXPECT_EQ(GetCapture(), nullptr);
            EXPECT_EQ(Send(combo, CB_GETCURSEL), 1) << "nothing chosen";
            COMBOBOXINFO info{};
            info.cbSize = sizeof info;
            ASSERT_TRUE(GetComboBoxInfo(combo, &info));
            EXPECT_EQ(info.stateButton, 0u) << "the button is not shown pressed";
            DestroyWindow(combo);
            user::PumpUntilIdle();
        }
    }
}

// Moves that leave the list where it belongs do not close it: the list placed by its own combo,
// and a window that neither holds the list nor owns it.
TEST_F(CancelMode, MovesOfOtherWindowsLeaveTheListOpen) {
    HWND combo = MakeCombo(kList);
    AddRows(combo, 5);
    HWND stranger = CreateWindowExA(0, kParentClass, "Stranger", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 600,
                                    400, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(stranger, nullptr);
    SetActiveWindow(parent);
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    Clear();
    RECT list = ScreenRect(ListOf(combo));
    SetWindowPos(ListOf(combo), nullptr, list.left + 5, list.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(stranger, nullptr, 620, 420, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    MoveWindow(combo, 30, 30, 121, 27, TRUE); // a child moving within its window
    EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
    EXPECT_EQ(Codes(combo), CodeList{});
    EXPECT_EQ(GetCapture(), ListOf(combo));
}

// Another window of the program taking the keyboard is no deactivation: the display's FocusOut
// is followed by a FocusIn of ours, which only moves the activation.
TEST_F(CancelMode, FocusMovingToAnotherWindowOfOursIsNoDeactivation) {
    HWND second = CreateWindowExA(0, kParentClass, "Second", WS_OVERLAPPED | WS_CAPTION, 600, 400, 200, 100,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(second, nullptr);
    ShowWindow(second, SW_SHOWNA); // the display gives it the keyboard; the program did not activate it
    user::PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(GetFocus(), second);
}

} // namespace
} // namespace plush::test
