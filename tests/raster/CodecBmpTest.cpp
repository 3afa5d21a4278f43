// BMP decoding of hand-built files (every supported depth and layout), writing, and corrupt input.
#include <gtest/gtest.h>

#include <climits>

#include "platform/raster/Codecs.h"
#include "tests/raster/CodecFixtures.h"

namespace plush::raster {
namespace {

using test::BmpFile;
using test::Bytes;
using test::DibSpec;

// Checks DecodeBmp and EncodeBmp against files written out byte by byte or put together by
// BmpFile, so that reader and writer are not judged only by each other. The first tests cover row
// order, padding, alpha, bit masks and palettes; then come writing, round trips and a table of
// corrupt files. kBottomUp24 is at once decoder input, the exact output wanted from EncodeBmp and
// the base most corrupt cases patch or cut, so changing its bytes or its length of 70 affects all
// three uses. Pixels are given as blue, green, red, alpha, the order of the stored bytes.
constexpr Pixel kRed = MakePixel(0, 0, 255, 255);
constexpr Pixel kGreen = MakePixel(0, 255, 0, 255);
constexpr Pixel kBlue = MakePixel(255, 0, 0, 255);
constexpr Pixel kWhite = MakePixel(255, 255, 255, 255);

// clang-format off
// 2 x 2, 24 bits, bottom-up: each 6-byte row is padded to 8.
const Bytes kBottomUp24 = {
    'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,         // file header: size 70, pixels at 54
    40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0,                     // header size, width, height
    1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0,                    // planes, depth, BI_RGB, image size
    0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // resolution, colours
    0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0, 0,                // bottom row: blue, green
    0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0,                // top row: red, white
};

// 2 x 2, 32 bits, top-down (height -2), distinct alpha bytes.
const Bytes kTopDown32 = {
    'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
    40, 0, 0, 0, 2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF,
    1, 0, 32, 0, 0, 0, 0, 0, 16, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 2, 3, 4, 5, 6, 7, 8,        // top row
    9, 10, 11, 12, 13, 14, 15, 0,  // bottom row, last alpha zero
};
// clang-format on

TEST(CodecBmp, ReadsBottomUp24BitWithPadding) {
    BmpInfo info;
    const Surface s = DecodeBmp(kBottomUp24, &info);
    EXPECT_EQ(info.bitsPerPixel, 24);
    ASSERT_EQ(s.Width(), 2);
    ASSERT_EQ(s.Height(), 2);
    // The file stores the bottom row first, so the bytes at offset 54 (blue) belong to (0, 1), and
    // red, 8 bytes later, to (0, 0).
    EXPECT_EQ(s.At(0, 0), kRed);
    EXPECT_EQ(s.At(1, 0), kWhite);
    EXPECT_EQ(s.At(0, 1), kBlue);
    EXPECT_EQ(s.At(1, 1), kGreen);
}

TEST(CodecBmp, ReadsTopDown32BitKeepingAlpha) {
    BmpInfo info;
    const Surface s = DecodeBmp(kTopDown32, &info);
    EXPECT_EQ(info.bitsPerPixel, 32);
    // The negative height makes the first stored row the top one, so no flip takes place here.
    EXPECT_EQ(s.At(0, 0), MakePixel(1, 2, 3, 4));
    EXPECT_EQ(s.At(1, 0), MakePixel(5, 6, 7, 8));
    EXPECT_EQ(s.At(0, 1), MakePixel(9, 10, 11, 12));
    // A stored alpha of 0 has to stay 0 when other pixels of the image have alpha.
    EXPECT_EQ(s.At(1, 1), MakePixel(13, 14, 15, 0));
}

// Masks go in the order red, green, blue and then alpha, each as a little-endian 32-bit value.
Bytes StandardMasks(bool withAlpha) {
    Bytes masks;
    test::PutU32(masks, 0x00FF0000);
    test::PutU32(masks, 0x0000FF00);
    test::PutU32(masks, 0x000000FF);
    if (withAlpha) test::PutU32(masks, 0xFF000000);
    return masks;
}

TEST(CodecBmp, ReadsBitfieldsInEveryHeaderVersion) {
    // Read as a little-endian number this is 0x40302010: the red mask 0x00FF0000 picks out 0x30,
    // the blue mask 0x10.
    const Bytes pixel{0x10, 0x20, 0x30, 0x40}; // 1 x 1, bottom-up
    const Pixel expected = MakePixel(0x10, 0x20, 0x30, 0x40);
    // A plain info header is followed by three masks; the later headers hold them.
    Bytes plain = BmpFile({1, 1, 32, 3, 0, 40}, StandardMasks(false), pixel);
    // Three masks say nothing of alpha, yet the fourth byte 0x40 is expected to come through as
    // alpha.
    EXPECT_EQ(DecodeBmp(plain).At(0, 0), expected);
    Bytes alphaBitfields = BmpFile({1, 1, 32, 6, 0, 40}, StandardMasks(true), pixel);
    EXPECT_EQ(DecodeBmp(alphaBitfields).At(0, 0), expected);
    for (std::uint32_t headerSize : {108u, 124u}) {
        SCOPED_TRACE(headerSize);
        // Nothing follows the header here; InfoHeader pads it with zeros up to headerSize, which
        // leaves room for the masks written below.
        Bytes v45 = BmpFile({1, 1, 32, 3, 0, headerSize}, {}, pixel);
        const Bytes masks = StandardMasks(true);
        // The masks sit right after the 40 bytes of the plain header, which itself starts at 14,
        // so red goes to offset 54.
        std::copy(masks.begin(), masks.end(), v45.begin() + 14 + 40);
        EXPECT_EQ(DecodeBmp(v45).At(0, 0), expected);
    }
}

// All rows of a case must be as long as the first, because the width is taken from row 0 alone.
struct PaletteCase {
    int bitsPerPixel;
    std::vector<std::vector<int>> indices; // top row first
};

TEST(CodecBmp, ReadsPalettisedPixels) {
    const Pixel colors[] = {MakePixel(1, 2, 3, 255),    MakePixel(10, 20, 30, 255),
                            MakePixel(40, 50, 60, 255), MakePixel(70, 80, 90, 255),
                            MakePixel(0, 0, 99, 255),   MakePixel(0, 98, 0, 255)};
    const PaletteCase cases[] = {
        {1, {{1, 0, 1}, {0, 0, 1}}},
        {4, {{0, 1, 2, 3, 4}, {5, 4, 3, 2, 1}, {1, 1, 1, 1, 0}}},
        {8, {{5, 0}, {2, 3}}},
        {1, {{1, 0, 1, 1, 0, 0, 1, 0, 1}}}, // a row longer than one byte
    };
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(c.bitsPerPixel);
        const int entries = 1 << c.bitsPerPixel;
        Bytes palette;
        for (int i = 0; i < entries; ++i) {
            const Pixel p = colors[i % 6];
            palette.insert(palette.end(), {PixelB(p), PixelG(p), PixelR(p), 0x77}); // reserved byte ignored
        }
        const int width = static_cast<int>(c.indices[0].size());
        const int height = static_cast<int>(c.indices.size());
        const Bytes file = BmpFile({width, height, static_cast<std::uint16_t>(c.bitsPerPixel)}, palette,
                                   test::PackIndexedBottomUp(c.indices, c.bitsPerPixel));
        BmpInfo info;
        const Surface s = DecodeBmp(file, &info);
        EXPECT_EQ(info.bitsPerPixel, c.bitsPerPixel);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(s.At(x, y), colors[c.indices[y][x] % 6]) << x << "," << y;
    }
}

TEST(CodecBmp, ReadsAShortPalette) {
    // Two colours listed for 8-bit pixels: indices 0 and 1 are all the file may use.
    const Bytes palette{1, 2, 3, 0, 4, 5, 6, 0};
    // The indices run 1, 0, so the first pixel must show the second colour. Two index bytes are
    // followed by two bytes of padding.
    const Surface s = DecodeBmp(BmpFile({2, 1, 8, 0, 2}, palette, {1, 0, 0, 0}));
    EXPECT_EQ(s.At(0, 0), MakePixel(4, 5, 6, 255));
    EXPECT_EQ(s.At(1, 0), MakePixel(1, 2, 3, 255));
}

// Every channel depends on the position, so swapped rows, columns or channels show up. At the
// sizes used here no value wraps, and alpha peaks at 4 * 60 + 2 = 242, never 255, so a dropped
// alpha is noticed too.
Surface Pattern(int width, int height) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.Set(x, y,
                  MakePixel(static_cast<std::uint8_t>(x * 40 + 1), static_cast<std::uint8_t>(y * 50 + 2),
                            static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(x * 60 + y)));
    return s;
}

