// The demo form in real windows and the rest of the screen: the bare desktop of a private Xvfb
// server (no window manager) and another program's window (xmessage). An open list closes on
// a press anywhere outside the program, also when it was opened from the keyboard; the colour
// dialog's picker takes the colour of any pixel on the screen and ends when another window
// takes the focus; under openbox too. There, each window's frame offers only what the window
// can do.
// Fails, naming the package, when a tool is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Unit1.h"
#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/dialogs/ColorDialogLayout.h"
#include "platform/controls/dialogs/ColorDialogWindow.h"
#include "platform/controls/dialogs/MessageBox.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoXvfbFixture.h"
#include "tests/support/BackgroundProgram.h"
#include "tests/support/XvfbServer.h"

namespace plush::e2e::test {
namespace {

using controls::ColorDialogLayout;
using plush::test::BackgroundProgram;

constexpr COLORREF kRootColor = RGB(0x3c, 0x7a, 0x1e);

class DemoAndTheScreen : public DemoWindow {
  protected:
    // One step of driving the colour dialog from its loop: true when it is done.
    using Step = std::function<bool(const controls::ColorDialogWindow&, HWND)>;

    void SetUp() override {
        m_shotPrefix = "e2e-xvfb-outside-";
        DemoWindow::SetUp();
        ASSERT_TRUE(plush::test::HaveProgram("xsetroot"))
            << "xsetroot is not installed (Debian package x11-xserver-utils); scripts/deps.sh installs it";
        int status = 0;
        plush::test::RunCommand("xsetroot -solid '#3c7a1e'", status);
        ASSERT_EQ(status, 0);
    }
    void TearDown() override {
        user::SetIdleFeeder(nullptr);
        m_other.reset();
        DemoWindow::TearDown();
    }

    // Another program's window at (600, 450) on the screen; its X window id.
    std::string StartOtherProgram() {
        std::string error;
        m_other = BackgroundProgram::Start(
            {"xmessage", "-geometry", "+600+450", "-bg", "#aa5500", "another program"}, error);
        EXPECT_TRUE(m_other) << error << " (Debian package x11-utils)";
        std::string window = plush::test::WaitForWindowNamed("^xmessage$");
        EXPECT_FALSE(window.empty()) << "xmessage showed no window";
        PumpUntil(nullptr, std::chrono::milliseconds(200));
        return window;
    }

    static void ClickAtScreen(int x, int y, const char* button = "1") {
        int status = 0;
        plush::test::RunCommand(
            "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " + button, status);
        EXPECT_EQ(status, 0);
    }

    // Runs the colour dialog owned by the main form, calling `step` at each idle moment of its
    // loop with the dialog and the time since the last step; a step returns true when done.
    BOOL RunColorDialog(COLORREF& colour, std::vector<Step> steps) {
        std::size_t next = 0;
        auto since = std::chrono::steady_clock::now();
        HWND dialog = nullptr;
        user::SetIdleFeeder([&]() {
            // Found while it is active; it stays the one to drive after another program takes the
            // keyboard and the program is no longer active.
            if (!IsWindow(dialog)) dialog = GetActiveWindow();
            const controls::ColorDialogWindow* d = controls::FindColorDialog(dialog);
            if (!d) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (std::chrono::steady_clock::now() - since > std::chrono::seconds(5)) {
                ADD_FAILURE() << "step " << next << " of the dialog never came true";
                PostMessageA(dialog, WM_CLOSE, 0, 0);
                next = steps.size();
                return true;
            }
            if (next < steps.size() && steps[next](*d, dialog)) {
                ++next;
                since = std::chrono::steady_clock::now();
            }
            return true;
        });
        CHOOSECOLORA cc{};
        cc.hwndOwner = m_form->Handle();
        cc.rgbResult = colour;
        cc.Flags = CC_RGBINIT | CC_FULLOPEN;
        const BOOL answer = ChooseColorA(&cc);
        user::SetIdleFeeder(nullptr);
        EXPECT_EQ(next, steps.size()) << "the dialog closed before every step was taken";
        colour = cc.rgbResult;
        return answer;
    }

    static std::string Property(const std::string& window, const char* name) {
        int status = 0;
        return plush::test::RunCommand("xprop -id " + window + " " + name, status);
    }
    // Openbox, once it manages the main form (it lists the form's allowed actions).
    std::unique_ptr<BackgroundProgram> StartWindowManager() {
        std::string error;
        auto wm = BackgroundProgram::Start({"openbox"}, error);
        EXPECT_TRUE(wm) << error << " (Debian package openbox)";
        const std::string mainWindow = plush::test::WaitForWindowNamed("^TPlushComboBox Example$");
        EXPECT_TRUE(PumpUntil([&] {
            return Property(mainWindow, "_NET_WM_ALLOWED_ACTIONS").find("_NET_WM_ACTION_CLOSE") !=
                   std::string::npos;
        })) << "openbox manages the form";
        PumpUntil(nullptr, std::chrono::milliseconds(300)); // the form moved into its frame
        return wm;
    }

