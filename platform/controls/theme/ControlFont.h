// The font a standard control draws in when none was set, and the text height
// its rows and fields are measured from.
#pragma once

#include "platform/win32/Types.h"

namespace plush::controls {

HFONT ControlFontOrDefault(HFONT font);
// The cell height (tmHeight) of a font's text.
int FontTextHeight(HFONT font);

} // namespace plush::controls
