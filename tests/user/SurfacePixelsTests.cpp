// A top-level window's backing pixels: held from its first showing on, so hidden
// popups (drop-down lists, dialogs not yet opened) cost no memory.
#include "UserTestSupport.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/WindowTree.h"

namespace plush::test {
namespace {

class SurfacePixels : public UserTest {
  protected:
    static const raster::Surface* Pixels(HWND w) {
        const user::WindowObject* o = user::FindWindow(w);
        return o && o->surface ? &o->surface->pixels : nullptr;
    }
};

TEST_F(SurfacePixels, AreHeldFromTheFirstShowingAndPainted) {
    HWND w = MakeTop(WS_POPUP, {30, 40, 130, 90});
    ASSERT_NE(Pixels(w), nullptr);
    EXPECT_TRUE(Pixels(w)->IsEmpty());
    // Sizing and drawing while hidden hold nothing and change nothing.
    SetWindowPos(w, nullptr, 0, 0, 120, 60, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    HDC dc = GetDC(w);
    const RECT all{0, 0, 120, 60};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(w, dc);
    EXPECT_TRUE(Pixels(w)->IsEmpty());

    ShowWindow(w, SW_SHOWNOACTIVATE);
    user::PumpUntilIdle();
    ASSERT_EQ(Pixels(w)->Width(), 120);
    ASSERT_EQ(Pixels(w)->Height(), 60);
    dc = GetDC(w);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(GetPixel(dc, 119, 59), RGB(128, 128, 128));
    ReleaseDC(w, dc);

    // Hidden again, it keeps its pixels and follows a new size.
    ShowWindow(w, SW_HIDE);
    SetWindowPos(w, nullptr, 0, 0, 50, 20, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    EXPECT_EQ(Pixels(w)->Width(), 50);
    EXPECT_EQ(Pixels(w)->Height(), 20);
}

} // namespace
} // namespace plush::test
