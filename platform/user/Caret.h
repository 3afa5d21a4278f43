// The caret: one per thread, drawn by inverting its rectangle in the client
// area of its window, blinking by a timer.
#pragma once

#include "platform/win32/Window.h"

namespace plush::user {

// Painting takes the caret off the window while it paints and puts it back after.
void HideCaretForPaint(HWND hwnd);
void ShowCaretAfterPaint(HWND hwnd);
// The caret goes with the window it belongs to.
void ForgetCaretOf(HWND hwnd);

} // namespace plush::user
