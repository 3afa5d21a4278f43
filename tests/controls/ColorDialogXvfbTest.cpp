// The colour dialog in real windows: the SDL display under a private Xvfb
// server, driven with xdotool while the dialog's own loop runs. A basic colour,
// a click in the spectrum, a typed red value and a colour picked from the
// owner window, then OK.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/controls/StandardClasses.h"
#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/dialogs/ColorDialogWindow.h"
#include "platform/controls/theme/Theme.h"
#include "platform/display/sdl/SdlDisplay.h"
#include "platform/raster/Codecs.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"
#include "tests/support/TestOutput.h"
#include "tests/support/XvfbServer.h"

namespace plush::test {
namespace {

using controls::ColorDialogLayout;
using controls::ColorDialogWindow;
using L = ColorDialogLayout;
using Clock = std::chrono::steady_clock;

constexpr RECT kPatch{10, 10, 60, 60};
constexpr COLORREF kPatchColor = RGB(12, 34, 56);

// A step: xdotool input, then what must hold once the dialog has handled it.
struct Step {
    const char* name;
    std::function<void(HWND dialog)> act;
    std::function<bool(const ColorDialogWindow&)> done;
};

class ColorDialogInXvfb : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::pair<const char*, const char*> tools[] = {
            {"Xvfb", "xvfb"}, {"xdotool", "xdotool"}, {"import", "imagemagick"}};
        for (auto [tool, package] : tools)
            ASSERT_TRUE(HaveProgram(tool))
                << tool << " is missing: install the " << package << " package (scripts/deps.sh)";
        user::ResetForTests();
        std::string error;
        m_xvfb = XvfbSession::Start(1024, 768, error);
        ASSERT_TRUE(m_xvfb) << error;
        auto sdl = display::SdlDisplay::Open(error);
        ASSERT_TRUE(sdl) << error;
        user::SetDisplay(std::move(sdl));
        controls::RegisterStandardClasses();
        m_ownerProc = user::RegisterProcedure([](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m != WM_PAINT) return DefWindowProcA(h, m, w, l);
            ScopedPaint paint(h);
            RECT client{};
            GetClientRect(h, &client);
            controls::FillSolid(paint.Dc(), client, controls::ThemeColor(controls::ThemeColorRole::Face));
            controls::FillSolid(paint.Dc(), kPatch, kPatchColor);
            return 0;
        });
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = m_ownerProc;
        wc.lpszClassName = "ColorDialogXvfbOwner";
        ASSERT_NE(RegisterClassExA(&wc), 0);
        m_owner = CreateWindowExA(0, wc.lpszClassName, "Owner", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0,
                                  1000, 700, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_owner, nullptr);
        Pump(std::chrono::milliseconds(400)); // let the X server map and draw it
    }

    void TearDown() override {
        user::SetIdleFeeder(nullptr);
        user::ResetForTests(); // closes the SDL display before its server goes
        if (m_ownerProc) user::RetireProcedure(m_ownerProc);
        m_xvfb.reset();
    }

    // One pass until idle is not enough, because X events arrive on their own schedule; the queue
    // is drained again about every 10 ms until the time is up.
    void Pump(std::chrono::milliseconds duration) {
        auto end = Clock::now() + duration;
        while (Clock::now() < end) {
            user::PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Runs the dialog, taking each step when the loop is idle and waiting (in real time, a few
    // seconds at most) until it has had its effect. A step that never does closes the dialog.
    BOOL Run(CHOOSECOLORA& cc, std::vector<Step> steps) {
        // These live across idle calls: next is the current step, and acted says whether its input
        // has been sent and its effect is awaited.
        std::size_t next = 0;
        bool acted = false;
        Clock::time_point deadline;
        user::SetIdleFeeder([&]() {
            // Looked up on each call, since the dialog's window does not exist until ChooseColorA
            // has made it.
            HWND dialog = GetActiveWindow();
            const ColorDialogWindow* d = controls::FindColorDialog(dialog);
            if (!d) return false;
            if (next >= steps.size()) {
                ADD_FAILURE() << "the dialog is still open after the last step";
                // Posted, so the dialog's own loop handles the close and ChooseColorA can return.
                PostMessageA(dialog, WM_CLOSE, 0, 0);
                return true;
            }
            Step& s = steps[next];
            if (!acted) {
                s.act(dialog);
                acted = true;
                deadline = Clock::now() + std::chrono::seconds(5);
            } else if (s.done(*d)) {
                ++next;
                acted = false;
            } else if (Clock::now() > deadline) {
                ADD_FAILURE() << "step " << s.name << " had no effect";
                // Sends the next idle call into the closing branch above: with seven steps, next
                // becomes 7. The remaining steps are dropped, and that branch reports a failure of
                // its own.
                next = steps.size();
            }
            // Keeps the polling from spinning while X and the dialog work.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return true;
        });
        BOOL answer = ChooseColorA(&cc);
        // The feeder refers to this call's locals, so it must be gone before they are.
        user::SetIdleFeeder(nullptr);
        return answer;
    }

    static void Xdotool(const std::string& args) {
        int status = 0;
        RunCommand("xdotool " + args, status);
        EXPECT_EQ(status, 0) << "xdotool " << args;
    }
    // A click at a point of a window's client area.
    static void ClickAt(HWND h, POINT client) {
        // Converts the local copy only. xdotool moves the pointer in root window coordinates, so
        // the result must be a position on the X screen.
        ClientToScreen(h, &client);
        Xdotool("mousemove " + std::to_string(client.x) + " " + std::to_string(client.y) + " click 1");
    }
    static POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // Captures the whole root window, so a pixel's position in the image is its screen coordinate.
    raster::Surface Screen(const std::string& name) {
        const std::string path = OutputPath("controls-xvfb-" + name + ".png");
        int status = 0;
        RunCommand("import -window root PNG32:" + path, status);
        EXPECT_EQ(status, 0);
        return raster::DecodePng(raster::ReadFileBytes(path));
    }

    HWND m_owner = nullptr;
    WNDPROC m_ownerProc;

  private:
    std::unique_ptr<XvfbSession> m_xvfb;
};

TEST_F(ColorDialogInXvfb, BasicColorSpectrumTypedRedPickerAndOk) {
    CHOOSECOLORA cc;
    cc.hwndOwner = m_owner;
    cc.rgbResult = RGB(200, 100, 50);
    cc.Flags = CC_RGBINIT;
    const auto settle = Clock::now() + std::chrono::milliseconds(400);
    POINT swatch{};
    raster::Surface picked;
    Clock::time_point shotAt;
    std::vector<Step> steps = {
        {"shown", [](HWND) {}, [&](const ColorDialogWindow&) { return Clock::now() > settle; }},
        {"basic colour", [](HWND d) { ClickAt(d, Centre(L::Cell(controls::ColorGrid::Basic, 13))); },
         [](const ColorDialogWindow& d) { return d.Color() == RGB(0, 128, 192); }},
        {"spectrum",
         [](HWND d) {
             ClickAt(d, {245 + 80, 117});
         },
         [](const ColorDialogWindow& d) {
             return d.CurrentHsl() == controls::Hsl{80, 120, 90};
         }},
        {"typed red",
         [](HWND d) {
             ClickAt(d, Centre(L::NumberField(controls::kRedField)));
             Xdotool("key ctrl+a type 200");
         },
         [](const ColorDialogWindow& d) { return GetRValue(d.Color()) == 200; }},
        {"picker",
         [&](HWND d) {
             ClickAt(d, Centre(L::kPickButton));
             ClickAt(m_owner, {30, 40});
         },
         [](const ColorDialogWindow& d) { return d.Color() == kPatchColor && !d.Picking(); }},
        {"painted",
         [&](HWND d) {
             swatch = {L::kSwatch.left + 5, L::kSwatch.top + 5};
             ClientToScreen(d, &swatch);
             shotAt = Clock::now() + std::chrono::milliseconds(200); // the X server has drawn it by then
         },
         [&](const ColorDialogWindow&) {
             if (Clock::now() < shotAt) return false;
             picked = Screen("color-dialog");
             return true;
         }},
        {"ok", [](HWND d) { ClickAt(d, Centre(L::kOkButton)); },
         [](const ColorDialogWindow&) { return false; }},
    };
    EXPECT_TRUE(Run(cc, steps));
    EXPECT_EQ(cc.rgbResult, kPatchColor);
    ASSERT_GT(picked.Width(), swatch.x);
    raster::Pixel p = picked.At(swatch.x, swatch.y);
    EXPECT_EQ(RGB(raster::PixelR(p), raster::PixelG(p), raster::PixelB(p)), kPatchColor)
        << "the swatch on the real screen";
    EXPECT_TRUE(IsWindowEnabled(m_owner));
}

} // namespace
} // namespace plush::test
