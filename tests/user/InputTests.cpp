// Input routing: the pointer to the deepest window under it (or the capture
// window) in client coordinates, mouse-leave tracking, double clicks, keys,
// text, timers in virtual time and the modal loop.
#include "UserTestSupport.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::test {
namespace {

using Seq = std::vector<UINT>;
using display::EventType;

class Input : public UserTest {
  protected:
    // top at (100,100) 200x150, no frame; child at (20,30) 50x40; grandchild at (5,5) 10x10 in it;
    // a disabled child at (100,30) 30x30.
    void SetUp() override {
        UserTest::SetUp();
        // The rectangles give edges, not sizes, and a child's are relative to its parent's client
        // area. On screen the child covers (120,130) to (170,170), the grandchild (125,135) to
        // (135,145) and the disabled child (200,130) to (230,160); the tests' points are chosen
        // from these.
        top = MakeTop(WS_POPUP | WS_VISIBLE, {100, 100, 300, 250});
        child = MakeChild(top, WS_VISIBLE, {20, 30, 70, 70}, 1);
        grandchild = MakeChild(child, WS_VISIBLE, {5, 5, 15, 15}, 2);
        disabled = MakeChild(top, WS_VISIBLE | WS_DISABLED, {100, 30, 130, 60}, 3);
        other = MakeTop(WS_POPUP | WS_VISIBLE, {400, 100, 500, 200});
        // The window made last is `other`, so `top` is made active explicitly. The activation
        // tests start from that state.
        SetActiveWindow(top);
        user::PumpUntilIdle();
        ClearLog();
    }

    void Move(int x, int y) {
        PushPointer(EventType::MouseMove, x, y);
        user::PumpUntilIdle();
    }
    // Both events are queued before one pump and no virtual time passes. Two calls in a row at one
    // place therefore count as a double click unless the test advances the clock between them.
    void Press(int x, int y) {
        PushPointer(EventType::MouseDown, x, y);
        PushPointer(EventType::MouseUp, x, y);
        user::PumpUntilIdle();
    }
    // Just queues the event, so that a test can line up several keys and then pump once. The
    // modifiers describe what is held during this event; they do not press the modifier key
    // itself.
    void Key(EventType type, int vk, unsigned mods = 0) {
        display::Event e;
        e.type = type;
        e.virtualKey = vk;
        e.modifiers = mods;
        Push(e);
    }
    // Delivered messages, with TranslateMessage as a message loop runs it.
    void Pump() { user::PumpUntilIdle(); }

    HWND top = nullptr, child = nullptr, grandchild = nullptr, disabled = nullptr, other = nullptr;
};

TEST_F(Input, PressGoesToTheWindowUnderThePointerInClientCoordinates) {
    struct Case {
        const char* name;
        POINT screen;
        HWND capture;
        HWND expected; // null: nobody gets it
        POINT client;
    };
    const Case cases[] = {
        {"in the child", {145, 160}, nullptr, nullptr, {25, 30}},
        {"in the grandchild", {128, 138}, nullptr, nullptr, {3, 3}},
        {"in the top window", {105, 105}, nullptr, nullptr, {5, 5}},
        {"in a disabled child: its enabled parent", {110 + 100, 140}, nullptr, nullptr, {110, 40}},
        {"over the desktop", {50, 50}, nullptr, nullptr, {0, 0}},
        {"in the child, top has the capture", {127, 139}, nullptr, nullptr, {27, 39}},
        {"outside everything, child has the capture", {90, 95}, nullptr, nullptr, {-30, -35}},
    };
    // These two arrays run parallel to the cases by index, so a new case needs an entry in both. A
    // null expected window means that nobody receives the press.
    const HWND expectedFor[] = {child, grandchild, top, top, nullptr, top, child};
    const HWND captureFor[] = {nullptr, nullptr, nullptr, nullptr, nullptr, top, child};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Capture is set before the log is cleared, so the messages it causes are not counted.
        if (captureFor[i]) SetCapture(captureFor[i]);
        ClearLog();
        Press(c.screen.x, c.screen.y);
        // Looks across all windows, so a single entry also proves that no second window got the
        // press.
        auto downs = Of(nullptr, WM_LBUTTONDOWN);
        if (!expectedFor[i]) {
            EXPECT_TRUE(downs.empty());
        } else {
            ASSERT_EQ(downs.size(), 1u);
            EXPECT_EQ(downs[0].hwnd, expectedFor[i]);
            // The coordinates are signed. With the child capturing, a press at (90, 95) less the
            // child's origin (120, 130) gives (-30, -35).
            EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), c.client.x);
            EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), c.client.y);
            EXPECT_EQ(downs[0].wParam, MK_LBUTTON);
            EXPECT_EQ(Of(expectedFor[i], WM_LBUTTONUP).size(), 1u);
        }
        // Runs after every case, including those that set no capture, so the next one starts
        // without any.
        ReleaseCapture();
    }
}

