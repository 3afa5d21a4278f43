// Scroll bars in the standard look: the SCROLLBAR control's values and presses,
// and the themed painting of a window's standard bar.
#include "ComboTestSupport.h"
#include "platform/controls/theme/Theme.h"

namespace plush::test {
namespace {

using ScrollBarTest = ComboTest;

// The bar sits at (300, 20) in its parent and is 17 wide and 170 high. The 5 goes in the menu
// argument, which for a child window carries its control ID. The mouse points used below are
// relative to this size, so changing it moves the arrows and track under them.
HWND MakeBar(HWND parent) {
    return CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 300, 20, 17, 170, parent,
                           reinterpret_cast<HMENU>(static_cast<std::intptr_t>(5)), nullptr, nullptr);
}

// The two halves of a WM_VSCROLL wParam: the low word is the SB_ code, the high word the position.
struct ScrollCall {
    WORD code;
    WORD pos;
};

TEST_F(ScrollBarTest, ControlKeepsItsValuesInRange) {
    HWND bar = MakeBar(parent);
    ASSERT_NE(bar, nullptr);
    struct Case {
        const char* name;
        SCROLLINFO set;
        int pos;
    };
    // The cases share one bar and build on each other: the second and third set only a position
    // and rely on the range 0 to 99 and page of 10 from the first. The last reachable position is
    // 99 - 10 + 1 = 90, so 95 comes back as 90. The inverted range 50 to 10 shrinks to the single
    // value 50, so 70 becomes 50.
    const Case cases[] = {
        {"inside the range", {sizeof(SCROLLINFO), SIF_ALL, 0, 99, 10, 40, 0}, 40},
        {"past the last page", {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 95, 0}, 90},
        {"below the minimum", {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, -5, 0}, 0},
        {"an inverted range collapses", {sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 50, 10, 0, 70, 0}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position is read by three routes that must agree: the result of the set call, the
        // filled record and SBM_GETPOS.
        EXPECT_EQ(Send(bar, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&c.set)), c.pos);
        SCROLLINFO got{sizeof got, SIF_POS, 0, 0, 0, 0, 0};
        Send(bar, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&got));
        EXPECT_EQ(got.nPos, c.pos);
        EXPECT_EQ(Send(bar, SBM_GETPOS), c.pos);
    }
    EXPECT_EQ(Send(bar, SBM_SETSCROLLINFO, TRUE, 0), 0); // no record: nothing changes
}

TEST_F(ScrollBarTest, PressesReportToTheParentAndArrowsRepeat) {
    HWND bar = MakeBar(parent);
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 99, 10, 50, 0};
    Send(bar, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&si));
    std::vector<ScrollCall> calls;
    // The hook just records, and returning nullopt leaves the message to its usual handling. The
    // lParam test keeps out scroll messages from other bars.
    hook = [&](HWND, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_VSCROLL && reinterpret_cast<HWND>(l) == bar) calls.push_back({LOWORD(w), HIWORD(w)});
        return std::nullopt;
    };
    // The bar is 17 x 170: arrows 17 high at each end, the thumb somewhere in between.
    ClickAt(bar, 8, 165);
    // The down arrow covers rows 153 to 169, so row 165 hits it. The press sends the line code and
    // the release sends SB_ENDSCROLL.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].code, SB_LINEDOWN);
    EXPECT_EQ(calls[1].code, SB_ENDSCROLL);
    calls.clear();
    ClickAt(bar, 8, 20); // the track just below the up arrow, above the thumb
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].code, SB_PAGEUP);
    calls.clear();
    PressAt(bar, 8, 5);
    // The press itself sends the first SB_LINEUP. The first repeat is due after 400 ms, so 399 ms
    // must add nothing.
    Headless().AdvanceTime(399);
    user::PumpUntilIdle();
    EXPECT_EQ(calls.size(), 1u); // not yet repeating
    Headless().AdvanceTime(1);
    user::PumpUntilIdle();
    Headless().AdvanceTime(50);
    user::PumpUntilIdle();
    ReleaseAt(bar, 8, 5);
    // Three line steps, at 0, 400 and 450 ms, then the end code from the release. Pumping after
    // each advance lets the due timer run before the clock moves again.
    ASSERT_EQ(calls.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].code, SB_LINEUP);
    EXPECT_EQ(calls[3].code, SB_ENDSCROLL);
}

TEST_F(ScrollBarTest, WindowScrollBarsDrawInTheTheme) {
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_DISABLENOSCROLL,
                                20, 20, 120, 100, parent, nullptr, nullptr, nullptr);
    for (int i = 0; i < 50; ++i)
        Send(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("row"));
    user::PumpUntilIdle();
    user::ScrollBarParts parts = user::ScrollBarGeometry(list, SB_VERT);
    ASSERT_GT(parts.bar.right, parts.bar.left);
    EXPECT_EQ(parts.bar.right - parts.bar.left, 17);
    HDC dc = GetWindowDC(list);
    // A track pixel between the thumb and the down arrow, and a thumb pixel.
    COLORREF track = GetPixel(dc, parts.bar.left + 8, parts.lineDown.top - 2);
    COLORREF thumb = GetPixel(dc, parts.bar.left + 8, (parts.thumb.top + parts.thumb.bottom) / 2);
    ReleaseDC(list, dc);
    EXPECT_EQ(track, controls::ThemeColor(controls::ThemeColorRole::ScrollTrack));
    EXPECT_NE(thumb, track);
}

} // namespace
} // namespace plush::test
