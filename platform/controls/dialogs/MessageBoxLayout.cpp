// The message box's geometry.
#include "platform/controls/dialogs/MessageBoxLayout.h"

#include <algorithm>

#include "platform/controls/theme/Theme.h"
#include "platform/gdi/Gdi.h"

namespace plush::controls {

UINT MessageTextFormat() {
    // The message is shown as written: an '&' is not a prefix here.
    return DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | DT_LEFT | DT_TOP;
}

namespace {

SIZE MeasureText(HDC dc, std::string_view text) {
    RECT r{0, 0, ThemeMetrics::kMessageTextMaxWidth, 0};
    if (text.empty()) return {0, 0};
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, MessageTextFormat() | DT_CALCRECT);
    return {std::min<LONG>(r.right - r.left, ThemeMetrics::kMessageTextMaxWidth), r.bottom - r.top};
}

} // namespace

MessageBoxLayout LayOutMessageBox(HDC dc, std::string_view text, HasIcon hasIcon, int buttonCount) {
    using M = ThemeMetrics;
    MessageBoxLayout l;
    SIZE t = MeasureText(dc, text);
    int iconSize = hasIcon == HasIcon::Yes ? M::kMessageIconSize : 0;
    int textLeft = M::kMessageMargin + (iconSize ? iconSize + M::kMessageIconGap : 0);
    int contentHeight = std::max<int>(iconSize, t.cy);
    // A message shorter than the icon is centred on it.
    int textTop = M::kMessageMargin + (contentHeight - t.cy) / 2;
    int buttonsWidth = buttonCount * M::kPushButtonWidth + std::max(0, buttonCount - 1) * M::kPushButtonGap;
    int width = std::max({textLeft + static_cast<int>(t.cx) + M::kMessageMargin,
                          buttonsWidth + 2 * M::kMessageFooterInset, M::kMessageMinWidth});
    int messageBottom = M::kMessageMargin * 2 + contentHeight;
    l.client = {width, messageBottom + M::kMessageFooterHeight};
    if (iconSize) {
        // The icon stays at the top beside a long message.
        l.icon = {M::kMessageMargin, M::kMessageMargin, M::kMessageMargin + iconSize,
                  M::kMessageMargin + iconSize};
    }
    l.text = {textLeft, textTop, textLeft + static_cast<int>(t.cx), textTop + static_cast<int>(t.cy)};
    l.footer = {0, messageBottom, width, l.client.cy};
    int x = width - M::kMessageFooterInset - buttonsWidth;
    int y = messageBottom + (M::kMessageFooterHeight - M::kPushButtonHeight) / 2;
    for (int i = 0; i < buttonCount; ++i) {
        l.buttons.push_back({x, y, x + M::kPushButtonWidth, y + M::kPushButtonHeight});
        x += M::kPushButtonWidth + M::kPushButtonGap;
    }
    return l;
}

} // namespace plush::controls
