// The control under the pointer: entering and leaving are told as CM_MOUSEENTER
// and CM_MOUSELEAVE, and the window system is asked to say when the pointer leaves.
#include "platform/user/User.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/TWinControl.h"

namespace {
TControl* gMouseControl = nullptr;
}

TControl* MouseControl() {
    return gMouseControl;
}

void ForgetMouseControl(TControl* Control) {
    if (gMouseControl == Control) gMouseControl = nullptr;
}

void SetMouseControl(TControl* Control) {
    if (gMouseControl == Control) return;
    TControl* old = gMouseControl;
    gMouseControl = Control;
    if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
    if (gMouseControl != Control) return; // the leave notice moved it on
    if (auto* win = dynamic_cast<TWinControl*>(Control); win && win->HandleAllocated()) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, win->Handle(), 0};
        _TrackMouseEvent(&track);
    }
    if (Control) Control->Perform(CM_MOUSEENTER, 0, 0);
}

TWinControl* FindVCLWindow(POINT Pos) {
    for (HWND window = WindowFromPoint(Pos); window; window = GetParent(window))
        if (TWinControl* control = TWinControl::FindControl(window)) return control;
    return nullptr;
}
