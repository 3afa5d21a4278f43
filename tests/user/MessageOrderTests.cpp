// The order of the messages a window sees while it is created, moved, focused,
// captured and destroyed.
#include "UserTestSupport.h"

namespace plush::test {
namespace {

using Seq = std::vector<UINT>;

// The tests share one pattern: windows are built through the fixture, ClearLog drops the traffic
// of that setup, one action runs, and log is compared with a literal expectation. Only the last
// test skips ClearLog, because it checks results and not a sequence. Where a message must be
// answered or watched on arrival, the test sets hook: a returned value becomes the answer,
// std::nullopt leaves the message to its normal handling.
class MessageOrder : public UserTest {};

struct CreationCase {
    const char* name;
    DWORD style;
    bool child;
    // Compared as a whole with what Sequence returns, so an extra or reordered message fails the
    // case as surely as a missing one.
    Seq expected;
};

TEST_F(MessageOrder, Creation) {
    // The four cases pin two differences. A top-level window is asked for WM_GETMINMAXINFO first,
    // a child is not. WS_VISIBLE adds the run from WM_SHOWWINDOW to WM_WINDOWPOSCHANGED, and only
    // the top-level one has activation and focus messages inside that run.
    const CreationCase cases[] = {
        {"hidden top-level",
         WS_OVERLAPPEDWINDOW,
         false,
         {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {"visible top-level",
         WS_OVERLAPPEDWINDOW | WS_VISIBLE,
         false,
         {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
          WM_WINDOWPOSCHANGING, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_NCPAINT, WM_ERASEBKGND,
          WM_WINDOWPOSCHANGED}},
        {"hidden child", 0, true, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {"visible child",
         WS_VISIBLE,
         true,
         {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
          WM_NCPAINT, WM_ERASEBKGND, WM_WINDOWPOSCHANGED}},
    };
    for (const CreationCase& c : cases) {
        SCOPED_TRACE(c.name);
        HWND parent = c.child ? MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}) : nullptr;
        // Must come after the parent is made and before the window under test, so the log holds
        // neither the parent's creation nor the previous case's destruction.
        ClearLog();
        HWND hwnd =
            c.child ? MakeChild(parent, c.style, {1, 2, 31, 22}) : MakeTop(c.style, {10, 10, 210, 110});
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(Sequence(hwnd), c.expected);
        if (c.child) {
            // The parent hears of the child after its WM_MOVE and before it is shown.
            auto notify = Of(parent, WM_PARENTNOTIFY);
            ASSERT_EQ(notify.size(), 1u);
            // WM_PARENTNOTIFY packs the event into the low word of wParam; for a creation, lParam
            // is the new child's handle.
            EXPECT_EQ(LOWORD(notify[0].wParam), WM_CREATE);
            EXPECT_EQ(reinterpret_cast<HWND>(notify[0].lParam), hwnd);
        }
        // Destroying the parent takes the child with it, so one call cleans up either kind of
        // case.
        DestroyWindow(parent ? parent : hwnd);
    }
}

// The rectangle is left, top, right, bottom: 1 to 31 and 2 to 22 give a 30 x 20 window, and the
// border takes one pixel from each side. WM_SIZE packs width and height into lParam, WM_MOVE the
// client origin and not the window's own corner.
TEST_F(MessageOrder, CreationSizeMessagesCarryTheClientArea) {
    HWND parent = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    ClearLog();
    // A 1-pixel border leaves a 28 x 18 client area whose origin is (2, 3) in the parent.
    HWND child = MakeChild(parent, WS_VISIBLE | WS_BORDER, {1, 2, 31, 22});
    auto size = Of(child, WM_SIZE);
    auto move = Of(child, WM_MOVE);
    ASSERT_EQ(size.size(), 1u);
    ASSERT_EQ(move.size(), 1u);
    EXPECT_EQ(size[0].lParam, MAKELPARAM(28, 18));
    EXPECT_EQ(move[0].lParam, MAKELPARAM(2, 3));
}

// How far creation got decides the clean-up. A window refused at WM_NCCREATE gets WM_NCDESTROY
// alone; one refused at WM_CREATE gets WM_DESTROY first.
TEST_F(MessageOrder, RefusedCreation) {
    HWND parent = MakeTop(WS_POPUP, {0, 0, 100, 100});
    struct Case {
        const char* name;
        UINT refuse;
        LRESULT answer;
        Seq expected;
    };
    const Case cases[] = {
        {"WM_NCCREATE FALSE", WM_NCCREATE, FALSE, {WM_NCCREATE, WM_NCDESTROY}},
        {"WM_CREATE -1", WM_CREATE, -1, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        // The child's handle is not known until creation ends, so the hook picks it out as any
        // window other than the parent.
        hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (h != parent && m == c.refuse) return c.answer;
            return std::nullopt;
        };
        EXPECT_EQ(MakeChild(parent, WS_VISIBLE, {0, 0, 10, 10}), nullptr);
        // MakeChild returned null, which leaves no handle to ask Sequence about. The messages are
        // gathered by leaving out the parent's instead.
        Seq seen;
        for (const Logged& l : log)
            if (l.hwnd != parent) seen.push_back(l.msg);
        EXPECT_EQ(seen, c.expected);
        // The refusal ends with its case; left set, it would go on answering messages from this
        // case's data.
        hook = nullptr;
    }
    // Neither refused child may stay linked under the parent.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
}

struct MoveCase {
    const char* name;
    // Fields that a SWP_NOMOVE or SWP_NOSIZE flag switches off are ignored, hence the zeros in the
    // table.
    RECT request; // x, y, cx, cy as SetWindowPos takes them
    UINT flags;
    Seq expected;
    // Holds edges, where request holds a size: the request {7, 8, 9, 10} ends as {7, 8, 16, 18},
    // since 7 + 9 = 16 and 8 + 10 = 18.
    RECT finalRect; // in the parent's client coordinates
};

TEST_F(MessageOrder, Moves) {
    // A window that changes size has its frame and background drawn before it is told;
    // one that only moved is painted later.
    const MoveCase cases[] = {
        {"move",
         {5, 6, 0, 0},
         SWP_NOSIZE | SWP_NOZORDER,
         {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE},
         {5, 6, 35, 26}},
        {"size",
         {0, 0, 40, 50},
         SWP_NOMOVE | SWP_NOZORDER,
         {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_NCPAINT, WM_ERASEBKGND, WM_WINDOWPOSCHANGED, WM_SIZE},
         {1, 2, 41, 52}},
        {"move and size",
         {7, 8, 9, 10},
         SWP_NOZORDER,
         {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_NCPAINT, WM_ERASEBKGND, WM_WINDOWPOSCHANGED, WM_MOVE,
          WM_SIZE},
         {7, 8, 16, 18}},
        {"no change",
         {0, 0, 0, 0},
         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER,
         {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED},
         {1, 2, 31, 22}},
        {"frame changed",
         {0, 0, 0, 0},
         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED,
         {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED},
         {1, 2, 31, 22}},
        {"no changing message",
         {3, 3, 0, 0},
         SWP_NOSIZE | SWP_NOZORDER | SWP_NOSENDCHANGING,
         {WM_WINDOWPOSCHANGED, WM_MOVE},
         {3, 3, 33, 23}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh pair for each case makes every move start from {1, 2, 31, 22}; the parts of
        // finalRect that a case leaves alone rely on that.
        HWND parent = MakeTop(WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
        HWND child = MakeChild(parent, WS_VISIBLE, {1, 2, 31, 22});
        ClearLog();
        const RECT& q = c.request;
        // right and bottom are passed as the width and height here, not as edges.
        EXPECT_TRUE(SetWindowPos(child, nullptr, q.left, q.top, q.right, q.bottom, c.flags));
        EXPECT_EQ(Sequence(child), c.expected);
        RECT r;
        GetWindowRect(child, &r);
        // GetWindowRect answers in screen coordinates. The parent is a popup without a border at
        // (100, 100), so its client origin is the same point: {5, 6, 35, 26} is expected as {105,
        // 106, 135, 126}.
        EXPECT_EQ(r, (RECT{c.finalRect.left + 100, c.finalRect.top + 100, c.finalRect.right + 100,
                           c.finalRect.bottom + 100}));
        DestroyWindow(parent);
    }
}

// MoveWindow takes a width and a height, and the child has no border, so WM_SIZE reports the
// requested 30 x 40 unchanged.
TEST_F(MessageOrder, MoveWindowReportsTheNewPlace) {
    HWND parent = MakeTop(WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
    HWND child = MakeChild(parent, WS_VISIBLE, {1, 2, 31, 22});
    ClearLog();
    MoveWindow(child, 10, 20, 30, 40, TRUE);
    ASSERT_EQ(Of(child, WM_WINDOWPOSCHANGED).size(), 1u);
    EXPECT_EQ(Of(child, WM_MOVE).at(0).lParam, MAKELPARAM(10, 20));
    EXPECT_EQ(Of(child, WM_SIZE).at(0).lParam, MAKELPARAM(30, 40));
}

// The cases run in order on the same windows, each starting from the focus the one before it left.
// Moving or removing a row changes what the next must expect.
TEST_F(MessageOrder, FocusChanges) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND a = MakeChild(top, WS_VISIBLE, {0, 0, 10, 10}, 1);
    HWND b = MakeChild(top, WS_VISIBLE, {20, 0, 30, 10}, 2);
    struct Case {
        const char* name;
        HWND target;
        HWND expectedFocus;
        std::vector<std::pair<HWND, UINT>> expected;
    };
    // A value meant to name no window. Unlike a null target, which takes the focus away, it must
    // leave the focus where it is and send nothing.
    const HWND stale = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x7777777));
    const Case cases[] = {
        {"top to a", a, a, {{top, WM_KILLFOCUS}, {a, WM_SETFOCUS}}},
        {"a to b", b, b, {{a, WM_KILLFOCUS}, {b, WM_SETFOCUS}}},
        {"b to b again", b, b, {}},
        {"a stale handle", stale, b, {}},
        {"b to nothing", nullptr, nullptr, {{b, WM_KILLFOCUS}}},
    };
    ASSERT_EQ(GetFocus(), top); // the shown window took the activation and the focus
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        SetFocus(c.target);
        std::vector<std::pair<HWND, UINT>> seen;
        // Reads the log across all windows, because the rule tested is the order between two of
        // them: the loser hears before the winner.
        for (const Logged& l : log)
            if (l.msg == WM_SETFOCUS || l.msg == WM_KILLFOCUS) seen.push_back({l.hwnd, l.msg});
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(GetFocus(), c.expectedFocus);
    }
}

// Each message carries the other party in wParam: WM_KILLFOCUS the window that gains the focus,
// WM_SETFOCUS the one that lost it.
TEST_F(MessageOrder, FocusMessagesNameTheOtherWindow) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND a = MakeChild(top, WS_VISIBLE, {0, 0, 10, 10}, 1);
    HWND b = MakeChild(top, WS_VISIBLE, {20, 0, 30, 10}, 2);
    SetFocus(a);
    ClearLog();
    SetFocus(b);
    EXPECT_EQ(reinterpret_cast<HWND>(Of(a, WM_KILLFOCUS).at(0).wParam), b);
    EXPECT_EQ(reinterpret_cast<HWND>(Of(b, WM_SETFOCUS).at(0).wParam), a);
}

// The window made last is active at first. Focusing a child of the other one must switch the
// activation too, and the old window is told it is inactive before it loses the focus.
TEST_F(MessageOrder, FocusInAnotherTopLevelActivatesIt) {
    HWND first = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND second = MakeTop(WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
    HWND child = MakeChild(first, WS_VISIBLE, {0, 0, 10, 10});
    ASSERT_EQ(GetActiveWindow(), second);
    ClearLog();
    SetFocus(child);
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), child);
    EXPECT_EQ(Only(second, {WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}),
              (Seq{WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}));
    EXPECT_EQ(LOWORD(Of(second, WM_ACTIVATE).at(0).wParam), WA_INACTIVE);
}

