// Region: boolean operations by sweeping the bands of both operands.
#include "platform/raster/Region.h"

#include <algorithm>

namespace plush::raster {

namespace {

// The tests are strict, so rectangles that only share an edge do not overlap: spans [0,5) and
// [5,9) fail at 5 < 5. A zero-width rectangle strictly inside another still passes, which is why
// Intersects tests IsEmpty first.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// One band of a region: rectangles [begin, end) sharing top and bottom.
struct BandCursor {
    // Held by reference, so the list must not change while the cursor is in use. Combine keeps to
    // this by building its result in a separate vector.
    const std::vector<Rect>& rects;
    std::size_t begin = 0;
    std::size_t end = 0;

    explicit BandCursor(const std::vector<Rect>& r) : rects(r) { FindEnd(); }
    void FindEnd() {
        end = begin;
        while (end < rects.size() && rects[end].top == rects[begin].top)
            ++end;
    }
    // Moves to the band that covers y, if any; returns the span count there.
    std::size_t At(int y) {
        // The cursor only moves forward, so successive calls must not pass a smaller y. In a gap
        // between bands the result is 0 and begin already rests on the next band down.
        while (begin < rects.size() && rects[begin].bottom <= y) {
            begin = end;
            FindEnd();
        }
        return begin < rects.size() && rects[begin].top <= y ? end - begin : 0;
    }
};

// The op argument is the numeric value of Region::Op, so these cases depend on the enum's order: 0
// Union, 1 Intersect, 2 Subtract, and Xor as the default.
bool Inside(bool inA, bool inB, int op) {
    switch (op) {
    case 0:
        return inA || inB;
    case 1:
        return inA && inB;
    case 2:
        return inA && !inB;
    default:
        return inA != inB;
    }
}

// Combines two sorted span lists for one band [top, bottom) and appends the result.
void CombineSpans(const Rect* a, std::size_t na, const Rect* b, std::size_t nb, int op, int top, int bottom,
                  std::vector<Rect>& out) {
    std::size_t ea = 0, eb = 0; // edge indices: even = left edge of span e/2, odd = right edge
    auto edge = [](const Rect* s, std::size_t e) { return e % 2 == 0 ? s[e / 2].left : s[e / 2].right; };
    bool in = false;
    int start = 0;
    // Merges the edges of both lists from left to right; an odd index means the sweep is inside a
    // span of that list. Subtracting [5,15) from [0,10) opens at 0 and closes at 5, giving [0,5);
    // the edges at 10 and 15 change nothing.
    while (ea < 2 * na || eb < 2 * nb) {
        int x;
        if (ea < 2 * na && (eb >= 2 * nb || edge(a, ea) <= edge(b, eb)))
            x = edge(a, ea);
        else
            x = edge(b, eb);
        // All edges at x are consumed from both lists before the state is tested. A union of [0,5)
        // and [5,9) therefore never closes at 5 and comes out as the single span [0,9).
        while (ea < 2 * na && edge(a, ea) == x)
            ++ea;
        while (eb < 2 * nb && edge(b, eb) == x)
            ++eb;
        bool now = Inside(ea % 2 == 1, eb % 2 == 1, op);
        if (now == in) continue;
        if (now)
            start = x;
        else
            out.push_back({start, top, x, bottom});
        in = now;
    }
}

bool SameSpans(const std::vector<Rect>& r, std::size_t p, std::size_t q, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (r[p + i].left != r[q + i].left || r[p + i].right != r[q + i].right) return false;
    return true;
}

} // namespace

Region::Region(const Rect& rect) {
    SetRect(rect);
}

void Region::Clear() {
    m_rects.clear();
    m_bounds = {};
}

void Region::SetRect(const Rect& rect) {
    m_rects.clear();
    if (!rect.IsEmpty()) m_rects.push_back(rect);
    UpdateBounds();
}

bool Region::Contains(int x, int y) const {
    if (!m_bounds.Contains(x, y)) return false;
    for (const Rect& r : m_rects) {
        // Rectangles are sorted by top, so no later one can reach up to y.
        if (r.top > y) break;
        if (r.Contains(x, y)) return true;
    }
    return false;
}

bool Region::Intersects(const Rect& rect) const {
    if (rect.IsEmpty() || !Overlaps(m_bounds, rect)) return false;
    for (const Rect& r : m_rects) {
        if (r.top >= rect.bottom) break;
        if (Overlaps(r, rect)) return true;
    }
    return false;
}

// Cuts this region out of the rectangle; the rectangle was covered exactly when nothing remains.
bool Region::ContainsRect(const Rect& rect) const {
    if (rect.IsEmpty()) return false;
    Region rest(rect);
    rest.Subtract(*this);
    return rest.IsEmpty();
}

void Region::Union(const Rect& rect) {
    if (rect.IsEmpty()) return;
    // A rectangle that covers the bounds swallows every existing rectangle, so it is the whole
    // result and no sweep is needed.
    if (IsEmpty() || (rect.left <= m_bounds.left && rect.top <= m_bounds.top &&
                      rect.right >= m_bounds.right && rect.bottom >= m_bounds.bottom)) {
        SetRect(rect);
        return;
    }
    Combine(Region(rect), Op::Union);
}

void Region::Union(const Region& other) {
    if (other.IsEmpty()) return;
    if (IsEmpty()) {
        *this = other;
        return;
    }
    Combine(other, Op::Union);
}

void Region::Intersect(const Rect& rect) {
    // Two rectangles meet in at most one rectangle, so a simple region is clipped directly;
    // SetRect turns an empty overlap into an empty region.
    if (IsSimple()) {
        SetRect(raster::Intersect(m_rects[0], rect));
        return;
    }
    if (IsEmpty()) return;
    Combine(Region(rect), Op::Intersect);
}

void Region::Intersect(const Region& other) {
    if (other.IsSimple()) {
        Intersect(other.m_rects[0]);
        return;
    }
    if (IsEmpty()) return;
    Combine(other, Op::Intersect);
}

void Region::Subtract(const Rect& rect) {
    if (IsEmpty() || !Overlaps(m_bounds, rect)) return;
    Combine(Region(rect), Op::Subtract);
}

void Region::Subtract(const Region& other) {
    if (IsEmpty() || other.IsEmpty() || !Overlaps(m_bounds, other.m_bounds)) return;
    Combine(other, Op::Subtract);
}

void Region::Xor(const Region& other) {
    if (other.IsEmpty()) return;
    if (IsEmpty()) {
        *this = other;
        return;
    }
    Combine(other, Op::Xor);
}

void Region::Offset(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    // The 1ll widens each sum to long long, so it cannot overflow int before being clamped.
    // Clamping loses the shape beyond the limit, so the opposite offset may not restore it.
    for (Rect& r : m_rects)
        r = {SaturateCoordinate(1ll * r.left + dx), SaturateCoordinate(1ll * r.top + dy),
             SaturateCoordinate(1ll * r.right + dx), SaturateCoordinate(1ll * r.bottom + dy)};
    DropEmptyAndMergeBands();
    UpdateBounds();
}

// After saturation the order is kept, but rectangles and bands pressed against
// the limit can be empty, and bands that differed only beyond it can be equal.
void Region::DropEmptyAndMergeBands() {
    std::vector<Rect> out;
    out.reserve(m_rects.size());
    std::size_t prevBegin = 0, prevCount = 0;
    for (std::size_t i = 0; i < m_rects.size();) {
        std::size_t j = i;
        while (j < m_rects.size() && m_rects[j].top == m_rects[i].top &&
               m_rects[j].bottom == m_rects[i].bottom)
            ++j;
        const std::size_t begin = out.size();
        for (std::size_t k = i; k < j; ++k)
            if (!m_rects[k].IsEmpty()) out.push_back(m_rects[k]);
        i = j;
        const std::size_t count = out.size() - begin;
        if (count == 0) continue;
        // Counts alone are not enough: the bands must also touch vertically, or merging would fill
        // the gap between them.
        if (prevCount == count && out[prevBegin].bottom == out[begin].top &&
            SameSpans(out, prevBegin, begin, count)) {
            for (std::size_t k = 0; k < count; ++k)
                out[prevBegin + k].bottom = out[begin].bottom;
            out.resize(begin);
            continue;
        }
        prevBegin = begin;
        prevCount = count;
    }
    m_rects = std::move(out);
}

void Region::Combine(const Region& other, Op op) {
    std::vector<int> ys;
    ys.reserve(2 * (m_rects.size() + other.m_rects.size()));
    for (const Rect& r : m_rects)
        ys.insert(ys.end(), {r.top, r.bottom});
    for (const Rect& r : other.m_rects)
        ys.insert(ys.end(), {r.top, r.bottom});
    std::sort(ys.begin(), ys.end());
    // Without duplicates each strip has a positive height, and no band of either operand starts or
    // ends inside one. Sampling at the strip's top is then enough. Subtracting {2,2,4,4} from
    // {0,0,6,6} gives ys 0, 2, 4, 6 and strips of one, two and one spans.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<Rect> out;
    out.reserve(m_rects.size() + other.m_rects.size() + 4);
    BandCursor ca(m_rects), cb(other.m_rects);
    std::size_t prevBegin = 0, prevCount = 0;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        int top = ys[i], bottom = ys[i + 1];
        std::size_t na = ca.At(top), nb = cb.At(top);
        std::size_t begin = out.size();
        CombineSpans(m_rects.data() + ca.begin, na, other.m_rects.data() + cb.begin, nb, static_cast<int>(op),
                     top, bottom, out);
        std::size_t count = out.size() - begin;
        // An empty strip leaves prevBegin and prevCount alone; the bottom == top test below then
        // keeps bands on either side of the gap apart.
        if (count == 0) continue;
        // A band that continues the previous one with the same spans extends it.
        if (prevCount == count && out[prevBegin].bottom == top && SameSpans(out, prevBegin, begin, count)) {
            for (std::size_t k = 0; k < count; ++k)
                out[prevBegin + k].bottom = bottom;
            out.resize(begin);
            continue;
        }
        prevBegin = begin;
        prevCount = count;
    }
    // Replaced only after the sweep, since both cursors read the old lists and other may be this
    // same region.
    m_rects = std::move(out);
    UpdateBounds();
}

void Region::UpdateBounds() {
    if (m_rects.empty()) {
        m_bounds = {};
        return;
    }
    // The y order gives top from the first rectangle and bottom from the last; left and right can
    // come from any band, hence the scan.
    Rect b = m_rects.front();
    b.bottom = m_rects.back().bottom;
    for (const Rect& r : m_rects) {
        b.left = std::min(b.left, r.left);
        b.right = std::max(b.right, r.right);
    }
    m_bounds = b;
}

} // namespace plush::raster
