// Activation of top-level windows, shared by placement, destruction and input.
#pragma once

#include "platform/win32/Window.h"

namespace plush::user {

// Activates a top-level window the way a click does (WA_CLICKACTIVE).
void ActivateByClick(HWND hwnd);
// The active window is going away or being hidden: hand activation to its owner.
void DeactivateDestroyed(HWND hwnd);
// Ends the mode of whatever holds the mouse (a drop-down list, a pressed button): WM_CANCELMODE
// to the capture window, whose default handling releases the capture.
void CancelMode();
// The same when `moved`, a top-level window, changes place while the capture is on one of its
// children or on a window it owns (its open list): what was placed by it no longer fits.
void CancelModeForMove(HWND moved);
// Another program (or the desktop) took the keyboard: modes end, the capture goes, the active
// window is told it is inactive and the focus window loses the focus.
void DeactivateApplication();

} // namespace plush::user
