// Window attributes: the GWL_* values, extra bytes, text, class names and
// the tree queries (GetParent, GetWindow, GetAncestor).
#include <algorithm>
#include <cstring>

#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

using namespace plush;
using namespace plush::user;

namespace {

// Reads and changes a window's attributes and answers questions about the window tree. The four
// GetWindowLong and SetWindowLong calls meet in GetLong and SetLong, where the A and PtrA forms
// differ only in the width used for extra bytes: an index that is not one of the listed GWL_
// values is a byte offset for ReadExtra or WriteExtra. Text calls and style changes go through the
// window's procedure, which may destroy the window, so code that goes on using the window
// afterwards looks it up again. Sibling and child queries walk handle lists kept in z-order,
// topmost at the front.
LONG_PTR ReadExtra(const WindowObject& w, int offset, std::size_t size) {
    // The whole value must fit: with 8 extra bytes, a 4-byte read at offset 4 ends at 8 and is
    // allowed, while one at offset 6 would end at 10 and gives 0. Negative indexes that GetLong
    // does not know also end here.
    if (offset < 0 || static_cast<std::size_t>(offset) + size > w.extra.size()) return 0;
    if (size == sizeof(LONG)) {
        LONG v;
        // Copied bytewise because the offset need not be aligned for a LONG.
        std::memcpy(&v, w.extra.data() + offset, sizeof v);
        return v;
    }
    LONG_PTR v;
    std::memcpy(&v, w.extra.data() + offset, sizeof v);
    return v;
}

// Returns the value stored before. A range that does not fit writes nothing and returns 0, which a
// caller cannot tell from an old value of 0.
LONG_PTR WriteExtra(WindowObject& w, int offset, std::size_t size, LONG_PTR value) {
    if (offset < 0 || static_cast<std::size_t>(offset) + size > w.extra.size()) return 0;
    LONG_PTR old = ReadExtra(w, offset, size);
    if (size == sizeof(LONG)) {
        LONG v = static_cast<LONG>(value);
        std::memcpy(w.extra.data() + offset, &v, sizeof v);
    } else {
        std::memcpy(w.extra.data() + offset, &value, sizeof value);
    }
    return old;
}

LONG_PTR SetStyle(HWND hwnd, int index, DWORD value) {
    WindowObject* w = FindWindow(hwnd);
    DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
    STYLESTRUCT ss{field, value};
    SendToWindow(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    // The handler may have destroyed the window or set a style itself, so the pointer, the field
    // and the old value are all taken afresh.
    if (!(w = FindWindow(hwnd))) return 0;
    DWORD& again = index == GWL_STYLE ? w->style : w->exStyle;
    DWORD old = again;
    // A window's childhood is fixed when it is made.
    if (index == GWL_STYLE) ss.styleNew = (ss.styleNew & ~WS_CHILD) | (old & WS_CHILD);
    again = ss.styleNew;
    ss.styleOld = old;
    SendToWindow(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    return static_cast<LONG_PTR>(old);
}

LONG_PTR GetLong(HWND hwnd, int index, std::size_t extraSize) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_WNDPROC:
        return static_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    // Unlike GetParent, this reports a top-level window's owner even when the window lacks
    // WS_POPUP.
    case GWL_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(w->IsChild() ? w->parent : w->owner);
    case GWL_ID:
        return w->id;
    case GWL_STYLE:
        return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(w->exStyle);
    case GWL_USERDATA:
        return w->userData;
    default:
        return ReadExtra(*w, index, extraSize);
    }
}

LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, std::size_t extraSize) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_WNDPROC: {
        LONG_PTR old = static_cast<LONG_PTR>(w->proc);
        w->proc = WNDPROC(value);
        return old;
    }
    case GWL_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(std::exchange(w->instance, reinterpret_cast<HINSTANCE>(value)));
    case GWL_HWNDPARENT:
        // Only an owner can be replaced here. A child's parent is also recorded in the parent's
        // list of children, which SetParent keeps in step.
        if (w->IsChild()) return 0;
        return reinterpret_cast<LONG_PTR>(std::exchange(w->owner, reinterpret_cast<HWND>(value)));
    case GWL_ID:
        return std::exchange(w->id, value);
    case GWL_STYLE:
    case GWL_EXSTYLE:
        return SetStyle(hwnd, index, static_cast<DWORD>(value));
    case GWL_USERDATA:
        return std::exchange(w->userData, value);
    default:
        return WriteExtra(*w, index, extraSize, value);
    }
}

} // namespace

