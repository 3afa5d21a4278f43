// The window manager's state and the one place a window's procedure is called.
#include "platform/user/WindowManager.h"

#include <stdexcept>
#include <utility>

#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowTree.h"
#include "platform/win32/ScopedValue.h"

namespace plush::user {

// Owns the windows through a handle table and delivers messages to their procedures. Add moves the
// window into the table, then writes the issued handle back into it. Display throws
// std::logic_error until SetDisplay has installed one, and Reset clears the rest of the state but
// keeps that display.
HWND WindowManager::Add(std::shared_ptr<WindowObject> window) {
    auto slot = std::make_unique<WindowSlot>();
    WindowObject* raw = window.get();
    slot->window = std::move(window);
    HWND hwnd = win32::HandleFromBits<HWND>(m_windows.Add(kWindowKind, std::move(slot)));
    raw->handle = hwnd;
    return hwnd;
}

void WindowManager::Remove(HWND hwnd) {
    m_windows.Remove(win32::HandleBits(hwnd));
}

std::vector<HWND> WindowManager::AllWindows() const {
    std::vector<HWND> all;
    m_windows.ForEach(
        [&](std::uint64_t value, const WindowSlot&) { all.push_back(win32::HandleFromBits<HWND>(value)); });
    return all;
}

display::Display& WindowManager::Display() {
    if (!m_display)
        throw std::logic_error("the window manager has no display: install one with plush::user::SetDisplay, "
                               "or ask for the headless one with plush::user::UseHeadlessDisplay");
    return *m_display;
}

void WindowManager::SetDisplay(std::unique_ptr<display::Display> display) {
    m_display = std::move(display);
    // Drawing knows the screen only through its density, handed down here.
    gdi::SetScreenDpi(m_display ? m_display->Dpi() : display::kDefaultDpi);
}

void WindowManager::Reset() {
    DestroyEveryWindow();
    DeleteLiveDCs();
    // Only windows made while the others were being destroyed are left; they go without messages.
    for (HWND hwnd : AllWindows()) {
        if (WindowObject* w = Find(hwnd); w && w->surface && m_display)
            m_display->DestroySurface(w->surface->id);
        Remove(hwnd);
    }
    // The ended record goes only once the new one is in place, so whatever its callables hold
    // may call back in as they are destroyed.
    Session ended = std::exchange(m_session, Session{});
}

LRESULT SendToWindow(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowManager& wm = WindowManager::Instance();
    std::shared_ptr<WindowObject> keep = wm.Hold(hwnd);
    if (!keep) return 0;
    int& sendDepth = wm.State().SendDepth();
    ScopedValue depth(sendDepth, sendDepth + 1);
    WNDPROC proc = keep->proc;
    return win32::ProcedureTable::Instance().Invoke(proc.Value(), hwnd, msg, wParam, lParam);
}

} // namespace plush::user
