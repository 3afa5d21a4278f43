// Opening and closing the drop-down list, and the list's selection notices.
//
//   closed --press on face / F4 / Alt+arrow / CB_SHOWDROPDOWN--> open   (CBN_DROPDOWN)
//   open --release on a row / Return--> closed  (CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE if changed)
//   open --press outside / Escape / F4 / focus lost--> closed  (CBN_SELENDCANCEL, CBN_CLOSEUP)
#include "platform/controls/ComboBox.h"
#include "platform/user/User.h"

namespace plush::controls {

void ComboBox::DropDown() {
    if (m_dropped || !Alive() || !IsWindowEnabled(m_hwnd)) return;
    std::shared_ptr<ComboBox> keep = shared_from_this();
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (!list) return;
    Notify(CBN_DROPDOWN);
    if (!Alive() || m_dropped) return;
    m_dropped = true;
    RECT r = DroppedRect();
    SetWindowPos(m_list, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE | SWP_NOREDRAW);
    list->PrepareToShow();
    // The list opens at its top unless that would hide the selection.
    SendMessageA(m_list, LB_SETTOPINDEX, 0, 0);
    list->EnsureVisible(list->Selection());
    // Shown without activation: the focus stays with the combo (or its edit child).
    SetWindowPos(m_list, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (!Alive() || !m_dropped) return;
    SetCapture(m_list);
    InvalidateRect(m_hwnd, nullptr, FALSE);
    UpdateWindow(m_list);
}

void ComboBox::CloseUp(CloseReason reason) {
    if (!m_dropped || m_closing) return;
    std::shared_ptr<ComboBox> keep = shared_from_this();
    m_closing = true;
    m_dropped = false;
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (list) list->EndTracking();
    if (GetCapture() == m_list) ReleaseCapture();
    if (IsWindow(m_list))
        SetWindowPos(m_list, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    if (Alive()) InvalidateRect(m_hwnd, nullptr, FALSE);
    if (reason == CloseReason::Cancel) {
        // What the pointer highlighted was never chosen.
        if (list) list->SetSelection(m_reported, Notify::No);
        Notify(CBN_SELENDCANCEL);
        Notify(CBN_CLOSEUP);
    } else {
        int chosen = Selection();
        bool changed = chosen != m_reported;
        if (changed) {
            m_reported = chosen;
            SelectionShown();
        }
        Notify(CBN_SELENDOK);
        Notify(CBN_CLOSEUP);
        if (changed) Notify(CBN_SELCHANGE);
    }
    m_closing = false;
}

// A release on a row chooses it; a key that moves the open list's selection reports it at once.
void ComboBox::OnListCommand(WORD code) {
    if (code != LBN_SELCHANGE) return;
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (list && list->IsChoosing()) return CloseUp(CloseReason::Accept);
    int sel = Selection();
    if (sel == m_reported) return;
    m_reported = sel;
    SelectionShown();
    Notify(CBN_SELCHANGE);
}

void ComboBox::ToggleByKey() {
    if (m_dropped)
        CloseUp(CloseReason::Cancel);
    else
        DropDown();
}

} // namespace plush::controls
