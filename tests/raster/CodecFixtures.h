// Byte builders for the codec tests: PNG streams (stored deflate, hand CRCs), BMP and ICO
// files, written naively here so that the decoders are checked against an independent encoder.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plush::test {

using Bytes = std::vector<std::uint8_t>;

inline void PutU16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void PutU32(Bytes& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
inline void PutBigU32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}
inline void Append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}
inline void SetU32(Bytes& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// ---- PNG ----

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBigU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    Append(out, data);
    PutBigU32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
inline Bytes ZlibStored(const Bytes& data) {
    Bytes out{0x78, 0x01};
    std::size_t pos = 0;
    do {
        const std::size_t n = std::min<std::size_t>(data.size() - pos, 65535);
        out.push_back(pos + n == data.size() ? 1 : 0);
        PutU16(out, static_cast<std::uint32_t>(n));
        PutU16(out, static_cast<std::uint32_t>(~n & 0xFFFF));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(pos),
                   data.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < data.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigU32(out, (b << 16) | a);
    return out;
}

struct PngChunk {
    const char* type;
    Bytes data;
};

struct PngSpec {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint8_t bitDepth = 8;
    std::uint8_t colorType = 6; // 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    std::uint8_t interlace = 0;
    std::vector<Bytes> scanlines;     // packed samples, without the filter byte, in stream order
    std::vector<PngChunk> beforeData; // PLTE, tRNS …
};

inline Bytes PngFile(const PngSpec& layout) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    PutBigU32(ihdr, layout.width);
    PutBigU32(ihdr, layout.height);
    ihdr.insert(ihdr.end(), {layout.bitDepth, layout.colorType, 0, 0, layout.interlace});
    PutChunk(out, "IHDR", ihdr);
    for (const PngChunk& chunk : layout.beforeData)
        PutChunk(out, chunk.type, chunk.data);
    Bytes raw;
    for (const Bytes& line : layout.scanlines) {
        raw.push_back(0); // filter: none
        Append(raw, line);
    }
    PutChunk(out, "IDAT", ZlibStored(raw));
    PutChunk(out, "IEND", {});
    return out;
}

// Recomputes every chunk's CRC, so that a changed byte reaches the decoder instead of its CRC check.
inline void FixPngCrcs(Bytes& png) {
    std::size_t pos = 8;
    while (pos + 12 <= png.size()) {
        const std::size_t length = (std::size_t{png[pos]} << 24) | (std::size_t{png[pos + 1]} << 16) |
                                   (std::size_t{png[pos + 2]} << 8) | png[pos + 3];
        if (length > png.size() - pos - 12) return;
        const std::uint32_t crc = Crc32(png.data() + pos + 4, length + 4);
        for (int i = 0; i < 4; ++i)
            png[pos + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        pos += length + 12;
    }
}

// Splits whole-byte pixels (each `pixels[y][x]` one pixel's samples) into Adam7 pass scanlines.
inline std::vector<Bytes> Adam7Scanlines(const std::vector<std::vector<Bytes>>& pixels) {
    static constexpr std::array<std::array<int, 4>, 7> kPasses{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    const int height = static_cast<int>(pixels.size());
    const int width = static_cast<int>(pixels[0].size());
    std::vector<Bytes> lines;
    for (const auto& [x0, y0, dx, dy] : kPasses) {
        if (x0 >= width) continue; // an empty pass has no scanlines at all
        for (int y = y0; y < height; y += dy) {
            Bytes line;
            for (int x = x0; x < width; x += dx)
                Append(line, pixels[y][x]);
            lines.push_back(line);
        }
    }
    return lines;
}

// ---- BMP and icon DIBs ----

struct DibSpec {
    std::int32_t width = 1;
    std::int32_t height = 1; // as stored in the header
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t headerSize = 40;
};

inline Bytes InfoHeader(const DibSpec& layout) {
    Bytes out;
    PutU32(out, layout.headerSize);
    PutU32(out, static_cast<std::uint32_t>(layout.width));
    PutU32(out, static_cast<std::uint32_t>(layout.height));
    PutU16(out, 1);
    PutU16(out, layout.bitsPerPixel);
    PutU32(out, layout.compression);
    PutU32(out, 0); // image size
    PutU32(out, 2835);
    PutU32(out, 2835);
    PutU32(out, layout.colorsUsed);
    PutU32(out, 0);
    out.resize(layout.headerSize, 0);
    return out;
}

// A BMP file: headers, then `palette` (already 4 bytes an entry), then `pixels` (rows as stored).
inline Bytes BmpFile(const DibSpec& layout, const Bytes& palette, const Bytes& pixels) {
    Bytes out{'B', 'M'};
    const std::uint32_t offset = 14 + layout.headerSize + static_cast<std::uint32_t>(palette.size());
    PutU32(out, offset + static_cast<std::uint32_t>(pixels.size()));
    PutU32(out, 0);
    PutU32(out, offset);
    Append(out, InfoHeader(layout));
    Append(out, palette);
    Append(out, pixels);
    return out;
}

// Packs palette indices (one per pixel, top row first) into bottom-up rows padded to 4 bytes.
inline Bytes PackIndexedBottomUp(const std::vector<std::vector<int>>& rows, int bitsPerPixel) {
    const std::size_t width = rows[0].size();
    const std::size_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    Bytes out;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        Bytes line(stride, 0);
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t bit = x * bitsPerPixel;
            line[bit / 8] |= static_cast<std::uint8_t>((*row)[x] << (8 - bitsPerPixel - bit % 8));
        }
        Append(out, line);
    }
    return out;
}

// An icon directory holding the given images in order.
inline Bytes IcoFile(const std::vector<Bytes>& images) {
    Bytes out;
    PutU16(out, 0);
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const Bytes& image : images) {
        out.insert(out.end(), {0, 0, 0, 0}); // width, height, colours, reserved: hints only
        PutU16(out, 1);
        PutU16(out, 32);
        PutU32(out, static_cast<std::uint32_t>(image.size()));
        PutU32(out, offset);
        offset += static_cast<std::uint32_t>(image.size());
    }
    for (const Bytes& image : images)
        Append(out, image);
    return out;
}

} // namespace plush::test
