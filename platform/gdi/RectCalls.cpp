// The rectangle helpers: pure geometry on RECTs with exclusive right and bottom edges.
#include <algorithm>

#include "platform/gdi/Gdi.h"

namespace {

// Edges that meet or are reversed count as empty: with left 5 and right 5 no column is inside, as
// the right edge is exclusive.
bool Empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

} // namespace

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = {left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) {
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT dst, const RECT* src) {
    if (!dst || !src) return FALSE;
    *dst = *src;
    return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    *rect = {rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy};
    return TRUE;
}

// Each edge moves outward, so the width grows by twice dx. Negative amounts shrink and may cross
// the edges: {0, 0, 4, 4} by -3 becomes {3, 3, 1, 1}, which is stored as it is and counts as
// empty.
BOOL InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    *rect = {rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
    return TRUE;
}

BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    // Worked out in a local first, so dst may be a or b. Spans 0 to 10 and 6 to 20 give 6 to 10;
    // the separate spans 0 to 4 and 6 to 9 give left 6 and right 4, which the test below catches.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (Empty(r)) {
        *dst = {0, 0, 0, 0};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    if (Empty(*a) && Empty(*b)) {
        *dst = {0, 0, 0, 0};
        return FALSE;
    }
    // An empty input is left out, so that its coordinates can't stretch the result.
    if (Empty(*a))
        *dst = *b;
    else if (Empty(*b))
        *dst = *a;
    else
        *dst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    return TRUE;
}

// What is left of a when b is taken away, if that is still a rectangle: b must
// cover a completely along one axis and one whole end along the other.
BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    RECT r = *a;
    RECT cut;
    // Without an overlap r stays equal to a, and the call succeeds with a unchanged.
    if (!Empty(r) && IntersectRect(&cut, a, b)) {
        // From a = {0, 0, 10, 10}, b = {6, -5, 20, 20} cuts {6, 0, 10, 10}: full height and the
        // right end, leaving {0, 0, 6, 10}. A cut through the middle matches neither end and
        // leaves a whole.
        if (cut.top == r.top && cut.bottom == r.bottom) {
            // When b covers all of a, this moves left onto right, and the empty test below reports
            // it.
            if (cut.left == r.left)
                r.left = cut.right;
            else if (cut.right == r.right)
                r.right = cut.left;
        } else if (cut.left == r.left && cut.right == r.right) {
            if (cut.top == r.top)
                r.top = cut.bottom;
            else if (cut.bottom == r.bottom)
                r.bottom = cut.top;
        }
    }
    if (Empty(r)) {
        *dst = {0, 0, 0, 0};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && *a == *b ? TRUE : FALSE;
}

BOOL IsRectEmpty(const RECT* rect) {
    return !rect || Empty(*rect) ? TRUE : FALSE;
}

BOOL PtInRect(const RECT* rect, POINT p) {
    return rect && p.x >= rect->left && p.x < rect->right && p.y >= rect->top && p.y < rect->bottom ? TRUE
                                                                                                    : FALSE;
}
