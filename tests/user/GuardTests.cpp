// The window manager's guards make their closing call on every way out of a scope, a
// raise included: the paint bracket validates, a window's DC goes back (the live-object
// count), redrawing is switched on again, and a scoped value is put back.
#include <stdexcept>

#include "UserTestSupport.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/user/UserGuards.h"
#include "platform/win32/ScopedValue.h"

namespace plush::test {
namespace {

// One visible popup of 100 x 60, pumped until idle before the log is emptied, so its first paint
// is over before a test begins.
class Guards : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        top = MakeTop(WS_POPUP | WS_VISIBLE, {10, 10, 110, 70});
        user::PumpUntilIdle();
        ClearLog();
    }
    HWND top = nullptr;
};

TEST_F(Guards, PaintBracketValidatesAlsoWhenThePaintRaises) {
    InvalidateRect(top, nullptr, FALSE);
    RECT update{};
    // Makes sure there is an update region to begin with; without it the final check would pass
    // even if the guard did nothing.
    ASSERT_TRUE(GetUpdateRect(top, &update, FALSE));
    try {
        // Declared inside the try block, so unwinding runs its destructor before the handler is
        // entered and the window is already validated afterwards.
        ScopedPaint paint(top);
        EXPECT_NE(paint.Dc(), nullptr);
        EXPECT_EQ(paint.Info().rcPaint.right, 100);
        throw std::runtime_error("paint failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(GetUpdateRect(top, &update, FALSE)) << "EndPaint validated the window";
}

TEST_F(Guards, WindowAndClientDcsAreReleased) {
    const std::size_t before = gdi::LiveObjectCount();
    for (DcArea area : {DcArea::Window, DcArea::Client}) {
        {
            // The inner braces end the guard's life before the count is compared again. The count
            // has to rise while the DC is held, or the equality after it would prove nothing.
            ScopedWindowDC dc(top, area);
            ASSERT_NE(dc.Get(), nullptr);
            EXPECT_GT(gdi::LiveObjectCount(), before);
        }
        EXPECT_EQ(gdi::LiveObjectCount(), before);
    }
}

TEST_F(Guards, NoDcForAStaleWindowAndNothingToRelease) {
    HWND gone = MakeTop(WS_POPUP, {0, 0, 10, 10});
    DestroyWindow(gone);
    // Taken after the window is destroyed, so that its own teardown does not disturb the
    // comparison.
    const std::size_t before = gdi::LiveObjectCount();
    {
        ScopedWindowDC dc(gone);
        EXPECT_EQ(dc.Get(), nullptr);
    }
    EXPECT_EQ(gdi::LiveObjectCount(), before);
}

TEST_F(Guards, RedrawIsSwitchedOffThenOnAgain) {
    try {
        ScopedRedrawOff<HWND> off(top);
        throw std::runtime_error("update failed");
    } catch (const std::runtime_error&) {
    }
    std::vector<Logged> redraw = Of(top, WM_SETREDRAW);
    // Exactly two messages, off and then on, even though the scope was left by a throw.
    ASSERT_EQ(redraw.size(), 2u);
    EXPECT_EQ(redraw[0].wParam, 0u);
    EXPECT_EQ(redraw[1].wParam, 1u);
}

TEST_F(Guards, ScopedValueIsPutBackAlsoWhenTheScopeRaises) {
    // Goes 1, 2 and back to 1: the guard restores the value it found, not a fixed default.
    int depth = 1;
    try {
        ScopedValue<int> inner(depth, 2);
        EXPECT_EQ(depth, 2);
        throw std::runtime_error("nested call failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(depth, 1);
}

} // namespace
} // namespace plush::test