TEST_F(Input, AFrameDraggedByTheSystemMovesTheWindow) {
    display::Event e;
    e.type = EventType::Moved;
    e.surface = 1; // the display's id of `top`, the first surface made
    // The frame moves by (40, 20) and keeps its size of 200 x 150.
    e.rect = {140, 120, 340, 270};
    RECT before{};
    GetWindowRect(top, &before);
    Push(e);
    Pump();
    RECT after{};
    GetWindowRect(top, &after);
    EXPECT_EQ(after, (RECT{140, 120, 340, 270})) << "was " << before.left << "," << before.top;
    EXPECT_EQ(Only(top, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}),
              (Seq{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}));
    ClearLog();
    // The child's origin is now (160, 150), so the press at (185, 180) has to give (25, 30), the
    // same client point as before the move.
    Press(145 + 40, 160 + 20); // the child moved along with its parent
    ASSERT_EQ(Of(child, WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(Of(child, WM_LBUTTONDOWN)[0].lParam), 25);
    EXPECT_EQ(GET_Y_LPARAM(Of(child, WM_LBUTTONDOWN)[0].lParam), 30);
}

// The display reports the keyboard moving to a window once it is first shown; that report
// must be handled in the same pump, or it re-activates the window after a newer one took over.
TEST_F(UserTest, AWindowShownInOnePumpDoesNotTakeTheFocusBackLater) {
    HWND first = MakeTop(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, {50, 50, 250, 200});
    SetActiveWindow(first);
    user::PumpUntilIdle();
    HWND second = MakeTop(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, {100, 100, 300, 250});
    SetActiveWindow(second);
    // A focus report for the first window that was left over from the earlier pump would be
    // handled here and make it active again.
    user::PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), second);
}

TEST_F(Input, RightClickAndMenuKeysAskForAContextMenuThatClimbsToTheParent) {
    PushPointer(EventType::MouseDown, 145, 160, display::MouseButton::Right);
    PushPointer(EventType::MouseUp, 145, 160, display::MouseButton::Right);
    Pump();
    // No window handles the message, so the default handling passes it from the child to its
    // parent and it is logged twice.
    auto asked = Of(nullptr, WM_CONTEXTMENU);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].hwnd, child);
    EXPECT_EQ(asked[1].hwnd, top);
    for (const Logged& l : asked) {
        EXPECT_EQ(reinterpret_cast<HWND>(l.wParam), child); // the window clicked, for both
        EXPECT_EQ(GET_X_LPARAM(l.lParam), 145);             // screen coordinates
        EXPECT_EQ(GET_Y_LPARAM(l.lParam), 160);
    }
    // Keyboard requests go to the window with the focus, not to the one under the pointer.
    SetFocus(child);
    const struct {
        const char* name;
        int vk;
        unsigned mods;
    } keys[] = {{"menu key", VK_APPS, 0}, {"Shift+F10", VK_F10, display::kModShift}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        ClearLog();
        // For the Shift case the key itself goes down first and comes up last, as on a real
        // keyboard, besides being flagged on the F10 events.
        if (k.mods) Key(EventType::KeyDown, VK_SHIFT, k.mods);
        Key(EventType::KeyDown, k.vk, k.mods);
        Key(EventType::KeyUp, k.vk, k.mods);
        if (k.mods) Key(EventType::KeyUp, VK_SHIFT);
        Pump();
        auto fromKeys = Of(child, WM_CONTEXTMENU);
        ASSERT_EQ(fromKeys.size(), 1u);
        EXPECT_EQ(fromKeys[0].lParam, -1); // no point: the control picks one
    }
    ClearLog();
    Key(EventType::KeyDown, VK_F10);
    Key(EventType::KeyUp, VK_F10);
    Pump();
    EXPECT_TRUE(Of(nullptr, WM_CONTEXTMENU).empty()) << "F10 alone is not a context-menu key";
}

