// The editable combo's "Edit" child: created inside the border left of the
// button, its notices turned into the combo's, and the keys that belong to the
// combo (F4, Alt+arrows, Up/Down, Return and Escape while open) taken from it.
#include <algorithm>
#include <string>

#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/edit/Edit.h"
#include "platform/user/User.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::controls {

void ComboBox::CreateEdit() {
    RECT f = FieldRect();
    DWORD style =
        WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | (IsWindowEnabled(m_hwnd) ? 0 : WS_DISABLED);
    m_edit = CreateWindowExA(0, kEditClassName, "", style, f.left, f.top, f.right - f.left, f.bottom - f.top,
                             m_hwnd, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kComboEditId)),
                             nullptr, nullptr);
    if (!m_edit) return; // the combo goes on without a text field
    SendMessageA(m_edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), 0);
    std::weak_ptr<ComboBox> weak = weak_from_this();
    m_editProc = user::RegisterProcedure([weak](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (std::shared_ptr<ComboBox> self = weak.lock()) return self->EditProc(h, m, w, l);
        return DefWindowProcA(h, m, w, l);
    });
    m_editOldProc = WNDPROC(SetWindowLongA(m_edit, GWL_WNDPROC, static_cast<LONG_PTR>(m_editProc)));
}

LRESULT ComboBox::EditProc(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (OnEditKeyDown(static_cast<int>(wParam), msg == WM_SYSKEYDOWN)) return 0;
        break;
    case WM_KILLFOCUS:
        m_editLosingTo = reinterpret_cast<HWND>(wParam);
        break;
    default:
        break;
    }
    return CallWindowProcA(m_editOldProc, edit, msg, wParam, lParam);
}

// Returns whether the combo took the key from the edit child.
bool ComboBox::OnEditKeyDown(int vk, bool alt) {
    bool comboKey = vk == VK_F4 || (alt && (vk == VK_UP || vk == VK_DOWN)) ||
                    (!alt && (vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT)) ||
                    (m_dropped && (vk == VK_RETURN || vk == VK_ESCAPE));
    return comboKey && OnKeyDown(vk, alt);
}

void ComboBox::OnEditCommand(WORD code) {
    std::shared_ptr<ComboBox> keep = shared_from_this();
    switch (code) {
    case EN_SETFOCUS:
        if (!m_focused) {
            m_focused = true;
            InvalidateRect(m_hwnd, nullptr, FALSE);
            Notify(CBN_SETFOCUS);
        }
        if (IsWindow(m_edit)) SendMessageA(m_edit, EM_SETSEL, 0, -1);
        return;
    case EN_KILLFOCUS:
        if (!m_focused || m_editLosingTo == m_hwnd || m_editLosingTo == m_list) return;
        m_focused = false;
        InvalidateRect(m_hwnd, nullptr, FALSE);
        if (m_dropped)
            CloseUp(CloseReason::Cancel);
        else
            Notify(CBN_SELENDCANCEL);
        Notify(CBN_KILLFOCUS);
        return;
    case EN_UPDATE:
        if (!m_settingEdit) Notify(CBN_EDITUPDATE);
        return;
    case EN_CHANGE:
        if (m_settingEdit) return;
        OnEditTextChanged();
        m_reported = -1;
        Notify(CBN_EDITCHANGE);
        return;
    default:
        return;
    }
}

// The first row the text begins, as LB_FINDSTRING from the top finds it; -1 when none
// does, and for an empty text, which begins every row and names none.
int ComboBox::EditTextMatch() const {
    if (!IsWindow(m_edit)) return -1;
    int length = GetWindowTextLengthA(m_edit);
    if (length <= 0) return -1;
    // No row begins with a text longer than every row, so such a text is not even fetched:
    // a key typed into a long text costs what the list holds, not what the text does.
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (!list || static_cast<std::size_t>(length) > list->LongestText()) return -1;
    std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(std::max(GetWindowTextA(m_edit, text.data(), length + 1), 0)));
    LRESULT found = Forward(LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
    return found == LB_ERR ? -1 : static_cast<int>(found);
}

// Each change of the text moves the list's caret and top row to the row it begins
// (the top when none does). The open list selects that row; a closed combo has
// nothing selected until a row is chosen again.
void ComboBox::OnEditTextChanged() {
    std::shared_ptr<ListBox> list = ListBox::From(m_list);
    if (!list) return;
    int match = EditTextMatch();
    int row = std::max(match, 0);
    list->SetSelection(m_dropped ? match : -1, Notify::No);
    if (list->Count() == 0) return;
    if (!m_dropped) SizeList();
    list->SetCaret(row);
    SendMessageA(m_list, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
}

} // namespace plush::controls
