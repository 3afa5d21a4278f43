// The message box: a modal, captioned dialog with a message, an icon and
// buttons, answering with the id of the button chosen.
#pragma once

#include "platform/win32/Controls.h"
#include "platform/win32/Types.h"

// Shows the box centred on the owner's window (or on the screen) and runs it
// modally, the owner disabled meanwhile. Returns IDOK, IDCANCEL, IDYES …; 0 when
// the box cannot be made. On the headless display it also writes
// "MessageBox: <caption>: <text>" to standard error as one line; when the
// input runs out there (nothing queued, no script left to feed), or the session
// quits, the box closes as if its default button had been pressed.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