// Another program takes the keyboard: the capture window's mode is cancelled and the capture
// taken, the active window told it is inactive, the focus window that it lost the focus. A
// FocusOut followed by a FocusIn of ours moves the activation only.
TEST_F(MessageOrder, KeyboardTakenByAnotherProgramDeactivates) {
    HWND top = MakeTop(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, {0, 0, 200, 100});
    HWND child = MakeChild(top, WS_VISIBLE, {0, 0, 10, 10});
    SetFocus(child);
    PushPointer(display::EventType::MouseDown, 5, 5); // held down as the keyboard goes
    SetCapture(child);
    user::PumpUntilIdle();
    ClearLog();
    Headless().PushFocusLoss();
    user::PumpUntilIdle();
    EXPECT_EQ(Only(nullptr, {WM_CANCELMODE, WM_CAPTURECHANGED, WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}),
              (Seq{WM_CANCELMODE, WM_CAPTURECHANGED, WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}));
    EXPECT_EQ(Of(child, WM_CANCELMODE).size(), 1u);
    EXPECT_EQ(LOWORD(Of(top, WM_ACTIVATE).at(0).wParam), WA_INACTIVE);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Headless().CapturedSurface(), 0u);
    EXPECT_EQ(GetKeyState(VK_LBUTTON) & 0x8000, 0) << "the release went to the other program";

    // A press on the window gives the keyboard back and activates it.
    PushPointer(display::EventType::MouseDown, 50, 50);
    user::PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), top);
}

