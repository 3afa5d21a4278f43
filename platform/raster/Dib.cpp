// Decoding of device-independent bitmaps: uncompressed 1, 4, 8, 24 and 32 bits per pixel,
// bottom-up or top-down, with the AND mask of icon images.
#include "platform/raster/Dib.h"

#include <vector>

#include "platform/raster/CodecSupport.h"
#include "platform/raster/Codecs.h"

namespace plush::raster {
namespace {

// DecodeDib works in stages: read the header, check the image size, locate the palette and pixels,
// then decode the rows and, for icons, apply the mask. The order matters, because each stage
// relies on what the earlier ones have proved. ReadPalette and the row decoders use raw pointers
// without extent checks, since Locate has already shown that the bytes are there.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

struct DibHeader {
    std::uint32_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // rows of the colour image, always positive
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
};

struct DibLayoutInfo {
    // Both offsets count from the start of the DIB, not of the file around it.
    std::uint64_t paletteOffset = 0;
    // Stays 0 above 8 bits per pixel, where no palette is read.
    std::uint32_t paletteSize = 0; // entries
    std::uint64_t pixelOffset = 0;
    std::uint64_t rowStride = 0;
};

[[noreturn]] void Fail(const std::string& context, const std::string& what) {
    throw ImageError(context + ": " + what);
}

bool IsKnownHeaderSize(std::uint32_t size) {
    // BITMAPINFOHEADER, its two extensions with masks, BITMAPV4HEADER, BITMAPV5HEADER.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

DibHeader ReadHeader(std::span<const std::uint8_t> dib, DibLayout layout, const std::string& context) {
    if (!Fits(dib, 0, 4)) Fail(context, "truncated info header");
    DibHeader h;
    h.headerSize = ReadU32(dib, 0);
    if (!IsKnownHeaderSize(h.headerSize))
        Fail(context, "unsupported info header size " + std::to_string(h.headerSize));
    if (!Fits(dib, 0, h.headerSize)) Fail(context, "truncated info header");
    h.width = ReadI32(dib, 4);
    const std::int64_t height = ReadI32(dib, 8);
    h.bitsPerPixel = ReadU16(dib, 14);
    h.compression = ReadU32(dib, 16);
    h.colorsUsed = ReadU32(dib, 32);
    if (layout == DibLayout::IconWithMask) {
        if (height <= 0 || height % 2 != 0)
            Fail(context, "bad height " + std::to_string(height) + " (must be twice the image height)");
        h.height = height / 2;
    } else {
        h.topDown = height < 0;
        h.height = height < 0 ? -height : height;
    }
    return h;
}

void CheckBitfieldMasks(std::span<const std::uint8_t> dib, std::uint64_t at, bool withAlpha,
                        const std::string& context) {
    if (!Fits(dib, at, withAlpha ? 16 : 12)) Fail(context, "truncated bit masks");
    // These masks describe the byte order DecodeRow reads, B, G, R and then A, so accepted pixels
    // need no shifting by mask.
    const bool standard = ReadU32(dib, at) == 0x00FF0000 && ReadU32(dib, at + 4) == 0x0000FF00 &&
                          ReadU32(dib, at + 8) == 0x000000FF;
    const std::uint32_t alpha = withAlpha ? ReadU32(dib, at + 12) : 0;
    if (!standard || (alpha != 0 && alpha != 0xFF000000))
        Fail(context, "unsupported bit masks (only 8-bit B, G, R, A fields are read)");
}

// Checks the depth and compression and returns where the palette starts.
std::uint64_t CheckFormat(std::span<const std::uint8_t> dib, const DibHeader& h, const std::string& context) {
    const int bpp = h.bitsPerPixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        Fail(context, "unsupported bit depth " + std::to_string(bpp));
    // Without masks the palette follows the header directly.
    if (h.compression == kBiRgb) return h.headerSize;
    if (h.compression == kBiRle8 || h.compression == kBiRle4)
        Fail(context, "RLE-compressed pixels are not supported");
    if (h.compression != kBiBitfields && h.compression != kBiAlphaBitfields)
        Fail(context, "unsupported compression " + std::to_string(h.compression));
    if (bpp != 32) Fail(context, "bit masks with " + std::to_string(bpp) + "-bit pixels are not supported");
    const bool withAlpha = h.compression == kBiAlphaBitfields || h.headerSize >= 56;
    // Headers of 52 bytes or more hold the colour masks themselves at offset 40, and those of 56
    // or more an alpha mask as well. After a 40-byte header the masks are separate data, which
    // moves the palette to offset 52, or to 56 with alpha.
    if (h.headerSize >= 52) {
        CheckBitfieldMasks(dib, 40, withAlpha, context);
        return h.headerSize;
    }
    // A plain info header is followed by the masks.
    CheckBitfieldMasks(dib, h.headerSize, withAlpha, context);
    return h.headerSize + (withAlpha ? 16u : 12u);
}

DibLayoutInfo Locate(std::span<const std::uint8_t> dib, const DibHeader& h,
                     std::optional<std::uint64_t> pixelOffset, const std::string& context) {
    DibLayoutInfo at;
    at.paletteOffset = CheckFormat(dib, h, context);
    std::uint64_t paletteEntries = h.colorsUsed;
    if (h.bitsPerPixel <= 8) {
        const std::uint32_t maxColors = 1u << h.bitsPerPixel;
        if (h.colorsUsed > maxColors)
            Fail(context, "palette of " + std::to_string(h.colorsUsed) + " colours is too large for " +
                              std::to_string(h.bitsPerPixel) + "-bit pixels");
        at.paletteSize = h.colorsUsed == 0 ? maxColors : h.colorsUsed;
        paletteEntries = at.paletteSize;
    }
    // Deeper images may still list colours (a display hint); they are skipped.
    if (!Fits(dib, at.paletteOffset, paletteEntries * 4))
        Fail(context, "palette runs past the end of the data");
    const std::uint64_t paletteEnd = at.paletteOffset + paletteEntries * 4;
    at.pixelOffset = pixelOffset.value_or(paletteEnd);
    if (at.pixelOffset < paletteEnd) Fail(context, "pixel data offset lies inside the headers");
    if (at.pixelOffset > dib.size()) Fail(context, "pixel data offset lies outside the file");
    at.rowStride =
        (static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.bitsPerPixel) + 31) / 32 * 4;
    const std::uint64_t pixelBytes = at.rowStride * static_cast<std::uint64_t>(h.height);
    if (!Fits(dib, at.pixelOffset, pixelBytes))
        Fail(context, "pixel data runs past the end (" + std::to_string(pixelBytes) + " bytes needed, " +
                          std::to_string(dib.size() - at.pixelOffset) + " available)");
    return at;
}

// Entries are stored as B, G, R and a fourth byte, which is ignored; palette colours come out
// opaque.
std::vector<Pixel> ReadPalette(std::span<const std::uint8_t> dib, const DibLayoutInfo& at) {
    std::vector<Pixel> palette(at.paletteSize);
    for (std::uint32_t i = 0; i < at.paletteSize; ++i) {
        const std::uint8_t* entry = dib.data() + at.paletteOffset + 4 * std::uint64_t{i};
        palette[i] = MakePixel(entry[0], entry[1], entry[2], 255);
    }
    return palette;
}

void DecodeIndexedRow(const std::uint8_t* src, int bpp, const std::vector<Pixel>& palette, Pixel* out,
                      int width, const std::string& context) {
    const int perByte = 8 / bpp;
    const unsigned mask = (1u << bpp) - 1;
    for (int x = 0; x < width; ++x) {
        // The leftmost pixel sits in the highest bits. With 4 bits per pixel, x = 0 gives a shift
        // of 4 and x = 1 a shift of 0.
        const int shift = 8 - bpp * (x % perByte + 1);
        const unsigned index = (src[x / perByte] >> shift) & mask;
        // A palette may be shorter than the index range: with 200 colours, an 8-bit index of 250
        // ends here instead of reading past the vector.
        if (index >= palette.size())
            Fail(context, "pixel index " + std::to_string(index) + " is past the palette of " +
                              std::to_string(palette.size()) + " colours");
        out[x] = palette[index];
    }
}

void DecodeRow(const std::uint8_t* src, int bpp, const std::vector<Pixel>& palette, Pixel* out, int width,
               const std::string& context) {
    if (bpp == 32) {
        for (int x = 0; x < width; ++x, src += 4)
            out[x] = MakePixel(src[0], src[1], src[2], src[3]);
    } else if (bpp == 24) {
        for (int x = 0; x < width; ++x, src += 3)
            out[x] = MakePixel(src[0], src[1], src[2], 255);
    } else {
        // CheckFormat has let through no other depths than 1, 4 and 8 here.
        DecodeIndexedRow(src, bpp, palette, out, width, context);
    }
}

// File row that holds surface row y.
std::uint64_t StoredRow(const DibHeader& h, int y) {
    // In a bottom-up image 10 rows high, surface row 0 is file row 9.
    return h.topDown ? static_cast<std::uint64_t>(y) : static_cast<std::uint64_t>(h.height - 1 - y);
}

// Walks the pixels as one block, which relies on the surface having no gap between its rows, and
// stops at the first alpha that is not zero.
bool AllAlphaZero(const Surface& surface) {
    const Pixel* p = surface.Data();
    const std::size_t count =
        static_cast<std::size_t>(surface.Width()) * static_cast<std::size_t>(surface.Height());
    for (std::size_t i = 0; i < count; ++i)
        if (PixelA(p[i]) != 0) return false;
    return true;
}

// Mask bit 1 marks a transparent pixel; the colour underneath is kept as stored.
void ApplyAndMask(std::span<const std::uint8_t> dib, const DibHeader& h, const DibLayoutInfo& at,
                  Surface& surface, const std::string& context) {
    // The mask has 1 bit per pixel and its own padding: a width of 48 gives (48 + 31) / 32 = 2, so
    // 8 bytes a row. It starts right after the last colour row.
    const std::uint64_t maskStride = (static_cast<std::uint64_t>(h.width) + 31) / 32 * 4;
    const std::uint64_t maskOffset = at.pixelOffset + at.rowStride * static_cast<std::uint64_t>(h.height);
    if (!Fits(dib, maskOffset, maskStride * static_cast<std::uint64_t>(h.height)))
        Fail(context, "AND mask runs past the end of the data");
    for (int y = 0; y < surface.Height(); ++y) {
        const std::uint8_t* src = dib.data() + maskOffset + StoredRow(h, y) * maskStride;
        Pixel* out = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) {
            // Bit 7 is the leftmost pixel, so x = 10 is found in byte 1 after a shift of 5.
            const bool transparent = (src[x / 8] >> (7 - x % 8)) & 1;
            // The old alpha is replaced, not combined: 0 where the mask bit is set and 255
            // elsewhere.
            out[x] = (out[x] & 0x00FFFFFFu) | (transparent ? 0u : 0xFF000000u);
        }
    }
}

} // namespace

