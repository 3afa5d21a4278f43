// The list box's geometry and scrolling: where rows are, which row is at a
// point, the top row, the scroll bar and the wheel.
#include <algorithm>

#include "platform/controls/listbox/ListBox.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"

namespace plush::controls {

namespace {
constexpr int kWheelRows = 3;
}

int ListBox::ClientHeight() const {
    RECT r{};
    GetClientRect(m_hwnd, &r);
    return r.bottom - r.top;
}

int ListBox::ClientWidth() const {
    RECT r{};
    GetClientRect(m_hwnd, &r);
    return r.right - r.left;
}

RECT ListBox::RowRect(int row) const {
    auto top = static_cast<LONG>(m_heights.Top(static_cast<std::size_t>(row)) -
                                 m_heights.Top(static_cast<std::size_t>(m_top)));
    int height = m_rows.empty() ? m_itemHeight : m_heights.HeightOf(static_cast<std::size_t>(row));
    return {0, top, ClientWidth(), top + height};
}

int ListBox::RowAtPoint(POINT p) const {
    if (p.x < 0 || p.y < 0 || p.x >= ClientWidth() || p.y >= ClientHeight()) return -1;
    std::size_t row = m_heights.RowAt(m_heights.Top(static_cast<std::size_t>(m_top)) + p.y);
    return row < m_rows.size() ? static_cast<int>(row) : -1;
}

// The lowest top row that still fills the client area.
int ListBox::MaxTop() const {
    std::int64_t beyond = m_heights.Total() - ClientHeight();
    if (beyond <= 0) return 0;
    return static_cast<int>(
        std::min(m_heights.FirstRowFitting(m_rows.size(), ClientHeight()), m_rows.size() - 1));
}

// The rows that fit from the top row down; at least one.
int ListBox::PageRows() const {
    std::int64_t start = m_heights.Top(static_cast<std::size_t>(m_top));
    std::size_t end = m_heights.RowAt(start + ClientHeight());
    return std::max(1, static_cast<int>(end) - m_top);
}

void ListBox::SetTop(int top) {
    top = std::clamp(top, 0, MaxTop());
    if (top == m_top) return;
    m_top = top;
    UpdateScrollBar();
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void ListBox::EnsureVisible(int row) {
    if (row < 0 || row >= Count()) return;
    if (row < m_top) return SetTop(row);
    std::int64_t bottom = m_heights.Top(static_cast<std::size_t>(row) + 1);
    std::int64_t limit = m_heights.Top(static_cast<std::size_t>(m_top)) + ClientHeight();
    if (bottom <= limit) return;
    // The top row that puts this row's bottom at the client's bottom.
    std::size_t top = m_heights.FirstRowFitting(static_cast<std::size_t>(row) + 1, ClientHeight());
    SetTop(std::min(static_cast<int>(top), row));
}

void ListBox::UpdateScrollBar() {
    if (!IsWindowVisible(m_hwnd) && m_role == ListRole::DropDown) {
        m_scrollDirty = true; // a hidden drop-down list catches up when it is shown
        return;
    }
    ApplyScrollBar();
}

void ListBox::PrepareToShow() {
    m_top = std::clamp(m_top, 0, MaxTop());
    ApplyScrollBar();
}

void ListBox::ShowFrom(int row) {
    m_top = MaxTop() > 0 ? std::clamp(row, 0, std::max(0, Count() - 1)) : 0;
    ApplyScrollBar();
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

// Positions are rows; the page makes the thumb stop at MaxTop. The bar shows only
// while there is something to scroll, unless LBS_DISABLENOSCROLL keeps it.
void ListBox::ApplyScrollBar() {
    if (!(m_style & WS_VSCROLL)) return;
    m_scrollDirty = false;
    int n = Count(), maxTop = MaxTop();
    bool needed = maxTop > 0;
    bool keep = m_role == ListRole::Standalone && (m_style & LBS_DISABLENOSCROLL);
    SCROLLINFO si{sizeof si,
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  std::max(0, n - 1),
                  static_cast<UINT>(std::max(1, n - maxTop)),
                  m_top,
                  0};
    SetScrollInfo(m_hwnd, SB_VERT, &si, IsWindowVisible(m_hwnd));
    bool shown = (GetWindowLongA(m_hwnd, GWL_STYLE) & WS_VSCROLL) != 0;
    if (shown != (needed || keep)) ShowScrollBar(m_hwnd, SB_VERT, needed || keep);
}

void ListBox::OnVScroll(int code, int pos) {
    switch (code) {
    case SB_LINEUP:
        return SetTop(m_top - 1);
    case SB_LINEDOWN:
        return SetTop(m_top + 1);
    case SB_PAGEUP:
        return SetTop(m_top - std::max(1, PageRows() - 1));
    case SB_PAGEDOWN:
        return SetTop(m_top + std::max(1, PageRows() - 1));
    case SB_TOP:
        return SetTop(0);
    case SB_BOTTOM:
        return SetTop(MaxTop());
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return SetTop(m_scroll.Active() || code == SB_THUMBPOSITION ? m_scroll.TrackPosition() : pos);
    default:
        return;
    }
}

void ListBox::OnWheel(int delta) {
    int notches = delta / WHEEL_DELTA;
    if (notches == 0) notches = delta > 0 ? 1 : (delta < 0 ? -1 : 0);
    SetTop(m_top - notches * kWheelRows);
}

user::ScrollBarParts ListBox::BarParts() const {
    return user::ScrollBarGeometry(m_hwnd, SB_VERT);
}

POINT ListBox::ClientToWindowPoint(POINT client) const {
    POINT origin{0, 0};
    ClientToScreen(m_hwnd, &origin);
    RECT w{};
    GetWindowRect(m_hwnd, &w);
    return {client.x + origin.x - w.left, client.y + origin.y - w.top};
}

bool ListBox::PressScrollBar(POINT windowPoint) {
    HWND hwnd = m_hwnd;
    ScrollBarTracker::Bar bar;
    bar.parts = [hwnd] { return user::ScrollBarGeometry(hwnd, SB_VERT); };
    bar.state = [hwnd] {
        SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(hwnd, SB_VERT, &si);
        return user::ScrollState{si.nMin, si.nMax, si.nPage, si.nPos, si.nTrackPos};
    };
    bar.send = [hwnd](int code, int pos) {
        SendMessageA(hwnd, WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)), 0);
        if (std::shared_ptr<ListBox> self = From(hwnd)) self->RedrawScrollBar();
    };
    if (!m_scroll.Press(m_hwnd, SB_VERT, std::move(bar), windowPoint)) return false;
    RedrawScrollBar();
    return true;
}

// The bar alone, at once: its pressed part changes without the rows being painted again.
void ListBox::RedrawScrollBar() {
    user::ScrollBarParts parts = BarParts();
    if (parts.bar.right <= parts.bar.left || !IsWindowVisible(m_hwnd)) return;
    ScopedWindowDC dc(m_hwnd);
    if (!dc) return;
    PaintScrollBarParts(dc, SB_VERT, parts, IsWindowEnabled(m_hwnd) != FALSE, m_scroll.Pressed(),
                        GetDpiForWindow(m_hwnd));
}

// The frame as the window manager draws it, with the scroll bar showing its pressed part.
void ListBox::OnNcPaint() {
    DefWindowProcA(m_hwnd, WM_NCPAINT, 1, 0);
    RedrawScrollBar();
}

} // namespace plush::controls
