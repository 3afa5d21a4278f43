// The combo box's keys, pointer, wheel and focus. Closed, a navigation key
// moves the selection and reports CBN_SELENDOK then CBN_SELCHANGE; open, keys go
// to the list, which moves its highlight and reports through LBN_SELCHANGE.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/controls/combo/ComboBox.h"
#include "platform/gdi/Gdi.h"
#include "platform/text/Utf8.h"
#include "platform/user/User.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::controls {

namespace {

bool IsNavigationKey(int vk) {
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
        return true;
    default:
        return false;
    }
}

} // namespace

// Returns whether the key was used.
bool ComboBox::OnKeyDown(int vk, bool alt) {
    if ((vk == VK_F4 && !alt) || (alt && (vk == VK_UP || vk == VK_DOWN))) {
        ToggleByKey();
        return true;
    }
    if (alt) return false;
    if (m_dropped) {
        if (vk == VK_RETURN)
            CloseUp(CloseReason::Accept);
        else if (vk == VK_ESCAPE)
            CloseUp(CloseReason::Cancel);
        else if (IsNavigationKey(vk))
            SendMessageA(m_list, WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
        else
            return false;
        return true;
    }
    if (!IsNavigationKey(vk)) return false;
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (list) StepSelection(list->NavigationTarget(vk, std::min(list->Count(), m_minVisible)));
    return true;
}

// A typed character selects the next row starting with it; an open list stays open.
void ComboBox::OnChar(WPARAM ch) {
    if (ch < 0x20 || IsEditable()) return;
    if (m_dropped) {
        SendMessageA(m_list, WM_CHAR, ch, 0);
        return;
    }
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (!list) return;
    int target = list->NextStartingWith(text::EncodeUtf8(static_cast<char32_t>(ch)), list->Selection());
    if (target >= 0) StepSelection(target);
}

// A closed combo reports every step, also one that stays at the end of the list, and
// draws its field after each.
void ComboBox::StepSelection(int target) {
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (!list || list->Count() == 0 || target < 0) return;
    std::shared_ptr<ComboBox> keep = shared_from_this();
    list->SetSelection(target, Notify::No);
    bool changed = target != m_reported;
    m_reported = target;
    if (changed && IsEditable()) SetEditText(SelectedText());
    Notify(CBN_SELENDOK);
    Notify(CBN_SELCHANGE);
    RepaintField();
}

// A selection-only combo opens from anywhere on its face, an editable one from its button only.
void ComboBox::OnMouseDown(POINT p) {
    if (!IsWindowEnabled(m_hwnd)) return;
    std::shared_ptr<ComboBox> keep = shared_from_this();
    RECT button = ButtonRect();
    bool onButton = PtInRect(&button, p) != FALSE;
    HWND focusTarget = IsEditable() && IsWindow(m_edit) ? m_edit : m_hwnd;
    if (GetFocus() != focusTarget) SetFocus(focusTarget);
    if (!Alive() || (IsEditable() && !onButton)) return;
    if (m_dropped) return CloseUp(CloseReason::Cancel);
    DropDown(OpenedBy::Press);
    if (!m_dropped) return;
    if (std::shared_ptr<ListBox> list = ListBox::From(m_list)) list->BeginTrackingFromFace();
    SetButtonLook(onButton ? ButtonLook::Pressed : ButtonLook::Armed);
}

void ComboBox::SetButtonLook(ButtonLook look) {
    if (look == m_buttonLook) return;
    m_buttonLook = look;
    if (look != ButtonLook::Armed) ShowButtonLook();
}

// The standard look draws the button pressed only while the list is open; the field (or the
// edit child) is drawn again at each change all the same, as the platform draws it.
void ComboBox::ShowButtonLook() {
    if (!Alive()) return;
    std::shared_ptr<ComboBox> keep = shared_from_this();
    RefreshFace();
    if (IsEditable() && IsWindow(m_edit))
        RedrawWindow(m_edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

ComboBox::ButtonLook ComboBox::LookAt(POINT p) const {
    RECT button = ButtonRect();
    return PtInRect(&button, p) ? ButtonLook::Hot : ButtonLook::Normal;
}

// The pointer over the combo: hot over the button, pressed at the first move with the mouse
// button held after a press on the field. Leaving is asked to be told.
void ComboBox::OnPointerMove(POINT p, WPARAM keys) {
    if (!m_leaveTracked) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hwnd, 0};
        m_leaveTracked = _TrackMouseEvent(&track) != FALSE;
    }
    if (m_faceTracking) {
        if ((keys & MK_LBUTTON) && m_buttonLook == ButtonLook::Armed) SetButtonLook(ButtonLook::Pressed);
        return;
    }
    if (!m_dropped) SetButtonLook(LookAt(p));
}

// Leaving the combo draws the field again, also when the pointer left from the field.
void ComboBox::OnMouseLeave() {
    m_leaveTracked = false;
    if (m_faceTracking || m_dropped) return;
    m_buttonLook = ButtonLook::Normal;
    ShowButtonLook();
}

// Over a closed combo each notch steps the selection as Up or Down would.
void ComboBox::OnWheel(int delta) {
    if (m_dropped) {
        SendMessageA(m_list, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        return;
    }
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (!list) return;
    int notches = std::max(1, std::abs(delta) / WHEEL_DELTA);
    for (int i = 0; i < notches && Alive(); ++i)
        StepSelection(list->NavigationTarget(delta > 0 ? VK_UP : VK_DOWN, 1));
}

void ComboBox::OnSetFocus() {
    if (IsEditable() && IsWindow(m_edit)) {
        SetFocus(m_edit);
        return;
    }
    if (m_focused) return;
    m_focused = true;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    Notify(CBN_SETFOCUS);
}

// Losing the focus cancels: CBN_SELENDCANCEL (and the list closes), then CBN_KILLFOCUS.
void ComboBox::OnKillFocus(HWND newFocus) {
    if (IsEditable() || !m_focused || FocusIsInside(newFocus)) return;
    std::shared_ptr<ComboBox> keep = shared_from_this();
    m_focused = false;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    if (m_dropped)
        CloseUp(CloseReason::Cancel);
    else
        Notify(CBN_SELENDCANCEL);
    Notify(CBN_KILLFOCUS);
}

bool ComboBox::FocusIsInside(HWND hwnd) const {
    return hwnd && (hwnd == m_hwnd || hwnd == m_edit || hwnd == m_list);
}

} // namespace plush::controls
