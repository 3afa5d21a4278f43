// Walking the window tree and converting between its coordinate spaces.
#pragma once

#include <vector>

#include "platform/user/WindowManager.h"

namespace plush::user {

inline WindowObject* FindWindow(HWND hwnd) {
    return WindowManager::Instance().Find(hwnd);
}
// The top-level window a window lives in (itself for a top-level window).
HWND RootOf(HWND hwnd);
// Visible itself and every ancestor.
bool IsShownOnScreen(HWND hwnd);
// Whether `ancestor` is `hwnd` or one of its ancestors.
bool IsSelfOrAncestor(HWND ancestor, HWND hwnd);
// The window and its descendants, parents before children.
std::vector<HWND> SubtreeOf(HWND hwnd);

// The window's top-left corner in screen coordinates.
POINT WindowOriginOnScreen(const WindowObject& w);
// The client area's top-left corner in screen coordinates.
POINT ClientOriginOnScreen(const WindowObject& w);
// The window's top-left corner in its root window's coordinates (the backing surface's).
POINT WindowOriginInRoot(const WindowObject& w);

// Destroys every window still open, owned windows before their owners, with WM_DESTROY and
// WM_NCDESTROY as DestroyWindow sends them but without moving the activation, focus or
// capture first: the session they belong to is ending.
void DestroyEveryWindow();

// Places a window in its parent's child list (or the top-level list) after `insertAfter`.
void LinkWindow(WindowObject& w, HWND insertAfter);
void UnlinkWindow(WindowObject& w);

} // namespace plush::user
