// Set-up of the window manager (display, reset), procedure values for bound
// callables, timers, the text clipboard and modal loops.
#include "platform/display/Display.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/Caret.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

using namespace plush;
using namespace plush::user;

void plush::user::SetDisplay(std::unique_ptr<display::Display> display) {
    WindowManager::Instance().SetDisplay(std::move(display));
}

void plush::user::UseHeadlessDisplay(int screenWidth, int screenHeight) {
    WindowManager::Instance().SetDisplay(std::make_unique<display::HeadlessDisplay>(screenWidth, screenHeight));
}

plush::display::Display& plush::user::CurrentDisplay() {
    return WindowManager::Instance().Display();
}

namespace {
void ResetClipboard();
}

void plush::user::ResetForTests() {
    ResetClipboard();
    for (HWND top : WindowManager::Instance().topLevels)
        RetireWindowDCs(top);
    ResetCaret();
    ResetInput();
    WindowManager::Instance().Reset();
    WindowManager::Instance().SetDisplay(nullptr);
}

WNDPROC plush::user::RegisterProcedure(std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> fn) {
    return WNDPROC(static_cast<LONG_PTR>(win32::ProcedureTable::Instance().Register(std::move(fn))));
}

void plush::user::RetireProcedure(WNDPROC proc) {
    win32::ProcedureTable::Instance().Retire(proc.Value());
}

void plush::user::RunModalLoop(HWND dialog) {
    WindowObject* d = FindWindow(dialog);
    if (!d) return;
    HWND owner = d->owner;
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    MSG msg;
    bool quit = false;
    // The dialog may go while the loop waits (a script fed in the wait closes it), so the
    // test comes before every wait, not only after a message.
    while (IsWindow(dialog)) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                break;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else if (IsWindow(dialog) && !WaitMessage()) {
            msg.wParam = 0;
            quit = true;
            break;
        }
    }
    // The owner is enabled before the dialog is gone from the screen, so activation returns to it.
    if (ownerWasEnabled && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    if (hwnd && !FindWindow(hwnd)) return 0;
    WindowManager& wm = WindowManager::Instance();
    return wm.timers.Set(hwnd, id, elapseMs, proc, wm.Display().NowMs());
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    return WindowManager::Instance().timers.Kill(hwnd, id) ? TRUE : FALSE;
}

DWORD GetTickCount() {
    return static_cast<DWORD>(WindowManager::Instance().Display().NowMs());
}

namespace {

struct ClipboardState {
    HWND openBy = nullptr;
    bool open = false;
};

ClipboardState& Clipboard() {
    static ClipboardState state;
    return state;
}

void ResetClipboard() {
    Clipboard() = {};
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
    return (format == CF_TEXT || format == CF_UNICODETEXT) && !GetClipboardText().empty() ? TRUE : FALSE;
}
