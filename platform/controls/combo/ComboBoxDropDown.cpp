// Opening and closing the drop-down list, and the list's selection notices.
//
//   closed --press on face / F4 / Alt+arrow / CB_SHOWDROPDOWN--> open   (CBN_DROPDOWN)
//   open --release on a row / Return--> closed  (CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE if changed)
//   open --press outside / Escape / F4 / focus lost / WM_CANCELMODE--> closed
//                                                     (CBN_SELENDCANCEL, CBN_CLOSEUP)
//
// Who holds the mouse while the list is open:
//   opened by a press on the face    the combo, until the pointer enters the list or the button
//                                    is released; then the list
//   opened any other way             the list
#include <algorithm>

#include "platform/controls/combo/ComboBox.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

namespace plush::controls {

void ComboBox::DropDown(OpenedBy by) {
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
    ShowSelectionFirst();
    // Shown without activation: the focus stays with the combo (or its edit child).
    SetWindowPos(m_list, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (!Alive() || !m_dropped) return;
    // A subclass may size the list as it first asks for its colours, while it is shown.
    RECT shown{};
    GetWindowRect(m_list, &shown);
    if (shown.bottom - shown.top != r.bottom - r.top) ShowSelectionFirst();
    m_faceTracking = by == OpenedBy::Press;
    SetCapture(m_faceTracking ? m_hwnd : m_list);
    // Between the list's erase and its first paint the field is drawn dropped.
    RefreshFace();
    if (!Alive() || !m_dropped) return;
    UpdateWindow(m_list);
    if (Alive() && m_dropped) NotifyWinEvent(EVENT_OBJECT_STATECHANGE, m_hwnd, OBJID_CLIENT, CHILDID_SELF);
}

// The selection opens as the list's first row. An editable combo with nothing
// selected highlights the first row its text begins.
void ComboBox::ShowSelectionFirst() {
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (!list) return;
    if (IsEditable() && list->Selection() < 0) list->SetSelection(EditTextMatch(), Notify::No);
    list->ShowFrom(std::max(list->Selection(), 0));
}

// The list as it will drop, also while it is hidden, so that its top row is set as it will show.
void ComboBox::SizeList() {
    RECT r = DroppedRect();
    SetWindowPos(m_list, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOREDRAW);
}

void ComboBox::HideList() {
    if (IsWindow(m_list))
        SetWindowPos(m_list, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

// The point in the list's client coordinates, when it is over the shown list.
bool ComboBox::OverList(POINT client, POINT* inList) const {
    if (!IsWindowVisible(m_list)) return false;
    POINT screen = client;
    ClientToScreen(m_hwnd, &screen);
    RECT lr{};
    GetWindowRect(m_list, &lr);
    if (!PtInRect(&lr, screen)) return false;
    *inList = screen;
    ScreenToClient(m_list, inList);
    return true;
}

// Pointer messages the combo gets while it holds the mouse after a press on its face.
bool ComboBox::OnTrackingMove(POINT p, WPARAM keys) {
    if (!m_faceTracking) return false;
    POINT inList{};
    if (!OverList(p, &inList)) return true;
    m_faceTracking = false;
    SetCapture(m_list);
    SendMessageA(m_list, WM_MOUSEMOVE, keys,
                 MAKELPARAM(static_cast<WORD>(inList.x), static_cast<WORD>(inList.y)));
    return true;
}

// Released over the list: its row is chosen there. Released anywhere else: the
// list stays open and holds the mouse for the next press, and the button comes up.
bool ComboBox::OnTrackingRelease(POINT p, WPARAM keys) {
    if (!m_faceTracking) return false;
    m_faceTracking = false;
    std::shared_ptr<ComboBox> keep = shared_from_this();
    SetCapture(m_list);
    POINT inList{};
    if (OverList(p, &inList)) {
        SendMessageA(m_list, WM_LBUTTONUP, keys,
                     MAKELPARAM(static_cast<WORD>(inList.x), static_cast<WORD>(inList.y)));
        return true;
    }
    if (std::shared_ptr<ListBox> list = ListBox::From(m_list)) list->EndTracking();
    SetButtonLook(LookAt(p));
    return true;
}

// The mouse taken by another window while the face holds it closes the list, as it closes
// when the list loses it.
void ComboBox::OnCaptureChanged(HWND newCapture) {
    if (!m_faceTracking || newCapture == m_list || newCapture == m_hwnd) return;
    m_faceTracking = false;
    CloseUp(CloseReason::Cancel);
}

// A dialog opening, the window moving or the program losing the keyboard: the list closes
// without choosing, as a press outside would close it.
void ComboBox::OnCancelMode() {
    CloseUp(CloseReason::Cancel);
    if (GetCapture() == m_hwnd) ReleaseCapture();
}

// The end of the choice is told first; then the list hides and the face is drawn closed,
// before CBN_CLOSEUP. A changed selection is told last and drawn once more.
void ComboBox::CloseUp(CloseReason reason) {
    if (!m_dropped || m_closing) return;
    std::shared_ptr<ComboBox> keep = shared_from_this();
    m_closing = true;
    m_dropped = false;
    m_faceTracking = false;
    m_buttonLook = ButtonLook::Normal; // the face is drawn below
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (list) list->EndTracking();
    if (GetCapture() == m_list || GetCapture() == m_hwnd) ReleaseCapture();
    bool changed = false;
    if (reason == CloseReason::Cancel) {
        // What the pointer highlighted was never chosen.
        if (list) list->SetSelection(m_reported, Notify::No);
        Notify(CBN_SELENDCANCEL);
    } else {
        int chosen = Selection();
        changed = chosen != m_reported;
        if (changed) {
            m_reported = chosen;
            if (IsEditable()) SetEditText(SelectedText());
        }
        Notify(CBN_SELENDOK);
    }
    HideList();
    RefreshFace();
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, m_hwnd, OBJID_CLIENT, CHILDID_SELF);
    Notify(CBN_CLOSEUP);
    if (changed) {
        Notify(CBN_SELCHANGE);
        RepaintField();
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
