#include "platform/raster/Surface.h"

#include <algorithm>
#include <utility>

namespace plush::raster {

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? Rect{} : r;
}

NotEnoughMemory::NotEnoughMemory(const std::string& what, int width, int height)
    : m_message("not enough memory for a " + what + " of " + std::to_string(width) + " \u00D7 " +
                std::to_string(height)) {}

Surface::Surface(int width, int height) {
    Reset(width, height);
}

Surface::Surface(Surface&& other) noexcept
    : m_width(std::exchange(other.m_width, 0)), m_height(std::exchange(other.m_height, 0)),
      m_pixels(std::move(other.m_pixels)) {}

Surface& Surface::operator=(const Surface& other) {
    if (this != &other) *this = Surface(other);
    return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this == &other) return *this;
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    m_pixels = std::move(other.m_pixels);
    other.m_pixels.clear();
    return *this;
}

// The size changes only once the pixels are there: a failed allocation leaves the surface
// as it was, never a size its memory does not hold.
void Surface::Reset(int width, int height) {
    if (width <= 0 || height <= 0) width = height = 0;
    try {
        m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory("surface", width, height);
    }
    m_width = width;
    m_height = height;
}

void Surface::Reshape(int width, int height) {
    if (width <= 0 || height <= 0) width = height = 0;
    try {
        m_pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory("surface", width, height);
    }
    m_width = width;
    m_height = height;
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
