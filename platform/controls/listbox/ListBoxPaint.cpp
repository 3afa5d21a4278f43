// Painting the list box: the background and each visible row, owner-drawn
// through WM_DRAWITEM or drawn as text in the standard look.
#include <algorithm>

#include "platform/controls/listbox/ListBox.h"
#include "platform/controls/theme/ControlFont.h"
#include "platform/controls/theme/Theme.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"

namespace plush::controls {

namespace {
constexpr int kTextInset = 2; // at 96 dpi
}

bool ListBox::CanDraw() const {
    return IsWindowVisible(m_hwnd) != FALSE;
}

// The list asks its owner for colours before it draws: the returned brush fills
// the background; the owner sets the text colours on the DC.
HBRUSH ListBox::AskColors(HDC dc) {
    SetTextColor(dc, ThemeColor(ThemeColorRole::WindowText));
    SetBkColor(dc, ThemeColor(ThemeColorRole::Window));
    HWND owner = m_role == ListRole::DropDown ? m_notify : GetParent(m_hwnd);
    LRESULT brush = 0;
    if (IsWindow(owner))
        brush = SendMessageA(owner, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                             reinterpret_cast<LPARAM>(m_hwnd));
    auto h = reinterpret_cast<HBRUSH>(brush);
    if (!h || GetObjectType(h) != OBJ_BRUSH) h = GetSysColorBrush(COLOR_WINDOW);
    return h;
}

void ListBox::OnEraseBackground(HDC dc) {
    if (!dc) return;
    HBRUSH brush = AskColors(dc);
    RECT r{0, 0, ClientWidth(), ClientHeight()};
    FillRect(dc, &r, brush);
}

void ListBox::OnPaint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    const PAINTSTRUCT& ps = paint.Info();
    std::shared_ptr<ListBox> keep = From(m_hwnd);
    HBRUSH brush = AskColors(dc);
    ScopedSelectObject font(dc, ControlFontOrDefault(m_font));
    std::int64_t origin = m_heights.Top(static_cast<std::size_t>(m_top));
    std::size_t first = m_heights.RowAt(origin + std::max<LONG>(ps.rcPaint.top, 0));
    LONG below = 0;
    for (std::size_t row = first; row < m_rows.size() && IsWindow(m_hwnd); ++row) {
        RECT r = RowRect(static_cast<int>(row));
        if (r.top >= ps.rcPaint.bottom) break;
        DrawRow(dc, static_cast<int>(row), ODA_DRAWENTIRE, brush);
        below = r.bottom;
    }
    if (IsWindow(m_hwnd) && below < ps.rcPaint.bottom) {
        RECT rest{0, std::max(below, ps.rcPaint.top), ClientWidth(), ps.rcPaint.bottom};
        FillRect(dc, &rest, brush);
    }
}

void ListBox::DrawRow(HDC dc, int row, UINT action, HBRUSH background) {
    RECT r = RowRect(row);
    bool selected = row == m_selection;
    bool focus = m_role == ListRole::Standalone && m_focused && selected;
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    if (m_ownerDraw) {
        UINT state = (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
        DRAWITEMSTRUCT dis{ODT_LISTBOX,
                           static_cast<UINT>(m_id),
                           static_cast<UINT>(row),
                           action,
                           state,
                           m_hwnd,
                           dc,
                           r,
                           m_rows[static_cast<std::size_t>(row)].data};
        ScopedSaveDC saved(dc);
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
        SendMessageA(m_notify, WM_DRAWITEM, static_cast<WPARAM>(m_id), reinterpret_cast<LPARAM>(&dis));
        return;
    }
    COLORREF text = GetTextColor(dc);
    if (selected) {
        FillSolid(dc, r, ThemeColor(ThemeColorRole::Highlight));
        SetTextColor(dc, ThemeColor(ThemeColorRole::HighlightText));
    } else {
        FillRect(dc, &r, background);
        if (!enabled) SetTextColor(dc, ThemeColor(ThemeColorRole::GrayText));
    }
    int mode = SetBkMode(dc, TRANSPARENT);
    const int inset = ScaledLength(kTextInset, GetDpiForWindow(m_hwnd));
    RECT t{r.left + inset, r.top, r.right - inset, r.bottom};
    const std::string& s = m_rows[static_cast<std::size_t>(row)].text;
    DrawTextA(dc, s.c_str(), static_cast<int>(s.size()), &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetBkMode(dc, mode);
    SetTextColor(dc, text);
    if (focus) DrawFocusRectangle(dc, r);
}

// A highlight change redraws its row at once, asking for colours first.
void ListBox::RedrawRow(int row) {
    if (!CanDraw() || row < 0 || row >= Count()) return;
    RECT r = RowRect(row);
    if (r.bottom <= 0 || r.top >= ClientHeight()) return;
    ScopedWindowDC dc(m_hwnd, DcArea::Client);
    if (!dc) return;
    HBRUSH brush = AskColors(dc);
    if (IsWindow(m_hwnd) && row < Count()) {
        ScopedSelectObject font(dc, ControlFontOrDefault(m_font));
        DrawRow(dc, row, ODA_SELECT, brush);
    }
}

void ListBox::RedrawAll() {
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

} // namespace plush::controls
