// The pointer path of a hover, from the display event to the presented pixels, makes no heap
// allocation once it has run: routing, hit tests, leave tracking, the window DC, a paint
// buffer made and deleted each time, the damage and the present.
#include "UserTestSupport.h"
#include "platform/gdi/Gdi.h"
#include "tests/support/AllocationCount.h"

namespace plush::test {
namespace {

class HoverAllocation : public UserTest {};

// What a skinned face does on a move that changes its look: it asks to hear when the pointer
// leaves, then repaints itself whole through a buffer of its own.
void RepaintThroughBuffer(HWND hwnd, bool lit) {
    TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, 0};
    _TrackMouseEvent(&tme);
    HDC window = GetWindowDC(hwnd);
    HBITMAP buffer = CreateCompatibleBitmap(window, 40, 20);
    HDC dc = CreateCompatibleDC(nullptr);
    HBRUSH brush = CreateSolidBrush(lit ? RGB(255, 220, 200) : RGB(240, 240, 240));
    HGDIOBJ old = SelectObject(dc, buffer);
    RECT all{0, 0, 40, 20};
    FillRect(dc, &all, brush);
    BitBlt(window, 0, 0, 10, 20, dc, 0, 0, SRCCOPY);
    StretchBlt(window, 10, 0, 70, 20, dc, 10, 0, 6, 20, SRCCOPY);
    BitBlt(window, 80, 0, 20, 20, dc, 20, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(buffer);
    DeleteObject(brush);
    ReleaseDC(hwnd, window);
}

TEST_F(HoverAllocation, AMoveThatRepaintsAllocatesNothingAfterTheFirst) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {100, 100, 300, 200});
    HWND face = MakeChild(top, WS_VISIBLE, {10, 10, 110, 30});
    user::PumpUntilIdle();
    log.reserve(4096); // the recording procedure's own log grows in memory it has
    int repaints = 0;
    hook = [&](HWND h, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (h != face || m != WM_MOUSEMOVE) return std::nullopt;
        RepaintThroughBuffer(h, static_cast<short>(LOWORD(l)) >= 80);
        ++repaints;
        return 0;
    };
    auto move = [&](int i) {
        PushPointer(display::EventType::MouseMove, (i & 1) ? 200 : 115, 120);
        user::PumpUntilIdle();
    };
    for (int i = 0; i < 4; ++i)
        move(i);
    ClearLog();
    const long before = plush::test::AllocationsSoFar();
    for (int i = 0; i < 20; ++i)
        move(i);
    EXPECT_EQ(plush::test::AllocationsSoFar() - before, 0) << "heap allocations in 20 moves";
    EXPECT_EQ(repaints, 24);
    hook = nullptr;
}

} // namespace
} // namespace plush::test