TEST_F(Input, PressInAnInactiveWindowActivatesIt) {
    ASSERT_EQ(GetActiveWindow(), top);
    Press(450, 150);
    EXPECT_EQ(GetActiveWindow(), other);
    // The window is asked and activated before it sees the button, so its press handler already
    // runs in an active window.
    EXPECT_EQ(Only(other, {WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}),
              (Seq{WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}));
    // WA_CLICKACTIVE tells a window activated by the mouse from one activated by a call. Using
    // at() makes a missing message throw instead of reading past the end.
    EXPECT_EQ(LOWORD(Of(other, WM_ACTIVATE).at(0).wParam), WA_CLICKACTIVE);
}

TEST_F(Input, OneMouseLeavePerTrackingRequest) {
    struct Case {
        const char* name;
        POINT leaveTo;
    };
    const Case cases[] = {
        {"to the parent", {105, 105}},
        {"to its own child", {128, 138}},
        {"to the desktop", {50, 50}},
        {"to another top-level window", {450, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends with the pointer outside the child, so this move brings it back in before
        // tracking is asked for. A request made outside would be answered at once.
        Move(140, 160); // inside the child, off the grandchild
        TRACKMOUSEEVENT tme{16, TME_LEAVE, child, 0};
        ASSERT_TRUE(_TrackMouseEvent(&tme));
        ClearLog();
        Move(141, 161);
        EXPECT_TRUE(Of(child, WM_MOUSELEAVE).empty());
        EXPECT_EQ(Of(child, WM_NCHITTEST).size(), 1u); // one hit test serves the move and the leave check
        // Entering the child's own child counts as leaving too, because tracking follows the
        // window directly under the pointer.
        Move(c.leaveTo.x, c.leaveTo.y);
        EXPECT_EQ(Of(child, WM_MOUSELEAVE).size(), 1u);
        // The pointer goes in and out once more without a new request, and the count has to stay
        // at 1.
        Move(140, 160);
        Move(c.leaveTo.x, c.leaveTo.y);
        EXPECT_EQ(Of(child, WM_MOUSELEAVE).size(), 1u); // the request ended with its message
    }
}

TEST_F(Input, TrackingWhileAlreadyOutsideLeavesAtOnce) {
    Move(105, 105);
    TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, child, 0};
    // The pointer rests over the parent when the request is made, so the message has to come from
    // the next pump without any further move.
    _TrackMouseEvent(&tme);
    user::PumpUntilIdle();
    EXPECT_EQ(Of(child, WM_MOUSELEAVE).size(), 1u);
}

TEST_F(Input, CaptureElsewhereCountsAsLeaving) {
    Move(140, 160);
    TRACKMOUSEEVENT tme{16, TME_LEAVE, child, 0};
    _TrackMouseEvent(&tme);
    // The pointer stays over the child. Mouse input now goes to another window, and that alone
    // ends the tracking.
    SetCapture(top);
    user::PumpUntilIdle();
    EXPECT_EQ(Of(child, WM_MOUSELEAVE).size(), 1u);
}

TEST_F(Input, CancelledTrackingSendsNothing) {
    Move(140, 160);
    TRACKMOUSEEVENT tme{16, TME_LEAVE, child, 0};
    _TrackMouseEvent(&tme);
    // The cancel flag is combined with the kind of tracking to cancel, and the same structure
    // names the window.
    tme.dwFlags = TME_LEAVE | TME_CANCEL;
    _TrackMouseEvent(&tme);
    Move(105, 105);
    EXPECT_TRUE(Of(child, WM_MOUSELEAVE).empty());
}

TEST_F(Input, DoubleClicks) {
    HWND dbl = CreateWindowExA(0, kDblClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, nullptr, nullptr,
                               nullptr);
    struct Case {
        const char* name;
        HWND target;
        int waitMs;
        int dx;
        Seq expected;
    };
    const Case cases[] = {
        {"class with CS_DBLCLKS", dbl, 0, 0, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        {"too slow", dbl, 600, 0, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
        {"too far", dbl, 0, 3, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
        {"class without CS_DBLCLKS",
         child,
         0,
         0,
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
    };
    // The target is 10 pixels wide and the first press is at offset 2. The "too far" press, at
    // offset 5, still hits the same window, so distance alone is what stops the double click.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT r;
        GetWindowRect(c.target, &r);
        Headless().AdvanceTime(1000); // forget the previous case's click
        ClearLog();
        Press(r.left + 2, r.top + 2);
        Headless().AdvanceTime(static_cast<std::uint64_t>(c.waitMs));
        Press(r.left + 2 + c.dx, r.top + 2);
        // The double-click message replaces the second button-down and does not follow it; the
        // button-up comes either way.
        std::vector<UINT> seen = Only(c.target, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK});
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(Input, WheelGoesToTheWindowUnderThePointer) {
    // The focus and the last pointer position are both put elsewhere, so the message can reach the
    // child just through the position carried by the wheel event itself.
    SetFocus(grandchild);
    Move(105, 105);
    display::Event e;
    e.type = EventType::Wheel;
    e.x = 140, e.y = 160;
    e.wheelNotches = -2;
    Push(e);
    user::PumpUntilIdle();
    auto wheels = Of(child, WM_MOUSEWHEEL);
    ASSERT_EQ(wheels.size(), 1u);
    // One notch is 120, so two notches back give -240.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[0].wParam), -240);
    EXPECT_EQ(GET_X_LPARAM(wheels[0].lParam), 140); // screen coordinates
    // DefWindowProc hands an unhandled wheel to the parent.
    EXPECT_EQ(Of(top, WM_MOUSEWHEEL).size(), 1u);
    EXPECT_TRUE(Of(grandchild, WM_MOUSEWHEEL).empty());
}

TEST_F(Input, AWheelTurnBeyondTheDeltaRangeComesAsSeveralMessages) {
    Move(105, 105);
    // The delta is a signed 16-bit value, at most 32767. 273 notches make 32760 and fit; 274 make
    // 32880 and do not. So -274 needs at least two messages and 1000 at least four.
    for (int notches : {1000, -274}) {
        ClearLog();
        display::Event e;
        e.type = EventType::Wheel;
        e.x = 140, e.y = 160;
        e.wheelNotches = notches;
        Push(e);
        user::PumpUntilIdle();
        int total = 0;
        for (const Logged& m : Of(child, WM_MOUSEWHEEL)) {
            const int delta = GET_WHEEL_DELTA_WPARAM(m.wParam);
            EXPECT_LE(std::abs(delta), 273 * WHEEL_DELTA) << notches;
            // The turn may be split between notches but not inside one, so a control that counts
            // whole notches loses nothing.
            EXPECT_EQ(delta % WHEEL_DELTA, 0) << notches;
            total += delta;
        }
        EXPECT_EQ(total, notches * WHEEL_DELTA) << "every notch arrives once";
    }
}

TEST_F(Input, KeysGoToTheFocus) {
    SetFocus(child);
    ClearLog();
    struct Case {
        const char* name;
        int vk;
        unsigned mods;
        Seq expected;
    };
    const Case cases[] = {
        {"Down", VK_DOWN, 0, {WM_KEYDOWN, WM_KEYUP}},
        {"Alt+Down", VK_DOWN, display::kModAlt, {WM_SYSKEYDOWN, WM_SYSKEYUP}},
        {"Return types a carriage return", VK_RETURN, 0, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}},
        {"Escape", VK_ESCAPE, 0, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}},
        {"Ctrl+C types 3", 'C', display::kModCtrl, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}},
        {"F4", VK_F4, 0, {WM_KEYDOWN, WM_KEYUP}},
    };
    // Alt turns the key messages into their WM_SYS forms. A WM_CHAR, where the key types one,
    // comes between down and up because it is made while the key-down is being translated.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        Key(EventType::KeyDown, c.vk, c.mods);
        Key(EventType::KeyUp, c.vk, c.mods);
        Pump();
        EXPECT_EQ(Only(child, {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR}), c.expected);
        // When Alt is held there is no WM_KEYDOWN, and this loop has nothing to check.
        for (const Logged& l : Of(child, WM_KEYDOWN))
            EXPECT_EQ(l.wParam, static_cast<WPARAM>(c.vk));
    }
    ClearLog();
    Key(EventType::KeyDown, 'C', display::kModCtrl);
    Pump();
    // Ctrl with a letter types the letter's place in the alphabet, and C is the third.
    EXPECT_EQ(Of(child, WM_CHAR).at(0).wParam, 3u);
}

TEST_F(Input, KeyState) {
    SetFocus(child);
    SHORT during = 0;
    hook = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        // Sampled inside the handler, to see the state a window sees while it handles the press.
        // Returning nullopt lets the message go on as usual.
        if (m == WM_KEYDOWN && w == VK_SHIFT) during = GetKeyState(VK_SHIFT);
        return std::nullopt;
    };
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    Key(EventType::KeyDown, VK_SHIFT, display::kModShift);
    Pump();
    // The high bit means the key is down, which makes the SHORT negative.
    EXPECT_LT(during, 0);
    // The low bit flips with each press. It is masked out here because the high bit is still set,
    // and after the release it is all that remains, giving exactly 1.
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 1, 1); // toggled once
    Key(EventType::KeyUp, VK_SHIFT, 0);
    Pump();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 1);
}

