// Windows far larger than any screen (a list of a few enormous rows, a form's
// stored size): they are made, shown, painted and moved like any other, and
// their backing surface holds only what a screen could show.
#include "tests/user/UserTestSupport.h"

#include "platform/gdi/Gdi.h"

namespace plush::test {
namespace {

class HugeWindows : public UserTest {};

TEST_F(HugeWindows, AreShownAndPaintedWithoutAskingForTheirWholeSize) {
    const RECT sizes[] = {{0, 0, 100000, 100000}, {10, 10, 200, 1 << 29}, {-(1 << 28), 0, 1 << 28, 40}};
    for (const RECT& r : sizes) {
        HWND w = MakeTop(WS_POPUP | WS_VISIBLE, r);
        ASSERT_TRUE(IsWindow(w));
        UpdateWindow(w);
        user::PumpUntilIdle();
        HDC dc = GetDC(w);
        const RECT corner{0, 0, 4, 4};
        FillRect(dc, &corner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
        ReleaseDC(w, dc);
        // Its size stays what was asked for; only the pixels held are bounded.
        RECT got{};
        GetWindowRect(w, &got);
        EXPECT_EQ(got.right - got.left, r.right - r.left);
        EXPECT_EQ(got.bottom - got.top, r.bottom - r.top);
        SetWindowPos(w, nullptr, 0, 0, r.right - r.left + 7, 300000, SWP_NOZORDER | SWP_NOMOVE);
        user::PumpUntilIdle();
        DestroyWindow(w);
    }
}

} // namespace
} // namespace plush::test
