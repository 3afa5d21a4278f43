// The text clipboard: opened by one window at a time, its text held by the display.
#include "platform/user/Clipboard.h"

#include "platform/user/User.h"
#include "platform/user/WindowManager.h"

using namespace plush;
using namespace plush::user;

struct plush::user::ClipboardState {
    HWND openBy = nullptr;
    // Kept apart from openBy because OpenClipboard(nullptr) opens it with a null owner.
    bool open = false;
};

ClipboardState& Session::Clipboard() {
    return m_clipboard.Get();
}

namespace {

ClipboardState& Clipboard() {
    return CurrentSession().Clipboard();
}

} // namespace

std::string plush::user::GetClipboardText() {
    return WindowManager::Instance().Display().ClipboardText();
}

void plush::user::SetClipboardText(const std::string& text) {
    WindowManager::Instance().Display().SetClipboardText(text);
}

BOOL OpenClipboard(HWND owner) {
    ClipboardState& c = Clipboard();
    // Opening is not nested: even the window that has it open is refused.
    if (c.open) return FALSE;
    c = {owner, true};
    return TRUE;
}

BOOL CloseClipboard() {
    ClipboardState& c = Clipboard();
    if (!c.open) return FALSE;
    c = {};
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!Clipboard().open) return FALSE;
    SetClipboardText("");
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    // Both formats are answered from the same text, whether or not the clipboard is open.
    return (format == CF_TEXT || format == CF_UNICODETEXT) && !GetClipboardText().empty() ? TRUE : FALSE;
}