TEST_F(Input, TextBecomesCharacters) {
    SetFocus(child);
    display::Event e;
    e.type = EventType::Text;
    e.text = "aé€";
    Push(e);
    Pump();
    std::vector<WPARAM> chars;
    for (const Logged& l : Of(child, WM_CHAR))
        chars.push_back(l.wParam);
    // Each character arrives whole as one WM_CHAR carrying its UTF-16 value, not as the bytes of
    // its encoding: the euro sign is a single 0x20AC.
    EXPECT_EQ(chars, (std::vector<WPARAM>{'a', 0xE9, 0x20AC}));
}

TEST_F(Input, TimersRunInVirtualTime) {
    ASSERT_EQ(SetTimer(child, 7, 100, nullptr), 7u);
    // 99 and then 1 more millisecond pin the limit: the timer is silent just before its interval
    // of 100 and due exactly on it.
    Headless().AdvanceTime(99);
    Pump();
    EXPECT_TRUE(Of(child, WM_TIMER).empty());
    Headless().AdvanceTime(1);
    Pump();
    ASSERT_EQ(Of(child, WM_TIMER).size(), 1u);
    EXPECT_EQ(Of(child, WM_TIMER)[0].wParam, 7u);
    Headless().AdvanceTime(350); // late: it fires once, not three times
    Pump();
    EXPECT_EQ(Of(child, WM_TIMER).size(), 2u);
    EXPECT_TRUE(KillTimer(child, 7));
    Headless().AdvanceTime(1000);
    Pump();
    EXPECT_EQ(Of(child, WM_TIMER).size(), 2u);
    // A second kill finds no timer and says so.
    EXPECT_FALSE(KillTimer(child, 7));
}

