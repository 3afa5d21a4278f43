/*
 * Clips rectangles and manages a surface's pixel store, keeping the length of m_pixels equal to
 * m_width times m_height so that the row offsets used by At and Set stay inside it.
 */
#include "platform/raster/Surface.h"

#include <algorithm>

namespace plush::raster {

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? Rect{} : r;
}

Surface::Surface(int width, int height) {
    Reset(width, height);
}

void Surface::Reset(int width, int height) {
    // One non-positive side zeroes both, so 5 by -1 becomes 0 by 0 and no negative value reaches
    // the size_t casts below.
    if (width <= 0 || height <= 0) width = height = 0;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

void Surface::Reshape(int width, int height) {
    if (width <= 0 || height <= 0) width = height = 0;
    m_width = width;
    m_height = height;
    m_pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

Pixel Surface::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return Row(y)[x];
}

void Surface::Set(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    Row(y)[x] = p;
}

} // namespace plush::raster
