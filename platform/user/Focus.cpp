// Keyboard focus, activation of top-level windows and mouse capture.
#include "platform/user/Activation.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

using namespace plush;
using namespace plush::user;

namespace {

HWND Activate(HWND hwnd, WORD how) {
    WindowManager& wm = WindowManager::Instance();
    HWND old = wm.State().ActiveWindow();
    if (hwnd == old) return old;
    if (old && FindWindow(old)) {
        SendToWindow(old, WM_NCACTIVATE, FALSE, 0);
        SendToWindow(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
    }
    wm.State().SetActiveWindow(hwnd);
    if (!hwnd) {
        NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, nullptr, OBJID_WINDOW, CHILDID_SELF);
        return old;
    }
    // Raised without a placement of its own: the activation is part of whatever showed or clicked it.
    if (WindowObject* w = FindWindow(hwnd)) {
        LinkWindow(*w, HWND_TOP);
        SyncTopLevelSurface(hwnd, false, true);
    }
    SendToWindow(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendToWindow(hwnd, WM_ACTIVATE, MAKEWPARAM(how, 0), reinterpret_cast<LPARAM>(old));
    if (wm.State().ActiveWindow() == hwnd)
        NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, hwnd, OBJID_WINDOW, CHILDID_SELF);
    return old;
}

} // namespace

void plush::user::ActivateByClick(HWND hwnd) {
    HWND root = RootOf(hwnd);
    if (root && CurrentSession().ActiveWindow() != root) Activate(root, WA_CLICKACTIVE);
}

void plush::user::DeactivateDestroyed(HWND hwnd) {
    WindowManager& wm = WindowManager::Instance();
    if (wm.State().ActiveWindow() != hwnd) return;
    WindowObject* w = FindWindow(hwnd);
    HWND next = w ? w->owner : nullptr;
    if (next && (!IsWindowVisible(next) || !IsWindowEnabled(next))) next = nullptr;
    if (!next) {
        for (HWND top : wm.State().TopLevels()) {
            WindowObject* t = FindWindow(top);
            if (top != hwnd && t && t->IsVisibleFlag() && !t->IsDisabledFlag() &&
                !(t->exStyle & WS_EX_TOPMOST) && !(t->style & WS_MINIMIZE)) {
                next = top;
                break;
            }
        }
    }
    Activate(next, WA_ACTIVE);
}

void plush::user::CancelMode() {
    if (HWND capture = CurrentSession().CaptureWindow(); capture && FindWindow(capture))
        SendToWindow(capture, WM_CANCELMODE, 0, 0);
}

void plush::user::CancelModeForMove(HWND moved) {
    HWND capture = CurrentSession().CaptureWindow();
    if (!capture || capture == moved) return;
    // The capture window's own top-level window, then its owners (a list owned by the moved
    // window); the walk is bounded, as an owner chain set through window longs may loop.
    WindowObject* w = FindWindow(RootOf(capture));
    for (int step = 0; w && step < 64; ++step, w = FindWindow(w->owner))
        if (w->handle == moved) return CancelMode();
}

void plush::user::DeactivateApplication() {
    WindowManager& wm = WindowManager::Instance();
    CancelMode();
    // The system takes the capture whether or not the window let it go.
    if (wm.State().CaptureWindow()) ReleaseCapture();
    Activate(nullptr, WA_INACTIVE);
    if (wm.State().FocusWindow()) SetFocus(nullptr);
}

HWND SetActiveWindow(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || w->IsChild()) return nullptr;
    return Activate(hwnd, WA_ACTIVE);
}

HWND GetActiveWindow() {
    return CurrentSession().ActiveWindow();
}
HWND GetForegroundWindow() {
    return CurrentSession().ActiveWindow();
}
BOOL SetForegroundWindow(HWND hwnd) {
    return SetActiveWindow(hwnd) || GetActiveWindow() == hwnd ? TRUE : FALSE;
}

HWND SetFocus(HWND hwnd) {
    WindowManager& wm = WindowManager::Instance();
    HWND old = wm.State().FocusWindow();
    if (hwnd && !FindWindow(hwnd)) return nullptr;
    if (hwnd == old) return old;
    if (hwnd) {
        HWND root = RootOf(hwnd);
        if (root != wm.State().ActiveWindow()) Activate(root, WA_ACTIVE);
        if (wm.State().FocusWindow() == hwnd) return old; // activation already focused it
        old = wm.State().FocusWindow();
    }
    if (old && FindWindow(old)) SendToWindow(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd && !FindWindow(hwnd)) return old;
    wm.State().SetFocusWindow(hwnd);
    if (hwnd) SendToWindow(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    if (hwnd && wm.State().FocusWindow() == hwnd)
        NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, OBJID_CLIENT, CHILDID_SELF);
    return old;
}

HWND GetFocus() {
    return CurrentSession().FocusWindow();
}

HWND SetCapture(HWND hwnd) {
    WindowManager& wm = WindowManager::Instance();
    WindowObject* w = FindWindow(hwnd);
    if (!w) return nullptr;
    HWND old = wm.State().CaptureWindow();
    if (old == hwnd) return old;
    wm.State().SetCaptureWindow(hwnd);
    if (WindowObject* root = FindWindow(RootOf(hwnd)); root && root->surface)
        wm.Display().CaptureMouse(root->surface->id);
    if (old && FindWindow(old)) SendToWindow(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    CheckMouseLeave();
    return old;
}

BOOL ReleaseCapture() {
    WindowManager& wm = WindowManager::Instance();
    HWND old = wm.State().CaptureWindow();
    if (!old) return TRUE;
    wm.State().SetCaptureWindow(nullptr);
    wm.Display().ReleaseMouse();
    if (FindWindow(old)) SendToWindow(old, WM_CAPTURECHANGED, 0, 0);
    CheckMouseLeave(); // the platform's capture change counts as a pointer move
    return TRUE;
}

HWND GetCapture() {
    return CurrentSession().CaptureWindow();
}
