// Popup menus: menu objects behind generation-checked handles, and TrackPopupMenu, which
// shows one in a popup window drawn with the standard look and tracks it modally (arrows,
// access keys, Return and Escape; a press outside closes it, as a press outside a list does).
#pragma once

#include "platform/win32/Menus.h"
#include "platform/win32/Types.h"

HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// MF_STRING items (text with an optional '&' access key and a '\t' before right-aligned
// text) and MF_SEPARATOR; MF_GRAYED, MF_DISABLED and MF_CHECKED may be added. Submenus
// (MF_POPUP) are not supported: FALSE.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text);
// Both return the item's previous MF_GRAYED | MF_DISABLED (or MF_CHECKED) bits, −1 (as DWORD)
// when there is no such item; `flags` names the item MF_BYCOMMAND (the default) or MF_BYPOSITION.
DWORD EnableMenuItem(HMENU menu, UINT item, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
// The command id of the item at a position; −1 (as UINT) for a separator or no item.
UINT GetMenuItemID(HMENU menu, int position);
// The item's MF_* state bits (MF_SEPARATOR included), −1 (as UINT) when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);

// Shows the menu with its corner at (x, y) as the TPM_* alignment says, kept on the work area,
// and returns when it closes. `owner` gets WM_INITMENUPOPUP first (unless TPM_NONOTIFY). With
// TPM_RETURNCMD the chosen item's id is returned (0 for none); otherwise WM_COMMAND is posted
// to the owner and the result is whether an item was chosen. TPM_RIGHTBUTTON lets the right
// button choose too. FALSE at once for a bad menu or owner, an empty menu, or inside a menu.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored);
// As TrackPopupMenu; the menu keeps clear of params->rcExclude, beside it (or, with TPM_VERTICAL,
// below or above it).
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params);

namespace plush::controls {

inline constexpr const char* kPopupMenuClassName = "#32768";

// The popup window of the menu being tracked, null when none is.
HWND TrackedMenuWindow();

} // namespace plush::controls
