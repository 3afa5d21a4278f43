// The combo box's rows live in its list; the combo keeps the selection shown
// in its field or edit child, and the text messages.
#include <algorithm>
#include <cstring>

#include "platform/controls/combo/ComboBox.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

namespace plush::controls {

int ComboBox::Selection() const {
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    return list ? list->Selection() : -1;
}

std::string ComboBox::SelectedText() const {
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (!list) return {};
    const std::string* text = list->TextOf(list->Selection());
    return text ? *text : std::string();
}

LRESULT ComboBox::AddString(UINT msg, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<ComboBox> keep = shared_from_this();
    LRESULT r =
        msg == CB_ADDSTRING ? Forward(LB_ADDSTRING, 0, lParam) : Forward(LB_INSERTSTRING, wParam, lParam);
    if (r >= 0 && Alive() && r <= m_reported) ++m_reported;
    return r;
}

LRESULT ComboBox::DeleteString(WPARAM index) {
    int before = Selection();
    LRESULT r = Forward(LB_DELETESTRING, index, 0);
    if (r == LB_ERR) return CB_ERR;
    int row = static_cast<int>(index);
    if (m_reported == row)
        m_reported = -1;
    else if (m_reported > row)
        --m_reported;
    if (before != Selection() || before == row) SelectionShown();
    return r;
}

void ComboBox::ResetContent() {
    Forward(LB_RESETCONTENT, 0, 0);
    m_reported = -1;
    SelectionShown();
}

// No notification: the field is repainted (or the edit text replaced) only.
LRESULT ComboBox::SetCurSel(WPARAM index) {
    LRESULT r = Forward(LB_SETCURSEL, index, 0);
    m_reported = Selection();
    SelectionShown();
    return r == LB_ERR ? CB_ERR : r;
}

LRESULT ComboBox::SelectString(WPARAM start, LPARAM text) {
    LRESULT r = Forward(LB_SELECTSTRING, start, text);
    if (r == LB_ERR) return CB_ERR;
    m_reported = Selection();
    SelectionShown();
    return r;
}

LRESULT ComboBox::GetItemHeight(WPARAM index) const {
    if (static_cast<int>(index) == -1) return m_fieldHeight;
    LRESULT r = Forward(LB_GETITEMHEIGHT, index, 0);
    return r == LB_ERR ? CB_ERR : r;
}

LRESULT ComboBox::SetItemHeight(WPARAM index, LPARAM height) {
    int h = static_cast<int>(height);
    if (h <= 0 || h > 255) return CB_ERR;
    if (static_cast<int>(index) == -1) {
        m_fieldHeight = h;
        ApplyClosedHeight();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return CB_OKAY;
    }
    return Forward(LB_SETITEMHEIGHT, index, height) == LB_ERR ? CB_ERR : CB_OKAY;
}

// The field shows the selection: an edit child gets its text, a selection field is repainted.
void ComboBox::SelectionShown() {
    if (!Alive()) return;
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, m_hwnd, OBJID_CLIENT, CHILDID_SELF);
    if (!Alive()) return;
    if (IsEditable()) {
        SetEditText(SelectedText());
        return;
    }
    RepaintField();
}

void ComboBox::SetEditText(const std::string& text) {
    if (!IsWindow(m_edit)) return;
    m_settingEdit = true;
    SetWindowTextA(m_edit, text.c_str());
    m_settingEdit = false;
    if (m_focused) SendMessageA(m_edit, EM_SETSEL, 0, -1);
}

LRESULT ComboBox::SetText(LPCSTR text) {
    if (IsEditable()) {
        SetEditText(text ? text : "");
        return TRUE;
    }
    LRESULT found =
        Forward(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text ? text : ""));
    if (found == LB_ERR) return CB_ERR;
    SetCurSel(static_cast<WPARAM>(found));
    return TRUE;
}

LRESULT ComboBox::GetText(WPARAM size, LPSTR buffer) const {
    if (IsEditable() && IsWindow(m_edit))
        return SendMessageA(m_edit, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer));
    if (!buffer || size == 0) return 0;
    std::string text = SelectedText();
    std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT ComboBox::GetTextLength() const {
    if (IsEditable() && IsWindow(m_edit)) return SendMessageA(m_edit, WM_GETTEXTLENGTH, 0, 0);
    return static_cast<LRESULT>(SelectedText().size());
}

} // namespace plush::controls
