// Painting the edit in one pass: the background from the parent's colour
// brush, the selection band, then the visible text in three runs.
#include <algorithm>

#include "platform/controls/edit/EditControl.h"
#include "platform/controls/theme/Theme.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"
#include "platform/win32/Controls.h"

namespace plush::controls {

namespace {

// The brush the parent answers WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC with; it also sets the DC's colours.
HBRUSH AskColors(HWND hwnd, HDC dc, UINT msg) {
    HWND parent = (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
    auto ask = [&](HWND to) {
        return reinterpret_cast<HBRUSH>(
            to ? SendMessageA(to, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd))
               : DefWindowProcA(hwnd, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
    };
    HBRUSH brush = ask(parent);
    if (!brush || GetObjectType(brush) != OBJ_BRUSH) brush = ask(nullptr);
    return brush;
}

std::string Repeat(const std::string& mask, std::string_view text) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size(); pos = NextCodePoint(text, pos))
        out += mask;
    return out;
}

} // namespace

void EditControl::Paint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    // What the paint depends on.
    bool enabled = IsWindowEnabled(m_hwnd) != 0;
    UINT colorMsg = (!enabled || IsReadOnly()) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    ScopedSelectObject font(dc, m_font ? static_cast<HGDIOBJ>(m_font) : GetStockObject(DEFAULT_GUI_FONT));
    HBRUSH brush = AskColors(m_hwnd, dc, colorMsg);
    COLORREF ink = enabled ? GetTextColor(dc) : ThemeColor(ThemeColorRole::GrayText);
    RECT client{0, 0, 0, 0};
    GetClientRect(m_hwnd, &client);
    RECT area = TextArea();
    int left = m_scrollX - AlignOffset();
    std::size_t first = m_metrics.LastAtOrBefore(left);
    std::size_t last = m_metrics.FirstAtOrAfter(left + static_cast<int>(area.right - area.left));
    bool showSelection = m_buffer.HasSelection() && (m_focused || (Style() & ES_NOHIDESEL));
    std::size_t selStart = std::clamp(m_buffer.SelStart(), first, last);
    std::size_t selEnd = std::clamp(m_buffer.SelEnd(), first, last);
    if (!showSelection) selStart = selEnd = last;
    const std::string mask = Mask();
    const std::string& text = m_buffer.Text();
    int lineBottom = static_cast<int>(area.top) + m_metrics.LineHeight();

    // Drawing.
    FillRect(dc, &client, brush);
    if (selStart < selEnd) {
        RECT band{XOf(selStart), area.top, XOf(selEnd), std::min<LONG>(lineBottom, client.bottom)};
        IntersectRect(&band, &band, &area);
        FillSolid(dc, band, ThemeColor(ThemeColorRole::Highlight));
    }
    SetBkMode(dc, TRANSPARENT);
    auto run = [&](std::size_t a, std::size_t b, COLORREF color) {
        if (a >= b) return;
        std::string_view piece(text.data() + a, b - a);
        std::string shown = mask.empty() ? std::string(piece) : Repeat(mask, piece);
        SetTextColor(dc, color);
        ExtTextOutA(dc, XOf(a), static_cast<int>(area.top), ETO_CLIPPED, &area, shown.data(),
                    static_cast<UINT>(shown.size()), nullptr);
    };
    run(first, selStart, ink);
    run(selStart, selEnd, ThemeColor(ThemeColorRole::HighlightText));
    run(selEnd, last, ink);
}

// A bordered edit draws its frame flat: a line a stroke wide (one pixel at 96 dpi), blue while
// focused, and the field's own colour in any deeper edge.
void EditControl::PaintFrame() {
    ScopedWindowDC dc(m_hwnd);
    if (!dc) return;
    RECT wr{0, 0, 0, 0};
    GetWindowRect(m_hwnd, &wr);
    POINT origin{0, 0};
    ClientToScreen(m_hwnd, &origin);
    int inset = static_cast<int>(origin.x - wr.left);
    int w = static_cast<int>(wr.right - wr.left), h = static_cast<int>(wr.bottom - wr.top);
    bool enabled = IsWindowEnabled(m_hwnd) != 0;
    ThemeColorRole line = !enabled    ? ThemeColorRole::FieldBorderDisabled
                          : m_focused ? ThemeColorRole::FieldBorderFocused
                                      : ThemeColorRole::FieldBorder;
    ThemeColorRole fill = enabled && !IsReadOnly() ? ThemeColorRole::Window : ThemeColorRole::Face;
    const int stroke = ScaledStroke(1, GetDpiForWindow(m_hwnd));
    DrawFlatBorder(dc, {0, 0, w, h}, ThemeColor(line), stroke);
    if (inset > stroke)
        DrawFlatBorder(dc, {stroke, stroke, w - stroke, h - stroke}, ThemeColor(fill), inset - stroke);
}

} // namespace plush::controls
