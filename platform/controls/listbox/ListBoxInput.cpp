// The list box's pointer and keys. A drop-down list holds the mouse while it
// is shown: the highlight follows the pointer without notices, a release on a
// row chooses it, a press outside dismisses the list.
#include <algorithm>

#include "platform/controls/listbox/ListBox.h"
#include "platform/text/Utf8.h"
#include "platform/user/User.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::controls {

// With nothing selected, a step up or down lands on the caret's row.
int ListBox::NavigationTarget(int vk, int page) const {
    int n = Count();
    if (n == 0) return m_selection;
    int cur = m_selection;
    int from = cur < 0 ? std::clamp(m_caret, 0, n - 1) : cur;
    int step = std::max(1, page - 1);
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
        return cur < 0 ? from : std::max(0, cur - 1);
    case VK_DOWN:
    case VK_RIGHT:
        return cur < 0 ? from : std::min(n - 1, cur + 1);
    case VK_HOME:
        return 0;
    case VK_END:
        return n - 1;
    case VK_PRIOR:
        return cur < 0 ? from : std::max(0, cur - step);
    case VK_NEXT:
        return cur < 0 ? from : std::min(n - 1, cur + step);
    default:
        return cur;
    }
}

void ListBox::OnKeyDown(int vk) {
    int target = NavigationTarget(vk, PageRows());
    if (target == m_selection || target < 0) return;
    EnsureVisible(target);
    SetSelection(target, Notify::Yes);
}

void ListBox::OnChar(WPARAM ch) {
    if (ch < 0x20 || m_rows.empty()) return;
    std::string prefix = text::EncodeUtf8(static_cast<char32_t>(ch));
    int target = NextStartingWith(prefix, m_selection);
    if (target < 0 || target == m_selection) return;
    EnsureVisible(target);
    SetSelection(target, Notify::Yes);
}

void ListBox::MoveHighlight(int row) {
    if (row < 0 || row == m_selection) return;
    SetSelection(row, Notify::No);
}

void ListBox::Choose(int row) {
    m_drag = Drag::None;
    m_pressedOnRow = false;
    MoveHighlight(row);
    std::shared_ptr<ListBox> keep = From(m_hwnd);
    m_choosing = true;
    SendCommand(LBN_SELCHANGE);
    m_choosing = false;
}

void ListBox::EndTracking() {
    if (m_scroll.Active()) m_scroll.Release();
    m_drag = Drag::None;
    m_pressedOnRow = false;
}

void ListBox::OnMouseDown(POINT p, bool dblClick) {
    int row = RowAtPoint(p);
    if (row >= 0) {
        m_drag = Drag::Rows;
        if (m_role == ListRole::DropDown) {
            m_pressedOnRow = true;
            return MoveHighlight(row);
        }
        SetCapture(m_hwnd);
        if (!m_focused) SetFocus(m_hwnd);
        SetSelection(row, Notify::Yes);
        if (dblClick && (m_style & LBS_NOTIFY)) SendCommand(LBN_DBLCLK);
        return;
    }
    POINT w = ClientToWindowPoint(p);
    RECT wr{};
    GetWindowRect(m_hwnd, &wr);
    bool inWindow = w.x >= 0 && w.y >= 0 && w.x < wr.right - wr.left && w.y < wr.bottom - wr.top;
    if (inWindow) {
        if (m_role == ListRole::Standalone) SetCapture(m_hwnd);
        if (PressScrollBar(w)) m_drag = Drag::ScrollBar;
        return;
    }
    if (m_role == ListRole::DropDown)
        if (std::shared_ptr<DropDownHost> host = m_host.lock()) host->ListDismissed();
}

void ListBox::OnMouseMove(POINT p, WPARAM keys) {
    if (m_drag == Drag::ScrollBar) return m_scroll.Move(ClientToWindowPoint(p));
    int row = RowAtPoint(p);
    if (row >= 0) {
        if (m_role == ListRole::DropDown) return MoveHighlight(row);
        if (m_drag == Drag::Rows) SetSelection(row, Notify::Yes);
        return;
    }
    // Dragging past the top or bottom edge scrolls a row at a time.
    if (!(keys & MK_LBUTTON) || m_drag != Drag::Rows || p.x < 0 || p.x >= ClientWidth()) return;
    if (p.y < 0 && m_top > 0) {
        SetTop(m_top - 1);
        SetSelection(m_top, m_role == ListRole::DropDown ? Notify::No : Notify::Yes);
    } else if (p.y >= ClientHeight()) {
        SetTop(m_top + 1);
        int last = std::max(0, m_top + PageRows() - 1);
        SetSelection(std::min(last, Count() - 1), m_role == ListRole::DropDown ? Notify::No : Notify::Yes);
    }
}

void ListBox::OnMouseUp(POINT p) {
    if (m_drag == Drag::ScrollBar) {
        m_drag = Drag::None;
        m_scroll.Release();
        RedrawScrollBar();
        if (m_role == ListRole::Standalone && GetCapture() == m_hwnd) ReleaseCapture();
        return;
    }
    if (m_role == ListRole::Standalone) {
        m_drag = Drag::None;
        if (GetCapture() == m_hwnd) ReleaseCapture();
        return;
    }
    int row = RowAtPoint(p);
    if (row >= 0) return Choose(row);
    // Released outside after a press on a row: the row highlighted last is chosen. After a
    // press on the combo's face the list stays open.
    if (m_pressedOnRow && m_selection >= 0) return Choose(m_selection);
    m_drag = Drag::None;
    m_pressedOnRow = false;
}

// A drop-down list that loses the mouse to another window closes, as a press outside would close it.
void ListBox::OnCaptureChanged(HWND newCapture) {
    if (newCapture == m_hwnd) return;
    EndTracking();
    if (m_role == ListRole::DropDown && IsWindowVisible(m_hwnd))
        if (std::shared_ptr<DropDownHost> host = m_host.lock()) host->ListDismissed();
}

// A mode cancelled by the system ends a drag; a drop-down list closes without choosing.
void ListBox::OnCancelMode() {
    std::shared_ptr<ListBox> keep = From(m_hwnd);
    EndTracking();
    if (m_role == ListRole::DropDown && IsWindowVisible(m_hwnd))
        if (std::shared_ptr<DropDownHost> host = m_host.lock()) host->ListDismissed();
    if (GetCapture() == m_hwnd) ReleaseCapture();
}

} // namespace plush::controls
