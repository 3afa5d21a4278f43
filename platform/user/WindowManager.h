// The window manager: the handle table of windows, the display and the current session
// (classes, queue, focus, capture, activation, input). One per process, used
// from the user-interface thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/Display.h"
#include "platform/user/SessionRecord.h"
#include "platform/user/WindowObject.h"
#include "platform/win32/HandleTable.h"

namespace plush::user {

struct WindowSlot {
    std::shared_ptr<WindowObject> window;
};

class WindowManager {
  public:
    static WindowManager& Instance();

    // Null for a stale, forged or null handle.
    WindowObject* Find(HWND hwnd) const;
    // Keeps a window alive across a call that might destroy it.
    std::shared_ptr<WindowObject> Hold(HWND hwnd) const;
    HWND Add(std::shared_ptr<WindowObject> window);
    void Remove(HWND hwnd);
    std::vector<HWND> AllWindows() const;

    display::Display& Display();
    void SetDisplay(std::unique_ptr<display::Display> display);
    bool HasDisplay() const { return m_display != nullptr; }

    // The session's state. Reset destroys the windows still open and replaces it.
    Session& State() { return m_session; }
    void Reset();

  private:
    static constexpr std::uint8_t kWindowKind = 1;

    // Outside the session, so a handle of a session that ended never names a window of the next.
    win32::HandleTable<WindowSlot> m_windows;
    std::unique_ptr<display::Display> m_display;
    // Held in place, not behind a pointer: every message reaches it.
    Session m_session;
};

// Every message passes through these: defined here so that they inline into their callers.
inline WindowManager& WindowManager::Instance() {
    static WindowManager manager;
    return manager;
}

inline WindowObject* WindowManager::Find(HWND hwnd) const {
    const WindowSlot* slot = m_windows.Lookup(win32::HandleBits(hwnd), kWindowKind);
    return slot ? slot->window.get() : nullptr;
}

inline std::shared_ptr<WindowObject> WindowManager::Hold(HWND hwnd) const {
    const WindowSlot* slot = m_windows.Lookup(win32::HandleBits(hwnd), kWindowKind);
    return slot ? slot->window : nullptr;
}

inline Session& CurrentSession() {
    return WindowManager::Instance().State();
}

// Sends a message straight to a window's procedure; 0 for a bad handle.
LRESULT SendToWindow(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace plush::user
