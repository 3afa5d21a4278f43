// What the standard dialogs share: the platform's dialog window class and
// where a dialog opens.
#pragma once

#include "platform/win32/Types.h"

namespace plush::controls {

inline constexpr const char* kDialogClassName = "#32770"; // the platform's dialog class

// Registers the class once per window-manager session; true when it is registered.
bool RegisterDialogClass();

// The top-left corner for a dialog window of `size`: centred on the owner's
// window, or on the work area without one; kept on the work area either way.
POINT CentreDialogOn(HWND owner, SIZE size);

// After a density change: the dialog's frame fitted round its new client size, at the top-left
// of the rectangle the window system suggests (or where it stands), and drawn again whole.
void PlaceDialogAfterDpiChange(HWND dialog, SIZE client, const RECT* suggested);

} // namespace plush::controls
