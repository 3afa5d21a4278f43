// Where everything of a message box goes: the one place that sizes the
// white message area, the icon, the wrapped text, the footer and its buttons.
#pragma once

#include <string_view>
#include <vector>

#include "platform/win32/Types.h"

namespace plush::controls {

struct MessageBoxLayout {
    SIZE client{0, 0};
    RECT icon{0, 0, 0, 0}; // empty when there is no icon
    RECT text{0, 0, 0, 0};
    RECT footer{0, 0, 0, 0};
    std::vector<RECT> buttons; // left to right
};

enum class HasIcon { No, Yes };

// `dc` has the message font selected; the text wraps at word breaks within the width limit.
// Margins, icon, buttons and the width limit are the 96-dpi ones grown to `dpi`.
MessageBoxLayout LayOutMessageBox(HDC dc, std::string_view text, HasIcon icon, int buttonCount, UINT dpi);

// The format the text is measured and drawn with.
UINT MessageTextFormat();

} // namespace plush::controls
