// The system colours of the standard look, one table for GetSysColor and the theme.
#pragma once

#include "platform/win32/Types.h"

namespace plush::gdi {

inline constexpr int kSysColorCount = 31;

// The colour of a COLOR_* index; 0 (black) outside the table.
COLORREF SysColor(int index);

} // namespace plush::gdi
