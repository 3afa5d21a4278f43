// Minimising and restoring top-level windows, by call and by the display, and the size limits
// a window sets (WM_GETMINMAXINFO, a fixed frame) on what the system may do to it.
#include "UserTestSupport.h"

namespace plush::test {
namespace {

// Every test starts from an active main window whose child has the focus, with its display surface
// known and an empty log. The tests then drive minimising through ShowWindow, WM_SYSCOMMAND or
// display events and check the window state, and in places the surface as well.
class Minimize : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        main = MakeTop(WS_OVERLAPPED | WS_CAPTION | WS_MINIMIZEBOX | WS_VISIBLE, {100, 100, 300, 250});
        field = MakeChild(main, WS_VISIBLE, {10, 10, 60, 30});
        // Activation comes first and the focus second, so that the focus ends on the child.
        SetActiveWindow(main);
        SetFocus(field);
        // Lets the display catch up before the surface is looked up. The point (150, 150) lies
        // inside main, and 0 means no surface is there.
        user::PumpUntilIdle();
        surface = Headless().SurfaceAt(150, 150);
        ASSERT_NE(surface, 0u);
        ClearLog();
    }
    // The WM_SIZE messages main got since the last ClearLog, as pairs of the kind (SIZE_MINIMIZED,
    // SIZE_RESTORED) and the packed client size.
    std::vector<std::pair<WPARAM, LPARAM>> Sizes() const {
        std::vector<std::pair<WPARAM, LPARAM>> out;
        for (const Logged& l : Of(main, WM_SIZE))
            out.push_back({l.wParam, l.lParam});
        return out;
    }
    HWND main = nullptr, field = nullptr;
    display::SurfaceId surface = 0;
};

TEST_F(Minimize, MinimiseAndRestoreByCall) {
    RECT before{};
    GetWindowRect(main, &before);
    // ShowWindow returns whether the window was visible before the call. A minimised window still
    // counts as visible, so the repeated call below is true as well.
    EXPECT_TRUE(ShowWindow(main, SW_MINIMIZE)); // it was visible
    user::PumpUntilIdle();
    EXPECT_TRUE(IsIconic(main));
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(GetWindowLongA(main, GWL_STYLE) & WS_MINIMIZE);
    EXPECT_TRUE(Headless().IsMinimized(surface));
    EXPECT_EQ(Headless().SurfaceAt(150, 150), 0u); // off the screen
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_NE(GetActiveWindow(), main);
    RECT during{};
    GetWindowRect(main, &during);
    // Minimising leaves the window rectangle alone; only the surface goes off the screen.
    EXPECT_EQ(during, before);
    EXPECT_TRUE(ShowWindow(main, SW_MINIMIZE)); // again: nothing more happens

    // The client area is 200 - 6 by 150 - 6 - 23 (dialog-frame border, caption).
    EXPECT_TRUE(ShowWindow(main, SW_RESTORE));
    user::PumpUntilIdle();
    EXPECT_FALSE(IsIconic(main));
    EXPECT_FALSE(Headless().IsMinimized(surface));
    EXPECT_EQ(Headless().SurfaceAt(150, 150), surface);
    EXPECT_EQ(GetActiveWindow(), main);
    // Exactly two entries: this also proves that the second SW_MINIMIZE sent no further WM_SIZE.
    EXPECT_EQ(Sizes(), (std::vector<std::pair<WPARAM, LPARAM>>{{SIZE_MINIMIZED, MAKELPARAM(0, 0)},
                                                               {SIZE_RESTORED, MAKELPARAM(194, 121)}}));
}

// The request comes from the display side here and reaches the window when the queue is pumped, so
// each push needs its own PumpUntilIdle before the state is read.
TEST_F(Minimize, TheDisplaysMinimiseBecomesTheSameMessages) {
    Headless().PushMinimize(surface);
    user::PumpUntilIdle();
    EXPECT_TRUE(IsIconic(main));
    Headless().PushRestore(surface);
    user::PumpUntilIdle();
    EXPECT_FALSE(IsIconic(main));
    ASSERT_EQ(Sizes().size(), 2u);
    EXPECT_EQ(Sizes()[0].first, SIZE_MINIMIZED);
    EXPECT_EQ(Sizes()[1].first, SIZE_RESTORED);
}

// There is no pump between command and check: the state must have changed by the time SendMessageA
// returns.
TEST_F(Minimize, SysCommandsMinimiseAndRestore) {
    SendMessageA(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(main));
    SendMessageA(main, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(main));
}

