// The scroll calls aimed at a scroll bar control (SB_CTL): each becomes the SBM_* message the
// control answers, so the values live in the control and it repaints itself.
#include "platform/user/ScrollBars.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"

namespace plush::user {

int SetControlScrollInfo(HWND control, const SCROLLINFO* info, BOOL redraw) {
    if (!IsWindow(control) || !info) return 0;
    return static_cast<int>(SendMessageA(control, SBM_SETSCROLLINFO, static_cast<WPARAM>(redraw),
                                         reinterpret_cast<LPARAM>(info)));
}

BOOL GetControlScrollInfo(HWND control, SCROLLINFO* info) {
    if (!IsWindow(control) || !info) return FALSE;
    return SendMessageA(control, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)) ? TRUE : FALSE;
}

int SetControlScrollPos(HWND control, int pos, BOOL redraw) {
    if (!IsWindow(control)) return 0;
    return static_cast<int>(
        SendMessageA(control, SBM_SETPOS, static_cast<WPARAM>(pos), static_cast<LPARAM>(redraw)));
}

int GetControlScrollPos(HWND control) {
    return IsWindow(control) ? static_cast<int>(SendMessageA(control, SBM_GETPOS, 0, 0)) : 0;
}

BOOL SetControlScrollRange(HWND control, int min, int max, BOOL redraw) {
    if (!IsWindow(control)) return FALSE;
    SendMessageA(control, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(min),
                 static_cast<LPARAM>(max));
    return TRUE;
}

BOOL GetControlScrollRange(HWND control, int* min, int* max) {
    if (!IsWindow(control) || !min || !max) return FALSE;
    SendMessageA(control, SBM_GETRANGE, reinterpret_cast<WPARAM>(min), reinterpret_cast<LPARAM>(max));
    return TRUE;
}

// A control with both arrows off is shown and treated as disabled as a whole, so the window's
// enabled state follows ESB_DISABLE_BOTH / ESB_ENABLE_BOTH as well as the message.
BOOL EnableControlArrows(HWND control, UINT arrows) {
    if (!IsWindow(control)) return FALSE;
    BOOL changed = SendMessageA(control, SBM_ENABLE_ARROWS, static_cast<WPARAM>(arrows), 0) ? TRUE : FALSE;
    bool wasEnabled = IsWindowEnabled(control) != FALSE;
    if ((arrows == ESB_DISABLE_BOTH && wasEnabled) || (arrows == ESB_ENABLE_BOTH && !wasEnabled)) {
        EnableWindow(control, wasEnabled ? FALSE : TRUE);
        changed = TRUE;
    }
    return changed;
}

} // namespace plush::user