    // Done once the dialog has been up long enough for the X server to have mapped it.
    static Step Mapped() {
        const auto start = std::chrono::steady_clock::now();
        return [start](const controls::ColorDialogWindow&, HWND) {
            return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(400);
        };
    }
    static Step Press(const RECT& button) {
        return [button](const controls::ColorDialogWindow&, HWND dialog) {
            ClickInDialog(dialog, button);
            return true;
        };
    }
    // Once Pick is armed, a press at a point of the screen.
    static Step PressWhilePicking(POINT p) {
        return [p](const controls::ColorDialogWindow& d, HWND) {
            if (!d.Picking()) return false;
            ClickAtScreen(p.x, p.y);
            return true;
        };
    }
    static Step Picked(COLORREF wanted) {
        return [wanted](const controls::ColorDialogWindow& d, HWND) {
            return !d.Picking() && d.Color() == wanted;
        };
    }

    static void ClickInDialog(HWND dialog, const RECT& r) {
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(dialog, &p);
        ClickAtScreen(p.x, p.y);
    }

    std::unique_ptr<BackgroundProgram> m_other;
};

// The platform's capture closes a list on any press outside it: here the desktop and another
// program, with no window manager between; the list's part below the form shows the desktop again.
TEST_F(DemoAndTheScreen, AnOpenListClosesOnAPressAnywhereOutsideTheProgram) {
    TPlushComboBox* c = m_form->PlushComboBox1;
    const std::string other = StartOtherProgram();
    struct Case {
        const char* name;
        std::function<void()> open;
        POINT press; // on the screen
    };
    const Case cases[] = {
        {"opened by a click, a press on the desktop", [&] { PointerTo(125, 29, "click 1"); }, {950, 720}},
        {"opened by a click, a press on another program", [&] { PointerTo(125, 29, "click 1"); }, {640, 470}},
        {"opened from the keyboard with the pointer on the desktop",
         [&] {
             Xdotool("search --name 'TPlushComboBox Example' windowfocus --sync");
             ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == m_form->Handle(); }));
             SetFocus(c->Handle());
             Xdotool("mousemove 980 740");
             PumpUntil(nullptr, std::chrono::milliseconds(100));
             Xdotool("key F4");
         },
         {900, 700}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.open();
        ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown() && c->ListWindow() != nullptr; }));
        PumpUntil(nullptr, std::chrono::milliseconds(200)); // mapped and painted
        const POINT o = Origin();
        const POINT belowForm{o.x + 50, o.y + 175}; // the list's part below the form's client area
        EXPECT_NE(Screen("list-open").At(belowForm.x, belowForm.y) & 0xFFFFFF, 0x3c7a1eu);
        ClickAtScreen(k.press.x, k.press.y);
        EXPECT_TRUE(PumpUntil([&] { return !c->DroppedDown(); }));
        EXPECT_FALSE(IsWindowVisible(c->ListWindow()));
        PumpUntil(nullptr, std::chrono::milliseconds(200));
        EXPECT_EQ(Screen("list-closed").At(belowForm.x, belowForm.y) & 0xFFFFFF, 0x3c7a1eu);
        EXPECT_EQ(c->ItemIndex(), 1) << "a press outside keeps the old choice";
    }
}

// Pick, then a press on the bare desktop takes the root window's colour; Pick again, a press on
// another program's window takes its pixel there, as the screen shows it.
TEST_F(DemoAndTheScreen, PickTakesTheColorOfAnyPixelOnTheScreen) {
    StartOtherProgram();
    const POINT onOther{604, 454}; // inside xmessage's window, beside its text
    const raster::Pixel shown = Screen("other-program").At(onOther.x, onOther.y);
    const COLORREF otherColor = RGB(raster::PixelR(shown), raster::PixelG(shown), raster::PixelB(shown));
    ASSERT_NE(otherColor, kRootColor);
    COLORREF colour = RGB(255, 128, 0);
    const Step pick = Press(ColorDialogLayout::kPickButton);
    EXPECT_TRUE(RunColorDialog(colour, {Mapped(), pick, PressWhilePicking({980, 740}), Picked(kRootColor),
                                        pick, PressWhilePicking(onOther), Picked(otherColor),
                                        Press(ColorDialogLayout::kOkButton)}));
    EXPECT_EQ(colour, otherColor);
}

