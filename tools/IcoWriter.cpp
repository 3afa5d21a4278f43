// Icon files: a 6-byte directory header, one 16-byte entry, then the image: an info
// header whose height counts the colour rows and the mask rows, the palette, the colour
// rows bottom-up, and the 1-bit AND mask bottom-up, every row padded to 4 bytes.
#include "tools/IcoWriter.h"

#include <stdexcept>

namespace plush::tools {
namespace {

// Builds an icon file with a single image in memory, either 4-bit with a palette or 32-bit without
// one. Each encoder describes its image in a Layout, from which the headers and the sizes they
// state are worked out before a pixel is written. The palette, rows and mask that follow must
// therefore add up to exactly ImageSize. Numbers go out low byte first, whatever the machine's own
// order.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// Bytes per row, rounded up to whole 32-bit units: 33 pixels at 1 bit give 64 / 32 * 4 = 8.
std::uint32_t Stride(int width, int bits) {
    return (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4;
}

struct Layout {
    int width, height, bits, colors;
};

std::uint32_t ImageSize(const Layout& l) {
    return 40 + 4u * l.colors + (Stride(l.width, l.bits) + Stride(l.width, 1)) * l.height;
}

void PutHeaders(std::vector<std::uint8_t>& out, const Layout& l) {
    if (l.width <= 0 || l.width > 256 || l.height <= 0 || l.height > 256)
        throw std::invalid_argument("icon images are 1 to 256 pixels on a side");
    PutU16(out, 0);                                           // reserved
    PutU16(out, 1);                                           // an icon, not a cursor
    PutU16(out, 1);                                           // one image
    out.push_back(static_cast<std::uint8_t>(l.width & 0xFF)); // 256 is written as 0
    out.push_back(static_cast<std::uint8_t>(l.height & 0xFF));
    out.push_back(static_cast<std::uint8_t>(l.colors));
    out.push_back(0);
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint32_t>(l.bits));
    PutU32(out, ImageSize(l));
    PutU32(out, 6 + 16);
    // The info header.
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(l.width));
    PutU32(out, static_cast<std::uint32_t>(2 * l.height));
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint32_t>(l.bits));
    PutU32(out, 0); // BI_RGB
    PutU32(out, ImageSize(l) - 40 - 4u * l.colors);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>(l.colors));
    PutU32(out, 0);
}

template <class IsClear>
void PutMask(std::vector<std::uint8_t>& out, int width, int height, IsClear isClear) {
    const std::uint32_t stride = Stride(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Padding bits stay 0.
        for (int x = 0; x < width; ++x)
            if (isClear(x, y)) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
}

} // namespace

std::vector<std::uint8_t> EncodeIco4(const IndexedImage& image) {
    const Layout l{image.width, image.height, 4, 16};
    const auto count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    // Both arrays are indexed by position below, so their sizes must match first.
    if (image.indices.size() != count || image.transparent.size() != count)
        throw std::invalid_argument("icon image: pixel and mask counts do not match its size");
    std::vector<std::uint8_t> out;
    PutHeaders(out, l);
    for (std::uint32_t rgb : image.palette)
        PutU32(out, rgb & 0xFFFFFF); // B, G, R, 0 in memory
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * image.width + x; };
    const std::uint32_t stride = Stride(image.width, 4);
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < image.width; ++x) {
            // Clear pixels are written as index 0 whatever they held. The & 0x0F keeps an index
            // from spilling into its neighbour's half of the byte.
            const std::uint8_t index = image.transparent[at(x, y)] ? 0 : (image.indices[at(x, y)] & 0x0F);
            // Two pixels share a byte, the left one in the high half: indices 4 and 15 give 0x4F.
            row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    PutMask(out, image.width, image.height, [&](int x, int y) { return image.transparent[at(x, y)]; });
    return out;
}

std::vector<std::uint8_t> EncodeIco32(const raster::Surface& straight) {
    const Layout l{straight.Width(), straight.Height(), 32, 0};
    std::vector<std::uint8_t> out;
    PutHeaders(out, l);
    // At 4 bytes a pixel these rows need no padding.
    for (int y = straight.Height() - 1; y >= 0; --y)
        for (int x = 0; x < straight.Width(); ++x)
            PutU32(out, straight.At(x, y));
    // Only an alpha of exactly 0 is masked out; faint pixels rely on their alpha.
    PutMask(out, straight.Width(), straight.Height(),
            [&](int x, int y) { return raster::PixelA(straight.At(x, y)) == 0; });
    return out;
}

} // namespace plush::tools
