// ICO decoding and encoding: BMP payloads with their AND masks at every depth, PNG payloads, choosing
// an icon's image, and corrupt directories.
#include <gtest/gtest.h>

#include "platform/raster/Codecs.h"
#include "tests/raster/CodecFixtures.h"

namespace plush::raster {
namespace {

using test::Bytes;
using test::DibSpec;
using test::IcoFile;
using test::PackIndexedBottomUp;

using IndexRows = std::vector<std::vector<int>>;

// Info header with the doubled height, palette, colour rows, then the AND mask.
Bytes IconDib(int width, int height, std::uint16_t bpp, const Bytes& palette, const Bytes& colorRows,
              const IndexRows& mask) {
    Bytes out = test::InfoHeader(DibSpec{width, 2 * height, bpp});
    test::Append(out, palette);
    test::Append(out, colorRows);
    if (!mask.empty()) test::Append(out, PackIndexedBottomUp(mask, 1));
    return out;
}

// Calls f for every pixel and returns the rows top first, the order PackIndexedBottomUp takes.
IndexRows Rows(int width, int height, int (*f)(int x, int y)) {
    IndexRows rows(static_cast<std::size_t>(height), std::vector<int>(static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[y][x] = f(x, y);
    return rows;
}

// The 16 colours of a 4-bit icon, as B, G, R.
constexpr std::uint8_t kVga[16][3] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                      {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                      {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                      {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};

// The fourth byte of each entry is 0, yet unmasked pixels must come out opaque, so it must not be
// taken for alpha.
Bytes VgaPalette() {
    Bytes out;
    for (const auto& c : kVga)
        out.insert(out.end(), {c[0], c[1], c[2], 0});
    return out;
}

// The index rises every two columns and with every row, so turning the image upside down changes
// the corners: (31, 0) gives 15, but (31, 31) gives (15 + 31) % 16 = 14.
int AppIndex(int x, int y) {
    return (x / 2 + y) % 16;
}
// Masks a triangle of 4 + 3 + 2 + 1 = 10 pixels at the top left and the single pixel at the bottom
// right; the result 1 means transparent.
int AppMask(int x, int y) {
    return x + y < 4 || (x == 31 && y == 31) ? 1 : 0;
}

TEST(CodecIco, Reads32By32FourBitIconWithMask) {
    const Bytes ico = IcoFile({IconDib(
        32, 32, 4, VgaPalette(), PackIndexedBottomUp(Rows(32, 32, AppIndex), 4), Rows(32, 32, AppMask))});
    const std::vector<IconImage> images = DecodeIco(ico);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].bitsPerPixel, 4);
    const Surface& s = images[0].surface;
    ASSERT_EQ(s.Width(), 32);
    ASSERT_EQ(s.Height(), 32);
    // Worked by hand: corners tell the row order, the mask edge tells the bit order.
    EXPECT_EQ(s.At(0, 0), MakePixel(0, 0, 0, 0));          // black, masked
    // Masking only clears alpha; the palette colour underneath is kept.
    EXPECT_EQ(s.At(3, 0), MakePixel(0, 0, 128, 0));        // index 1, maroon, masked (x + y = 3)
    // Here x + y reaches 4, the first pixel of this row outside the masked triangle, and 4 / 2 + 0
    // gives index 2.
    EXPECT_EQ(s.At(4, 0), MakePixel(0, 128, 0, 255));      // index 2, green
    EXPECT_EQ(s.At(31, 0), MakePixel(255, 255, 255, 255)); // index 15, white
    EXPECT_EQ(s.At(1, 31), MakePixel(255, 255, 255, 255)); // index 15
    EXPECT_EQ(s.At(31, 31), MakePixel(255, 255, 0, 0));    // index 14, aqua, masked
    EXPECT_EQ(s.At(30, 31), MakePixel(255, 255, 0, 255));  // aqua
    // The pixels above are fixed by hand; this loop covers the rest with the same functions that
    // built the file.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const auto& c = kVga[AppIndex(x, y)];
            ASSERT_EQ(s.At(x, y), MakePixel(c[0], c[1], c[2], AppMask(x, y) ? 0 : 255)) << x << "," << y;
        }
}

TEST(CodecIco, ReadsOtherDepthsWithMask) {
    // The two rows differ, so a mask read in the wrong row order puts the transparent pixels in
    // the wrong place.
    const IndexRows mask{{0, 1, 0}, {1, 0, 0}};
    // 1 bit: two colours.
    const Bytes mono = IconDib(3, 2, 1, {10, 20, 30, 0, 40, 50, 60, 0},
                               PackIndexedBottomUp({{1, 0, 1}, {0, 1, 1}}, 1), mask);
    // 8 bits: 256 entries, of which 0, 7 and 255 are used.
    Bytes palette8(256 * 4, 0);
    // Palette entries take 4 bytes in the order B, G, R, reserved: this sets the blue byte of
    // entry 7, the next line the red byte of entry 255.
    palette8[7 * 4] = 77;
    palette8[255 * 4 + 2] = 99;
    const Bytes deep = IconDib(3, 2, 8, palette8, PackIndexedBottomUp({{7, 0, 255}, {255, 7, 0}}, 8), mask);
    // 24 bits: rows of 9 bytes padded to 12, bottom row first.
    const Bytes rgb = IconDib(3, 2, 24, {}, {4, 5, 6, 7, 8, 9, 1, 1, 1, 0, 0, 0,  // bottom row
                                             1, 2, 3, 2, 2, 2, 3, 3, 3, 0, 0, 0}, // top row
                              mask);
    // All three depths share one file, which also checks that images come back in directory order
    // and that each is read from its own offset.
    const std::vector<IconImage> images = DecodeIco(IcoFile({mono, deep, rgb}));
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].bitsPerPixel, 1);
    EXPECT_EQ(images[1].bitsPerPixel, 8);
    EXPECT_EQ(images[2].bitsPerPixel, 24);
    // Six pixels per image, top row first. The second and the fourth are masked, so they keep
    // their colour with alpha 0.
    const std::vector<Pixel> expected[] = {
        {MakePixel(40, 50, 60, 255), MakePixel(10, 20, 30, 0), MakePixel(40, 50, 60, 255),
         MakePixel(10, 20, 30, 0), MakePixel(40, 50, 60, 255), MakePixel(40, 50, 60, 255)},
        {MakePixel(77, 0, 0, 255), MakePixel(0, 0, 0, 0), MakePixel(0, 0, 99, 255), MakePixel(0, 0, 99, 0),
         MakePixel(77, 0, 0, 255), MakePixel(0, 0, 0, 255)},
        {MakePixel(1, 2, 3, 255), MakePixel(2, 2, 2, 0), MakePixel(3, 3, 3, 255), MakePixel(4, 5, 6, 0),
         MakePixel(7, 8, 9, 255), MakePixel(1, 1, 1, 255)},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Surface& s = images[i].surface;
        ASSERT_EQ(s.Width(), 3);
        ASSERT_EQ(s.Height(), 2);
        // Reads six pixels in a row from Data(), which needs the second row to follow the first
        // without a gap.
        EXPECT_EQ(std::vector<Pixel>(s.Data(), s.Data() + 6), expected[i]);
    }
}

// A 2 x 1 32-bit image (B, G, R, A per pixel) with the mask "first pixel transparent".
Bytes Dib32(std::uint8_t alpha0, std::uint8_t alpha1, bool withMask) {
    // Two 4-byte pixels fill the row exactly, so no padding is needed.
    return IconDib(2, 1, 32, {}, {1, 2, 3, alpha0, 4, 5, 6, alpha1},
                   withMask ? IndexRows{{1, 0}} : IndexRows{});
}

TEST(CodecIco, ThirtyTwoBitImagesUseTheMaskOnlyWithoutAlpha) {
    struct Case {
        const char* name;
        Bytes dib;
        Pixel first, second;
    };
    // In the first case one nonzero alpha is enough to set the whole mask aside: the first pixel
    // keeps 0x80 although its mask bit is set, and the second stays at 0 although its bit is
    // clear. Only when every alpha is 0 does the mask decide, giving 0 and 255. The last case
    // shows that an image with alpha may leave the mask out.
    const Case cases[] = {
        {"alpha wins over mask", Dib32(0x80, 0x00, true), MakePixel(1, 2, 3, 0x80), MakePixel(4, 5, 6, 0)},
        {"zero alpha takes the mask", Dib32(0, 0, true), MakePixel(1, 2, 3, 0), MakePixel(4, 5, 6, 255)},
        {"alpha without a mask", Dib32(0x10, 0xFF, false), MakePixel(1, 2, 3, 0x10),
         MakePixel(4, 5, 6, 0xFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<IconImage> images = DecodeIco(IcoFile({c.dib}));
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].bitsPerPixel, 32);
        EXPECT_EQ(images[0].surface.At(0, 0), c.first);
        EXPECT_EQ(images[0].surface.At(1, 0), c.second);
    }
}

TEST(CodecIco, ReadsPngPayloads) {
    Surface s(3, 2);
    // Alpha runs from 0 to 200 in steps of 40. The first pixel checks that a fully transparent one
    // still keeps its colour.
    for (int i = 0; i < 6; ++i)
        s.Data()[i] = MakePixel(static_cast<std::uint8_t>(i), 7, 8, static_cast<std::uint8_t>(40 * i));
    const std::vector<IconImage> images = DecodeIco(IcoFile({EncodePng(s)}));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].bitsPerPixel, 32);
    EXPECT_EQ(std::vector<Pixel>(images[0].surface.Data(), images[0].surface.Data() + 6),
              std::vector<Pixel>(s.Data(), s.Data() + 6));
}

