// The single-line edit control, window class "Edit".
#pragma once

#include "platform/win32/Types.h"

namespace plush::controls {

inline constexpr const char* kEditClassName = "Edit";

// Registers the class once per window-manager session; true when it is registered.
bool RegisterEditClass();

class EditControl;
// The state of an edit window, for tests; null for any other window.
const EditControl* FindEditControl(HWND hwnd);

} // namespace plush::controls