TEST_F(Input, ModalLoopDisablesTheOwner) {
    HWND dialog = MakeTop(WS_POPUP, {150, 150, 250, 220}, 0, top);
    BOOL ownerEnabledInside = TRUE;
    // The dialog's handler looks at the owner's state from inside the loop, then destroys the
    // dialog, which is what lets the loop return.
    hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == dialog && m == WM_USER) {
            ownerEnabledInside = IsWindowEnabled(top);
            DestroyWindow(dialog);
            return 0;
        }
        return std::nullopt;
    };
    // Posted, not sent, so the message waits in the queue until the modal loop takes it out.
    PostMessageA(dialog, WM_USER, 0, 0);
    user::RunModalLoop(dialog);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(top));
    // Once the loop is over the owner is enabled again and active, so the user is back where the
    // dialog was opened.
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(Input, PressOnADisabledOwnerGoesNowhere) {
    // A disabled child lets its enabled parent have the press, but a disabled top-level window has
    // no parent to pass it to, and the press is dropped.
    EnableWindow(top, FALSE);
    Press(105, 105);
    EXPECT_TRUE(Of(top, WM_LBUTTONDOWN).empty());
    EXPECT_EQ(Of(top, WM_ENABLE).at(0).wParam, static_cast<WPARAM>(FALSE));
}

