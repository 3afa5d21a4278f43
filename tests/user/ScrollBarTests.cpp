// Standard scroll bars: values clamped to the range and page, one geometry for
// painting and hit-testing, presses on arrows and track become WM_VSCROLL.
#include <tuple>
#include <utility>

#include "UserTestSupport.h"
#include "platform/user/ScrollBars.h"
#include "platform/win32/Controls.h"

namespace plush::test {
namespace {

// Checks scroll bars in two settings: bars in a window's own frame, and a child control that is
// reached through messages. The first fixture makes a borderless window at the screen origin, so
// pointer, window and frame coordinates are the same numbers. Its tests queue pointer events,
// pump, and read the WM_VSCROLL messages back from the log. The second fixture answers the SBM_*
// messages from its own fields, so a test can compare what a call returned with what the control
// holds.
class ScrollBars : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        hwnd = MakeTop(WS_POPUP | WS_VISIBLE | WS_VSCROLL, {0, 0, 100, 100});
        // Range 0..99 with a page of 10 makes 90 the last position, since 99 - 10 + 1 = 90. The
        // start at 45 is exactly halfway.
        SCROLLINFO si{sizeof si, SIF_ALL, 0, 99, 10, 45, 0};
        SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
        user::PumpUntilIdle();
        ClearLog();
    }
    HWND hwnd = nullptr;
};

TEST_F(ScrollBars, PositionIsClampedToTheLastPage) {
    // Both sides of the upper limit are covered: 90 stays, 91 falls back to 90, and a negative
    // request becomes 0.
    const std::pair<int, int> cases[] = {{45, 45}, {-5, 0}, {90, 90}, {91, 90}, {500, 90}};
    for (auto [asked, expected] : cases) {
        SCOPED_TRACE(asked);
        SetScrollPos(hwnd, SB_VERT, asked, TRUE);
        EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), expected);
    }
}

TEST_F(ScrollBars, Geometry) {
    // 17-pixel arrows at both ends of a 100-pixel bar leave a 66-pixel track; a page of 10
    // in 100 would be 6 pixels, so the thumb takes its minimum of 8 at 45 / 90 of the rest.
    SetScrollPos(hwnd, SB_VERT, 45, FALSE);
    user::ScrollBarParts p = user::ScrollBarGeometry(hwnd, SB_VERT);
    EXPECT_EQ(p.bar, (RECT{83, 0, 100, 100}));
    EXPECT_EQ(p.lineUp, (RECT{83, 0, 100, 17}));
    EXPECT_EQ(p.lineDown, (RECT{83, 83, 100, 100}));
    // The thumb can travel 66 - 8 = 58 pixels, so its top is 17 + 58 * 45 / 90 = 46 and its bottom
    // is 46 + 8 = 54.
    EXPECT_EQ(p.thumb, (RECT{83, 46, 100, 54}));
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client, (RECT{0, 0, 83, 100}));
}

TEST_F(ScrollBars, PressesScroll) {
    SetScrollPos(hwnd, SB_VERT, 45, FALSE);
    // The thumb covers 46..54 at this position, so y 30 is track above it and y 70 track below it,
    // while 5 and 95 fall on the 17-pixel arrows.
    const std::pair<POINT, int> cases[] = {
        {{90, 5}, SB_LINEUP}, {{90, 95}, SB_LINEDOWN}, {{90, 30}, SB_PAGEUP}, {{90, 70}, SB_PAGEDOWN}};
    for (auto [pt, code] : cases) {
        SCOPED_TRACE(code);
        ClearLog();
        PushPointer(display::EventType::MouseDown, pt.x, pt.y);
        // The release is queued before pumping, so one pump handles the press together with its
        // end.
        PushPointer(display::EventType::MouseUp, pt.x, pt.y);
        user::PumpUntilIdle();
        auto scrolls = Of(hwnd, WM_VSCROLL);
        // A press gives its action once and then SB_ENDSCROLL, with no repeats for so short a
        // press.
        ASSERT_EQ(scrolls.size(), 2u);
        EXPECT_EQ(LOWORD(scrolls[0].wParam), code);
        EXPECT_EQ(LOWORD(scrolls[1].wParam), SB_ENDSCROLL);
        EXPECT_TRUE(Of(hwnd, WM_LBUTTONDOWN).empty()); // a press on the frame is not a client press
    }
}

TEST_F(ScrollBars, HidingTheBarGivesItsWidthToTheClient) {
    ShowScrollBar(hwnd, SB_VERT, FALSE);
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client, (RECT{0, 0, 100, 100}));
    // Hiding the bar also clears the style bit, so style and client area agree.
    EXPECT_EQ(GetWindowLongA(hwnd, GWL_STYLE) & WS_VSCROLL, 0);
}

