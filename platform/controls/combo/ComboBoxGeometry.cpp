// The combo box's geometry, one owner for painting and hit-testing: the closed
// height, the button, the selection field, the edit child and the list's place.
#include <algorithm>

#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/theme/Theme.h"
#include "platform/user/User.h"

namespace plush::controls {

namespace {
// The closed combo is the selection field plus a border and a two-pixel margin on each side.
constexpr int kFrame = 3;
constexpr int kListBorder = 2;
constexpr int kEditableButtonEdge = 2;
} // namespace

RECT ComboBox::ButtonRect() const {
    RECT c{};
    GetClientRect(m_hwnd, &c);
    // An editable combo's button is inside a two-pixel edge on the right, top and bottom.
    const int b = IsEditable() ? kEditableButtonEdge : ThemeMetrics::kFieldBorder;
    int left = std::max<int>(c.right - b - GetSystemMetrics(SM_CXVSCROLL), b);
    return {left, b, std::max<LONG>(c.right - b, left), std::max<LONG>(c.bottom - b, b)};
}

// The field ends two columns short of the button; an editable combo's edit child one
// column short of it.
RECT ComboBox::FieldRect() const {
    RECT c{};
    GetClientRect(m_hwnd, &c);
    RECT button = ButtonRect();
    const int gap = IsEditable() ? 1 : 2;
    return {kFrame, kFrame, std::max<LONG>(button.left - gap, kFrame),
            std::max<LONG>(c.bottom - kFrame, kFrame)};
}

void ComboBox::ApplyClosedHeight() {
    if (m_fieldHeight <= 0) return;
    RECT r{};
    GetWindowRect(m_hwnd, &r);
    if (r.bottom - r.top == m_fieldHeight + 2 * kFrame) return;
    SetWindowPos(m_hwnd, nullptr, 0, 0, r.right - r.left, m_fieldHeight + 2 * kFrame,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RepaintField();
}

// Whatever height is asked for, the closed combo keeps its own; a height given at
// creation is the dropped height of older versions and is not used.
void ComboBox::OnWindowPosChanging(WINDOWPOS* pos) const {
    if (!pos || (pos->flags & SWP_NOSIZE) || m_fieldHeight <= 0) return;
    pos->cy = m_fieldHeight + 2 * kFrame;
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
    height = std::max(height, 0) + kListBorder;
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