TEST(CodecBmp, WritesTheHandBuiltLayout) {
    Surface s(2, 2);
    s.Set(0, 0, kRed);
    s.Set(1, 0, kWhite);
    s.Set(0, 1, kBlue);
    s.Set(1, 1, kGreen);
    // Compares whole files, so header fields, resolution and the zero padding bytes count as much
    // as the pixels.
    EXPECT_EQ(EncodeBmp(s, 24), kBottomUp24);
}

// A 24-bit row of width 1 has 3 bytes and 1 of padding, width 2 has 6 and 2, width 3 has 9 and 3,
// width 4 has 12 and none.
TEST(CodecBmp, RoundTrips) {
    // Widths 1 … 5 give every amount of row padding for 24-bit rows.
    for (int width = 1; width <= 5; ++width) {
        SCOPED_TRACE(width);
        const Surface s = Pattern(width, 3);
        BmpInfo info;
        const Surface s32 = DecodeBmp(EncodeBmp(s, 32), &info);
        EXPECT_EQ(info.bitsPerPixel, 32);
        const Surface s24 = DecodeBmp(EncodeBmp(s, 24), &info);
        EXPECT_EQ(info.bitsPerPixel, 24);
        ASSERT_EQ(s32.Width(), width);
        ASSERT_EQ(s24.Height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) {
                EXPECT_EQ(s32.At(x, y), s.At(x, y)) << "32-bit keeps alpha at " << x << "," << y;
                // Alpha is the top byte of a Pixel; setting it to 255 gives what a file without
                // alpha must decode to.
                EXPECT_EQ(s24.At(x, y), s.At(x, y) | 0xFF000000u)
                    << "24-bit drops alpha at " << x << "," << y;
            }
    }
}