TEST_F(ScrollBars, DraggingTheThumb) {
    // The thumb is at 46..54 for position 45; grabbed 4 pixels into it. Its travel is 17..75
    // (58 pixels for positions 0..90): a leading edge at 75 is position 90, at 17 position 0.
    SetScrollPos(hwnd, SB_VERT, 45, FALSE);
    PushPointer(display::EventType::MouseDown, 90, 50);
    // 79 less the grab offset of 4 puts the leading edge at 75, the bottom of the travel.
    PushPointer(display::EventType::MouseMove, 90, 79);
    // 21 - 4 = 17 is the top of the travel. The final position comes from the release point and
    // not from the last move, hence 0 after 90.
    PushPointer(display::EventType::MouseUp, 90, 21);
    user::PumpUntilIdle();
    std::vector<std::pair<int, int>> seen;
    // WM_VSCROLL carries the code in the low word of wParam and the thumb position in the high
    // word.
    for (const Logged& l : Of(hwnd, WM_VSCROLL))
        seen.push_back({LOWORD(l.wParam), HIWORD(l.wParam)});
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                        {SB_THUMBTRACK, 90}, {SB_THUMBPOSITION, 0}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 45); // the window sets the position itself
}

TEST_F(ScrollBars, ThumbDragGivesTheCaptureBackToItsHolder) {
    // An open drop-down list holds the capture; a drag of another window's thumb borrows it.
    HWND list = MakeTop(WS_POPUP | WS_VISIBLE, {200, 0, 260, 60});
    SetCapture(list);
    SetScrollPos(hwnd, SB_VERT, 45, FALSE);
    // The move and release must be queued before PressScrollBar is called, because it handles the
    // drag to its end before it returns.
    PushPointer(display::EventType::MouseMove, 90, 60);
    PushPointer(display::EventType::MouseUp, 90, 60);
    // The press is handed over directly: with the capture held by list, a queued press would go
    // there instead of to this bar.
    user::PressScrollBar(hwnd, SB_VERT, {90, 50});
    EXPECT_EQ(GetCapture(), list);
    EXPECT_EQ(Of(hwnd, WM_VSCROLL).size(), 3u); // track, position, end
    // Each window loses the capture once: list when the drag begins, hwnd when the drag hands it
    // back.
    EXPECT_EQ(Of(list, WM_CAPTURECHANGED).size(), 1u);
    EXPECT_EQ(Of(hwnd, WM_CAPTURECHANGED).size(), 1u);
}

TEST_F(ScrollBars, DisabledArrowsDoNotScroll) {
    EXPECT_TRUE(EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_UP));
    EXPECT_FALSE(EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_UP)); // nothing changed
    // With only the up arrow off, its press gives nothing, while the down arrow still gives
    // SB_LINEDOWN and SB_ENDSCROLL, two messages.
    const std::pair<POINT, size_t> cases[] = {{{90, 5}, 0u}, {{90, 95}, 2u}};
    for (auto [pt, scrolls] : cases) {
        ClearLog();
        PushPointer(display::EventType::MouseDown, pt.x, pt.y);
        PushPointer(display::EventType::MouseUp, pt.x, pt.y);
        user::PumpUntilIdle();
        EXPECT_EQ(Of(hwnd, WM_VSCROLL).size(), scrolls) << pt.y;
    }
    // With both arrows off the whole bar is dead, including the track, where the same point gave
    // SB_PAGEDOWN in PressesScroll.
    EXPECT_TRUE(EnableScrollBar(hwnd, SB_BOTH, ESB_DISABLE_BOTH));
    ClearLog();
    PushPointer(display::EventType::MouseDown, 90, 70); // the track
    PushPointer(display::EventType::MouseUp, 90, 70);
    user::PumpUntilIdle();
    EXPECT_TRUE(Of(hwnd, WM_VSCROLL).empty());
}

