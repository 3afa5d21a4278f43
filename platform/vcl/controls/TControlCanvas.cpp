// TControlCanvas: the window DC of a control, on demand.
#include "platform/vcl/controls/TControlCanvas.h"

#include "platform/user/User.h"
#include "platform/vcl/controls/TWinControl.h"
#include "platform/vcl/core/MetaClass.h"

// Takes a window's DC when the canvas needs one and remembers both, so FreeHandle can release
// exactly that pair. A DC attached from outside leaves FWindowDC null and is only detached.
PLUSH_DEFINE_CLASS(TControlCanvas, TCanvas)

TControlCanvas::~TControlCanvas() {
    FreeHandle();
}

void TControlCanvas::CreateHandle() {
    if (!FControl) return;
    HWND window = FControl->Handle();
    HDC dc = GetDC(window);
    if (!dc) return;
    FWindow = window;
    FWindowDC = dc;
    SetHandle(dc);
}

void TControlCanvas::FreeHandle() {
    HDC own = FWindowDC;
    HWND window = FWindow;
    // The canvas drops the DC before it is released.
    if (HandleAllocated()) SetHandle(nullptr);
    FWindowDC = nullptr;
    FWindow = nullptr;
    if (own) ReleaseDC(window, own);
}