TEST_F(Minimize, OwnedPopupsHideWithTheirOwnerAndComeBack) {
    HWND list = MakeTop(WS_POPUP | WS_VISIBLE, {110, 140, 170, 200}, WS_EX_TOPMOST, main);
    user::PumpUntilIdle();
    // A popup hidden along with its owner must not keep the capture, or mouse input would go on to
    // a window nobody can see.
    SetCapture(list);
    ShowWindow(main, SW_MINIMIZE);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(IsWindowVisible(list));
    ShowWindow(main, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(list));

    // Restoring may show again only what the minimise itself hid, so a popup's earlier hidden
    // state has to survive the round trip.
    ShowWindow(list, SW_HIDE); // a list closed before the minimise stays closed after it
    ShowWindow(main, SW_MINIMIZE);
    ShowWindow(main, SW_RESTORE);
    EXPECT_FALSE(IsWindowVisible(list));
}

// The counterpart of SW_MINIMIZE, which gives up the activation: here main stays active, yet the
// focus is still dropped.
TEST_F(Minimize, ShowMinimizedKeepsTheActivation) {
    ShowWindow(main, SW_SHOWMINIMIZED);
    EXPECT_TRUE(IsIconic(main));
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), nullptr);
}

// For a child the request changes nothing, and it stays visible. For a destroyed handle both calls
// answer FALSE.
TEST_F(Minimize, ChildWindowsAndStaleHandlesAreNotMinimised) {
    ShowWindow(field, SW_MINIMIZE);
    EXPECT_FALSE(IsIconic(field));
    EXPECT_TRUE(IsWindowVisible(field));
    HWND gone = main;
    DestroyWindow(gone);
    EXPECT_FALSE(ShowWindow(gone, SW_MINIMIZE));
    EXPECT_FALSE(IsIconic(gone));
}

// What the system may do to a window's size: nothing to a fixed frame, within the limits
// WM_GETMINMAXINFO gives to a sizing one.
class SizeLimits : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        // Set before a test makes its windows, so the limits already hold during creation. They
        // measure the whole window, frame included.
        hook = [](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m != WM_GETMINMAXINFO) return std::nullopt;
            auto* mmi = reinterpret_cast<MINMAXINFO*>(l);
            mmi->ptMinTrackSize = {200, 150};
            mmi->ptMaxTrackSize = {400, 300};
            return 0;
        };
    }
    // Acts as the display reporting a new place for a window, and returns the rectangle the window
    // ends up with. The surface is looked up 30 right and 10 down from the new corner, so that
    // point must lie inside the window where it stands now. For a target corner of (20, 30) it is
    // (50, 40), inside a window at {0, 0, 300, 200}.
    RECT SystemResizes(HWND hwnd, raster::Rect to) {
        display::Event e;
        e.type = display::EventType::Moved;
        e.surface = Headless().SurfaceAt(to.left + 30, to.top + 10);
        e.rect = to;
        Push(e);
        user::PumpUntilIdle();
        RECT r{};
        // Read only after the pump, once the event has been handled.
        GetWindowRect(hwnd, &r);
        return r;
    }
};

TEST_F(SizeLimits, TheDisplayIsToldTheClientLimits) {
    HWND sizing = MakeTop(WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME, {0, 0, 300, 200});
    HWND fixed = MakeTop(WS_OVERLAPPED | WS_CAPTION, {400, 0, 700, 200});
    ShowWindow(sizing, SW_SHOW);
    ShowWindow(fixed, SW_SHOW);
    user::PumpUntilIdle();
    display::SurfaceDesc d = Headless().Desc(Headless().SurfaceAt(150, 100));
    EXPECT_TRUE(d.resizable);
    // The frame is 3 pixels each side and a 23-pixel caption: 6 across, 29 down.
    EXPECT_EQ(std::make_tuple(d.minClientWidth, d.minClientHeight, d.maxClientWidth, d.maxClientHeight),
              std::make_tuple(194, 121, 394, 271));
    // Without WS_THICKFRAME the display must not offer to resize the window.
    EXPECT_FALSE(Headless().Desc(Headless().SurfaceAt(550, 100)).resizable);
}

// The calls follow on from each other, each starting at the size the last one left. Too small a
// size grows to 200 x 150; the 900 x 700 asked for at (10, 10) is cut to 400 x 300, with the
// corner kept.
TEST_F(SizeLimits, SystemSizesAreBounded) {
    HWND sizing = MakeTop(WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, {0, 0, 300, 200});
    user::PumpUntilIdle();
    EXPECT_EQ(SystemResizes(sizing, {0, 0, 350, 250}), (RECT{0, 0, 350, 250}));
    EXPECT_EQ(SystemResizes(sizing, {0, 0, 100, 100}), (RECT{0, 0, 200, 150}));
    EXPECT_EQ(SystemResizes(sizing, {10, 10, 910, 710}), (RECT{10, 10, 410, 310}));
    // The next window takes the same place, and the lookup by point must find that one.
    DestroyWindow(sizing);

    HWND fixed = MakeTop(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, {0, 0, 300, 200});
    user::PumpUntilIdle();
    EXPECT_EQ(SystemResizes(fixed, {20, 30, 520, 430}), (RECT{20, 30, 320, 230})); // moves, keeps its size
}

} // namespace
} // namespace plush::test
