// The popup menu's geometry.
#include "platform/controls/menu/MenuLayout.h"

#include <algorithm>

#include "platform/win32/Menus.h"

namespace plush::controls {

using G = MenuGeometry;

int MenuLayout::ItemAt(POINT p) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RECT& r = items[i];
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return static_cast<int>(i);
    }
    return -1;
}

MenuLayout LayOutMenu(const std::vector<MenuItemExtent>& items, int textHeight) {
    MenuLayout layout;
    int text = 0, shortcut = 0;
    for (const MenuItemExtent& e : items) {
        if (e.separator) continue;
        text = std::max(text, e.textWidth);
        shortcut = std::max(shortcut, e.shortcutWidth);
    }
    const int inner = G::kTextLeft + text + (shortcut ? G::kShortcutGap + shortcut : 0) + G::kTextRight;
    const int width = std::max(G::kMinWidth, inner + 2 * G::kBorder);
    const int left = G::kBorder, right = width - G::kBorder;
    int y = G::kBorder + G::kPadding;
    const int itemHeight = std::max(textHeight, 0) + G::kItemExtra;
    for (const MenuItemExtent& e : items) {
        const int h = e.separator ? G::kSeparatorHeight : itemHeight;
        layout.items.push_back({left, y, right, y + h});
        y += h;
    }
    layout.size = {width, y + G::kPadding + G::kBorder};
    layout.shortcutLeftEdge = right - G::kTextRight;
    return layout;
}

namespace {

// One axis: the start of a span of `length` asked to sit by `at` (0 after it, 1 centred on it,
// 2 before it), flipped before the point where it would pass `high`, then kept within [low, high).
int PlaceAxis(int length, int at, int side, int low, int high) {
    int start = side == 0 ? at : side == 1 ? at - length / 2 : at - length;
    if (side == 0 && start + length > high) start = at - length;
    if (side == 1 && start + length > high) start = high - length;
    return std::max(low, std::min(start, high - length));
}

bool Overlaps(POINT origin, SIZE size, const RECT& r) {
    return origin.x < r.right && origin.x + size.cx > r.left && origin.y < r.bottom &&
           origin.y + size.cy > r.top;
}

} // namespace

POINT PlaceMenu(SIZE size, POINT at, UINT flags, const RECT& workArea, const RECT* exclude) {
    const int horizontal = (flags & TPM_RIGHTALIGN) ? 2 : (flags & TPM_CENTERALIGN) ? 1 : 0;
    const int vertical = (flags & TPM_BOTTOMALIGN) ? 2 : (flags & TPM_VCENTERALIGN) ? 1 : 0;
    POINT origin{PlaceAxis(size.cx, at.x, horizontal, workArea.left, workArea.right),
                 PlaceAxis(size.cy, at.y, vertical, workArea.top, workArea.bottom)};
    if (!exclude || !Overlaps(origin, size, *exclude)) return origin;
    // Beside the area (below or above it with TPM_VERTICAL), on the side with room.
    if (flags & TPM_VERTICAL) {
        origin.y = exclude->bottom + size.cy <= workArea.bottom ? exclude->bottom : exclude->top - size.cy;
        origin.y = std::max<int>(workArea.top, origin.y);
    } else {
        origin.x = exclude->right + size.cx <= workArea.right ? exclude->right : exclude->left - size.cx;
        origin.x = std::max<int>(workArea.left, origin.x);
    }
    return origin;
}

} // namespace plush::controls
