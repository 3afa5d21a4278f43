// The dialog class and the centring rule of the standard dialogs.
#include "platform/controls/dialogs/DialogFrame.h"

#include <algorithm>

#include "platform/controls/core/ControlClass.h"
#include "platform/user/User.h"

namespace plush::controls {

namespace {

LRESULT DialogClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

RECT WorkArea() {
    RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

} // namespace

bool RegisterDialogClass() {
    return RegisterControlClass(kDialogClassName, DialogClassProc, 0);
}

POINT CentreDialogOn(HWND owner, SIZE size) {
    RECT work = WorkArea();
    RECT around = work;
    if (owner) GetWindowRect(owner, &around);
    LONG x = around.left + (around.right - around.left - size.cx) / 2;
    LONG y = around.top + (around.bottom - around.top - size.cy) / 2;
    x = std::max(work.left, std::min(x, work.right - size.cx));
    y = std::max(work.top, std::min(y, work.bottom - size.cy));
    return {x, y};
}

void PlaceDialogAfterDpiChange(HWND dialog, SIZE client, const RECT* suggested) {
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE)));
    RECT window{};
    GetWindowRect(dialog, &window);
    const POINT at = suggested ? POINT{suggested->left, suggested->top} : POINT{window.left, window.top};
    SetWindowPos(dialog, nullptr, at.x, at.y, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

} // namespace plush::controls