// Under a window manager, which takes the desktop's presses for itself otherwise, too.
TEST_F(DemoAndTheScreen, UnderAWindowManagerAListClosesAndPickReadsTheDesktopToo) {
    const std::unique_ptr<BackgroundProgram> wm = StartWindowManager();
    TPlushComboBox* c = m_form->PlushComboBox1;
    PointerTo(125, 29, "click 1");
    ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown() && c->ListWindow() != nullptr; }));
    PumpUntil(nullptr, std::chrono::milliseconds(200));
    ClickAtScreen(950, 720);
    EXPECT_TRUE(PumpUntil([&] { return !c->DroppedDown(); }));

    COLORREF colour = RGB(255, 128, 0);
    EXPECT_TRUE(RunColorDialog(colour, {Mapped(), Press(ColorDialogLayout::kPickButton),
                                        PressWhilePicking({980, 740}), Picked(kRootColor),
                                        Press(ColorDialogLayout::kOkButton)}));
    EXPECT_EQ(colour, kRootColor);
}

// Another window taking the focus ends picking: a later click on Cancel cancels, picking nothing.
TEST_F(DemoAndTheScreen, PickEndsWhenAnotherWindowTakesTheFocus) {
    const std::string other = StartOtherProgram();
    COLORREF colour = RGB(255, 128, 0);
    EXPECT_FALSE(RunColorDialog(colour, {Mapped(), Press(ColorDialogLayout::kPickButton),
                                         [&](const controls::ColorDialogWindow& d, HWND) {
                                             if (!d.Picking()) return false;
                                             Xdotool("windowfocus --sync " + other);
                                             return true;
                                         },
                                         [&](const controls::ColorDialogWindow& d, HWND dialog) {
                                             if (d.Picking() || GetCapture() != nullptr) return false;
                                             ClickInDialog(dialog, ColorDialogLayout::kCancelButton);
                                             return true;
                                         }}));
    EXPECT_EQ(colour, RGB(255, 128, 0));
}

// What openbox makes of each window: the main form may be minimised but not maximised; the
// colour dialog and an error box belong to the form, are dialogs, and their hints offer neither
// a minimise nor a maximise button.
TEST_F(DemoAndTheScreen, TitleBarsOfferWhatEachWindowCanDoUnderAWindowManager) {
    const std::unique_ptr<BackgroundProgram> wm = StartWindowManager();
    const auto property = &DemoAndTheScreen::Property;
    const auto allowed = [&](const std::string& window) {
        std::string actions;
        PumpUntil(
            [&] {
                actions = property(window, "_NET_WM_ALLOWED_ACTIONS");
                return actions.find("_NET_WM_ACTION_CLOSE") != std::string::npos;
            },
            std::chrono::seconds(5));
        return actions;
    };
    const std::string mainWindow = plush::test::WaitForWindowNamed("^TPlushComboBox Example$");
    ASSERT_FALSE(mainWindow.empty());
    const std::string mainActions = allowed(mainWindow);
    EXPECT_NE(mainActions.find("_NET_WM_ACTION_MINIMIZE"), std::string::npos) << mainActions;
    EXPECT_EQ(mainActions.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << mainActions;
    // Functions: move, minimise, close; decorations: border, title, menu, minimise.
    EXPECT_EQ(property(mainWindow, "_MOTIF_WM_HINTS"),
              "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2c, 0x3a, 0x0, 0x0\n");
    char ownerId[32];
    std::snprintf(ownerId, sizeof ownerId, "0x%lx", std::stoul(mainWindow));
    const std::string transientForMain =
        std::string("WM_TRANSIENT_FOR(WINDOW): window id # ") + ownerId + "\n";

    const auto checkDialog = [&](const std::string& title) {
        SCOPED_TRACE(title);
        const std::string window = plush::test::WaitForWindowNamed("^" + title + "$");
        ASSERT_FALSE(window.empty());
        const std::string actions = allowed(window);
        EXPECT_EQ(actions.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << actions;
        EXPECT_EQ(property(window, "WM_TRANSIENT_FOR"), transientForMain);
        EXPECT_EQ(property(window, "_NET_WM_WINDOW_TYPE"),
                  "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG\n");
        // Openbox keeps a minimise button on every dialog whatever its hints say; window managers
        // that honour them (xfwm4, KWin, Mutter) read that neither button belongs on it.
        EXPECT_EQ(property(window, "_MOTIF_WM_HINTS"),
                  "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a, 0x0, 0x0\n");
    };
    COLORREF colour = RGB(255, 128, 0);
    RunColorDialog(colour, {[&](const controls::ColorDialogWindow&, HWND dialog) {
                       checkDialog("Color");
                       PostMessageA(dialog, WM_CLOSE, 0, 0);
                       return true;
                   }});

    bool checked = false;
    user::SetIdleFeeder([&]() {
        HWND box = GetActiveWindow();
        if (checked || !box || box == m_form->Handle()) return false;
        checkDialog("plush-error-box");
        checked = true;
        PostMessageA(box, WM_CLOSE, 0, 0);
        return true;
    });
    MessageBoxA(m_form->Handle(), "Something could not be read.", "plush-error-box", MB_OK | MB_ICONERROR);
    user::SetIdleFeeder(nullptr);
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace plush::e2e::test
