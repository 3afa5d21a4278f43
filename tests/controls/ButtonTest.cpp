// Check boxes and push buttons: toggling by click and Space, what a press that
// leaves the button does, BN_CLICKED, the BM_* messages and the painted box.
#include "tests/controls/StandardControlTest.h"

namespace plush::test {
namespace {

// Drives a button with headless input and reads the result through its messages. A click can be
// split into Press, Move and Release, and a key stroke into SpaceDown and SpaceUp, so that a test
// can look at the button or change something in between. Points are in the button's client area
// and may lie outside it; notes holds what the parent was told.
class ButtonTest : public StandardControlTest {
  public:
    // The default rectangle gives the 82 by 17 button on which the points in the case table rest.
    HWND MakeButton(DWORD style, const char* caption = "Small icons -", RECT r = {8, 62, 90, 79}) {
        HWND b = MakeChild(controls::kButtonClassName, caption, style, r);
        user::PumpUntilIdle();
        // Whatever the parent was told while the button was made is dropped, so a test counts just
        // what its own input causes.
        notes.clear();
        return b;
    }
    static LRESULT Check(HWND b) { return SendMessageA(b, BM_GETCHECK, 0, 0); }
    // BM_GETSTATE also reports the check state and the focus, so the pushed bit is picked out.
    static bool Pushed(HWND b) { return (SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }
    void Press(HWND b, int x, int y) { Pointer(b, display::EventType::MouseDown, x, y); }
    void Move(HWND b, int x, int y) { Pointer(b, display::EventType::MouseMove, x, y); }
    void Release(HWND b, int x, int y) { Pointer(b, display::EventType::MouseUp, x, y); }
    // Queues repeats + 1 key-downs with no key-up between them, as a held key does: SpaceDown(3)
    // sends four. They are pumped together.
    void SpaceDown(int repeats = 0) {
        for (int i = 0; i <= repeats; ++i) {
            display::Event e;
            e.type = display::EventType::KeyDown;
            e.virtualKey = VK_SPACE;
            Headless().PushEvent(e);
        }
        user::PumpUntilIdle();
    }
    void SpaceUp() {
        display::Event e;
        e.type = display::EventType::KeyUp;
        e.virtualKey = VK_SPACE;
        Headless().PushEvent(e);
        user::PumpUntilIdle();
    }
};

// One way of acting on a fresh button and what must come of it. The act member is a plain function
// pointer, so the lambdas in the table capture nothing and reach the fixture and the button
// through their arguments.
struct ToggleCase {
    const char* name;
    DWORD style;
    void (*act)(ButtonTest&, HWND);
    LRESULT check; // after, starting unchecked
    int clicks;    // BN_CLICKED sent
};

// The button is 82 x 17; (5, 8) is on the box, (60, 8) on the caption, (200, 8) outside.
const ToggleCase kToggleCases[] = {
    {"ClickOnBox", BS_AUTOCHECKBOX, [](ButtonTest& t, HWND b) { t.Click(b, 5, 8); }, BST_CHECKED, 1},
    {"ClickOnCaption", BS_AUTOCHECKBOX, [](ButtonTest& t, HWND b) { t.Click(b, 60, 8); }, BST_CHECKED, 1},
    {"TwoClicksToggleBack", BS_AUTOCHECKBOX,
     [](ButtonTest& t, HWND b) {
         t.Click(b, 5, 8);
         t.Headless().AdvanceTime(1000); // far apart: not a double click
         t.Click(b, 5, 8);
     },
     BST_UNCHECKED, 2},
    {"DoubleClickCountsTwice", BS_AUTOCHECKBOX,
     [](ButtonTest& t, HWND b) {
         // No time is let pass here, so the second press comes as a double click. It must still
         // count as a click of its own: checked, then unchecked, with two notes.
         t.Click(b, 5, 8);
         t.Click(b, 5, 8);
     },
     BST_UNCHECKED, 2},
    {"ReleaseOutsideDoesNotToggle", BS_AUTOCHECKBOX,
     [](ButtonTest& t, HWND b) {
         t.Press(b, 5, 8);
         // x = 200 is past the right edge at 82. The move reaches the button only because the
         // press took the capture.
         t.Move(b, 200, 8);
         t.Release(b, 200, 8);
     },
     BST_UNCHECKED, 0},
    {"ComingBackInsideBeforeReleaseToggles", BS_AUTOCHECKBOX,
     [](ButtonTest& t, HWND b) {
         t.Press(b, 5, 8);
         t.Move(b, 200, 8);
         t.Move(b, 10, 8);
         t.Release(b, 10, 8);
     },
     BST_CHECKED, 1},
    {"Space", BS_AUTOCHECKBOX,
     [](ButtonTest& t, HWND b) {
         SetFocus(b);
         t.SpaceDown();
         t.SpaceUp();
     },
     BST_CHECKED, 1},
    {"SpaceHeldDownClicksOnce", BS_AUTOCHECKBOX,
     [](ButtonTest& t, HWND b) {
         SetFocus(b);
         t.SpaceDown(3);
         t.SpaceUp();
     },
     BST_CHECKED, 1},
    {"FocusLostWithSpaceDownCancels", BS_AUTOCHECKBOX,
     [](ButtonTest& t, HWND b) {
         SetFocus(b);
         t.SpaceDown();
         // The focus leaves between key-down and key-up, so the key-up that follows must not
         // click.
         SetFocus(t.parent);
         t.SpaceUp();
     },
     BST_UNCHECKED, 0},
    {"ReturnDoesNotToggleACheckBox", BS_AUTOCHECKBOX,
     [](ButtonTest& t, HWND b) {
         SetFocus(b);
         t.Key(VK_RETURN);
     },
     BST_UNCHECKED, 0},
    {"PlainCheckBoxOnlyNotifies", BS_CHECKBOX, [](ButtonTest& t, HWND b) { t.Click(b, 5, 8); }, BST_UNCHECKED,
     1},
    {"AutoThreeStateCycles", BS_AUTO3STATE,
     [](ButtonTest&, HWND b) {
         // Two steps of the cycle: unchecked to checked, then checked to indeterminate. Each
         // BM_CLICK also notifies the parent.
         SendMessageA(b, BM_CLICK, 0, 0);
         SendMessageA(b, BM_CLICK, 0, 0);
     },
     BST_INDETERMINATE, 2},
    {"DisabledTakesNoClick", BS_AUTOCHECKBOX,
     [](ButtonTest& t, HWND b) {
         EnableWindow(b, FALSE);
         t.Click(b, 5, 8);
     },
     BST_UNCHECKED, 0},
};

class ButtonToggleCases : public ButtonTest, public ::testing::WithParamInterface<ToggleCase> {};

// Runs one row of the table on a new, unchecked button, then checks that the press has been
// cleared up as well as what it did.
TEST_P(ButtonToggleCases, ToggleAndNotify) {
    const ToggleCase& c = GetParam();
    HWND b = MakeButton(c.style);
    c.act(*this, b);
    EXPECT_EQ(Check(b), c.check);
    std::vector<WORD> codes = Codes(b);
    // Comparing the whole list catches a stray code as well as a wrong count. The parentheses
    // matter: (2, BN_CLICKED) makes two BN_CLICKED entries, where braces would list 2 and
    // BN_CLICKED.
    EXPECT_EQ(codes, std::vector<WORD>(static_cast<std::size_t>(c.clicks), BN_CLICKED));
    EXPECT_FALSE(Pushed(b));
    // A capture left behind would send later pointer input to this button, whatever lies under the
    // pointer.
    EXPECT_EQ(GetCapture(), nullptr);
}

// The name becomes part of the test's name, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Button, ButtonToggleCases, ::testing::ValuesIn(kToggleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, StateIsNewWhenTheParentHearsTheClick) {
    HWND b = MakeButton(BS_AUTOCHECKBOX);
    // -1 is no check state, so the test fails if the hook never sees the click.
    LRESULT seen = -1;
    hook = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        // WM_COMMAND carries the notification code in the high word of wParam. The state is read
        // here, inside the notification, because reading it after the click could not show the
        // order.
        if (m == WM_COMMAND && HIWORD(w) == BN_CLICKED) seen = Check(b);
        return std::nullopt;
    };
    Click(b, 5, 8);
    EXPECT_EQ(seen, BST_CHECKED);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].from, b);
}

