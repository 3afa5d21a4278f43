// A fixture for the edit, button and message box tests: a fresh window manager
// on the headless display, a visible parent window that records the
// notifications and colour requests its children send, and input helpers that
// go through the display as a user's would.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/button/Button.h"
#include "platform/controls/edit/Edit.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::test {

// One WM_COMMAND as the parent received it: the sending control from lParam and the notification
// code from the high word of wParam.
struct Notification {
    HWND from;
    WORD code;
};

class StandardControlTest : public ::testing::Test {
  public:
    static constexpr const char* kParentClass = "StdCtlTestParent";

    void SetUp() override {
        user::ResetForTests();
        if (screenDpi == 96) {
            user::UseHeadlessDisplay();
        } else {
            // A wide screen, so a dialog at a high density still fits on it.
            auto display = std::make_unique<display::HeadlessDisplay>(2400, 1600);
            display->ChooseDpi(screenDpi);
            user::SetDisplay(std::move(display));
        }
        parentProc = user::RegisterProcedure([this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == WM_COMMAND) notes.push_back({reinterpret_cast<HWND>(l), HIWORD(w)});
            if (m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC) colorRequests.push_back(m);
            if (hook)
                if (auto r = hook(h, m, w, l)) return *r;
            return DefWindowProcA(h, m, w, l);
        });
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = parentProc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
        wc.lpszClassName = kParentClass;
        ASSERT_NE(RegisterClassExA(&wc), 0);
        ASSERT_TRUE(controls::RegisterEditClass());
        ASSERT_TRUE(controls::RegisterButtonClass());
        parent = CreateWindowExA(0, kParentClass, "Parent", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100, 100,
                                 400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
        SetActiveWindow(parent);
        // Twice: the display tells of the focus it gave the new window only once that window is shown.
        user::PumpUntilIdle();
        user::PumpUntilIdle();
    }

    void TearDown() override {
        // The hook goes first because it usually captures locals of the test body, which are gone
        // by now, and the reset may still send messages. The procedure is retired last, so that it
        // stays valid throughout the reset.
        hook = nullptr;
        user::ResetForTests();
        user::RetireProcedure(parentProc);
    }

    // The rectangle gives edges in the parent's client area, not a size: {10, 10, 110, 30} makes a
    // child 100 wide and 20 high. A failed creation is reported but still returns null, and the
    // test carries on.
    HWND MakeChild(const char* cls, const char* text, DWORD style, RECT r, int id = 7) {
        HWND h = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
        EXPECT_NE(h, nullptr);
        return h;
    }

    // Notification codes a child sent, in order.
    std::vector<WORD> Codes(HWND from) const {
        std::vector<WORD> out;
        for (const Notification& n : notes)
            if (n.from == from) out.push_back(n.code);
        return out;
    }

    // The buffer holds 4095 characters and the terminator, so longer text comes back cut.
    static std::string Text(HWND h) {
        char buffer[4096];
        int n = GetWindowTextA(h, buffer, sizeof buffer);
        return std::string(buffer, static_cast<std::size_t>(n));
    }

    // The selection is fetched through the two pointers because the packed return value has just
    // 16 bits for each end.
    static std::pair<DWORD, DWORD> Sel(HWND h) {
        DWORD s = 0, e = 0;
        SendMessageA(h, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
        return {s, e};
    }

    // The cast to a reference throws std::bad_cast if the current display is not the headless one.
    display::HeadlessDisplay& Headless() {
        return dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
    }

    // Turns the fixture's own kShift and kCtrl bits into the display's modifier flags. They
    // combine, as in kShift | kCtrl.
    static unsigned Mods(int vkMods) {
        unsigned m = 0;
        if (vkMods & kShift) m |= display::kModShift;
        if (vkMods & kCtrl) m |= display::kModCtrl;
        return m;
    }

    // A key pressed and released, with Shift and/or Ctrl held, dispatched until idle.
    static constexpr int kShift = 1, kCtrl = 2;
    // Both events are queued before the pump, so the release is already waiting when the press is
    // handled. No Text event is pushed, so characters have to come through Type.
    void Key(int vk, int mods = 0) {
        display::Event e;
        e.type = display::EventType::KeyDown;
        e.virtualKey = vk;
        e.modifiers = Mods(mods);
        Headless().PushEvent(e);
        e.type = display::EventType::KeyUp;
        Headless().PushEvent(e);
        user::PumpUntilIdle();
    }

    void Type(const std::string& text) {
        display::Event e;
        e.type = display::EventType::Text;
        e.text = text;
        Headless().PushEvent(e);
        user::PumpUntilIdle();
    }

    // Pointer events at a point of a window's client area.
    void Pointer(HWND h, display::EventType type, int x, int y, int mods = 0) {
        POINT p{x, y};
        // The display takes screen positions, so the client point is converted first. No target
        // window is named, because the display routes the pointer by position or capture.
        ClientToScreen(h, &p);
        display::Event e;
        e.type = type;
        e.x = p.x;
        e.y = p.y;
        e.modifiers = Mods(mods);
        Headless().PushEvent(e);
        user::PumpUntilIdle();
    }
    // Unlike Key, this pumps between press and release, so whatever the press starts has been
    // handled before the button goes up.
    void Click(HWND h, int x, int y, int mods = 0) {
        Pointer(h, display::EventType::MouseDown, x, y, mods);
        Pointer(h, display::EventType::MouseUp, x, y, mods);
    }

    // The screen's density the fixture sets up; a subclass sets it in its constructor.
    int screenDpi = 96;
    HWND parent = nullptr;
    WNDPROC parentProc;
    std::vector<Notification> notes;
    std::vector<UINT> colorRequests;
    // A returned value becomes the parent's answer to the message. With nullopt, or with no hook
    // set, DefWindowProcA answers.
    std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> hook;
};

// A monospaced font, so that tests can say by hand where each character lies.
class MonoFont {
  public:
    // The negative height asks for characters 12 pixels high, without the internal leading, so the
    // line height is measured rather than assumed. The width of one digit serves for all
    // characters because the font is monospaced.
    MonoFont()
        : m_font(CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                             "DejaVu Sans Mono")) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, m_font);
        SIZE s{0, 0};
        GetTextExtentPoint32A(dc, "0", 1, &s);
        m_advance = s.cx;
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        m_lineHeight = tm.tmHeight;
        // The old font goes back before the DC is deleted, so that m_font is no longer selected
        // anywhere and can be deleted later.
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    // The object owns the font, so it must outlive the controls that draw with Handle().
    ~MonoFont() { DeleteObject(m_font); }
    // A copy would delete the same font a second time.
    MonoFont(const MonoFont&) = delete;
    MonoFont& operator=(const MonoFont&) = delete;
    HFONT Handle() const { return m_font; }
    int Advance() const { return m_advance; }
    int LineHeight() const { return m_lineHeight; }

  private:
    HFONT m_font;
    int m_advance = 0;
    int m_lineHeight = 0;
};

} // namespace plush::test
