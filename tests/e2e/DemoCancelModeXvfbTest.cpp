// The demo form in real windows (SDL under a private Xvfb server, no window manager): an open
// list closes when the X server moves the main window, and when the keyboard focus goes to
// the root window, as it goes when the user turns to another program or the desktop.
// Fails, naming the package, when Xvfb, xdotool or ImageMagick's import is missing.
#include <gtest/gtest.h>

#include <string>

#include "app/Unit1.h"
#include "platform/user/User.h"
#include "tests/e2e/DemoXvfbFixture.h"
#include "tests/support/XvfbServer.h"

namespace plush::e2e::test {
namespace {

class CancelModeInXvfb : public DemoWindow {
  protected:
    // The X id of the first window whose name matches, empty if none.
    static std::string WindowNamed(const std::string& name) {
        int status = 0;
        const std::string ids = plush::test::RunCommand("xdotool search --name '" + name + "'", status);
        return status == 0 ? ids.substr(0, ids.find('\n')) : std::string();
    }
    static std::string RootWindow() {
        int status = 0;
        const std::string info = plush::test::RunCommand("xdotool search --maxdepth 0 --name ''", status);
        return status == 0 ? info.substr(0, info.find('\n')) : std::string();
    }
    void OpenFirstCombo() {
        TPlushComboBox* c = Form()->PlushComboBox1;
        PointerTo(125, 29, "click 1");
        ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown(); }));
    }
};

TEST_F(CancelModeInXvfb, OpenListClosesWhenTheServerMovesTheWindow) {
    const std::string main = WindowNamed("^TPlushComboBox Example$");
    ASSERT_FALSE(main.empty()) << "no main window on the X server";
    OpenFirstCombo();
    const POINT before = Origin();
    Xdotool("windowmove " + main + " 260 220");
    EXPECT_TRUE(PumpUntil([&] { return Origin().x != before.x; })) << "the window follows the server";
    EXPECT_TRUE(PumpUntil([&] { return !Form()->PlushComboBox1->DroppedDown(); }));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Form()->PlushComboBox1->ItemIndex(), 1) << "nothing chosen";
}

TEST_F(CancelModeInXvfb, OpenListClosesWhenTheKeyboardGoesToTheRootWindow) {
    const std::string main = WindowNamed("^TPlushComboBox Example$");
    ASSERT_FALSE(main.empty()) << "no main window on the X server";
    Xdotool("windowfocus --sync " + main);
    PumpUntil(nullptr, std::chrono::milliseconds(200));
    OpenFirstCombo();
    // Without a window manager the list's window takes the X focus as it is mapped and hands it
    // back to the main window; that settles first.
    PumpUntil(nullptr, std::chrono::milliseconds(300));
    const std::string root = RootWindow();
    ASSERT_FALSE(root.empty()) << "no root window id from xdotool";
    // Away from every window of ours: with the pointer over one, the root's focus would reach it.
    Xdotool("mousemove 900 700 windowfocus " + root);
    EXPECT_TRUE(PumpUntil([&] { return !Form()->PlushComboBox1->DroppedDown(); }));
    EXPECT_TRUE(PumpUntil([] { return GetActiveWindow() == nullptr; }));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Form()->PlushComboBox1->ItemIndex(), 1) << "nothing chosen";
}

} // namespace
} // namespace plush::e2e::test
