// The button's window procedure: decodes each message and hands it to the
// window's ButtonControl; what it leaves alone goes to DefWindowProcA.
#include "platform/controls/button/Button.h"
#include "platform/controls/button/ButtonControl.h"
#include "platform/controls/core/ControlClass.h"
#include "platform/controls/core/ControlStates.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"

namespace plush::controls {

namespace {

using States = ControlStates<ButtonControl>;

POINT PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

bool IsRepeat(LPARAM lParam) {
    return (static_cast<std::uintptr_t>(lParam) & (1u << 30)) != 0;
}

LRESULT Dispatch(ButtonControl& b, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        b.Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint fills the background in the same pass
    case WM_SETTEXT: {
        LRESULT r = DefWindowProcA(hwnd, msg, wParam, lParam);
        b.Redraw();
        return r;
    }
    case WM_SETFONT:
        b.SetFont(reinterpret_cast<HFONT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(b.Font());
    case WM_ENABLE:
        b.Redraw();
        return 0;
    case WM_SETFOCUS:
        b.OnSetFocus();
        return 0;
    case WM_KILLFOCUS:
        b.OnKillFocus();
        return 0;
    case WM_GETDLGCODE:
        return b.DialogCode();
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        b.OnButtonDown();
        return 0;
    case WM_MOUSEMOVE:
        b.OnMouseMove(PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        b.OnButtonUp(PointOf(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        b.OnCaptureLost();
        return 0;
    case WM_CANCELMODE:
        b.CancelPress();
        return 0;
    case WM_MOUSELEAVE:
        b.OnMouseLeave();
        return 0;
    case WM_KEYDOWN:
        b.OnKeyDown(static_cast<int>(wParam), IsRepeat(lParam));
        return 0;
    case WM_KEYUP:
        b.OnKeyUp(static_cast<int>(wParam));
        return 0;
    case BM_GETCHECK:
        return b.GetCheck();
    case BM_SETCHECK:
        b.SetCheck(wParam);
        return 0;
    case BM_GETSTATE:
        return b.GetState();
    case BM_SETSTATE:
        b.SetPushed(wParam != 0);
        return 0;
    case BM_SETSTYLE:
        b.SetStyle(static_cast<DWORD>(wParam), lParam != 0);
        return 0;
    case BM_CLICK:
        b.Click();
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

LRESULT ButtonWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return RouteToState<ButtonControl>(
        hwnd, msg, wParam, lParam,
        [hwnd](const CREATESTRUCTA*) { return std::make_shared<ButtonControl>(hwnd); }, Dispatch);
}

} // namespace

bool RegisterButtonClass() {
    return RegisterControlClass(kButtonClassName, ButtonWndProc, CS_DBLCLKS | CS_GLOBALCLASS);
}

} // namespace plush::controls
