// The edit menu in real windows under a private Xvfb server: a right click in PlushComboBox2's
// edit field opens it on the screen, drawn with its greyed items; Copy hands the text to another
// program (xclip reads it), and Paste takes what another program (xclip) put there.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/controls/menu/Menu.h"
#include "platform/controls/theme/Theme.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/User.h"
#include "tests/e2e/DemoXvfbFixture.h"
#include "tests/support/TestOutput.h"

namespace plush::e2e::test {
namespace {

class EditMenuInXvfb : public DemoWindow {
  protected:
    void SetUp() override {
        m_shotPrefix = "e2e-xvfb-edit-menu-";
        DemoWindow::SetUp();
    }
    void TearDown() override {
        user::SetIdleFeeder(nullptr);
        DemoWindow::TearDown();
    }
    HWND Edit() { return GetWindow(m_form->PlushComboBox2->Handle(), GW_CHILD); }
    std::string EditText() {
        char buffer[256];
        const int n = GetWindowTextA(Edit(), buffer, sizeof buffer);
        return std::string(buffer, static_cast<std::size_t>(n));
    }
    // A right click in the edit; once the menu is on the screen (mapped and painted), `inside`
    // runs with the menu's window, then the key types the item's access key.
    void RightClickThen(const std::function<void(HWND)>& inside, const std::string& key) {
        bool done = false;
        user::SetIdleFeeder([&] {
            HWND menu = controls::TrackedMenuWindow();
            if (!menu || done) return false;
            done = true;
            // The loop inside the menu answers the server (the window mapped, exposed) meanwhile.
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
            while (std::chrono::steady_clock::now() < end) {
                user::PumpUntilIdle();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            inside(menu);
            Xdotool("key " + key);
            return true;
        });
        PointerTo(200, 29, "click 3");
        ASSERT_TRUE(PumpUntil([&] { return done && !controls::TrackedMenuWindow(); }));
        user::SetIdleFeeder(nullptr);
    }
    // Another program's reading of the clipboard, run beside the loop, which answers it.
    std::string XclipOut() {
        const std::string out = plush::test::ScratchPath("xclip-out.txt");
        std::remove(out.c_str());
        int status = -1;
        std::thread reader([&] { status = std::system(("xclip -o -selection clipboard > " + out).c_str()); });
        bool finished = false;
        PumpUntil([&] {
            std::ifstream f(out);
            finished = status != -1;
            return finished;
        });
        reader.join();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::stringstream text;
        text << std::ifstream(out).rdbuf();
        return text.str();
    }
};

TEST_F(EditMenuInXvfb, CopyReachesAnotherProgramAndPasteTakesFromOne) {
    PointerTo(200, 29, "click 1");
    Xdotool("key ctrl+a");
    PumpUntil(nullptr, std::chrono::milliseconds(200));
    ASSERT_EQ(EditText(), "Item 4");

    RECT shown{};
    raster::Surface screen;
    RightClickThen(
        [&](HWND menu) {
            GetWindowRect(menu, &shown);
            screen = Screen("open");
        },
        "c");
    // The menu stood at the pointer, in the list's colours, Undo's text grey.
    const POINT o = Origin();
    EXPECT_EQ(shown.left, o.x + 200);
    EXPECT_EQ(shown.top, o.y + 29);
    const COLORREF back = controls::ThemeColor(controls::ThemeColorRole::Window);
    const auto rgb = [](COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
    EXPECT_EQ(screen.At(shown.left + 5, shown.top + 10) & 0xFFFFFF, rgb(back));
    int grey = 0;
    for (int y = shown.top + 3; y < shown.top + 22; ++y)
        for (int x = shown.left + 24; x < shown.left + 60; ++x)
            grey += (screen.At(x, y) & 0xFFFFFF) != rgb(back);
    EXPECT_GT(grey, 10) << "Undo's text";
    EXPECT_EQ(XclipOut(), "Item 4");

    // Another program's text, pasted over the whole selection.
    ASSERT_EQ(std::system("printf 'from xclip' | xclip -i -selection clipboard"), 0);
    Xdotool("key ctrl+a");
    PumpUntil(nullptr, std::chrono::milliseconds(200));
    RightClickThen([](HWND) {}, "p");
    EXPECT_EQ(EditText(), "from xclip");
}

} // namespace
} // namespace plush::e2e::test