// A stand-in scroll bar control: it keeps values the way the SCROLLBAR class does and answers
// the SBM_* messages, so the calls with SB_CTL can be seen to reach it.
class ControlScrollCalls : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
        control = MakeChild(top, WS_VISIBLE, {0, 0, 17, 100});
        hook = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
            // The parent shares this window procedure, so its messages have to be passed on to
            // DefWindowProcA.
            if (h != control) return std::nullopt;
            switch (m) {
            case SBM_SETSCROLLINFO: {
                auto* si = reinterpret_cast<const SCROLLINFO*>(l);
                // Only the parts named in fMask are taken over; the others keep their earlier
                // values.
                if (si->fMask & SIF_RANGE) minimum = si->nMin, maximum = si->nMax;
                if (si->fMask & SIF_POS) pos = si->nPos;
                // The returned position becomes the result of SetScrollInfo.
                return pos;
            }
            case SBM_GETSCROLLINFO: {
                auto* si = reinterpret_cast<SCROLLINFO*>(l);
                si->nMin = minimum, si->nMax = maximum, si->nPos = pos;
                return TRUE;
            }
            case SBM_SETPOS:
                // Stores the new position and returns the old one, which is what SetScrollPos
                // reports: setting 30 over 20 gives 20.
                return std::exchange(pos, static_cast<int>(w));
            case SBM_GETPOS:
                return pos;
            case SBM_SETRANGE:
            case SBM_SETRANGEREDRAW:
                minimum = static_cast<int>(w), maximum = static_cast<int>(l);
                return pos;
            // Here wParam and lParam are both pointers, to the minimum and the maximum the caller
            // wants filled.
            case SBM_GETRANGE:
                *reinterpret_cast<int*>(w) = minimum, *reinterpret_cast<int*>(l) = maximum;
                return 0;
            case SBM_ENABLE_ARROWS:
                return TRUE;
            default:
                return std::nullopt;
            }
        };
    }
    HWND control = nullptr;
    int minimum = 0, maximum = 100, pos = 0;
};

TEST_F(ControlScrollCalls, ReachTheControlAsItsMessages) {
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_POS, 5, 50, 0, 20, 0};
    EXPECT_EQ(SetScrollInfo(control, SB_CTL, &si, TRUE), 20);
    ASSERT_EQ(Of(control, SBM_SETSCROLLINFO).size(), 1u);
    // The redraw flag travels in wParam for this message, but in lParam for SBM_SETPOS further
    // down.
    EXPECT_EQ(Of(control, SBM_SETSCROLLINFO)[0].wParam, static_cast<WPARAM>(TRUE));
    EXPECT_EQ(std::tie(minimum, maximum, pos), std::make_tuple(5, 50, 20));

    SCROLLINFO got{sizeof got, SIF_ALL, 0, 0, 0, 0, 0};
    EXPECT_TRUE(GetScrollInfo(control, SB_CTL, &got));
    EXPECT_EQ(std::tie(got.nMin, got.nMax, got.nPos), std::make_tuple(5, 50, 20));

    EXPECT_EQ(SetScrollPos(control, SB_CTL, 30, FALSE), 20);
    EXPECT_EQ(Of(control, SBM_SETPOS).at(0).lParam, static_cast<LPARAM>(FALSE));
    EXPECT_EQ(GetScrollPos(control, SB_CTL), 30);

    EXPECT_TRUE(SetScrollRange(control, SB_CTL, 1, 9, TRUE));
    // For a range the redraw flag picks the message itself: TRUE sends SBM_SETRANGEREDRAW in place
    // of SBM_SETRANGE.
    EXPECT_EQ(Of(control, SBM_SETRANGEREDRAW).size(), 1u);
    // Starting values that differ from 1 and 9 show that both results were really written.
    int lo = 0, hi = 0;
    EXPECT_TRUE(GetScrollRange(control, SB_CTL, &lo, &hi));
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(1, 9));

    // The window's own bar values are not touched.
    EXPECT_EQ(GetScrollPos(GetParent(control), SB_VERT), 0);
}

TEST_F(ControlScrollCalls, BothArrowsOffDisablesTheControl) {
    EXPECT_TRUE(EnableScrollBar(control, SB_CTL, ESB_DISABLE_BOTH));
    ASSERT_EQ(Of(control, SBM_ENABLE_ARROWS).size(), 1u);
    EXPECT_EQ(Of(control, SBM_ENABLE_ARROWS)[0].wParam, static_cast<WPARAM>(ESB_DISABLE_BOTH));
    // The hook merely answers TRUE to SBM_ENABLE_ARROWS, so the disabled state must come from
    // EnableScrollBar itself.
    EXPECT_FALSE(IsWindowEnabled(control));
    EXPECT_TRUE(EnableScrollBar(control, SB_CTL, ESB_ENABLE_BOTH));
    EXPECT_TRUE(IsWindowEnabled(control));
}

TEST_F(ControlScrollCalls, StaleControlFailsSafely) {
    // Destroying the window leaves the handle value unchanged, so the calls below get a handle
    // that names no window.
    HWND gone = control;
    DestroyWindow(gone);
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 10, 0, 5, 0};
    // Had the message reached the hook, the result would be the new position 5; 0 shows that it
    // did not.
    EXPECT_EQ(SetScrollInfo(gone, SB_CTL, &si, TRUE), 0);
    EXPECT_FALSE(GetScrollInfo(gone, SB_CTL, &si));
    EXPECT_EQ(GetScrollPos(gone, SB_CTL), 0);
    EXPECT_FALSE(EnableScrollBar(gone, SB_CTL, ESB_DISABLE_BOTH));
}

} // namespace
} // namespace plush::test
