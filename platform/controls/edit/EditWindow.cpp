// The edit's window procedure: decodes each message and hands it to the
// window's EditControl; what it leaves alone goes to DefWindowProcA.
#include <string>

#include "platform/controls/core/ControlClass.h"
#include "platform/controls/core/ControlStates.h"
#include "platform/controls/edit/Edit.h"
#include "platform/controls/edit/EditControl.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"

namespace plush::controls {

namespace {

using States = ControlStates<EditControl>;

POINT PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

LRESULT OnNcPaint(EditControl& e, HWND hwnd, WPARAM wParam, LPARAM lParam) {
    auto style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    auto exStyle = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE));
    if (!(style & WS_BORDER) && !(exStyle & WS_EX_CLIENTEDGE))
        return DefWindowProcA(hwnd, WM_NCPAINT, wParam, lParam);
    e.PaintFrame();
    return 0;
}

LRESULT Dispatch(EditControl& e, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        e.Paint();
        return 0;
    case WM_NCPAINT:
        return OnNcPaint(e, hwnd, wParam, lParam);
    case WM_ERASEBKGND:
        return 1; // the paint fills the background itself, in the same pass as the text
    case WM_SETTEXT:
        e.SetText(lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
        return TRUE;
    case WM_GETTEXT:
        return e.GetText(static_cast<std::size_t>(wParam), reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH:
        return e.GetTextLength();
    case WM_SETFONT:
        e.SetFont(reinterpret_cast<HFONT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(e.Font());
    case WM_SETFOCUS:
        e.OnSetFocus();
        return 0;
    case WM_KILLFOCUS:
        e.OnKillFocus();
        return 0;
    case WM_SIZE:
        e.OnSize();
        return 0;
    case WM_ENABLE:
        e.OnEnable();
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_KEYDOWN:
        // The menu key asks for the context menu, as Shift+F10 (a system key) does.
        if (wParam == static_cast<WPARAM>(VK_APPS)) return DefWindowProcA(hwnd, msg, wParam, lParam);
        e.OnKeyDown(static_cast<int>(wParam));
        return 0;
    case WM_CONTEXTMENU:
        e.OnContextMenu(lParam);
        return 0;
    case WM_CHAR:
        e.OnChar(static_cast<char32_t>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        e.OnButtonDown(PointOf(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        e.OnDoubleClick(PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        e.OnMouseMove(PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        e.OnButtonUp();
        return 0;
    case WM_CAPTURECHANGED:
        e.OnCaptureLost();
        return 0;
    case WM_TIMER:
        e.OnTimer(wParam);
        return 0;
    case EM_GETSEL:
        return e.GetSel(reinterpret_cast<DWORD*>(wParam), reinterpret_cast<DWORD*>(lParam));
    case EM_SETSEL:
        e.SetSel(static_cast<LONG_PTR>(static_cast<LONG>(wParam)), static_cast<LONG>(lParam));
        return 0;
    case EM_REPLACESEL:
        e.ReplaceSel(lParam ? reinterpret_cast<LPCSTR>(lParam) : "", wParam ? Undoable::Yes : Undoable::No);
        return 0;
    case EM_LIMITTEXT:
        e.SetLimit(static_cast<std::size_t>(wParam));
        return 0;
    case EM_GETLIMITTEXT:
        return e.GetLimit();
    case EM_CANUNDO:
        return e.CanUndo() ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
        return e.Undo() ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
        e.EmptyUndo();
        return 0;
    case EM_GETMODIFY:
        return e.Modified() ? TRUE : FALSE;
    case EM_SETMODIFY:
        e.SetModified(wParam != 0);
        return 0;
    case EM_SETREADONLY:
        e.SetReadOnly(wParam != 0);
        return TRUE;
    case EM_SETPASSWORDCHAR:
        e.SetPasswordChar(static_cast<char32_t>(wParam));
        return 0;
    case EM_GETPASSWORDCHAR:
        return static_cast<LRESULT>(e.PasswordChar());
    case EM_POSFROMCHAR:
        return e.PosFromChar(static_cast<std::size_t>(wParam));
    case EM_CHARFROMPOS:
        return e.CharFromPos(GET_X_LPARAM(lParam));
    case EM_SCROLLCARET:
        e.SetSel(static_cast<LONG_PTR>(e.Buffer().Anchor()), static_cast<LONG_PTR>(e.Buffer().Caret()));
        return TRUE;
    case WM_CUT:
        e.Cut();
        return 0;
    case WM_COPY:
        e.Copy();
        return 0;
    case WM_PASTE:
        e.Paste();
        return 0;
    case WM_CLEAR:
        e.Clear();
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return RouteToState<EditControl>(
        hwnd, msg, wParam, lParam,
        [hwnd](const CREATESTRUCTA* cs) { return std::make_shared<EditControl>(hwnd, cs); }, Dispatch);
}

} // namespace

bool RegisterEditClass() {
    return RegisterControlClass(kEditClassName, EditWndProc, CS_DBLCLKS | CS_GLOBALCLASS,
                                LoadCursorA(nullptr, IDC_IBEAM));
}

const EditControl* FindEditControl(HWND hwnd) {
    return States::Instance().Find(hwnd).get();
}

} // namespace plush::controls
