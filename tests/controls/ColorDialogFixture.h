// A fixture for the colour dialog on the headless display: ChooseColorA run
// with a list of steps, each taken at an idle moment of the dialog's loop once
// the input of the step before has been handled, and input helpers that only
// queue events for that loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/dialogs/ColorDialogWindow.h"
#include "platform/user/MessageQueue.h"
#include "tests/controls/StandardControlTest.h"

namespace plush::test {

class ColorDialogTest : public StandardControlTest {
  public:
    using Dialog = controls::ColorDialogWindow;
    using Step = std::function<void(const Dialog&)>;

    void TearDown() override {
        user::SetIdleFeeder(nullptr);
        StandardControlTest::TearDown();
    }

    // Runs the dialog through the steps; when they are done, the input has run out.
    BOOL Run(CHOOSECOLORA& cc, std::vector<Step> steps) {
        std::size_t next = 0;
        user::SetIdleFeeder([&]() {
            if (next >= steps.size()) return false;
            dialog = GetActiveWindow();
            const Dialog* d = controls::FindColorDialog(dialog);
            if (!d) {
                ADD_FAILURE() << "step " << next << ": the active window is no colour dialog";
                return false;
            }
            steps[next++](*d);
            return true;
        });
        BOOL answer = ChooseColorA(&cc);
        user::SetIdleFeeder(nullptr);
        EXPECT_EQ(next, steps.size()) << "the dialog closed before every step was taken";
        return answer;
    }

    static CHOOSECOLORA Record(HWND owner, COLORREF color, COLORREF* custom = nullptr,
                               DWORD flags = CC_RGBINIT | CC_FULLOPEN) {
        CHOOSECOLORA cc;
        cc.hwndOwner = owner;
        cc.rgbResult = color;
        cc.lpCustColors = custom;
        cc.Flags = flags;
        return cc;
    }

    void PushKey(int vk, unsigned mods = 0) {
        display::Event e;
        e.type = display::EventType::KeyDown;
        e.virtualKey = vk;
        e.modifiers = mods;
        Headless().PushEvent(e);
        e.type = display::EventType::KeyUp;
        Headless().PushEvent(e);
    }
    void PushText(const std::string& text) {
        display::Event e;
        e.type = display::EventType::Text;
        e.text = text;
        Headless().PushEvent(e);
    }
    void PushPointer(display::EventType type, POINT screen, display::MouseButton button) {
        display::Event e;
        e.type = type;
        e.x = screen.x;
        e.y = screen.y;
        e.button = button;
        Headless().PushEvent(e);
    }
    // A click at a point of a window's client area (the dialog's by default).
    void PushClick(POINT client, HWND in = nullptr,
                   display::MouseButton button = display::MouseButton::Left) {
        POINT p = client;
        ClientToScreen(in ? in : dialog, &p);
        PushPointer(display::EventType::MouseDown, p, button);
        PushPointer(display::EventType::MouseUp, p, button);
    }
    void PushClickCentre(const RECT& r) { PushClick({(r.left + r.right) / 2, (r.top + r.bottom) / 2}); }
    void PushDrag(POINT from, POINT to) {
        POINT a = from, b = to;
        ClientToScreen(dialog, &a);
        ClientToScreen(dialog, &b);
        PushPointer(display::EventType::MouseDown, a, display::MouseButton::Left);
        PushPointer(display::EventType::MouseMove, b, display::MouseButton::Left);
        PushPointer(display::EventType::MouseUp, b, display::MouseButton::Left);
    }

    static std::string FieldText(const Dialog& d, int field) { return Text(d.Field(field)); }

    HWND dialog = nullptr;
};

} // namespace plush::test
