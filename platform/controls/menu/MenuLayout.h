// Where a popup menu's items lie and where the menu opens: pure geometry, shared by painting,
// hit-testing and placement.
#pragma once

#include <vector>

#include "platform/win32/Types.h"

namespace plush::controls {

struct MenuGeometry {
    static constexpr int kBorder = 1;          // the ring round the menu
    static constexpr int kPadding = 2;         // between the ring and the first and last items
    static constexpr int kItemExtra = 6;       // an item is its text's height plus this
    static constexpr int kSeparatorHeight = 7; // the line sits in its middle row
    static constexpr int kTextLeft = 24;       // from the item's left edge: the check mark's column
    static constexpr int kTextRight = 20;      // after the longest text (or right-aligned text)
    static constexpr int kShortcutGap = 24;    // between an item's text and its right-aligned text
    static constexpr int kMinWidth = 120;
};

// What the layout needs of one item: separator or not, and its texts' widths.
struct MenuItemExtent {
    bool separator = false;
    int textWidth = 0;
    int shortcutWidth = 0; // the part after '\t', 0 when none
};

struct MenuLayout {
    SIZE size{0, 0};          // the whole popup window
    std::vector<RECT> items;  // each item's rectangle in the window's client coordinates
    int shortcutLeftEdge = 0; // where right-aligned texts end: their right edge

    // The item under a client point, −1 when none (the ring and the padding are no item).
    int ItemAt(POINT p) const;
};

MenuLayout LayOutMenu(const std::vector<MenuItemExtent>& items, int textHeight);

// The window's top-left corner for a menu of `size` asked to open at `at` with the TPM_*
// alignment: it flips to the other side of the point where it would pass the work area's right
// or bottom edge, stays inside the work area, and keeps off `exclude` when one is given.
POINT PlaceMenu(SIZE size, POINT at, UINT flags, const RECT& workArea, const RECT* exclude);

} // namespace plush::controls
