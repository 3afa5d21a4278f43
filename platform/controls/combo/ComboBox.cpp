// The combo box class: registration, creation of its list and edit child, and
// the message dispatcher.
#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/core/ControlClass.h"

#include <algorithm>

#include "platform/controls/core/WindowStateRegistry.h"
#include "platform/controls/edit/Edit.h"
#include "platform/controls/theme/ControlFont.h"
#include "platform/controls/theme/Theme.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

namespace plush::controls {

namespace {

WindowStateRegistry<ComboBox>& Registry() {
    static WindowStateRegistry<ComboBox> registry;
    return registry;
}

LRESULT ComboProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (!cs) return FALSE;
        Registry().Add(hwnd, std::make_shared<ComboBox>(hwnd, *cs));
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    std::shared_ptr<ComboBox> self = Registry().Find(hwnd); // kept alive for this message
    if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        Registry().Remove(hwnd);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    return self->Handle(msg, wParam, lParam);
}

// The list shares the combo's owner-draw and string styles.
DWORD ListStyleFor(DWORD comboStyle) {
    DWORD style = WS_POPUP | WS_BORDER | LBS_NOTIFY | LBS_COMBOBOX;
    style |= comboStyle & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE); // same bits as LBS_OWNERDRAW*
    if (comboStyle & CBS_HASSTRINGS) style |= LBS_HASSTRINGS;
    if (comboStyle & CBS_SORT) style |= LBS_SORT;
    if (comboStyle & WS_VSCROLL) style |= WS_VSCROLL;
    return style;
}

} // namespace

void RegisterComboBoxClass() {
    RegisterListBoxClasses();
    RegisterEditClass();
    RegisterControlClass(kComboBoxClass, ComboProc, CS_DBLCLKS | CS_PARENTDC);
}

std::shared_ptr<ComboBox> ComboBox::From(HWND hwnd) {
    return IsWindow(hwnd) ? Registry().Find(hwnd) : nullptr;
}

ComboBox::ComboBox(HWND hwnd, const CREATESTRUCTA& cs)
    : m_hwnd(hwnd), m_parent(cs.hwndParent), m_style(static_cast<DWORD>(cs.style)),
      m_id(static_cast<int>(reinterpret_cast<std::intptr_t>(cs.hMenu))), m_createdHeight(cs.cy),
      m_createdText(cs.lpszName ? cs.lpszName : "") {
    // FIXME: CBS_SIMPLE (a list always shown under an edit) is not offered; such a combo is a selection
    // field.
    if ((m_style & CBS_TYPEMASK) != CBS_DROPDOWN) m_style = (m_style & ~CBS_TYPEMASK) | CBS_DROPDOWNLIST;
}

bool ComboBox::Alive() const {
    return !m_destroyed && IsWindow(m_hwnd);
}

void ComboBox::Notify(WORD code) {
    if (!Alive() || !IsWindow(m_parent)) return;
    SendMessageA(m_parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_id), code),
                 reinterpret_cast<LPARAM>(m_hwnd));
}

const std::string* ComboRowText(HWND combo, int row) {
    const std::shared_ptr<ComboBox> self = ComboBox::From(combo);
    const std::shared_ptr<ListBox> list = self ? ListBox::From(self->List()) : nullptr;
    return list && list->KeepsStrings() ? list->TextOf(row) : nullptr;
}

LRESULT ComboBox::Forward(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return IsWindow(m_list) ? SendMessageA(m_list, msg, wParam, lParam) : CB_ERR;
}

LRESULT ComboBox::OnCreate() {
    m_list = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kComboListClass, "",
                             ListStyleFor(m_style), 0, 0, 100, 100, m_hwnd, nullptr, nullptr, nullptr);
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (!list) return -1;
    list->AttachHost(weak_from_this());
    SendMessageA(m_list, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), 0);
    m_fieldHeight = MeasureField();
    if (IsOwnerDraw() && !(m_style & CBS_OWNERDRAWVARIABLE))
        SendMessageA(m_list, LB_SETITEMHEIGHT, 0, MeasureFixedRows());
    if (!Alive()) return -1;
    if (IsEditable()) {
        CreateEdit();
        SetEditText(m_createdText);
    }
    // The field is drawn as the combo is made, and again as it takes its closed height.
    RepaintField();
    ApplyClosedHeight();
    return 0;
}

