// A menu's items as the menu calls keep them, found by handle.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/Types.h"

namespace plush::controls {

struct MenuItem {
    UINT flags = 0; // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR
    UINT_PTR id = 0;
    std::string text;

    bool IsSeparator() const;
    bool IsEnabled() const;
};

struct MenuObject {
    std::vector<MenuItem> items;
    bool tracking = false; // shown by TrackPopupMenu now: it is not destroyed under the window
    bool destroyOwed = false;
};

// Null for a handle that names no menu.
MenuObject* FindMenu(HMENU menu);

} // namespace plush::controls
