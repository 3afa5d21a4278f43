// TME_HOVER tracking on a window timer of its own, so it runs in the display's
// (virtual, when headless) time like every other timer.
#include <cstdlib>

#include "platform/user/Input.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

namespace plush::user {

struct HoverState {
    HWND hwnd = nullptr;
    DWORD timeMs = 0;
    POINT anchor{};
    UINT_PTR timer = 0;
};

HoverState& Session::Hover() {
    return m_hover.Get();
}

namespace {

constexpr DWORD kDefaultHoverMs = 400;

HoverState& Hover() {
    return CurrentSession().Hover();
}

void StopTimer() {
    HoverState& h = Hover();
    if (h.timer) KillTimer(nullptr, h.timer);
    h.timer = 0;
}

void Fired(HWND, UINT, UINT_PTR, DWORD) {
    HoverState& h = Hover();
    HWND hwnd = h.hwnd;
    StopTimer();
    h = HoverState{};
    if (!FindWindow(hwnd) || TrackingHoverWindow() != hwnd) return;
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(hwnd, &p);
    PostMessageA(hwnd, WM_MOUSEHOVER, CurrentMouseKeys(),
                 MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

void Restart() {
    HoverState& h = Hover();
    StopTimer();
    GetCursorPos(&h.anchor);
    h.timer = SetTimer(nullptr, 0, h.timeMs, Fired);
}

} // namespace

void TrackHover(HWND hwnd, DWORD timeMs) {
    HoverState& h = Hover();
    h.hwnd = hwnd;
    h.timeMs = timeMs == HOVER_DEFAULT || timeMs == 0 ? kDefaultHoverMs : timeMs;
    Restart();
}

void CancelHover(HWND hwnd) {
    if (Hover().hwnd != hwnd) return;
    StopTimer();
    Hover() = HoverState{};
}

HWND HoverTrackedWindow() {
    return Hover().hwnd;
}

void NoteHoverPointer(POINT screen) {
    HoverState& h = Hover();
    if (!h.hwnd) return;
    // The hover rectangle is as big as the double-click one, centred on where the wait began.
    if (std::abs(screen.x - h.anchor.x) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
        std::abs(screen.y - h.anchor.y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2)
        Restart();
}

} // namespace plush::user
