// The edit's own context menu: Undo, Cut, Copy, Paste, Delete and Select All, greyed as the
// edit's state says, each a message the edit then sends itself.
#include "platform/controls/edit/EditControl.h"
#include "platform/controls/menu/Menu.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"

namespace plush::controls {

namespace {

// Each item's id is the message that does it, as the platform's edit menu has it.
constexpr UINT_PTR kSelectAll = EM_SETSEL;

UINT Grey(bool greyed) {
    return greyed ? MF_GRAYED : MF_ENABLED;
}

} // namespace

EditMenuState EditControl::MenuState() const {
    const bool readOnly = IsReadOnly(), selection = m_buffer.HasSelection(), secret = m_passwordChar != 0;
    EditMenuState s;
    s.undo = CanUndo() && !readOnly;
    s.cut = selection && !readOnly && !secret;
    s.copy = selection && !secret;
    s.paste = !readOnly && IsClipboardFormatAvailable(CF_TEXT);
    s.clear = selection && !readOnly;
    s.selectAll = m_buffer.Size() > 0 && !(m_buffer.SelStart() == 0 && m_buffer.SelEnd() == m_buffer.Size());
    return s;
}

// Opened from the keyboard (−1, −1) the menu stands below the caret.
void EditControl::OnContextMenu(LPARAM where) {
    if (GetFocus() != m_hwnd) SetFocus(m_hwnd);
    if (!IsWindow(m_hwnd)) return;
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == kContextMenuAtKeyboard) {
        const RECT area = TextArea();
        at = {XOf(m_buffer.Caret()), area.bottom};
        ClientToScreen(m_hwnd, &at);
    }
    const EditMenuState s = MenuState();
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING | Grey(!s.undo), WM_UNDO, "&Undo");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING | Grey(!s.cut), WM_CUT, "Cu&t");
    AppendMenuA(menu, MF_STRING | Grey(!s.copy), WM_COPY, "&Copy");
    AppendMenuA(menu, MF_STRING | Grey(!s.paste), WM_PASTE, "&Paste");
    AppendMenuA(menu, MF_STRING | Grey(!s.clear), WM_CLEAR, "&Delete");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING | Grey(!s.selectAll), kSelectAll, "Select &All");
    const HWND hwnd = m_hwnd;
    const UINT_PTR chosen = static_cast<UINT_PTR>(TrackPopupMenu(
        menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, hwnd, nullptr));
    DestroyMenu(menu);
    if (!chosen || !IsWindow(hwnd)) return;
    if (chosen == kSelectAll)
        SendMessageA(hwnd, EM_SETSEL, 0, -1);
    else
        SendMessageA(hwnd, static_cast<UINT>(chosen), 0, 0);
}

} // namespace plush::controls