TEST_F(ButtonTest, PushedFollowsThePointerWhilePressed) {
    HWND b = MakeButton(BS_AUTOCHECKBOX);
    Press(b, 5, 8);
    EXPECT_TRUE(Pushed(b));
    EXPECT_EQ(GetCapture(), b);
    // Leaving lifts the pushed look but does not end the press: coming back at (6, 8) pushes the
    // button again.
    Move(b, 200, 8);
    EXPECT_FALSE(Pushed(b));
    Move(b, 6, 8);
    EXPECT_TRUE(Pushed(b));
    ReleaseCapture(); // taken away: no click
    EXPECT_FALSE(Pushed(b));
    // This release is over the button and would click if the press were still alive; losing the
    // capture must have ended it.
    Release(b, 6, 8);
    EXPECT_EQ(Check(b), BST_UNCHECKED);
    EXPECT_TRUE(Codes(b).empty());
}

// A press whose release never comes to the button ends without a click: the button is drawn
// up again and lets the mouse go, and a later release or click elsewhere is not its business.
TEST_F(ButtonTest, PressEndsWithoutAClickWhenTheFocusOrTheModeIsLost) {
    struct Case {
        const char* name;
        void (*press)(ButtonTest&, HWND);
        void (*lose)(ButtonTest&, HWND other);
    };
    const auto mouse = [](ButtonTest& t, HWND b) { t.Press(b, 5, 8); };
    const auto space = [](ButtonTest& t, HWND b) {
        SetFocus(b);
        t.SpaceDown();
    };
    const auto pushedOutside = [](ButtonTest& t, HWND b) {
        t.Press(b, 5, 8);
        t.Move(b, -150, -150); // out of the window, the button held
    };
    const Case cases[] = {
        {"focus taken by the program", mouse, [](ButtonTest&, HWND other) { SetFocus(other); }},
        {"focus taken after leaving the window", pushedOutside,
         [](ButtonTest&, HWND other) { SetFocus(other); }},
        {"cancel mode", mouse, [](ButtonTest&, HWND) { SendMessageA(GetCapture(), WM_CANCELMODE, 0, 0); }},
        {"another program takes the keyboard", pushedOutside,
         [](ButtonTest& t, HWND) {
             t.Headless().PushFocusLoss();
             user::PumpUntilIdle();
         }},
        {"Space held, another program takes the keyboard", space,
         [](ButtonTest& t, HWND) {
             t.Headless().PushFocusLoss();
             user::PumpUntilIdle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND b = MakeButton(BS_AUTOCHECKBOX);
        HWND other = MakeButton(BS_PUSHBUTTON, "Other", {200, 62, 280, 86});
        c.press(*this, b);
        ASSERT_EQ(GetCapture() == b || Pushed(b), true) << "the press is pending";
        c.lose(*this, other);
        EXPECT_FALSE(Pushed(b));
        EXPECT_EQ(GetCapture(), nullptr);
        Release(b, 5, 8);
        SpaceUp();
        EXPECT_EQ(Check(b), BST_UNCHECKED);
        EXPECT_TRUE(Codes(b).empty());
        // The next press elsewhere reaches the window under the pointer.
        notes.clear();
        Click(other, 10, 10);
        EXPECT_EQ(Codes(other), (std::vector<WORD>{BN_CLICKED}));
        DestroyWindow(b);
        DestroyWindow(other);
        SetActiveWindow(parent);
        user::PumpUntilIdle();
    }
}

TEST_F(ButtonTest, SetCheckRepaintsWithoutNotifying) {
    HWND b = MakeButton(BS_AUTOCHECKBOX);
    SendMessageA(b, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(Check(b), BST_CHECKED);
    SendMessageA(b, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(Check(b), BST_CHECKED) << "a two-state box has no third state";
    SendMessageA(b, BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_EQ(Check(b), BST_UNCHECKED);
    // Setting the state by message is not a click, so none of the three changes may reach the
    // parent.
    EXPECT_TRUE(Codes(b).empty());
}

TEST_F(ButtonTest, GetStateReportsCheckPushAndFocus) {
    HWND b = MakeButton(BS_AUTOCHECKBOX);
    SendMessageA(b, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(b, BM_SETSTATE, TRUE, 0);
    SetFocus(b);
    // Compared as a whole and not by a mask, so no further bit may be set. Below, with push and
    // focus taken away, the check bit must stand alone.
    EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_CHECKED | BST_PUSHED | BST_FOCUS));
    SendMessageA(b, BM_SETSTATE, FALSE, 0);
    SetFocus(parent);
    EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_CHECKED));
}

// A push button's style, the key pressed while it has the focus, and its full answer to
// WM_GETDLGCODE.
struct PushCase {
    const char* name;
    DWORD style;
    int vk;
    LRESULT dialogCode;
};

// Both keys are tried on both styles: a push button is clicked by Return as well as Space, where a
// check box ignores Return.
const PushCase kPushCases[] = {
    {"PushReturn", BS_PUSHBUTTON, VK_RETURN, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
    {"PushSpace", BS_PUSHBUTTON, VK_SPACE, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
    {"DefaultReturn", BS_DEFPUSHBUTTON, VK_RETURN, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
    {"DefaultSpace", BS_DEFPUSHBUTTON, VK_SPACE, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
};

class ButtonPushCases : public ButtonTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(ButtonPushCases, KeyClicksOnceAndNeverChecks) {
    const PushCase& c = GetParam();
    HWND b = MakeButton(c.style, "OK", {10, 10, 85, 33});
    SetFocus(b);
    Key(c.vk);
    EXPECT_EQ(Codes(b), (std::vector<WORD>{BN_CLICKED}));
    EXPECT_EQ(Check(b), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(b, WM_GETDLGCODE, 0, 0), c.dialogCode);
}

INSTANTIATE_TEST_SUITE_P(Button, ButtonPushCases, ::testing::ValuesIn(kPushCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, CheckBoxAsksForStaticColorsAndPaintsItsBox) {
    HBRUSH face = CreateSolidBrush(RGB(10, 200, 30));
    hook = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_CTLCOLORSTATIC) return reinterpret_cast<LRESULT>(face);
        return std::nullopt;
    };
    HWND b = MakeButton(BS_AUTOCHECKBOX);
    colorRequests.clear();
    SendMessageA(b, BM_SETCHECK, BST_CHECKED, 0);
    user::PumpUntilIdle();
    EXPECT_EQ(colorRequests, (std::vector<UINT>{WM_CTLCOLORSTATIC}));
    HDC dc = GetDC(b);
    // 17 high: the 13-pixel box starts at row 2.
    EXPECT_EQ(GetPixel(dc, 0, 2), RGB(51, 51, 51)) << "box border";
    EXPECT_EQ(GetPixel(dc, 3, 2 + 5), RGB(33, 33, 33)) << "tick";
    EXPECT_EQ(GetPixel(dc, 1, 3), RGB(255, 255, 255)) << "box fill";
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(10, 200, 30)) << "background from the parent";
    ReleaseDC(b, dc);
    DeleteObject(face);
}

TEST_F(ButtonTest, PushButtonAsksForButtonColors) {
    HWND b = MakeButton(BS_PUSHBUTTON, "OK", {10, 10, 85, 33});
    colorRequests.clear();
    InvalidateRect(b, nullptr, TRUE);
    user::PumpUntilIdle();
    EXPECT_EQ(colorRequests, (std::vector<UINT>{WM_CTLCOLORBTN}));
    HDC dc = GetDC(b);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(173, 173, 173));
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(225, 225, 225));
    ReleaseDC(b, dc);
}

TEST_F(ButtonTest, StaleHandleFailsSafely) {
    HWND b = MakeButton(BS_AUTOCHECKBOX);
    DestroyWindow(b);
    // SendMessageA returns 0 for a handle whose window is gone, whatever the message.
    EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(b, BM_SETCHECK, BST_CHECKED, 0), 0);
}

TEST_F(ButtonTest, DestroyedDuringItsClickIsSafe) {
    HWND b = MakeButton(BS_AUTOCHECKBOX);
    hook = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The parent destroys the button inside the very message the button is sending, so the
        // button's own click code goes on after its window has gone.
        if (m == WM_COMMAND) DestroyWindow(b);
        return std::nullopt;
    };
    Click(b, 5, 8);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace plush::test
