// Painting a button in one pass: the background from the parent's colour
// brush, then the check box glyph or the push button face, the caption with
// its '&' prefixes, and the focus rectangle.
#include <algorithm>
#include <string>

#include "platform/controls/button/ButtonControl.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"
#include "platform/win32/Controls.h"

namespace plush::controls {

namespace {

// Check boxes take their background as static text does; push buttons ask for a button's.
HBRUSH AskBackground(HWND hwnd, HDC dc, UINT msg) {
    HWND parent = (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
    auto wp = reinterpret_cast<WPARAM>(dc);
    auto lp = reinterpret_cast<LPARAM>(hwnd);
    auto brush = reinterpret_cast<HBRUSH>(parent ? SendMessageA(parent, msg, wp, lp) : 0);
    if (!brush || GetObjectType(brush) != OBJ_BRUSH)
        brush = reinterpret_cast<HBRUSH>(DefWindowProcA(hwnd, msg, wp, lp));
    return brush;
}

std::string Caption(HWND hwnd) {
    int n = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<std::size_t>(std::max(n, 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

void ButtonControl::Paint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    bool check = IsCheckBox();
    GlyphState state = State();
    RECT client{0, 0, 0, 0};
    GetClientRect(m_hwnd, &client);
    ScopedSelectObject font(dc, m_font ? static_cast<HGDIOBJ>(m_font) : GetStockObject(DEFAULT_GUI_FONT));
    HBRUSH brush = AskBackground(m_hwnd, dc, check ? WM_CTLCOLORSTATIC : WM_CTLCOLORBTN);
    FillRect(dc, &client, brush);
    SetBkMode(dc, TRANSPARENT);
    if (check)
        PaintCheckBox(dc, client, state);
    else
        PaintPushButton(dc, client, state);
}

// The box sits at the left, centred vertically, the caption right of it (BS_LEFTTEXT swaps them);
// the focus rectangle goes round the caption's text. Box, gap and padding are at the window's density.
void ButtonControl::PaintCheckBox(HDC dc, const RECT& client, GlyphState state) {
    const UINT dpi = GetDpiForWindow(m_hwnd);
    const int box = CheckBoxSize(dpi), gap = ScaledLength(ThemeMetrics::kCheckBoxCaptionGap, dpi);
    const int padding = ScaledLength(ThemeMetrics::kFocusPadding, dpi);
    bool leftText = (GetWindowLongA(m_hwnd, GWL_STYLE) & BS_LEFTTEXT) != 0;
    int top = static_cast<int>(client.top + client.bottom - box) / 2;
    int boxLeft = leftText ? static_cast<int>(client.right) - box : static_cast<int>(client.left);
    CheckMark mark = m_check == BST_CHECKED         ? CheckMark::Checked
                     : m_check == BST_INDETERMINATE ? CheckMark::Indeterminate
                                                    : CheckMark::Unchecked;
    DrawCheckBoxGlyph(dc, {boxLeft, top}, mark, state, dpi);

    std::string caption = Caption(m_hwnd);
    RECT text = client;
    if (leftText)
        text.right -= box + gap;
    else
        text.left += box + gap;
    SetTextColor(dc, CaptionColor(state));
    constexpr UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format);
    if (!m_focused || caption.empty()) return;
    RECT extent = text;
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &extent, format | DT_CALCRECT);
    int height = static_cast<int>(extent.bottom - extent.top);
    RECT focus{extent.left, (text.top + text.bottom - height) / 2, extent.right, 0};
    focus.bottom = focus.top + height;
    InflateRect(&focus, padding, padding);
    IntersectRect(&focus, &focus, &client);
    DrawFocusRectangle(dc, focus);
}

void ButtonControl::PaintPushButton(HDC dc, const RECT& client, GlyphState state) {
    const UINT dpi = GetDpiForWindow(m_hwnd);
    ButtonEmphasis emphasis =
        Kind() == ButtonKind::DefaultPush ? ButtonEmphasis::Default : ButtonEmphasis::Plain;
    DrawPushButtonFace(dc, client, state, emphasis, dpi);
    std::string caption = Caption(m_hwnd);
    RECT text = client;
    SetTextColor(dc, CaptionColor(state));
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    if (!m_focused) return;
    RECT focus = client;
    const int inset = ScaledLength(3, dpi); // inside the border, clear of the default frame
    InflateRect(&focus, -inset, -inset);
    DrawFocusRectangle(dc, focus);
}

} // namespace plush::controls
