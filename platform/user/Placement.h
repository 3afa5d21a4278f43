// Internal helpers of window placement shared with creation and DefWindowProc.
#pragma once

#include "platform/win32/Window.h"

namespace plush::user {

// Set in the WINDOWPOS of WM_WINDOWPOSCHANGED when the client area kept its
// place or its size; DefWindowProc then leaves out WM_MOVE or WM_SIZE.
inline constexpr UINT kSwpNoClientSize = 0x0800;
inline constexpr UINT kSwpNoClientMove = 0x1000;

MINMAXINFO DefaultMinMaxInfo(HWND hwnd);
// Asks the window (WM_GETMINMAXINFO) and remembers its tracking limits for the display.
MINMAXINFO QueryMinMaxInfo(HWND hwnd);
// A size the system gave a top-level window, bounded the way the window asks: a window without
// a sizing frame keeps its size.
SIZE BoundedSystemSize(HWND hwnd, int cx, int cy);

// ShowWindow's minimising and restoring of top-level windows; both return whether the window
// was visible before.
bool IsMinimizeCommand(int cmd);
BOOL MinimizeTopLevel(HWND hwnd, int cmd);
BOOL RestoreTopLevel(HWND hwnd);

// The deepest shown window under a screen point, disabled ones included
// (input then goes nowhere); null over the desktop.
HWND WindowUnderPoint(POINT screen);
// The same within one top-level window (the one the display says is under the pointer).
HWND WindowUnderPointIn(HWND root, POINT screen);

} // namespace plush::user
