// Cursor shapes: the system cursors behind LoadCursorA, the current cursor, and WM_SETCURSOR
// sent to the window under the pointer with DefWindowProc's answer to it.
#pragma once

#include "platform/win32/Window.h"

namespace plush::user {

// Sent as the pointer moves or a button goes down over `target` (not while the mouse is captured).
void SendSetCursor(HWND target, LRESULT hit, UINT mouseMsg);
// The pointer is over no window of ours, or over a disabled one: the arrow.
void SetArrowCursor();
// DefWindowProc: the parent may decide first; then the class cursor in the client area and the
// arrow (or a sizing arrow on a sizing border) elsewhere.
LRESULT DefSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam);

} // namespace plush::user