// An opaque 24-bit image of one colour (B = tag), with an all-clear mask.
Bytes Solid24(int size, std::uint8_t tag) {
    // Rounds the row up to a multiple of 4 bytes: size 5 gives 15 bytes of pixels and a stride of
    // 16.
    const std::size_t stride = (static_cast<std::size_t>(size) * 3 + 3) / 4 * 4;
    Bytes rows(stride * static_cast<std::size_t>(size), 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            rows[y * stride + 3 * x] = tag;
    return IconDib(size, size, 24, {}, rows, IndexRows(size, std::vector<int>(size, 0)));
}

// Every pixel has index 0, so the blue byte of the first palette entry colours the whole image.
// The header lists no colour count, so all 256 entries are written.
Bytes Solid8(int size, std::uint8_t tag) {
    Bytes palette(256 * 4, 0);
    palette[0] = tag;
    return IconDib(size, size, 8, palette, PackIndexedBottomUp(IndexRows(size, std::vector<int>(size, 0)), 8),
                   IndexRows(size, std::vector<int>(size, 0)));
}

TEST(CodecIco, DecodeImageTakesTheLargestThenTheDeepestImage) {
    struct Case {
        const char* name;
        std::vector<Bytes> images;
        std::uint8_t tag; // blue byte of the chosen image
    };
    // The tag tells which image was chosen. "Largest first" shows that size outranks depth, as the
    // 8-bit image of 32 beats the 24-bit one of 16; depth counts only between equal sizes, and
    // position only when both are equal.
    const Case cases[] = {
        {"largest last", {Solid24(16, 1), Solid8(24, 2), Solid24(32, 3)}, 3},
        {"largest first", {Solid8(32, 1), Solid24(16, 2)}, 1},
        {"tie: deeper wins", {Solid8(32, 1), Solid24(32, 2), Solid8(32, 3)}, 2},
        {"full tie: first wins", {Solid8(16, 1), Solid8(16, 2)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes ico = IcoFile(c.images);
        // DecodeIco returns every image, while DecodeImage below reduces the same file to one.
        EXPECT_EQ(DecodeIco(ico).size(), c.images.size());
        const Surface s = DecodeImage(ico);
        EXPECT_EQ(PixelB(s.At(0, 0)), c.tag);
        EXPECT_EQ(PixelA(s.At(0, 0)), 255);
    }
}

struct CorruptCase {
    const char* name;
    Bytes bytes;
    const char* message;
};

Bytes Patched(Bytes bytes, std::size_t at, std::uint32_t value) {
    test::SetU32(bytes, at, value);
    return bytes;
}

// All uses here pass a size below the current one, so nothing is padded.
Bytes Truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(CodecIco, CorruptInputRaisesImageError) {
    // The file has 74 bytes: 6 of header, one 16-byte entry, then 40 bytes of info header, 8 of
    // pixels and 4 of mask.
    const Bytes good = IcoFile({Dib32(0, 0, true)});
    // Entry fields: size at 14, offset at 18; the image starts at 22 with its info header.
    Bytes noImages = good;
    noImages[4] = 0;
    Bytes cursor = good;
    // Type 2 marks a cursor file, which shares the layout of an icon but has to be refused.
    cursor[2] = 2;
    Bytes tooManyEntries = good;
    // Five entries would need 6 + 5 * 16 = 86 bytes, more than the whole file has.
    tooManyEntries[4] = 5;
    // Offset 30 is the height field of the image's info header. An odd value cannot be split
    // evenly between colour and mask rows.
    Bytes oddHeight = Patched(good, 22 + 8, 3);
    // A PNG's signature and IHDR chunk take 33 bytes, so a cut at 30 falls within that chunk's
    // checksum.
    Bytes badPng = IcoFile({Truncated(EncodePng(Surface(2, 2)), 30)});
    const Bytes fourBit = IconDib(2, 2, 4, VgaPalette(), PackIndexedBottomUp({{1, 2}, {3, 4}}, 4), {});
    // Size and offset must be added without wrapping: a size of 0xFFFFFFFF at offset 22 would come
    // to 21 in 32 bits, and offset 0xFFFFFFF0 plus 52 bytes to 36, both seemingly inside the file.
    // Offset 4 points into the directory, which ends at 22. Messages count images from 1, and a
    // reported size has the halved height, hence "0 x 1" for a stored height of 2.
    const CorruptCase cases[] = {
        {"empty", {}, "ICO: truncated header"},
        {"short header", {0, 0, 1, 0, 1}, "ICO: truncated header"},
        {"bad signature", {0, 0, 3, 0, 1, 0}, "ICO: bad signature"},
        {"cursor", cursor, "ICO: bad signature"},
        {"no images", noImages, "ICO: the directory lists no images"},
        {"directory past end", tooManyEntries, "directory of 5 entries runs past the end"},
        {"directory cut", Truncated(good, 15), "directory of 1 entries runs past the end"},
        {"zero size", Patched(good, 14, 0), "ICO: image 1: empty image data"},
        {"size past end", Patched(good, 14, static_cast<std::uint32_t>(good.size())),
         "run past the end of the file"},
        {"huge size", Patched(good, 14, 0xFFFFFFFF), "run past the end of the file"},
        {"offset past end", Patched(good, 18, 0xFFFFFFF0), "run past the end of the file"},
        {"offset in directory", Patched(good, 18, 4), "lies inside the directory"},
        {"image cut", Truncated(good, good.size() - 10), "run past the end of the file"},
        {"odd height", oddHeight, "ICO: image 1: bad height 3"},
        {"negative height", Patched(good, 22 + 8, static_cast<std::uint32_t>(-2)), "bad height -2"},
        {"zero width", Patched(good, 22 + 4, 0), "ICO: image 1: bad image size 0 x 1"},
        {"mask missing", IcoFile({Dib32(0, 0, false)}), "AND mask runs past the end"},
        {"4-bit mask missing", IcoFile({fourBit}), "ICO: image 1: AND mask runs past the end"},
        {"bad PNG", badPng, "ICO: image 1: PNG: truncated data"},
        {"second image bad", IcoFile({Dib32(0, 0, true), Truncated(Dib32(0, 0, true), 20)}),
         "ICO: image 2: truncated info header"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DecodeIco(c.bytes);
            // Reached only when the decoder accepts the damaged file. The loop goes on to the next
            // case, whose name SCOPED_TRACE adds to the report.
            ADD_FAILURE() << "decoded";
        } catch (const ImageError& e) {
            // Looks for the text anywhere in the message and prints the full message when it is
            // not found.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Written icons read back image by image, in order, pixels exact (straight alpha); sizes
// of 256 and more, which the directory cannot hold, come from the PNG's own header.
TEST(CodecIco, WrittenIconsReadBackImageByImage) {
    std::vector<Surface> images;
    for (int size : {16, 48, 300}) {
        Surface s(size, size / 2);
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                s.Row(y)[x] = static_cast<Pixel>(0x80000000u | static_cast<Pixel>(x * 7 + y * 131 + size));
        images.push_back(s);
    }
    const std::vector<IconImage> back = DecodeIco(EncodeIco(images));
    ASSERT_EQ(back.size(), images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        ASSERT_EQ(back[i].surface.Width(), images[i].Width());
        ASSERT_EQ(back[i].surface.Height(), images[i].Height());
        EXPECT_TRUE(std::equal(images[i].Data(), images[i].Data() + images[i].Width() * images[i].Height(),
                               back[i].surface.Data()));
    }
    EXPECT_THROW(EncodeIco({}), ImageError);
    const Surface empty;
    EXPECT_THROW(EncodeIco(std::span(&empty, 1)), ImageError);
}

} // namespace
} // namespace plush::raster
