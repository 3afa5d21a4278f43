// TWinControl's message path: the object instance's entry (errors go to the
// application's handler), reflection of a child's notifications, keys, focus,
// colours and the end of the chain at the window's own procedure.
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/TCustomForm.h"
#include "platform/vcl/controls/TWinControl.h"

void TWinControl::MainWndProc(TMessage& Message) {
    try {
        WndProc(Message);
    } catch (...) {
        if (!ApplicationHandleException) throw;
        ApplicationHandleException(this);
    }
}

void TWinControl::WndProc(TMessage& Message) {
    TControl::WndProc(Message);
}

void TWinControl::Dispatch(void* Message) {
    auto& m = *static_cast<TMessage*>(Message);
    switch (m.Msg) {
    case WM_COMMAND:
        if (m.LParam && DoControlMsg(reinterpret_cast<HWND>(m.LParam), m)) return;
        break;
    case WM_DRAWITEM:
        if (auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
            dis && dis->CtlType != ODT_MENU && DoControlMsg(dis->hwndItem, m))
            return;
        break;
    case WM_MEASUREITEM:
        return HandleMeasureItem(m);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        if (DoControlMsg(reinterpret_cast<HWND>(m.LParam), m)) return;
        break;
    case CN_CTLCOLORMSGBOX:
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORLISTBOX:
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORDLG:
    case CN_CTLCOLORSCROLLBAR:
    case CN_CTLCOLORSTATIC:
        return HandleCtlColor(m);
    case WM_SETFOCUS:
        return HandleFocusIn(m);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
        if (HandleKey(m)) return;
        break;
    case WM_WINDOWPOSCHANGED:
        TControl::Dispatch(&m);
        UpdateBounds();
        Realign(); // the user or the window system may have resized the client area
        return;
    case WM_NCDESTROY:
        return HandleNcDestroy(m);
    case WM_ERASEBKGND:
        return HandleEraseBackground(m);
    case CM_ENTER:
        DoEnter();
        return;
    case CM_EXIT:
        DoExit();
        return;
    case CM_ENABLEDCHANGED:
        if (FHandle) EnableWindow(FHandle, Enabled() ? TRUE : FALSE);
        TControl::Dispatch(&m);
        return;
    case CM_VISIBLECHANGED:
        return HandleVisibleChanged(m);
    case CM_COLORCHANGED:
        FBrush->SetColor(Color());
        NotifyControls(CM_PARENTCOLORCHANGED);
        break;
    case CM_FONTCHANGED:
        if (FHandle) Perform(WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), 1);
        NotifyControls(CM_PARENTFONTCHANGED);
        break;
    case WM_DEVICECHANGE: {
        // The system tells top-level windows only; the controls that show drives hear it from
        // their parents.
        const std::vector<TControl*> children = FControls;
        for (TControl* c : children)
            c->Perform(m.Msg, m.WParam, m.LParam);
        break;
    }
    case CM_BORDERCHANGED:
        if (FHandle) {
            SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            if (Visible()) Invalidate();
        }
        return;
    default:
        break;
    }
    TControl::Dispatch(Message);
}

// The end of the chain: the window's own procedure, or the caption held here
// while there is no window.
void TWinControl::DefaultHandler(void* Message) {
    auto& m = *static_cast<TMessage*>(Message);
    if (!FHandle) return TControl::DefaultHandler(Message);
    if (m.Msg >= CM_BASE && m.Msg < CN_BASE + 0x400) return; // the class library's own numbers stop here
    m.Result = CallWindowProcA(FDefWndProc, FHandle, m.Msg, m.WParam, m.LParam);
}

bool TWinControl::DoControlMsg(HWND ControlHandle, TMessage& Message) {
    TWinControl* control = FindControl(ControlHandle);
    if (!control || control == this) return false;
    Message.Result = control->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
    return true;
}

// The request names its control by id only; the selection field's (item -1) and
// the rows' alike reach the control as CN_MEASUREITEM.
void TWinControl::HandleMeasureItem(TMessage& m) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam);
    if (mis && FHandle && mis->CtlType != ODT_MENU) {
        HWND child = GetDlgItem(FHandle, static_cast<int>(mis->CtlID));
        if (child && DoControlMsg(child, m)) return;
    }
    TControl::Dispatch(&m);
}

void TWinControl::HandleCtlColor(TMessage& m) {
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
    SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(FBrush->Color())));
    m.Result = reinterpret_cast<LRESULT>(FBrush->Handle());
}

void TWinControl::HandleFocusIn(TMessage& m) {
    if (TCustomForm* form = GetParentForm(this); form && form != this) form->SetFocusedControl(this);
    TControl::Dispatch(&m);
}

// Key events run first; a handler that clears the key keeps it from the window.
bool TWinControl::HandleKey(TMessage& m) {
    if (m.Msg == WM_CHAR) {
        if (m.WParam == 0 || m.WParam >= 0x80) return false;
        char key = static_cast<char>(m.WParam);
        KeyPress(key);
        if (key == 0) return true;
        m.WParam = static_cast<unsigned char>(key);
        return false;
    }
    WORD key = static_cast<WORD>(m.WParam);
    const TShiftState shift = KeyboardShiftState();
    if (m.Msg == WM_KEYDOWN || m.Msg == WM_SYSKEYDOWN)
        KeyDown(key, shift);
    else
        KeyUp(key, shift);
    if (key == 0) return true;
    m.WParam = key;
    return false;
}

void TWinControl::HandleVisibleChanged(TMessage& m) {
    if (FHandle)
        ShowWindow(FHandle, m.WParam ? SW_SHOWNOACTIVATE : SW_HIDE);
    else if (m.WParam && FParent && FParent->FHandle)
        HandleNeeded();
}

// A window of the class library's own class is filled with the control's brush;
// a system control's window erases itself.
void TWinControl::HandleEraseBackground(TMessage& m) {
    if (FDefWndProc != WNDPROC(DefWindowProcA)) return TControl::Dispatch(&m);
    RECT r{};
    GetClientRect(FHandle, &r);
    FillRect(reinterpret_cast<HDC>(m.WParam), &r, FBrush->Handle());
    m.Result = 1;
}

void TWinControl::DoEnter() {
    FOnEnter(this);
}

void TWinControl::DoExit() {
    FOnExit(this);
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
    FOnKeyDown(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
    FOnKeyPress(this, Key);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
    FOnKeyUp(this, Key, Shift);
}
