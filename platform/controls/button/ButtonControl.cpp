// The button's states and what clicks, keys and focus do to them.
#include "platform/controls/button/ButtonControl.h"

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::controls {

ButtonKind ButtonControl::Kind() const {
    switch (static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE)) & BS_TYPEMASK) {
    case BS_DEFPUSHBUTTON:
        return ButtonKind::DefaultPush;
    case BS_CHECKBOX:
        return ButtonKind::CheckBox;
    case BS_AUTOCHECKBOX:
        return ButtonKind::AutoCheckBox;
    case BS_3STATE:
        return ButtonKind::ThreeState;
    case BS_AUTO3STATE:
        return ButtonKind::AutoThreeState;
    default:
        return ButtonKind::Push; // FIXME: radio buttons, group boxes and owner-drawn buttons look like push
                                 // buttons
    }
}

bool ButtonControl::IsCheckBox() const {
    ButtonKind k = Kind();
    return k != ButtonKind::Push && k != ButtonKind::DefaultPush;
}

void ButtonControl::Redraw() {
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ButtonControl::Notify(WORD code) {
    if (!(GetWindowLongA(m_hwnd, GWL_STYLE) & WS_CHILD)) return;
    HWND parent = GetParent(m_hwnd);
    if (!parent) return;
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(m_hwnd)), code),
                 reinterpret_cast<LPARAM>(m_hwnd));
}

LRESULT ButtonControl::GetCheck() const {
    return IsCheckBox() ? static_cast<LRESULT>(m_check) : BST_UNCHECKED;
}

void ButtonControl::SetCheck(WPARAM check) {
    if (!IsCheckBox()) return;
    ButtonKind k = Kind();
    bool threeState = k == ButtonKind::ThreeState || k == ButtonKind::AutoThreeState;
    // A two-state box shows any non-zero value as checked.
    WPARAM value = check == BST_INDETERMINATE && threeState ? BST_INDETERMINATE
                   : check != BST_UNCHECKED                 ? BST_CHECKED
                                                            : BST_UNCHECKED;
    if (value == m_check) return;
    m_check = value;
    Redraw();
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, m_hwnd, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT ButtonControl::GetState() const {
    WPARAM s = IsCheckBox() ? m_check : 0;
    if (m_pushed) s |= BST_PUSHED;
    if (m_focused) s |= BST_FOCUS;
    return static_cast<LRESULT>(s);
}

void ButtonControl::SetPushed(bool pushed) {
    if (pushed == m_pushed) return;
    m_pushed = pushed;
    Redraw();
}

void ButtonControl::SetHot(bool hot) {
    if (hot == m_hot) return;
    m_hot = hot;
    if (hot) {
        TRACKMOUSEEVENT t{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hwnd, 0};
        _TrackMouseEvent(&t);
    }
    Redraw();
}

void ButtonControl::SetStyle(DWORD style, bool redraw) {
    auto old = static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE));
    SetWindowLongA(m_hwnd, GWL_STYLE, static_cast<LONG_PTR>((old & ~BS_TYPEMASK) | (style & BS_TYPEMASK)));
    if (redraw) Redraw();
}

// The automatic kinds change their state first, so the parent reads the new one in BN_CLICKED.
void ButtonControl::Click() {
    switch (Kind()) {
    case ButtonKind::AutoCheckBox:
        SetCheck(m_check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
        break;
    case ButtonKind::AutoThreeState:
        SetCheck(m_check == BST_UNCHECKED ? BST_CHECKED
                 : m_check == BST_CHECKED ? BST_INDETERMINATE
                                          : BST_UNCHECKED);
        break;
    default:
        break;
    }
    Notify(BN_CLICKED);
}

void ButtonControl::SetFont(HFONT font, bool redraw) {
    m_font = font;
    if (redraw) Redraw();
}

void ButtonControl::OnSetFocus() {
    m_focused = true;
    Redraw();
    if (GetWindowLongA(m_hwnd, GWL_STYLE) & BS_NOTIFY) Notify(BN_SETFOCUS);
}

void ButtonControl::OnKillFocus() {
    m_focused = false;
    CancelPress();
    Redraw();
    if (GetWindowLongA(m_hwnd, GWL_STYLE) & BS_NOTIFY) Notify(BN_KILLFOCUS);
}

bool ButtonControl::Inside(POINT pt) const {
    RECT c{0, 0, 0, 0};
    GetClientRect(m_hwnd, &c);
    return PtInRect(&c, pt) != 0;
}

void ButtonControl::OnButtonDown() {
    if (GetFocus() != m_hwnd) SetFocus(m_hwnd);
    if (!IsWindow(m_hwnd)) return;
    SetCapture(m_hwnd);
    m_captured = true;
    SetPushed(true);
}

void ButtonControl::OnMouseMove(POINT pt) {
    bool inside = Inside(pt);
    if (m_captured) SetPushed(inside);
    SetHot(inside);
}

void ButtonControl::OnButtonUp(POINT pt) {
    if (!m_captured) return;
    m_captured = false;
    bool inside = Inside(pt);
    SetPushed(false);
    if (GetCapture() == m_hwnd) ReleaseCapture();
    if (inside) Click();
}

void ButtonControl::OnCaptureLost() {
    if (!m_captured) return;
    m_captured = false;
    SetPushed(false);
}

void ButtonControl::CancelPress() {
    const bool pressed = m_captured || m_spaceDown;
    m_captured = m_spaceDown = false;
    if (pressed) SetPushed(false);
    if (GetCapture() == m_hwnd) ReleaseCapture();
}

void ButtonControl::OnMouseLeave() {
    SetHot(false);
}

void ButtonControl::OnKeyDown(int vk, bool repeat) {
    if (vk == VK_SPACE && !repeat && !m_captured) {
        m_spaceDown = true;
        SetPushed(true);
    } else if (vk == VK_RETURN && !IsCheckBox()) {
        Click();
    }
}

void ButtonControl::OnKeyUp(int vk) {
    if (vk != VK_SPACE || !m_spaceDown) return;
    m_spaceDown = false;
    SetPushed(false);
    Click();
}

LRESULT ButtonControl::DialogCode() const {
    switch (Kind()) {
    case ButtonKind::DefaultPush:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case ButtonKind::Push:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    default:
        return DLGC_BUTTON;
    }
}

GlyphState ButtonControl::State() const {
    if (!IsWindowEnabled(m_hwnd)) return GlyphState::Disabled;
    if (m_pushed) return GlyphState::Pressed;
    if (m_hot) return GlyphState::Hot;
    return GlyphState::Normal;
}

} // namespace plush::controls