LONG_PTR GetWindowLongA(HWND hwnd, int index) {
    return GetLong(hwnd, index, sizeof(LONG));
}
LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value) {
    return SetLong(hwnd, index, value, sizeof(LONG));
}
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    return GetLong(hwnd, index, sizeof(LONG_PTR));
}
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    return SetLong(hwnd, index, value, sizeof(LONG_PTR));
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    if (!FindWindow(hwnd)) return FALSE;
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Emptied first, so the caller finds an empty string when the window is unknown or its
    // procedure writes nothing.
    buffer[0] = '\0';
    if (!FindWindow(hwnd)) return 0;
    return static_cast<int>(
        SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
    if (!FindWindow(hwnd)) return 0;
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    // One byte is kept for the terminator: a buffer of 4 receives "But" from "Button", and the
    // result is 3.
    std::size_t n = std::min<std::size_t>(w->windowClass->name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, w->windowClass->name.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

HWND GetParent(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return nullptr;
    // The platform answers the owner for an owned top-level popup, the parent for a child.
    if (w->IsChild()) return w->parent;
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return nullptr;
    switch (flags) {
    case GA_PARENT:
        return w->IsChild() ? w->parent : nullptr;
    case GA_ROOT:
        return RootOf(hwnd);
    // Climbs by turns to a root and to that root's owner, until a root has no owner that still
    // exists. For a button in a dialog owned by a main window, the root is first the dialog, then
    // the main window, which is returned.
    case GA_ROOTOWNER: {
        HWND root = RootOf(hwnd);
        while (WindowObject* r = FindWindow(root)) {
            if (!r->owner || !FindWindow(r->owner)) break;
            root = RootOf(r->owner);
        }
        return root;
    }
    default:
        return nullptr;
    }
}

BOOL IsChild(HWND parent, HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    // IsSelfOrAncestor also accepts the window itself, so equal handles are ruled out beforehand.
    if (!w || !FindWindow(parent) || parent == hwnd) return FALSE;
    return IsSelfOrAncestor(parent, hwnd) ? TRUE : FALSE;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return nullptr;
    if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (cmd == GW_OWNER) return w->IsChild() ? nullptr : w->owner;
    const std::vector<HWND>& list =
        w->IsChild() ? FindWindow(w->parent)->children : CurrentSession().TopLevels();
    auto it = std::find(list.begin(), list.end(), hwnd);
    if (it == list.end()) return nullptr;
    switch (cmd) {
    case GW_HWNDFIRST:
        return list.front();
    case GW_HWNDLAST:
        return list.back();
    case GW_HWNDNEXT:
        return it + 1 == list.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return it == list.begin() ? nullptr : *(it - 1);
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd) {
    if (!hwnd) {
        auto& tops = CurrentSession().TopLevels();
        return tops.empty() ? nullptr : tops.front();
    }
    return GetWindow(hwnd, GW_CHILD);
}

// Looks at direct children only, from the front of the z-order, so the topmost of several children
// with the same id is returned.
HWND GetDlgItem(HWND dialog, int id) {
    WindowObject* w = FindWindow(dialog);
    if (!w) return nullptr;
    for (HWND child : w->children)
        if (WindowObject* c = FindWindow(child); c && c->id == id) return child;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    return w && w->IsChild() ? static_cast<int>(w->id) : 0;
}

// FIXME: SetParent only moves children between parents. Turning a child into a top-level
// window (a null parent) or a top-level window into a child fails: null, nothing changed.
HWND SetParent(HWND hwnd, HWND newParent) {
    WindowObject* w = FindWindow(hwnd);
    WindowObject* p = FindWindow(newParent);
    // Putting a window under itself or one of its own descendants would close the tree into a
    // loop.
    if (!w || !p || !w->IsChild() || IsSelfOrAncestor(hwnd, newParent)) return nullptr;
    HWND old = w->parent;
    bool shown = IsShownOnScreen(hwnd);
    // Hidden under the old parent and shown again under the new one, without activation. A window
    // that was not on screen is only relinked.
    if (shown) ShowWindow(hwnd, SW_HIDE);
    // Hiding can run the window's procedure, which may destroy it.
    if (!(w = FindWindow(hwnd))) return nullptr;
    // UnlinkWindow is given only the window, so it has to run while the parent field still names
    // the old parent; LinkWindow then needs the new one.
    UnlinkWindow(*w);
    w->parent = newParent;
    LinkWindow(*w, HWND_TOP);
    if (shown) ShowWindow(hwnd, SW_SHOWNA);
    return old;
}

namespace {

// Depth first: each child, then its own children, in z-order.
bool EnumDescendants(HWND parent, WNDENUMPROC callback, LPARAM lParam) {
    WindowObject* w = FindWindow(parent);
    if (!w) return true;
    // The callback may create, destroy or reorder windows, so the loop runs over a copy of the
    // list and skips handles that have died since.
    std::vector<HWND> children = w->children;
    for (HWND child : children) {
        if (!FindWindow(child)) continue;
        // A false result passes up through every level, so one refusal from the callback ends the
        // whole walk and not just this branch.
        if (!callback(child, lParam) || !EnumDescendants(child, callback, lParam)) return false;
    }
    return true;
}

} // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam) {
    if (!callback || !FindWindow(parent)) return FALSE;
    // The result is dropped: the caller gets TRUE even when the callback stopped the walk early.
    EnumDescendants(parent, callback, lParam);
    return TRUE;
}

// The top-level windows in z-order, topmost first; windows made or destroyed by the callback
// do not change the walk.
BOOL EnumWindows(WNDENUMPROC callback, LPARAM lParam) {
    if (!callback) return FALSE;
    const std::vector<HWND> tops = CurrentSession().TopLevels();
    for (HWND top : tops)
        if (FindWindow(top) && !callback(top, lParam)) break;
    return TRUE;
}

BOOL IsIconic(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}
// Windows are never maximised here (ShowWindow shows them as they are).
BOOL IsZoomed(HWND) {
    return FALSE;
}
