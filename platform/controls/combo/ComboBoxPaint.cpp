// Painting the closed combo box: border, drop-down button and the selection
// field, owner-drawn through WM_DRAWITEM or drawn as text in the standard look.
#include "platform/controls/combo/ComboBox.h"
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

void ComboBox::OnPaint() {
    std::shared_ptr<ComboBox> keep = shared_from_this();
    ScopedPaint paint(m_hwnd);
    if (paint.Dc()) PaintFace(paint.Dc());
}

void ComboBox::PaintFace(HDC dc) {
    RECT client{};
    GetClientRect(m_hwnd, &client);
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    const UINT dpi = GetDpiForWindow(m_hwnd);
    const int stroke = ScaledStroke(ThemeMetrics::kFieldBorder, dpi);
    ThemeColorRole border = !enabled                   ? ThemeColorRole::FieldBorderDisabled
                            : (m_focused || m_dropped) ? ThemeColorRole::FieldBorderFocused
                                                       : ThemeColorRole::FieldBorder;
    FillSolid(dc, {client.left + stroke, client.top + stroke, client.right - stroke, client.bottom - stroke},
              ThemeColor(ThemeColorRole::Window));
    DrawFlatBorder(dc, client, ThemeColor(border), stroke);
    GlyphState button = !enabled ? GlyphState::Disabled : m_dropped ? GlyphState::Hot : GlyphState::Normal;
    DrawScrollArrowButton(dc, ButtonRect(), ArrowDirection::Down, button, dpi);
    RECT field = FieldRect();
    if (!IsEditable() && RectVisible(dc, &field)) PaintField(dc);
}

// Before its field is painted the parent is asked for its colours with the DC it is
// painted on; the parent may set the DC's colours and answers with the brush.
HBRUSH ComboBox::AskFieldColors(HDC dc, bool enabled) {
    UINT msg = enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    SetTextColor(dc, ThemeColor(enabled ? ThemeColorRole::WindowText : ThemeColorRole::GrayText));
    SetBkColor(dc, ThemeColor(ThemeColorRole::Window));
    LRESULT answer = IsWindow(m_parent) ? SendMessageA(m_parent, msg, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(m_hwnd))
                                        : 0;
    auto brush = reinterpret_cast<HBRUSH>(answer);
    if (!brush || GetObjectType(brush) != OBJ_BRUSH)
        brush = reinterpret_cast<HBRUSH>(
            DefWindowProcA(m_hwnd, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_hwnd)));
    return brush;
}

// The field is drawn as an item with ODS_COMBOBOXEDIT; it shows as selected and
// focused while the combo has the focus and its list is closed.
void ComboBox::PaintField(HDC dc) {
    RECT field = FieldRect();
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    bool highlighted = m_focused && !m_dropped && enabled;
    int sel = Selection();
    ScopedSaveDC saved(dc);
    HBRUSH brush = AskFieldColors(dc, enabled);
    if (!Alive()) return;
    if (IsOwnerDraw()) {
        UINT state =
            ODS_COMBOBOXEDIT | (highlighted ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
        ULONG_PTR data =
            sel >= 0 ? static_cast<ULONG_PTR>(Forward(LB_GETITEMDATA, static_cast<WPARAM>(sel), 0)) : 0;
        DRAWITEMSTRUCT dis{ODT_COMBOBOX,
                           static_cast<UINT>(m_id),
                           static_cast<UINT>(sel),
                           ODA_DRAWENTIRE,
                           state,
                           m_hwnd,
                           dc,
                           field,
                           data};
        if (brush) SelectObject(dc, brush);
        if (IsWindow(m_parent))
            SendMessageA(m_parent, WM_DRAWITEM, static_cast<WPARAM>(m_id), reinterpret_cast<LPARAM>(&dis));
        return;
    }
    COLORREF ink = ThemeColor(!enabled ? ThemeColorRole::GrayText : ThemeColorRole::HighlightText);
    if (highlighted)
        FillSolid(dc, field, ThemeColor(ThemeColorRole::Highlight));
    else if (brush)
        FillRect(dc, &field, brush);
    if (!highlighted && enabled) ink = GetTextColor(dc);
    std::string text = SelectedText();
    SelectObject(dc, ControlFontOrDefault(m_font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink);
    const int inset = ScaledLength(kTextInset, GetDpiForWindow(m_hwnd));
    RECT t{field.left + inset, field.top, field.right - inset, field.bottom};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &t,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (highlighted) DrawFocusRectangle(dc, field);
}

// The selection field is drawn inside the call that changes it, as the platform draws it,
// also while the combo is not shown yet (its owner is asked all the same); nothing is left for
// a later paint. An editable combo has no field of its own.
void ComboBox::RepaintField() {
    if (IsEditable() || !Alive()) return;
    std::shared_ptr<ComboBox> keep = shared_from_this();
    {
        ScopedWindowDC dc(m_hwnd, DcArea::Client);
        if (!dc.Get()) return;
        PaintField(dc);
    }
    RECT field = FieldRect();
    if (Alive()) ValidateRect(m_hwnd, &field);
}

// The border and the button around the field wait for the paint, which whoever paints the
// window answers; the field (or the edit child) is left alone.
void ComboBox::InvalidateFrame() {
    if (!Alive()) return;
    RECT client{}, field = FieldRect();
    GetClientRect(m_hwnd, &client);
    const RECT parts[] = {{client.left, client.top, client.right, field.top},
                          {client.left, field.bottom, client.right, client.bottom},
                          {client.left, field.top, field.left, field.bottom},
                          {field.right, field.top, client.right, field.bottom}};
    for (const RECT& part : parts)
        InvalidateRect(m_hwnd, &part, FALSE);
}

// The list opened or closed: the frame changes, and the field is drawn now.
void ComboBox::RefreshFace() {
    InvalidateFrame();
    RepaintField();
}

} // namespace plush::controls
