// Activation of top-level windows, shared by placement, destruction and input.
#pragma once

#include "platform/win32/Window.h"

namespace plush::user {

// Activates a top-level window the way a click does (WA_CLICKACTIVE).
void ActivateByClick(HWND hwnd);
// The active window is going away or being hidden: hand activation to its owner.
void DeactivateDestroyed(HWND hwnd);

} // namespace plush::user
