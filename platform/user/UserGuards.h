// Scoped guards for the window manager's pairs: a paint bracket, a window's or
// client area's DC, and redrawing switched off. Each guard only makes the
// closing call; the code around it keeps the order of its steps.
#pragma once

#include <type_traits>

#include "platform/user/User.h"

namespace plush {

// BeginPaint now, EndPaint at the end.
class [[nodiscard]] ScopedPaint {
  public:
    explicit ScopedPaint(HWND window) : m_window(window), m_dc(BeginPaint(window, &m_ps)) {}
    ~ScopedPaint() {
        if (m_dc) EndPaint(m_window, &m_ps);
    }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;
    HDC Dc() const { return m_dc; }
    const PAINTSTRUCT& Info() const { return m_ps; }

  private:
    HWND m_window;
    PAINTSTRUCT m_ps{};
    HDC m_dc;
};

enum class DcArea { Client, Window };

// GetDC or GetWindowDC now, ReleaseDC at the end.
class [[nodiscard]] ScopedWindowDC {
  public:
    explicit ScopedWindowDC(HWND window, DcArea area = DcArea::Window)
        : m_window(window), m_dc(area == DcArea::Window ? GetWindowDC(window) : GetDC(window)) {}
    ~ScopedWindowDC() {
        if (m_dc) ReleaseDC(m_window, m_dc);
    }
    ScopedWindowDC(const ScopedWindowDC&) = delete;
    ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
    HDC Get() const { return m_dc; }
    operator HDC() const { return m_dc; }

  private:
    HWND m_window;
    HDC m_dc;
};

// WM_SETREDRAW 0 now, WM_SETREDRAW 1 at the end. The target is a window handle
// (sent to it) or an object with Perform (a class-library control, entering
// its own chain).
template <class Target> class [[nodiscard]] ScopedRedrawOff {
  public:
    explicit ScopedRedrawOff(Target target) : m_target(target) { Send(0); }
    ~ScopedRedrawOff() { Send(1); }
    ScopedRedrawOff(const ScopedRedrawOff&) = delete;
    ScopedRedrawOff& operator=(const ScopedRedrawOff&) = delete;

  private:
    void Send(WPARAM on) {
        if constexpr (std::is_same_v<Target, HWND>)
            SendMessageA(m_target, WM_SETREDRAW, on, 0);
        else
            m_target->Perform(WM_SETREDRAW, on, 0);
    }
    Target m_target;
};

} // namespace plush