DibImage DecodeDib(std::span<const std::uint8_t> dib, std::optional<std::uint64_t> pixelOffset,
                   DibLayout layout, const std::string& context) {
    const DibHeader h = ReadHeader(dib, layout, context);
    // Must run before Locate multiplies these sizes and before the surface is allocated.
    CheckImageSize(context, h.width, h.height);
    const DibLayoutInfo at = Locate(dib, h, pixelOffset, context);
    const std::vector<Pixel> palette = ReadPalette(dib, at);

    // The surface is made only after Locate has found the data complete, so a truncated file fails
    // without this allocation. The casts to int are covered by the size limit.
    DibImage image{Surface(static_cast<int>(h.width), static_cast<int>(h.height)), h.bitsPerPixel};
    Surface& surface = image.surface;
    for (int y = 0; y < surface.Height(); ++y) {
        const std::uint8_t* src = dib.data() + at.pixelOffset + StoredRow(h, y) * at.rowStride;
        DecodeRow(src, h.bitsPerPixel, palette, surface.Row(y), surface.Width(), context);
    }
    // Icons below 32 bits take their alpha from the mask; 32-bit icons carry their own,
    // unless it is all zero, as in icons drawn before alpha channels were used.
    if (layout == DibLayout::IconWithMask && (h.bitsPerPixel < 32 || AllAlphaZero(surface)))
        ApplyAndMask(dib, h, at, surface, context);
    return image;
}

} // namespace plush::raster
