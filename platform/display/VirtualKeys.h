// The virtual-key codes display events carry (the platform's VK_* values), and
// the key names input scripts use for them.
#pragma once

#include <string_view>

#include "platform/win32/VirtualKeys.h"

namespace plush::display {

// The code of a key name ("Down", "F4", "PageUp", "A", "7" …), any letter case; 0 when unknown.
int VirtualKeyFromName(std::string_view name);

} // namespace plush::display