void ComboBox::OnDestroy() {
    m_destroyed = true;
    if (IsWindow(m_list)) DestroyWindow(m_list);
    if (IsWindow(m_edit)) DestroyWindow(m_edit);
    if (m_editProc) user::RetireProcedure(m_editProc);
    m_editProc = WNDPROC{};
    m_list = m_edit = nullptr;
}

void ComboBox::ListDismissed() {
    CloseUp(CloseReason::Cancel);
}

// Decodes each message into typed values for its handler; what no case takes has
// the default handling.
LRESULT ComboBox::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        return OnCreate();
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
        return AddString(msg, wParam, lParam);
    case CB_DELETESTRING:
        return DeleteString(wParam);
    case CB_RESETCONTENT:
        ResetContent();
        return CB_OKAY;
    case CB_GETCOUNT:
        return Forward(LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL:
        return Forward(LB_GETCURSEL, 0, 0);
    case CB_SETCURSEL:
        return SetCurSel(wParam);
    case CB_GETLBTEXT:
        return Forward(LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return Forward(LB_GETTEXTLEN, wParam, 0);
    case CB_GETITEMDATA:
        return Forward(LB_GETITEMDATA, wParam, 0);
    case CB_SETITEMDATA:
        return Forward(LB_SETITEMDATA, wParam, lParam);
    case CB_FINDSTRING:
        return Forward(LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return Forward(LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_SELECTSTRING:
        return SelectString(wParam, lParam);
    case CB_GETTOPINDEX:
        return Forward(LB_GETTOPINDEX, 0, 0);
    case CB_SETTOPINDEX:
        return SetTopIndex(wParam);
    case CB_INITSTORAGE:
        return Forward(LB_INITSTORAGE, wParam, lParam);
    case CB_SHOWDROPDOWN:
        return ShowDropDown(wParam != 0);
    case CB_GETDROPPEDSTATE:
        return m_dropped ? TRUE : FALSE;
    case CB_GETITEMHEIGHT:
        return GetItemHeight(wParam);
    case CB_SETITEMHEIGHT:
        return SetItemHeight(wParam, lParam);
    case CB_GETDROPPEDCONTROLRECT:
        return GetDroppedControlRect(reinterpret_cast<RECT*>(lParam));
    case CB_SETMINVISIBLE:
        return SetMinVisible(wParam);
    case CB_GETMINVISIBLE:
        return m_minVisible;
    case CB_SETDROPPEDWIDTH:
        return SetDroppedWidth(static_cast<int>(wParam));
    case CB_GETDROPPEDWIDTH:
        return GetDroppedWidth();
    case CB_SETEXTENDEDUI:
        return CB_OKAY;
    case CB_GETEXTENDEDUI:
        return FALSE;
    case CB_GETCOMBOBOXINFO:
        return FillInfo(reinterpret_cast<COMBOBOXINFO*>(lParam));
    case CB_LIMITTEXT:
        return LimitText(wParam);
    case CB_GETEDITSEL:
        return GetEditSel(wParam, lParam);
    case CB_SETEDITSEL:
        return SetEditSel(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
    case WM_MEASUREITEM:
        return RelayMeasure(wParam, lParam);
    case WM_DRAWITEM:
        return RelayDraw(wParam, lParam);
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return RelayColor(msg, wParam, lParam);
    case WM_COMMAND:
        OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_NCCALCSIZE:
        return 0; // WS_VSCROLL is the list's: the whole window is client area
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_NCPAINT:
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the face paints every pixel
    case WM_SETFONT:
        OnSetFont(reinterpret_cast<HFONT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_SETTEXT:
        return SetText(reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT:
        return GetText(wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH:
        return GetTextLength();
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (OnKeyDown(static_cast<int>(wParam), msg == WM_SYSKEYDOWN)) return 0;
        break; // a key the combo does not use has the default handling
    case WM_CHAR:
        OnChar(wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnMouseDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE:
        OnPointerMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam);
        if (OnTrackingMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam)) return 0;
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return 0;
    case WM_LBUTTONUP:
        if (OnTrackingRelease({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam)) return 0;
        break;
    case WM_CAPTURECHANGED:
        OnCaptureChanged(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CANCELMODE:
        OnCancelMode();
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_SETFOCUS:
        OnSetFocus();
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_ENABLE:
        OnEnable(wParam != 0);
        return 0;
    case WM_WINDOWPOSCHANGING:
        OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
        return 0;
    case WM_SIZE:
        OnSize();
        return 0;
    case WM_GETDLGCODE:
        return DialogCode();
    default:
        break;
    }
    return DefWindowProcA(m_hwnd, msg, wParam, lParam);
}

void ComboBox::OnCommand(HWND from, WORD code) {
    if (m_list && from == m_list)
        OnListCommand(code);
    else if (m_edit && from == m_edit)
        OnEditCommand(code);
}

void ComboBox::OnSetFont(HFONT font, bool redraw) {
    m_font = font;
    WPARAM handle = reinterpret_cast<WPARAM>(font);
    if (IsWindow(m_list)) SendMessageA(m_list, WM_SETFONT, handle, 0);
    if (IsWindow(m_edit)) SendMessageA(m_edit, WM_SETFONT, handle, redraw ? TRUE : FALSE);
    if (!IsOwnerDraw()) {
        const UINT dpi = GetDpiForWindow(m_hwnd);
        m_fieldHeight = FontTextHeight(m_font) + ScaledLength(2, dpi);
        if (IsWindow(m_list))
            SendMessageA(m_list, LB_SETITEMHEIGHT, 0, FontTextHeight(m_font) + ScaledLength(1, dpi));
        ApplyClosedHeight();
    }
    if (redraw) InvalidateRect(m_hwnd, nullptr, TRUE);
}

void ComboBox::OnEnable(bool enabled) {
    if (!enabled) CloseUp(CloseReason::Cancel);
    if (IsWindow(m_edit)) EnableWindow(m_edit, enabled ? TRUE : FALSE);
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void ComboBox::OnSize() {
    PlaceEdit();
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

LRESULT ComboBox::DialogCode() const {
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (m_dropped ? DLGC_WANTMESSAGE : 0);
}

LRESULT ComboBox::ShowDropDown(bool show) {
    if (show)
        DropDown();
    else
        CloseUp(CloseReason::Cancel);
    return TRUE;
}

LRESULT ComboBox::SetTopIndex(WPARAM row) {
    return Forward(LB_SETTOPINDEX, row, 0) == LB_ERR ? CB_ERR : CB_OKAY;
}

LRESULT ComboBox::SetMinVisible(WPARAM count) {
    if (static_cast<int>(count) < 1) return FALSE;
    m_minVisible = static_cast<int>(std::min<WPARAM>(count, 0x7FFF));
    return TRUE;
}

LRESULT ComboBox::SetDroppedWidth(int width) {
    m_droppedWidth = std::clamp(width, 0, 0x7FFF);
    return m_droppedWidth;
}

LRESULT ComboBox::GetDroppedWidth() const {
    RECT r = DroppedRect();
    return std::max(m_droppedWidth, static_cast<int>(r.right - r.left));
}

LRESULT ComboBox::LimitText(WPARAM limit) {
    if (!m_edit) return CB_ERR;
    SendMessageA(m_edit, EM_LIMITTEXT, limit, 0);
    return TRUE;
}

LRESULT ComboBox::GetEditSel(WPARAM start, LPARAM end) const {
    return m_edit ? SendMessageA(m_edit, EM_GETSEL, start, end) : CB_ERR;
}

LRESULT ComboBox::SetEditSel(int start, int end) {
    if (!m_edit) return CB_ERR;
    SendMessageA(m_edit, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
    return TRUE;
}

} // namespace plush::controls

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info) {
    std::shared_ptr<plush::controls::ComboBox> self = plush::controls::ComboBox::From(combo);
    if (!self || !info) return FALSE;
    return SendMessageA(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(info)) ? TRUE : FALSE;
}
