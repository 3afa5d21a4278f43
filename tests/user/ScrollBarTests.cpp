// Standard scroll bars: values clamped to the range and page, one geometry for
// painting and hit-testing, presses on arrows and track become WM_VSCROLL.
#include "UserTestSupport.h"
#include "platform/user/ScrollBars.h"

namespace plush::test {
namespace {

class ScrollBars : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        hwnd = MakeTop(WS_POPUP | WS_VISIBLE | WS_VSCROLL, {0, 0, 100, 100});
        SCROLLINFO si{sizeof si, SIF_ALL, 0, 99, 10, 45, 0};
        SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
        user::PumpUntilIdle();
        ClearLog();
    }
    HWND hwnd = nullptr;
};

TEST_F(ScrollBars, PositionIsClampedToTheLastPage) {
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
    EXPECT_EQ(p.thumb, (RECT{83, 46, 100, 54}));
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client, (RECT{0, 0, 83, 100}));
}

TEST_F(ScrollBars, PressesScroll) {
    SetScrollPos(hwnd, SB_VERT, 45, FALSE);
    const std::pair<POINT, int> cases[] = {
        {{90, 5}, SB_LINEUP}, {{90, 95}, SB_LINEDOWN}, {{90, 30}, SB_PAGEUP}, {{90, 70}, SB_PAGEDOWN}};
    for (auto [pt, code] : cases) {
        SCOPED_TRACE(code);
        ClearLog();
        PushPointer(display::EventType::MouseDown, pt.x, pt.y);
        PushPointer(display::EventType::MouseUp, pt.x, pt.y);
        user::PumpUntilIdle();
        auto scrolls = Of(hwnd, WM_VSCROLL);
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
    EXPECT_EQ(GetWindowLongA(hwnd, GWL_STYLE) & WS_VSCROLL, 0);
}

TEST_F(ScrollBars, DraggingTheThumb) {
    // The thumb is at 46..54 for position 45; grabbed 4 pixels into it. Its travel is 17..75
    // (58 pixels for positions 0..90): a leading edge at 75 is position 90, at 17 position 0.
    SetScrollPos(hwnd, SB_VERT, 45, FALSE);
    PushPointer(display::EventType::MouseDown, 90, 50);
    PushPointer(display::EventType::MouseMove, 90, 79);
    PushPointer(display::EventType::MouseUp, 90, 21);
    user::PumpUntilIdle();
    std::vector<std::pair<int, int>> seen;
    for (const Logged& l : Of(hwnd, WM_VSCROLL))
        seen.push_back({LOWORD(l.wParam), HIWORD(l.wParam)});
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                        {SB_THUMBTRACK, 90}, {SB_THUMBPOSITION, 0}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 45); // the window sets the position itself
}

} // namespace
} // namespace plush::test
