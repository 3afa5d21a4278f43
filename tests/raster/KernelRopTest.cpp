// Raster operations: the ternary truth table, binary pen mixes, and the row
// kernels against a per-pixel reference at the same size and stretched.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/raster/Kernels.h"
#include "tests/raster/KernelRandomCases.h"

namespace plush::raster {
namespace {

// Checks raster operations from single bits up to whole stretched surfaces. RopPixel is first
// proved against the truth table for all 256 codes, and the later tests then use it to compute
// what RasterOp and StretchRop should leave in each pixel. StretchRop is also measured against
// plain Stretch, which supplies the source value and shows which pixels are written. The last test
// runs StretchRop with one surface as both source and destination.
constexpr Rect kNoClip{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

TEST(KernelRop, EveryCodeIsItsTruthTableOnEachBit) {
    for (int code = 0; code < 256; ++code)
        for (int i = 0; i < 8; ++i) {
            // i numbers a row of the truth table: bit 2 is the pattern, bit 1 the source and bit 0
            // the destination. Spreading each input over 32 bits checks all bit positions at once.
            const Pixel p = (i & 4) ? 0xFFFFFFFFu : 0, s = (i & 2) ? 0xFFFFFFFFu : 0,
                        d = (i & 1) ? 0xFFFFFFFFu : 0;
            // Code 0xC0 has bits 6 and 7 set, the rows where pattern and source are both 1, so it
            // means pattern AND source.
            const Pixel expected = ((code >> i) & 1) ? 0xFFFFFFFFu : 0;
            ASSERT_EQ(RopPixel(static_cast<std::uint8_t>(code), p, s, d), expected) << code << " " << i;
        }
    // Which inputs a code reads.
    EXPECT_FALSE(RopUsesSource(0x55));
    // An input is read if flipping its bit of i changes the result somewhere. 0x55 gives 1 for i =
    // 0 and 0 for i = 1, so the destination counts; i = 0 and i = 2 agree, as do the other such
    // pairs, so the source does not.
    EXPECT_TRUE(RopUsesDestination(0x55));
    EXPECT_FALSE(RopUsesPattern(0xCC));
    EXPECT_TRUE(RopUsesPattern(0xC0));
    EXPECT_FALSE(RopUsesDestination(0xF0));
    EXPECT_TRUE(RopUsesSource(0xBB));
}

TEST(KernelRop, PenMixesAreTernaryCodesWithoutSource) {
    struct Case {
        int mix;
        std::uint8_t code;
    };
    // The four bits of mix − 1 switch on 0x05, 0x0A, 0x50 and 0xA0, lowest bit first. Mix 7 gives
    // 6, binary 0110, so 0x0A | 0x50 = 0x5A. Each of these masks holds two rows that differ only
    // in the source, which is why no code here reads it.
    const Case cases[] = {
        {1, 0x00}, {2, 0x05},  {3, 0x0A},  {4, 0x0F},  {5, 0x50},  {6, 0x55},  {7, 0x5A},  {8, 0x5F},
        {9, 0xA0}, {10, 0xA5}, {11, 0xAA}, {12, 0xAF}, {13, 0xF0}, {14, 0xF5}, {15, 0xFA}, {16, 0xFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RopFromMix(c.mix), c.code) << c.mix;
        EXPECT_FALSE(RopUsesSource(c.code)) << c.mix;
    }
}

// The operations without source, over rows long enough for the vector loop and its tail.
TEST(KernelRop, DestinationOperationsMatchTheReference) {
    test::CaseRandom random(19);
    const Surface start = random.Surface(29, 5, [&] { return random.Bits(); });
    for (int code = 0; code < 256; ++code) {
        if (RopUsesSource(static_cast<std::uint8_t>(code))) continue;
        const Pixel pattern = random.Bits();
        Surface dst = start;
        // The overlap is columns 1–26 and rows 1–3: the clip cuts the last column of rect, and the
        // surface keeps a border that must not change.
        const Rect rect{1, 1, 28, 4}, clip{0, 0, 27, 5};
        RasterOp(dst, rect, {static_cast<std::uint8_t>(code), pattern}, clip);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 29; ++x) {
                const bool inside = x >= 1 && x < 27 && y >= 1 && y < 4;
                const Pixel d = start.At(x, y);
                // The 0 passed as source is arbitrary, since the codes left here give the same
                // result for either source bit.
                ASSERT_EQ(dst.At(x, y), inside ? RopPixel(static_cast<std::uint8_t>(code), pattern, 0, d) : d)
                    << code << " at " << x << "," << y;
            }
    }
}

// Random geometry, modes and codes that read the source: StretchRop is Stretch followed by the
// operation on exactly the pixels that Stretch writes.
TEST(KernelRop, StretchedOperationsAreTheStretchThenTheOperation) {
    test::CaseRandom random(20261219);
    const std::uint8_t common[] = {0xCC, 0x88, 0xEE, 0x66, 0x44, 0x33, 0x11, 0xC0, 0xBB, 0xFB, 0xB8};
    const StretchMode modes[] = {StretchMode::AndPixels, StretchMode::OrPixels, StretchMode::DeleteScans};
    for (int n = 0; n < 600; ++n) {
        const Surface src =
            random.Surface(random.Between(1, 20), random.Between(1, 15), [&] { return random.DensePixel(); });
        const Surface start = random.Surface(20, 15, [&] { return random.Bits(); });
        const Extent dstExt = random.Ext();
        Extent srcExt = random.Ext();
        if (random.OneIn(3)) srcExt.width = dstExt.width, srcExt.height = dstExt.height; // unscaled
        const Rect clip = random.Clip();
        const StretchMode mode = modes[random.Between(0, 2)];
        // Code 0 does not read the source, so it makes the loop below draw a random code; the
        // common ones all read it and are kept.
        std::uint8_t code = random.OneIn(2) ? common[random.Between(0, 10)] : 0;
        while (!RopUsesSource(code)) // the others ignore the source and fill their whole rectangle
            code = static_cast<std::uint8_t>(random.Between(0, 255));
        const Pixel pattern = random.Bits();

        // Two backgrounds with opposite bits reveal what Stretch writes: a written pixel is equal
        // in both, an untouched one differs. With one background, a source pixel that happened to
        // equal the marker would look untouched.
        Surface marked1(20, 15), marked2(20, 15);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x)
                marked1.Set(x, y, 0x13579BDF), marked2.Set(x, y, ~0x13579BDFu);
        Stretch(marked1, dstExt, src, srcExt, mode, clip);
        Stretch(marked2, dstExt, src, srcExt, mode, clip);
        Surface dst = start;
        StretchRop(dst, dstExt, src, srcExt, mode, {code, pattern}, clip);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool written = marked1.At(x, y) == marked2.At(x, y);
                const Pixel d = start.At(x, y);
                const Pixel expected = written ? RopPixel(code, pattern, marked1.At(x, y), d) : d;
                ASSERT_EQ(dst.At(x, y), expected)
                    << "case " << n << " code " << int(code) << " dst " << test::Describe(dstExt) << " src "
                    << test::Describe(srcExt) << " clip " << test::Describe(clip) << " at " << x << "," << y;
            }
    }
}