TEST(CodecBmp, RefusesWhatItCannotWrite) {
    EXPECT_THROW(EncodeBmp(Pattern(2, 2), 16), ImageError);
    EXPECT_THROW(EncodeBmp(Surface(), 32), ImageError);
}

// The message is only a part of the expected text, so a case may leave out the prefix or the
// numbers.
struct CorruptCase {
    const char* name;
    Bytes bytes;
    const char* message;
};

// Takes the bytes by value, so the shared base file stays intact. All four bytes from at onwards
// must exist.
Bytes Patched(Bytes bytes, std::size_t at, std::uint32_t value) {
    test::SetU32(bytes, at, value);
    return bytes;
}

// The depth field is 16 bits wide; a 32-bit write at that offset would also overwrite the low half
// of the compression field behind it.
Bytes Patched16(Bytes bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
    return bytes;
}

// Since resize also lengthens, a size beyond the end appends zeros. The "masks cut" case uses
// this: its 54-byte file grows to 60, which gives 6 of the 12 mask bytes.
Bytes Truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Offsets in a file with a plain info header.
constexpr std::size_t kDataOffset = 10, kHeaderSize = 14, kWidth = 18, kHeight = 22, kBpp = 28,
                      kCompression = 30;

TEST(CodecBmp, CorruptInputRaisesImageError) {
    const Bytes palette4(16 * 4, 0);
    // The red and blue masks are exchanged compared with StandardMasks, a layout the decoder must
    // refuse.
    const Bytes odd8 =
        BmpFile({1, 1, 32, 3, 0, 40}, {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0}, {0, 0, 0, 0});
    // Many cases sit right at a limit. The base file has 70 bytes, so offset 71 is just outside,
    // and a height of 3 needs 54 + 3 * 8 = 78. The height 0x80000000 has no positive counterpart
    // in 32 bits. A count of 0x40000000 colours times 4 bytes wraps to 0 in 32-bit arithmetic, so
    // the size must be worked out in a wider type or checked first. The byte 0x12 holds indices 1
    // and 2, and 2 is the first one past a palette of two colours.
    const CorruptCase cases[] = {
        {"empty", {}, "BMP: truncated file header"},
        {"bad signature", {'B', 'X', 0, 0}, "BMP: bad signature"},
        {"short file header", Truncated(kBottomUp24, 10), "BMP: truncated file header"},
        {"no info header", Truncated(kBottomUp24, 16), "BMP: truncated info header"},
        {"cut info header", Truncated(kBottomUp24, 40), "BMP: truncated info header"},
        {"header size 12", Patched(kBottomUp24, kHeaderSize, 12), "unsupported info header size 12"},
        {"header size lies", Patched(kBottomUp24, kHeaderSize, 0xFFFFFFF0), "unsupported info header size"},
        {"header larger than file", Patched(kBottomUp24, kHeaderSize, 124), "truncated info header"},
        {"data offset past end", Patched(kBottomUp24, kDataOffset, 71),
         "pixel data offset lies outside the file"},
        {"data offset huge", Patched(kBottomUp24, kDataOffset, 0xFFFFFFFF), "lies outside the file"},
        {"data offset in headers", Patched(kBottomUp24, kDataOffset, 20), "lies inside the headers"},
        {"data offset in file header", Patched(kBottomUp24, kDataOffset, 4),
         "offset 4 lies inside the file header"},
        {"pixels cut", Truncated(kBottomUp24, 69), "pixel data runs past the end"},
        {"pixels short by a row", Patched(kBottomUp24, kHeight, 3), "pixel data runs past the end"},
        {"zero width", Patched(kBottomUp24, kWidth, 0), "BMP: bad image size 0 x 2"},
        {"negative width", Patched(kBottomUp24, kWidth, static_cast<std::uint32_t>(-2)),
         "bad image size -2 x 2"},
        {"zero height", Patched(kBottomUp24, kHeight, 0), "bad image size 2 x 0"},
        {"most negative height", Patched(kBottomUp24, kHeight, 0x80000000u), "beyond the limit"},
        {"huge width", Patched(kBottomUp24, kWidth, 0x7FFFFFFF), "beyond the limit"},
        {"too many pixels", Patched(Patched(kBottomUp24, kWidth, 16384), kHeight, 16384), "MiB of pixels"},
        {"16-bit", Patched16(kBottomUp24, kBpp, 16), "unsupported bit depth 16"},
        {"7-bit", Patched16(kBottomUp24, kBpp, 7), "unsupported bit depth 7"},
        {"RLE", BmpFile({1, 1, 8, 1}, Bytes(1024, 0), {0, 0, 0, 0}), "RLE-compressed"},
        {"unknown compression", Patched(kBottomUp24, kCompression, 4), "unsupported compression 4"},
        {"24-bit bitfields", Patched(kBottomUp24, kCompression, 3), "bit masks with 24-bit pixels"},
        {"odd masks", odd8, "unsupported bit masks"},
        {"masks cut", Truncated(BmpFile({1, 1, 32, 3, 0, 40}, {}, {}), 54 + 6), "truncated bit masks"},
        {"palette too large", BmpFile({1, 1, 4, 0, 17}, palette4, {0, 0, 0, 0}), "palette of 17 colours"},
        {"palette cut", Truncated(BmpFile({1, 1, 8, 0, 0}, Bytes(1024, 0), {}), 54 + 100),
         "palette runs past the end"},
        {"colour list past end", BmpFile({1, 1, 24, 0, 0x40000000}, {}, {0, 0, 0, 0}),
         "palette runs past the end"},
        {"index past palette", BmpFile({2, 1, 4, 0, 2}, Bytes(8, 0), {0x13, 0, 0, 0}),
         "pixel index 3 is past the palette of 2 colours"},
        {"index just past palette", BmpFile({2, 1, 4, 0, 2}, Bytes(8, 0), {0x12, 0, 0, 0}),
         "pixel index 2 is past the palette of 2 colours"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DecodeBmp(c.bytes);
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught here and fails the whole test.
            ADD_FAILURE() << "decoded";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace plush::raster
