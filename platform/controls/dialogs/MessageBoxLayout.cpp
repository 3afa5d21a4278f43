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

SIZE MeasureText(HDC dc, std::string_view text, int maxWidth) {
    RECT r{0, 0, maxWidth, 0};
    if (text.empty()) return {0, 0};
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, MessageTextFormat() | DT_CALCRECT);
    return {std::min<LONG>(r.right - r.left, maxWidth), r.bottom - r.top};
}

// The box's lengths at a density.
struct Lengths {
    int iconSize, margin, iconGap, textMaxWidth, minWidth, footerHeight, footerInset, buttonWidth,
        buttonHeight, buttonGap;
};

Lengths LengthsAt(UINT dpi) {
    using M = ThemeMetrics;
    auto s = [dpi](int at96) { return ScaledLength(at96, dpi); };
    return {s(M::kMessageIconSize),     s(M::kMessageMargin),   s(M::kMessageIconGap),
            s(M::kMessageTextMaxWidth), s(M::kMessageMinWidth), s(M::kMessageFooterHeight),
            s(M::kMessageFooterInset),  s(M::kPushButtonWidth), s(M::kPushButtonHeight),
            s(M::kPushButtonGap)};
}

} // namespace

MessageBoxLayout LayOutMessageBox(HDC dc, std::string_view text, HasIcon hasIcon, int buttonCount, UINT dpi) {
    const Lengths m = LengthsAt(dpi);
    MessageBoxLayout l;
    SIZE t = MeasureText(dc, text, m.textMaxWidth);
    int iconSize = hasIcon == HasIcon::Yes ? m.iconSize : 0;
    int textLeft = m.margin + (iconSize ? iconSize + m.iconGap : 0);
    int contentHeight = std::max<int>(iconSize, t.cy);
    // A message shorter than the icon is centred on it.
    int textTop = m.margin + (contentHeight - t.cy) / 2;
    int buttonsWidth = buttonCount * m.buttonWidth + std::max(0, buttonCount - 1) * m.buttonGap;
    int width = std::max(
        {textLeft + static_cast<int>(t.cx) + m.margin, buttonsWidth + 2 * m.footerInset, m.minWidth});
    int messageBottom = m.margin * 2 + contentHeight;
    l.client = {width, messageBottom + m.footerHeight};
    if (iconSize) {
        // The icon stays at the top beside a long message.
        l.icon = {m.margin, m.margin, m.margin + iconSize, m.margin + iconSize};
    }
    l.text = {textLeft, textTop, textLeft + static_cast<int>(t.cx), textTop + static_cast<int>(t.cy)};
    l.footer = {0, messageBottom, width, l.client.cy};
    int x = width - m.footerInset - buttonsWidth;
    int y = messageBottom + (m.footerHeight - m.buttonHeight) / 2;
    for (int i = 0; i < buttonCount; ++i) {
        l.buttons.push_back({x, y, x + m.buttonWidth, y + m.buttonHeight});
        x += m.buttonWidth + m.buttonGap;
    }
    return l;
}

} // namespace plush::controls
