// The window tree: parents hold their children in z-order, topmost first.
#include "platform/user/WindowTree.h"

#include <algorithm>

namespace plush::user {

// Answers questions about the window hierarchy, converts between its coordinate spaces and keeps
// sibling lists in z-order. Upward walks follow the parent field only while WS_CHILD is set and
// look each handle up again, so a parent that is not found simply ends the walk. Linking and
// unlinking edit the parent's children or the manager's topLevels; neither sets the parent field,
// which must be right before LinkWindow picks the list.
HWND RootOf(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    // A child whose parent is not found becomes its own root, so null comes back only when the
    // starting handle is unknown.
    while (w && w->IsChild() && FindWindow(w->parent)) {
        hwnd = w->parent;
        w = FindWindow(hwnd);
    }
    return w ? hwnd : nullptr;
}

bool IsShownOnScreen(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return false;
    while (w) {
        if (!w->IsVisibleFlag()) return false;
        // Owners are not consulted: for a top-level window only its own flag counts.
        w = w->IsChild() ? FindWindow(w->parent) : nullptr;
    }
    return true;
}

bool IsSelfOrAncestor(HWND ancestor, HWND hwnd) {
    for (WindowObject* w = FindWindow(hwnd); w; w = w->IsChild() ? FindWindow(w->parent) : nullptr)
        if (w->handle == ancestor) return true;
    return false;
}

std::vector<HWND> SubtreeOf(HWND hwnd) {
    std::vector<HWND> out;
    if (!FindWindow(hwnd)) return out;
    out.push_back(hwnd);
    // Indexing is needed because push_back may reallocate the vector being walked. With A holding
    // B and C, and B holding D, the result is A, B, C, D.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (WindowObject* w = FindWindow(out[i]))
            for (HWND child : w->children)
                out.push_back(child);
    return out;
}

POINT WindowOriginOnScreen(const WindowObject& w) {
    POINT p{w.rect.left, w.rect.top};
    const WindowObject* cur = &w;
    while (cur->IsChild()) {
        const WindowObject* parent = FindWindow(cur->parent);
        if (!parent) break;
        // With a child at 10, a top-level parent at 100 and a client offset of 4, x is 114.
        p.x += parent->rect.left + parent->client.left;
        p.y += parent->rect.top + parent->client.top;
        cur = parent;
    }
    return p;
}

POINT ClientOriginOnScreen(const WindowObject& w) {
    POINT p = WindowOriginOnScreen(w);
    return {p.x + w.client.left, p.y + w.client.top};
}

POINT WindowOriginInRoot(const WindowObject& w) {
    POINT p{0, 0};
    const WindowObject* cur = &w;
    while (cur->IsChild()) {
        const WindowObject* parent = FindWindow(cur->parent);
        if (!parent) break;
        // The root's own rect is left out: the same child gives 14 here.
        p.x += cur->rect.left + parent->client.left;
        p.y += cur->rect.top + parent->client.top;
        cur = parent;
    }
    return p;
}

static std::vector<HWND>& SiblingList(WindowObject& w) {
    if (w.IsChild())
        if (WindowObject* parent = FindWindow(w.parent)) return parent->children;
    return CurrentSession().TopLevels();
}

void UnlinkWindow(WindowObject& w) {
    std::erase(SiblingList(w), w.handle);
}

void LinkWindow(WindowObject& w, HWND insertAfter) {
    std::vector<HWND>& list = SiblingList(w);
    // Erasing first turns a relink into a move and must precede taking any iterator.
    std::erase(list, w.handle);
    if (insertAfter == HWND_BOTTOM) {
        list.push_back(w.handle);
        return;
    }
    auto pos = list.begin();
    if (!w.IsChild() && !(w.exStyle & WS_EX_TOPMOST)) {
        // Ordinary top-level windows stay below the topmost ones (drop-down lists).
        while (pos != list.end()) {
            WindowObject* s = FindWindow(*pos);
            if (!s || !(s->exStyle & WS_EX_TOPMOST)) break;
            ++pos;
        }
    }
    if (insertAfter && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
        // An insertAfter that is not a sibling leaves the position computed above.
        auto after = std::find(list.begin(), list.end(), insertAfter);
        if (after != list.end()) pos = after + 1;
    }
    list.insert(pos, w.handle);
}

} // namespace plush::user
