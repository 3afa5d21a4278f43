#include "platform/raster/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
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

template <class T> T* ZeroedAllocator<T>::allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    if (void* p = std::calloc(n == 0 ? 1 : n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
}

template <class T> void ZeroedAllocator<T>::deallocate(T* p, std::size_t) noexcept {
    std::free(p);
}

template struct ZeroedAllocator<Pixel>;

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
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (count <= m_pixels.capacity()) {
        // Memory that held pixels is cleared; the vector's own fill would write them one by one.
        m_pixels.resize(count);
        if (count > 0) std::memset(m_pixels.data(), 0, count * sizeof(Pixel));
    } else {
        // Fresh memory comes zeroed: no pass over it here.
        try {
            decltype(m_pixels) fresh;
            fresh.resize(count);
            m_pixels.swap(fresh);
        } catch (const std::bad_alloc&) {
            throw NotEnoughMemory("surface", width, height);
        }
    }
    m_width = width;
    m_height = height;
}

void Surface::Reshape(int width, int height) {
    if (width <= 0 || height <= 0) width = height = 0;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t held = m_pixels.size(), room = m_pixels.capacity();
    try {
        m_pixels.resize(count);
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory("surface", width, height);
    }
    // Gained within the memory it had: those pixels held others before and read zero now.
    if (count > held && count <= room) std::memset(m_pixels.data() + held, 0, (count - held) * sizeof(Pixel));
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
