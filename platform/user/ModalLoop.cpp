// The modal loop of a dialog: its owner disabled, messages dispatched until the dialog goes.
#include "platform/user/Activation.h"
#include "platform/user/User.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowTree.h"
#include "platform/win32/ScopedValue.h"

using namespace plush;
using namespace plush::user;

void plush::user::RunModalLoop(HWND dialog) {
    WindowObject* d = FindWindow(dialog);
    if (!d) return;
    HWND owner = d->owner;
    // A dialog that opens ends the mode of whatever holds the mouse (an open list, a pressed button).
    CancelMode();
    if (!(d = FindWindow(dialog))) return;
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    int& loops = WindowManager::Instance().State().ModalLoops();
    ScopedValue<int> depth(loops, loops + 1);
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

int plush::user::ModalLoopDepth() {
    return WindowManager::Instance().State().ModalLoops();
}
