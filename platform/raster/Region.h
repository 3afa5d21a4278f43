// A region: a set of non-overlapping rectangles kept in y-x bands, used for
// clip regions, visible regions and update regions.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/raster/Surface.h"

namespace plush::raster {

// The rectangles are kept canonical: sorted by top then left, every band (a run
// of rectangles sharing top and bottom) holds disjoint, non-touching spans, and
// vertically adjacent bands with equal spans are merged. Equal point sets
// therefore have equal rectangle lists, and a one-rectangle region is simple.
class Region {
  public:
    Region() = default;
    explicit Region(const Rect& rect);

    bool IsEmpty() const { return m_rects.empty(); }
    bool IsSimple() const { return m_rects.size() == 1; }
    const Rect& Bounds() const { return m_bounds; } // {0,0,0,0} when empty
    const std::vector<Rect>& Rects() const { return m_rects; }
    std::size_t RectCount() const { return m_rects.size(); }

    bool Contains(int x, int y) const;
    bool Intersects(const Rect& rect) const;
    bool ContainsRect(const Rect& rect) const; // every pixel of a non-empty rect is inside

    void Clear();
    void SetRect(const Rect& rect);

    void Union(const Rect& rect);
    void Union(const Region& other);
    void Intersect(const Rect& rect);
    void Intersect(const Region& other);
    void Subtract(const Rect& rect);
    void Subtract(const Region& other);
    void Xor(const Region& other);
    // Moves every rectangle; coordinates stop at ±kCoordinateLimit, and what is
    // squeezed to nothing there is dropped.
    void Offset(int dx, int dy);

    friend bool operator==(const Region& a, const Region& b) { return a.m_rects == b.m_rects; }

  private:
    enum class Op { Union, Intersect, Subtract, Xor };
    void Combine(const Region& other, Op op);
    void UpdateBounds();
    void DropEmptyAndMergeBands();

    std::vector<Rect> m_rects;
    Rect m_bounds;
};

} // namespace plush::raster