// The keyboard coming back while a dialog runs: the dialog is activated again, also when the
// display gives the keyboard to the owner it disables.
TEST_F(MessageOrder, KeyboardBackDuringADialogActivatesTheDialog) {
    HWND owner = MakeTop(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, {0, 0, 300, 200});
    HWND dialog = MakeTop(WS_POPUP | WS_CAPTION | WS_VISIBLE, {400, 0, 600, 150}, 0, owner);
    EnableWindow(owner, FALSE);
    SetActiveWindow(dialog);
    user::PumpUntilIdle();
    for (HWND given : {dialog, owner}) {
        SCOPED_TRACE(given == dialog ? "to the dialog" : "to the owner");
        Headless().PushFocusLoss();
        user::PumpUntilIdle();
        ASSERT_EQ(GetActiveWindow(), nullptr);
        RECT r{};
        GetWindowRect(given, &r);
        display::Event e;
        e.type = display::EventType::FocusIn;
        e.surface = Headless().SurfaceAt(r.left + 1, r.top + 1);
        Push(e);
        user::PumpUntilIdle();
        EXPECT_EQ(GetActiveWindow(), dialog);
    }
}

TEST_F(MessageOrder, Capture) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND a = MakeChild(top, WS_VISIBLE, {0, 0, 10, 10}, 1);
    HWND b = MakeChild(top, WS_VISIBLE, {20, 0, 30, 10}, 2);
    struct Case {
        const char* name;
        std::function<void()> act;
        HWND expectedCapture;
        std::vector<std::pair<HWND, LPARAM>> expected; // WM_CAPTURECHANGED: receiver, the new capture
    };
    const Case cases[] = {
        {"a takes it", [&] { SetCapture(a); }, a, {}},
        {"a again", [&] { SetCapture(a); }, a, {}},
        {"b takes it from a", [&] { SetCapture(b); }, b, {{a, reinterpret_cast<LPARAM>(b)}}},
        {"released", [&] { ReleaseCapture(); }, nullptr, {{b, 0}}},
        {"released when nobody has it", [&] { ReleaseCapture(); }, nullptr, {}},
        {"a takes it, then another program takes the pointer",
         [&] {
             SetCapture(a);
             display::Event lost;
             lost.type = display::EventType::CaptureLost;
             Headless().PushEvent(lost);
             user::PumpUntilIdle();
         },
         nullptr,
         {{a, 0}}},
        {"a takes it, then a is destroyed", [&] { SetCapture(a), DestroyWindow(a); }, nullptr, {{a, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        c.act();
        std::vector<std::pair<HWND, LPARAM>> seen;
        for (const Logged& l : log)
            if (l.msg == WM_CAPTURECHANGED) seen.push_back({l.hwnd, l.lParam});
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(GetCapture(), c.expectedCapture);
    }
}

// The window must hear that it lost the capture while it is still whole, before WM_DESTROY.
TEST_F(MessageOrder, CaptureChangesBeforeDestruction) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND a = MakeChild(top, WS_VISIBLE, {0, 0, 10, 10});
    SetCapture(a);
    ClearLog();
    DestroyWindow(a);
    EXPECT_EQ(Only(a, {WM_CAPTURECHANGED, WM_DESTROY, WM_NCDESTROY}),
              (Seq{WM_CAPTURECHANGED, WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(MessageOrder, Destruction) {
    // top ── a ── c
    //    └── b          (b was made after a, so it is above a)
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND a = MakeChild(top, WS_VISIBLE, {0, 0, 50, 50}, 1);
    HWND b = MakeChild(top, WS_VISIBLE, {60, 0, 90, 30}, 2);
    HWND c = MakeChild(a, WS_VISIBLE, {0, 0, 10, 10}, 3);
    // A list and not a flag, so that comparing it with {true} also proves c got WM_DESTROY exactly
    // once.
    std::vector<bool> parentAliveDuringChildDestroy;
    hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_DESTROY && h == c) parentAliveDuringChildDestroy.push_back(IsWindow(a) && IsWindow(top));
        return std::nullopt;
    };
    ClearLog();
    EXPECT_TRUE(DestroyWindow(top));
    std::vector<HWND> destroyOrder, ncDestroyOrder;
    for (const Logged& l : log) {
        if (l.msg == WM_DESTROY) destroyOrder.push_back(l.hwnd);
        if (l.msg == WM_NCDESTROY) ncDestroyOrder.push_back(l.hwnd);
    }
    // WM_DESTROY runs from parent to child, and siblings from the top of the Z order down: top, b,
    // a, then c below a.
    EXPECT_EQ(destroyOrder, (std::vector<HWND>{top, b, a, c}));
    // WM_NCDESTROY runs the other way, each window after its children: b has none, c goes before
    // a, and top is last.
    EXPECT_EQ(ncDestroyOrder, (std::vector<HWND>{b, c, a, top}));
    EXPECT_EQ(parentAliveDuringChildDestroy, std::vector<bool>{true});
    for (HWND h : {top, a, b, c})
        EXPECT_FALSE(IsWindow(h));
}

TEST_F(MessageOrder, OwnedWindowsGoBeforeTheirOwner) {
    HWND owner = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND popup = MakeTop(WS_POPUP | WS_VISIBLE, {10, 10, 50, 50}, WS_EX_TOOLWINDOW, owner);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
    ClearLog();
    DestroyWindow(owner);
    // A null window here matches every window. Two entries with the popup's first leave the second
    // for the owner.
    EXPECT_EQ(Only(nullptr, {WM_NCDESTROY}), (Seq{WM_NCDESTROY, WM_NCDESTROY}));
    EXPECT_EQ(Of(nullptr, WM_NCDESTROY).at(0).hwnd, popup);
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(MessageOrder, DestroyedDuringItsOwnMessage) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND child = MakeChild(top, WS_VISIBLE, {0, 0, 10, 10});
    // Starts at -1 so that the 0 expected below can only come from the call on the destroyed
    // handle.
    LONG_PTR styleAfter = -1;
    hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == child && m == WM_USER) {
            DestroyWindow(h);
            styleAfter = GetWindowLongA(h, GWL_STYLE);
            return 5;
        }
        return std::nullopt;
    };
    // The hook's answer must reach the sender although the window that gave it no longer exists.
    EXPECT_EQ(SendMessageA(child, WM_USER, 0, 0), 5);
    EXPECT_EQ(styleAfter, 0);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(GetWindow(top, GW_CHILD), nullptr);
}

} // namespace
} // namespace plush::test
