// The combo box's measure, draw and colour requests: its own for the selection
// field, and its list's, passed on to the parent in the combo's name.
#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/theme/ControlFont.h"
#include "platform/controls/theme/Theme.h"
#include "platform/user/User.h"

namespace plush::controls {

namespace {
constexpr UINT kFieldItem = static_cast<UINT>(-1);

int Clamped(UINT height, int fallback) {
    return height == 0 || height > 255 ? fallback : static_cast<int>(height);
}
} // namespace

// The selection field is measured once, as the combo is created.
int ComboBox::MeasureField() {
    // The text's height and a pixel above and below it, at the window's density.
    int natural = FontTextHeight(m_font) + ScaledLength(2, GetDpiForWindow(m_hwnd));
    if (!IsOwnerDraw() || !IsWindow(m_parent)) return natural;
    MEASUREITEMSTRUCT mis{
        ODT_COMBOBOX, static_cast<UINT>(m_id), kFieldItem, 0, static_cast<UINT>(natural), 0};
    SendMessageA(m_parent, WM_MEASUREITEM, static_cast<WPARAM>(m_id), reinterpret_cast<LPARAM>(&mis));
    return Clamped(mis.itemHeight, natural);
}

// Fixed rows share one height, asked for once with item 0.
int ComboBox::MeasureFixedRows() {
    int natural = FontTextHeight(m_font) + ScaledLength(1, GetDpiForWindow(m_hwnd));
    if (!IsWindow(m_parent)) return natural;
    MEASUREITEMSTRUCT mis{ODT_COMBOBOX, static_cast<UINT>(m_id), 0, 0, static_cast<UINT>(natural), 0};
    SendMessageA(m_parent, WM_MEASUREITEM, static_cast<WPARAM>(m_id), reinterpret_cast<LPARAM>(&mis));
    return Clamped(mis.itemHeight, natural);
}

LRESULT ComboBox::RelayMeasure(WPARAM, LPARAM lParam) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (!mis || !IsWindow(m_parent)) return FALSE;
    mis->CtlType = ODT_COMBOBOX;
    mis->CtlID = static_cast<UINT>(m_id);
    return SendMessageA(m_parent, WM_MEASUREITEM, static_cast<WPARAM>(m_id), lParam);
}

LRESULT ComboBox::RelayDraw(WPARAM, LPARAM lParam) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    if (!dis || !IsWindow(m_parent)) return FALSE;
    dis->CtlType = ODT_COMBOBOX;
    dis->CtlID = static_cast<UINT>(m_id);
    dis->hwndItem = m_hwnd;
    return SendMessageA(m_parent, WM_DRAWITEM, static_cast<WPARAM>(m_id), lParam);
}

// Colour requests pass on unchanged, so a window that subclasses the combo sees them first.
LRESULT ComboBox::RelayColor(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(m_parent)) return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    return SendMessageA(m_parent, msg, wParam, lParam);
}

} // namespace plush::controls