TEST_F(Input, AltF4ClosesTheTopLevelWindow) {
    // The focus is two levels down, yet the close request has to reach the top-level window.
    // Nobody handles it, so the default handling destroys that window, and the unrelated one
    // stays.
    SetFocus(grandchild);
    Key(EventType::KeyDown, VK_F4, display::kModAlt);
    Pump();
    EXPECT_EQ(Of(top, WM_CLOSE).size(), 1u);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_TRUE(IsWindow(other));
}

TEST_F(Input, HoverComesOnceAfterThePointerRests) {
    Move(140, 160);
    // The last field is the time the pointer has to rest, 100 ms of virtual time.
    TRACKMOUSEEVENT tme{16, TME_HOVER, child, 100};
    ASSERT_TRUE(_TrackMouseEvent(&tme));
    Headless().AdvanceTime(60);
    Move(141, 161); // within the hover rectangle: the wait goes on
    // 60 + 39 = 99 ms since the request, one short. Had the small move restarted the wait, the
    // hover would not come 1 ms later.
    Headless().AdvanceTime(39);
    Pump();
    EXPECT_TRUE(Of(child, WM_MOUSEHOVER).empty());
    Headless().AdvanceTime(1);
    Pump();
    auto hovers = Of(child, WM_MOUSEHOVER);
    ASSERT_EQ(hovers.size(), 1u);
    // The child's client origin is at (120, 130) on screen. The point reported is where the
    // pointer rests now, not where it was when the request was made.
    EXPECT_EQ(hovers[0].lParam, MAKELPARAM(21, 31)); // (141, 161) in the child's client area
    Headless().AdvanceTime(500);
    Pump();
    EXPECT_EQ(Of(child, WM_MOUSEHOVER).size(), 1u); // the request ended with its message

    // Moving further than the rectangle starts the wait again.
    ASSERT_TRUE(_TrackMouseEvent(&tme));
    Headless().AdvanceTime(80);
    // A jump of 9 pixels at 80 ms starts the count again. After 80 more the total is 160 but the
    // rest is just 80, so nothing comes; the last 20 complete the 100.
    Move(150, 160);
    Headless().AdvanceTime(80);
    Pump();
    EXPECT_EQ(Of(child, WM_MOUSEHOVER).size(), 1u);
    Headless().AdvanceTime(20);
    Pump();
    EXPECT_EQ(Of(child, WM_MOUSEHOVER).size(), 2u);
}

} // namespace
} // namespace plush::test
