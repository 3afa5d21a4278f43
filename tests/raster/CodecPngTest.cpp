// PNG decoding of every colour type against hand-built streams, round trips, and corrupt input.
#include <gtest/gtest.h>

#include "platform/raster/Codecs.h"
#include "tests/raster/CodecFixtures.h"

namespace plush::raster {
namespace {

using test::Bytes;
using test::PngFile;
using test::PngSpec;

// The pixels are copied as one run of width times height, which relies on rows lying back to back
// without padding. The cast comes before the product so that it is computed in size_t.
std::vector<Pixel> PixelsOf(const Surface& s) {
    return std::vector<Pixel>(s.Data(), s.Data() + static_cast<std::size_t>(s.Width()) * s.Height());
}

constexpr Pixel Grey(std::uint8_t v, std::uint8_t a = 255) {
    return MakePixel(v, v, v, a);
}

struct DecodeCase {
    const char* name;
    // The initialisers run width, height, bit depth, colour type, interlace flag, rows of packed
    // samples, then extra chunks such as PLTE and tRNS.
    PngSpec layout;
    std::vector<Pixel> expected; // row by row
};

TEST(CodecPng, DecodesEveryColorTypeToStraightBgra) {
    const Bytes rgbPalette{255, 0, 0, 0, 255, 0, 0, 0, 255}; // red, green, blue
    const DecodeCase cases[] = {
        {"grey 8", {2, 1, 8, 0, 0, {{0x00, 0x80}}, {}}, {Grey(0x00), Grey(0x80)}},
        {"grey 1", {3, 1, 1, 0, 0, {{0b10100000}}, {}}, {Grey(255), Grey(0), Grey(255)}},
        {"grey 2", {4, 1, 2, 0, 0, {{0b00011011}}, {}}, {Grey(0x00), Grey(0x55), Grey(0xAA), Grey(0xFF)}},
        {"grey 16", {1, 1, 16, 0, 0, {{0x12, 0x12}}, {}}, {Grey(0x12)}},
        {"grey+alpha 8", {1, 1, 8, 4, 0, {{0x40, 0x80}}, {}}, {Grey(0x40, 0x80)}},
        {"grey+alpha 16", {1, 1, 16, 4, 0, {{0x40, 0x40, 0xC0, 0xC0}}, {}}, {Grey(0x40, 0xC0)}},
        {"rgb 8", {1, 1, 8, 2, 0, {{0x10, 0x20, 0x30}}, {}}, {MakePixel(0x30, 0x20, 0x10, 255)}},
        {"rgba 8", {1, 1, 8, 6, 0, {{0x10, 0x20, 0x30, 0x00}}, {}}, {MakePixel(0x30, 0x20, 0x10, 0)}},
        {"rgba 16",
         {1, 1, 16, 6, 0, {{0x10, 0x10, 0x20, 0x20, 0x30, 0x30, 0x40, 0x40}}, {}},
         {MakePixel(0x30, 0x20, 0x10, 0x40)}},
        {"palette 8",
         {2, 1, 8, 3, 0, {{1, 0}}, {{"PLTE", rgbPalette}}},
         {MakePixel(0, 255, 0, 255), MakePixel(0, 0, 255, 255)}},
        {"palette 4 with tRNS",
         {3, 1, 4, 3, 0, {{0x01, 0x20}}, {{"PLTE", rgbPalette}, {"tRNS", {0x00, 0x80}}}},
         {MakePixel(0, 0, 255, 0), MakePixel(0, 255, 0, 0x80), MakePixel(255, 0, 0, 255)}},
        {"rgb with colour key",
         {2, 1, 8, 2, 0, {{0x10, 0x20, 0x30, 0x10, 0x20, 0x31}}, {{"tRNS", {0, 0x10, 0, 0x20, 0, 0x30}}}},
         {MakePixel(0x30, 0x20, 0x10, 0), MakePixel(0x31, 0x20, 0x10, 255)}},
        {"grey with colour key",
         {2, 1, 8, 0, 0, {{0x80, 0x7F}}, {{"tRNS", {0, 0x80}}}},
         {Grey(0x80, 0), Grey(0x7F)}},
        {"two rows", {1, 2, 8, 0, 0, {{0x01}, {0x02}}, {}}, {Grey(0x01), Grey(0x02)}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Surface s = DecodePng(PngFile(c.layout));
        EXPECT_EQ(s.Width(), static_cast<int>(c.layout.width));
        EXPECT_EQ(s.Height(), static_cast<int>(c.layout.height));
        EXPECT_EQ(PixelsOf(s), c.expected);
    }
}

// Pixel (x, y) of the interlace pictures: every pixel distinct.
Bytes RgbAt(int x, int y) {
    // Red and green alone tell the pixels apart, provided the products stay within a byte. The
    // largest here are 8 * 20 = 160 and 7 * 30 = 210; a much larger picture would wrap and repeat
    // colours.
    return {static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 30),
            static_cast<std::uint8_t>(x + y)};
}

TEST(CodecPng, DecodesInterlacedImages) {
    // 3 x 3 leaves the second pass empty; 9 x 2 has passes with a single column.
    const std::pair<int, int> sizes[] = {{5, 5}, {3, 3}, {9, 2}, {1, 1}, {8, 8}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        // Indexed as pixels[y][x], each entry holding the three bytes of one pixel, red first.
        std::vector<std::vector<Bytes>> pixels(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[y].push_back(RgbAt(x, y));
        // With the interlace flag set to 1, the rows handed over are the scanlines of the Adam7
        // passes, not the rows of the picture.
        PngSpec layout{static_cast<std::uint32_t>(width),
                       static_cast<std::uint32_t>(height),
                       8,
                       2,
                       1,
                       test::Adam7Scanlines(pixels),
                       {}};
        const Surface s = DecodePng(PngFile(layout));
        // A wrong size must stop the test here, because the loops below index the surface by the
        // expected width and height.
        ASSERT_EQ(s.Width(), width);
        ASSERT_EQ(s.Height(), height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Bytes rgb = RgbAt(x, y);
                EXPECT_EQ(s.At(x, y), MakePixel(rgb[2], rgb[1], rgb[0], 255)) << x << "," << y;
            }
    }
}

// Pixel (0, 0) has blue 1, green 2, red 3 and alpha 0 in every size, so an encoder or decoder that
// premultiplied or cleared transparent pixels would fail even at 1 x 1.
TEST(CodecPng, RoundTripKeepsEveryByte) {
    const std::pair<int, int> sizes[] = {{1, 1}, {7, 3}, {3, 7}, {64, 2}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Surface s(width, height);
        // Colour under zero alpha, and colour above alpha, must both survive: bytes go out as they are.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                s.Set(x, y,
                      MakePixel(static_cast<std::uint8_t>(x * 30 + 1), static_cast<std::uint8_t>(y * 70 + 2),
                                static_cast<std::uint8_t>((x ^ y) * 11 + 3),
                                static_cast<std::uint8_t>((x * 37 + y * 5) % 256)));
        const Bytes png = EncodePng(s);
        // The signature takes 8 bytes, the IHDR length and type 8 more, width and height another
        // 8, so the bit depth sits at offset 24 and the colour type right after it.
        EXPECT_EQ(png[24], 8) << "bit depth";
        EXPECT_EQ(png[25], 6) << "colour type RGBA";
        EXPECT_EQ(PixelsOf(DecodePng(png)), PixelsOf(s));
    }
}

// DecodePng refuses a zero width, as the corrupt cases below check, so the encoder must throw
// rather than produce such a file.
TEST(CodecPng, RefusesToWriteAnEmptySurface) {
    EXPECT_THROW(EncodePng(Surface()), ImageError);
}

struct CorruptCase {
    const char* name;
    Bytes bytes;
    const char* message; // expected start or part of the error
};

// Takes its own copy, so the caller's bytes stay whole for the next case. The size must not exceed
// the length, or resize would pad with zeros instead of cutting.
Bytes Truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// The single one-byte row is there whatever size is asked for. That is enough because the errors
// expected from these streams concern the header or the absent palette, not the pixel data.
Bytes WithHeader(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8, std::uint8_t type = 0) {
    return PngFile({width, height, depth, type, 0, {{0}}, {}});
}

TEST(CodecPng, BytesAfterTheEndAreIgnored) {
    Bytes png = PngFile({2, 2, 8, 2, 0, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, {}});
    const Surface plain = DecodePng(png);
    for (std::uint8_t b : std::initializer_list<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xF0, 'j', 'u', 'n',
                                                              'k'}) // what looks like a huge chunk
        png.push_back(b);
    EXPECT_EQ(PixelsOf(DecodePng(png)), PixelsOf(plain));
}

TEST(CodecPng, CorruptInputRaisesImageError) {
    const Bytes good = PngFile({2, 2, 8, 2, 0, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, {}});
    const std::size_t idat = 8 + 25; // signature, IHDR chunk
    Bytes badCrc = good;
    badCrc[8 + 8 + 3] ^= 1; // a width byte, so IHDR's CRC no longer matches
    Bytes badZlib = PngFile({1, 1, 8, 0, 0, {{0}}, {}});
    badZlib[idat + 8] = 0x77; // zlib header byte: not deflate
    test::FixPngCrcs(badZlib);
    // A chunk after IHDR that claims 64 MiB of a file of a hundred bytes.
    Bytes longChunk = Truncated(good, idat);
    for (std::uint8_t b :
         std::initializer_list<std::uint8_t>{0x04, 0x00, 0x00, 0x1C, 's', 'C', 'A', 'L', 0, 0, 0, 0})
        longChunk.push_back(b);
    const CorruptCase cases[] = {
        {"empty", {}, "PNG: bad signature"},
        {"other format", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "PNG: bad signature"},
        {"part of the signature", Truncated(good, 5), "PNG: truncated data"},
        {"signature only", Truncated(good, 8), "PNG: truncated data"},
        {"inside IHDR", Truncated(good, 20), "PNG: truncated data"},
        {"inside IDAT", Truncated(good, idat + 12), "PNG: truncated data"},
        {"no IEND", Truncated(good, good.size() - 12), "PNG: truncated data"},
        {"IHDR CRC", badCrc, "PNG: IHDR: CRC error"},
        {"not deflate", badZlib, "PNG: IDAT: "},
        {"zero width", WithHeader(0, 1), "PNG: Invalid IHDR data"},
        {"grey depth 3", WithHeader(1, 1, 3), "PNG: Invalid IHDR data"},
        {"palette without PLTE", WithHeader(1, 1, 8, 3), "Missing PLTE"},
        {"too few rows", PngFile({1, 3, 8, 0, 0, {{0}}, {}}), "PNG: Not enough image data"},
        {"too wide", WithHeader(20000, 1), "PNG: image size 20000 x 1 is beyond the limit"},
        {"too many pixels", WithHeader(16384, 16384), "MiB of pixels"},
        {"a chunk longer than the file", longChunk, "PNG: truncated data"},
        // 64 MiB of pixels from 60 bytes: refused before they are allocated.
        {"more rows than the data can hold", WithHeader(4096, 4096), "cannot hold the 4096 x 4096 image"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DecodePng(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace plush::raster
