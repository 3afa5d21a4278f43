// Real windows: the window manager on the SDL display under a private Xvfb
// server. A click made with xdotool arrives in a child window with its client
// coordinates, and a popup shows at its screen position over the main window.
// Fails, naming the package, when Xvfb or xdotool is missing.
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "UserTestSupport.h"
#include "platform/gdi/Gdi.h"
#include "platform/raster/Codecs.h"
#include "tests/support/RealWindows.h"
#include "tests/support/TestOutput.h"

namespace plush::test {
namespace {

class SdlWindows : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        std::string error;
        m_real = RealWindows::Start(1024, 768, error);
        ASSERT_TRUE(m_real) << error;
    }
    void TearDown() override {
        UserTest::TearDown();
        m_real.reset();
    }

    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        return m_real->PumpUntil(done, limit);
    }
    void Xdotool(const std::string& args) { m_real->Xdotool(args); }
    raster::Surface ScreenPixels() { return m_real->Screen(ScratchPath("user-xvfb-screen.png")); }

    std::unique_ptr<RealWindows> m_real;
};

TEST_F(SdlWindows, ClickArrivesInTheChildAndPopupShowsOverTheMainWindow) {
    HWND main = MakeTop(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {100, 100, 400, 300});
    HWND child = MakeChild(main, WS_VISIBLE, {20, 30, 70, 70});
    HWND popup = MakeTop(WS_POPUP | WS_BORDER, {150, 250, 230, 310}, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, main);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h != popup || m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT all{0, 0, 78, 58};
        FillRect(dc, &all, blue);
        EndPaint(h, &ps);
        return 0;
    };
    ShowWindow(popup, SW_SHOWNA);
    PumpUntil(nullptr, std::chrono::milliseconds(400)); // let the X server map the windows

    // The dialog frame is 3 pixels and the caption 23: the client origin is (103, 126).
    POINT origin{0, 0};
    ClientToScreen(main, &origin);
    ASSERT_EQ(origin, (POINT{103, 126}));
    Xdotool("mousemove " + std::to_string(103 + 20 + 7) + " " + std::to_string(126 + 30 + 9) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return !Of(child, WM_LBUTTONUP).empty(); }));
    auto downs = Of(child, WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 7);
    EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 9);

    raster::Surface screen = ScreenPixels();
    auto isBlue = [&](int x, int y) { return (screen.At(x, y) & 0xFFFFFF) == 0x0000FFu; };
    EXPECT_TRUE(isBlue(151, 251)); // the popup's client area, inside its 1-pixel border
    EXPECT_TRUE(isBlue(228, 308));
    EXPECT_FALSE(isBlue(150, 250)); // its border
    EXPECT_FALSE(isBlue(149, 255)); // the main window beside it
    EXPECT_FALSE(isBlue(231, 290));
    DeleteObject(blue);
}

} // namespace
} // namespace plush::test
