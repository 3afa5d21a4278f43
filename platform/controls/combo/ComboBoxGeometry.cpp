// The combo box's geometry, one owner for painting and hit-testing: the closed
// height, the button, the selection field, the edit child and the list's place.
#include <algorithm>

#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/theme/Theme.h"
#include "platform/user/User.h"

namespace plush::controls {

namespace {
// The closed combo is the selection field plus a border and a two-pixel margin on each side:
// six pixels of frame above and below together at 96 dpi. The total grows with the density as
// one length (owner-drawn faces take their item height as their height less it); the top and
// the left take the smaller half.
constexpr int kFrames = 6;
constexpr int kFieldGap = 2; // between the field and the button
constexpr int kEditableButtonEdge = 2;
} // namespace

int ComboBox::Frame() const {
    return FrameTotal() / 2;
}

int ComboBox::FrameTotal() const {
    return ScaledLength(kFrames, GetDpiForWindow(m_hwnd));
}

RECT ComboBox::ButtonRect() const {
    RECT c{};
    GetClientRect(m_hwnd, &c);
    // An editable combo's button is inside a two-pixel edge on the right, top and bottom.
    const UINT dpi = GetDpiForWindow(m_hwnd);
    const int b =
        IsEditable() ? ScaledLength(kEditableButtonEdge, dpi) : ScaledStroke(ThemeMetrics::kFieldBorder, dpi);
    int left = std::max<int>(c.right - b - GetSystemMetricsForDpi(SM_CXVSCROLL, dpi), b);
    return {left, b, std::max<LONG>(c.right - b, left), std::max<LONG>(c.bottom - b, b)};
}

// The field ends two columns short of the button; an editable combo's edit child one
// column short of it.
RECT ComboBox::FieldRect() const {
    RECT c{};
    GetClientRect(m_hwnd, &c);
    RECT button = ButtonRect();
    const int frame = Frame(), below = FrameTotal() - frame;
    const int gap = ScaledLength(IsEditable() ? 1 : kFieldGap, GetDpiForWindow(m_hwnd));
    return {frame, frame, std::max<LONG>(button.left - gap, frame), std::max<LONG>(c.bottom - below, frame)};
}

void ComboBox::ApplyClosedHeight() {
    if (m_fieldHeight <= 0) return;
    RECT r{};
    GetWindowRect(m_hwnd, &r);
    const int height = m_fieldHeight + FrameTotal();
    if (r.bottom - r.top == height) return;
    SetWindowPos(m_hwnd, nullptr, 0, 0, r.right - r.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RepaintField();
}

// Whatever height is asked for, the closed combo keeps its own; a height given at
// creation is the dropped height of older versions and is not used.
void ComboBox::OnWindowPosChanging(WINDOWPOS* pos) const {
    if (!pos || (pos->flags & SWP_NOSIZE) || m_fieldHeight <= 0) return;
    pos->cy = m_fieldHeight + FrameTotal();
}

void ComboBox::PlaceEdit() {
    if (!IsWindow(m_edit)) return;
    RECT f = FieldRect();
    MoveWindow(m_edit, f.left, f.top, f.right - f.left, f.bottom - f.top, TRUE);
}

// Below the combo, or above it when the work area has no room below.
RECT ComboBox::DroppedRect() const {
    RECT combo{};
    GetWindowRect(m_hwnd, &combo);
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    int rows = list ? std::min(list->Count(), m_minVisible) : 0;
    int height = list ? list->HeightOfFirst(rows) : 0;
    if (rows == 0 && IsWindow(m_list))
        height = static_cast<int>(SendMessageA(m_list, LB_GETITEMHEIGHT, 0, 0));
    // The list's own border, a hairline above and below.
    height = std::max(height, 0) + 2 * GetSystemMetricsForDpi(SM_CYBORDER, GetDpiForWindow(m_hwnd));
    int width = std::max<int>(combo.right - combo.left, m_droppedWidth);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int top = combo.bottom;
    if (top + height > work.bottom) top = combo.top - height;
    return {combo.left, top, combo.left + width, top + height};
}

LRESULT ComboBox::GetDroppedControlRect(RECT* r) const {
    if (!r) return CB_ERR;
    // Whether the list opens below or above, as the combo's rectangle at its dropped height.
    GetWindowRect(m_hwnd, r);
    r->bottom = r->top + m_createdHeight;
    return TRUE;
}

LRESULT ComboBox::FillInfo(COMBOBOXINFO* info) const {
    if (!info || info->cbSize != sizeof(COMBOBOXINFO)) return FALSE;
    info->rcItem = FieldRect();
    info->rcButton = ButtonRect();
    info->stateButton = m_dropped ? STATE_SYSTEM_PRESSED : 0;
    info->hwndCombo = m_hwnd;
    info->hwndItem = m_edit ? m_edit : m_hwnd;
    info->hwndList = m_list;
    return TRUE;
}

} // namespace plush::controls
