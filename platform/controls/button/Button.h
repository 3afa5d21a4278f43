// The button control, window class "Button": check boxes and push buttons.
#pragma once

#include "platform/win32/Types.h"

namespace plush::controls {

inline constexpr const char* kButtonClassName = "Button";

// Registers the class once per window-manager session; true when it is registered.
bool RegisterButtonClass();

} // namespace plush::controls
