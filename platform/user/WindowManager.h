// The window manager's state: the handle table of windows, the classes, the
// queue, focus, capture, activation and the display. One per process, used
// from the user-interface thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/FifoQueue.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowClass.h"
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

    void Reset();

    WindowClassRegistry classes;
    std::vector<HWND> topLevels; // z-order, topmost first
    display::FifoQueue<MSG> posted;
    bool quitPosted = false;
    int quitCode = 0;
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    Timers timers;
    std::array<BYTE, 256> keyState{}; // bit 7 down, bit 0 toggled
    POINT cursor{};
    DWORD messageTime = 0;
    int sendDepth = 0;
    int modalLoops = 0; // modal loops running, nested

  private:
    static constexpr std::uint8_t kWindowKind = 1;

    win32::HandleTable<WindowSlot> m_windows;
    std::unique_ptr<display::Display> m_display;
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

// Sends a message straight to a window's procedure; 0 for a bad handle.
LRESULT SendToWindow(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace plush::user