TEST(KernelRop, OntoItsOwnSurfaceReadsThePixelsAsTheyWere) {
    Surface s(6, 1);
    for (int x = 0; x < 6; ++x)
        s.Set(x, 0, 1u << x);
    StretchRop(s, {1, 0, 5, 1}, s, {0, 0, 5, 1}, StretchMode::AndPixels, {0xEE, 0}, kNoClip); // SRCPAINT
    // Each pixel is ORed with its old left neighbour, as in 4 | 2 = 6. Reading pixels already
    // written would pile the bits up to 1, 3, 7, 15, 31, 63.
    const Pixel same[] = {1, 3, 6, 12, 24, 48};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(s.At(x, 0), same[x]) << x;
    StretchRop(s, {0, 0, 6, 1}, s, {0, 0, 3, 1}, StretchMode::AndPixels, {0x66, 0},
               kNoClip); // SRCINVERT, 3 → 6
    // This starts from the row left by the first call. Columns 0–2 hold 1, 3, 6 and are each shown
    // twice; had column 0 been overwritten first, column 1 would read 0 and stay 3 instead of
    // becoming 2.
    const Pixel stretched[] = {1 ^ 1, 3 ^ 1, 6 ^ 3, 12 ^ 3, 24 ^ 6, 48 ^ 6};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(s.At(x, 0), stretched[x]) << x;
}

} // namespace
} // namespace plush::raster
