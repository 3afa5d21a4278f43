// The "SCROLLBAR" window class: a bar as a child control (SBS_VERT or
// SBS_HORZ) that reports to its parent with WM_VSCROLL / WM_HSCROLL.
#pragma once

#include "platform/user/ScrollBars.h"
#include "platform/win32/Controls.h"

namespace plush::controls {

inline constexpr const char* kScrollBarClass = "SCROLLBAR";

void RegisterScrollBarClass();

// The parts of a bar filling `area`, laid out for the given values at `dpi` (the shortest thumb).
user::ScrollBarParts LayOutScrollBar(const RECT& area, bool vertical, const user::ScrollState& state,
                                     UINT dpi);

} // namespace plush::controls
