// A 32-bit BGRA pixel surface (premultiplied alpha by convention), rows top-down.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace plush::raster {

// One pixel as a native 32-bit value 0xAARRGGBB: in memory the bytes read B, G, R, A.
using Pixel = std::uint32_t;

constexpr Pixel MakePixel(std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a) {
    return static_cast<Pixel>(b) | (static_cast<Pixel>(g) << 8) | (static_cast<Pixel>(r) << 16) |
           (static_cast<Pixel>(a) << 24);
}
constexpr std::uint8_t PixelB(Pixel p) {
    return static_cast<std::uint8_t>(p);
}
constexpr std::uint8_t PixelG(Pixel p) {
    return static_cast<std::uint8_t>(p >> 8);
}
constexpr std::uint8_t PixelR(Pixel p) {
    return static_cast<std::uint8_t>(p >> 16);
}
constexpr std::uint8_t PixelA(Pixel p) {
    return static_cast<std::uint8_t>(p >> 24);
}

// A rectangle whose right and bottom edges are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Coordinates are held within ±2^29 so that no sum of a position, an extent and
// an origin can overflow; anything that far out lies off every surface anyway.
constexpr int kCoordinateLimit = 1 << 29;
constexpr int SaturateCoordinate(long long v) {
    if (v < -kCoordinateLimit) return -kCoordinateLimit;
    return v > kCoordinateLimit ? kCoordinateLimit : static_cast<int>(v);
}

// The overlap of two rectangles; empty rectangles come back as {0,0,0,0}.
Rect Intersect(const Rect& a, const Rect& b);

// Pixels that could not be had: "not enough memory for a window of 8192 × 8192". A kind of
// std::bad_alloc, so code that gives up on any failed allocation treats it alike, with a
// message that names what was asked for.
class NotEnoughMemory : public std::bad_alloc {
  public:
    NotEnoughMemory(const std::string& what, int width, int height);
    const char* what() const noexcept override { return m_message.c_str(); }

  private:
    std::string m_message;
};

// Pixel memory that comes zeroed from the allocator (calloc): fresh pages from the system are
// zero already, so a new surface costs no clearing pass, and elements the vector adds are left
// as that memory holds them (Surface zeroes what it reuses itself).
template <class T> struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n);
    void deallocate(T* p, std::size_t) noexcept;
    // Default-initialised: no write for pixels (the memory reads zero, or is cleared by Surface).
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

class Surface {
  public:
    Surface() = default;
    // A surface of the given size filled with zero pixels; negative sizes give an empty surface.
    // Raises NotEnoughMemory when the pixels cannot be had.
    Surface(int width, int height);
    // Size and pixels change together: a copy that cannot be had leaves the surface as it
    // was, and a surface moved from is empty, never a size without its memory.
    Surface(const Surface&) = default;
    Surface(Surface&& other) noexcept;
    Surface& operator=(const Surface& other);
    Surface& operator=(Surface&& other) noexcept;
    ~Surface() = default;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rect Bounds() const { return {0, 0, m_width, m_height}; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }

    Pixel* Row(int y) {
        return m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
    }
    const Pixel* Row(int y) const {
        return m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
    }
    Pixel* Data() { return m_pixels.data(); }
    const Pixel* Data() const { return m_pixels.data(); }

    // Checked single-pixel access: outside the surface, reads give 0 and writes do nothing.
    Pixel At(int x, int y) const;
    void Set(int x, int y, Pixel p);

    // Resizes to a new zero-filled surface, in the memory it has when that is large enough.
    // When the memory cannot be had it raises NotEnoughMemory and the surface is as it was.
    void Reset(int width, int height);
    // Resizes as Reset does but writes no pixel it holds already: they keep whatever the
    // memory held (memory it gains reads zero). For a caller that clears or overwrites them.
    void Reshape(int width, int height);
    std::size_t PixelCapacity() const { return m_pixels.capacity(); }

  private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel, ZeroedAllocator<Pixel>> m_pixels;
};

} // namespace plush::raster
