// Blend: both blend kinds on every alpha value, saturation, and random geometry against the reference.
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

#include "platform/raster/Kernels.h"
#include "tests/raster/KernelRandomCases.h"
#include "tests/support/PixelAsserts.h"
#include "tests/support/ReferenceKernels.h"

namespace plush::raster {
namespace {

using test::SameSurface;

// Cuts nothing, so only the extents and the surfaces' own edges limit what is drawn.
constexpr Rect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// Channel 0 is the lowest byte and channel 3 the alpha, which ExpectedPerPixel relies on when it
// reads scaled[3].
std::uint32_t Channel(Pixel p, int c) {
    return (p >> (8 * c)) & 0xFF;
}

// Source pixel with alpha a: premultiplied channels at or below a.
Pixel SourceWithAlpha(int a) {
    return MakePixel(static_cast<std::uint8_t>(a / 3), static_cast<std::uint8_t>(a / 2),
                     static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(a));
}
// The casts wrap modulo 256, so the channels run at different speeds and may exceed the alpha: x =
// 100 gives 188, 155, 25 with alpha 44. Blend has to cope with such destinations.
Pixel Backdrop(int x) {
    return MakePixel(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(255 - x),
                     static_cast<std::uint8_t>(x * 13 + 5), static_cast<std::uint8_t>(x * 3));
}

// s' = (s·ca + 127) / 255 per channel; out = min(255, s' + (d·(255 − s'A) + 127) / 255).
Pixel ExpectedPerPixel(Pixel s, Pixel d, std::uint32_t ca) {
    // All four channels are scaled before any output is formed, because each one weighs the
    // destination by the scaled alpha. With source alpha 128 and ca 128 that alpha is 64, leaving
    // the destination a weight of 191. Scaling and weighing round separately, so folding them into
    // one division would give other results.
    std::uint32_t scaled[4];
    for (int c = 0; c < 4; ++c)
        scaled[c] = (Channel(s, c) * ca + 127) / 255;
    Pixel out = 0;
    for (int c = 0; c < 4; ++c)
        out |= std::min<std::uint32_t>(255, scaled[c] + (Channel(d, c) * (255 - scaled[3]) + 127) / 255)
               << (8 * c);
    return out;
}

// out = (s·ca + d·(255 − ca) + 127) / 255 per channel.
Pixel ExpectedConstant(Pixel s, Pixel d, std::uint32_t ca) {
    // The weights add up to 255, so the sum is at most 65025 + 127 and the quotient at most 255.
    // No clamp is needed, and no channel spills into the next.
    Pixel out = 0;
    for (int c = 0; c < 4; ++c)
        out |= ((Channel(s, c) * ca + Channel(d, c) * (255 - ca) + 127) / 255) << (8 * c);
    return out;
}

TEST(KernelBlend, PerPixelAlphaOnEverySourceAlpha) {
    Surface src(256, 1);
    Surface start(256, 1);
    for (int a = 0; a < 256; ++a) {
        src.Set(a, 0, SourceWithAlpha(a));
        start.Set(a, 0, Backdrop(a));
    }
    // At 255 the scaling leaves the source as it is; at 1 it leaves a channel 1 from 128 upwards
    // and 0 below.
    for (std::uint32_t ca : {255u, 254u, 128u, 1u}) {
        // Blending reads the destination, so every alpha has to start from the untouched backdrop.
        Surface dst = start;
        Blend(dst, {0, 0, 256, 1}, src, {0, 0, 256, 1}, {static_cast<std::uint8_t>(ca), true}, kNoClip);
        for (int a = 0; a < 256; ++a)
            ASSERT_EQ(dst.At(a, 0), ExpectedPerPixel(src.At(a, 0), start.At(a, 0), ca))
                << "alpha " << a << " ca " << ca;
    }
}

// A width of 37 is no multiple of 4 or 8, so code working on several pixels at a time also has a
// remainder to finish. Alpha 0 must leave the destination as it was and 255 must replace it; the
// source's own alpha is blended like any other channel.
TEST(KernelBlend, ConstantAlphaOnEveryValue) {
    Surface src(37, 1);
    Surface start(37, 1);
    for (int x = 0; x < 37; ++x) {
        src.Set(x, 0, Backdrop(x * 5 + 3) ^ 0x5A5A5A5A);
        start.Set(x, 0, Backdrop(x));
    }
    // The counter is wider than a byte, since a std::uint8_t could never reach 256 and the loop
    // would not end.
    for (std::uint32_t ca = 0; ca < 256; ++ca) {
        Surface dst = start;
        Blend(dst, {0, 0, 37, 1}, src, {0, 0, 37, 1}, {static_cast<std::uint8_t>(ca), false}, kNoClip);
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(dst.At(x, 0), ExpectedConstant(src.At(x, 0), start.At(x, 0), ca))
                << "ca " << ca << " x " << x;
    }
}

TEST(KernelBlend, ChannelsAboveTheirAlphaSaturate) {
    Surface src(5, 1);
    Surface dst(5, 1);
    for (int x = 0; x < 5; ++x) {
        // Blue 200 above alpha 100 is not valid premultiplied colour. Its sum, 200 + 122 = 322,
        // has to stop at 255; a wrapped byte would give 66, and a carry would turn green from 132
        // into 133.
        src.Set(x, 0, MakePixel(200, 10, 0, 100));
        dst.Set(x, 0, MakePixel(200, 200, 200, 200));
    }
    Blend(dst, {0, 0, 5, 1}, src, {0, 0, 5, 1}, {255, true}, kNoClip);
    // d·155 = 31000 → 122 added to each channel; blue passes 255.
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(dst.At(x, 0), MakePixel(255, 132, 122, 222)) << x;
}

TEST(KernelBlend, NegativeExtentsDrawNothing) {
    Surface src(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            src.Set(x, y, 0xFF102030);
    // Each row makes one width or height negative, on the destination or the source side. Read as
    // mirrored, {3, 0, -4, 4} would cover columns 3 down to 0, so these rectangles would land on
    // the surface if Blend accepted them. The source is opaque, so a single drawn pixel would
    // show.
    const Extent bad[][2] = {{{3, 0, -4, 4}, {0, 0, 4, 4}},
                             {{0, 3, 4, -4}, {0, 0, 4, 4}},
                             {{0, 0, 4, 4}, {3, 0, -4, 4}},
                             {{0, 0, 4, 4}, {0, 3, 4, -4}}};
    for (const auto& b : bad) {
        Surface dst(4, 4);
        Blend(dst, b[0], src, b[1], {255, true}, kNoClip);
        EXPECT_TRUE(SameSurface(dst, Surface(4, 4)));
    }
}

struct BlendKind {
    const char* name;
    bool perPixel;
    // False fills the source with arbitrary bits, so channels may exceed their alpha and the
    // saturating path is compared too.
    bool validSource;
};

TEST(KernelBlend, RandomGeometryMatchesTheReference) {
    const BlendKind kinds[] = {
        {"per-pixel", true, true}, {"per-pixel, invalid source", true, false}, {"constant", false, false}};
    // The fixed seed makes a reported case number repeatable. The draws form one sequence, so
    // adding, removing or reordering a draw changes all later cases.
    test::CaseRandom random(4242);
    int drawn = 0;
    for (int n = 0; n < 600; ++n) {
        for (const BlendKind& kind : kinds) {
            const Surface src = random.Surface(
                29, 13, [&] { return kind.validSource ? random.PremultipliedPixel() : random.Bits(); });
            const Surface start = random.Surface(31, 17, [&] { return random.Bits(); });
            // Scaled and unscaled, the latter more often: it is the common call.
            const Extent dstExt = random.PositiveExt();
            // Drawn on its own first, which gives the scaled cases; taking over the destination's
            // size below turns the case into an unscaled one while keeping the source origin.
            Extent srcExt = random.PositiveExt();
            if (random.OneIn(2)) {
                srcExt.width = dstExt.width;
                srcExt.height = dstExt.height;
            }
            const std::uint8_t ca = random.OneIn(3) ? 255 : static_cast<std::uint8_t>(random.Between(0, 255));
            const Rect clip = random.Clip();
            Surface actual = start;
            Surface expected = start;
            Blend(actual, dstExt, src, srcExt, {ca, kind.perPixel}, clip);
            test::RefBlend(expected, dstExt, src, srcExt, {ca, kind.perPixel}, clip);
            // Counts the cases in which Blend changed at least one pixel.
            drawn += !SameSurface(actual, start);
            ASSERT_TRUE(SameSurface(actual, expected))
                << kind.name << " case " << n << " ca " << int{ca} << " dst " << test::Describe(dstExt)
                << " src " << test::Describe(srcExt) << " clip " << test::Describe(clip);
        }
    }
    // Out of 1800 comparisons, more than 400 must have drawn something. Otherwise the test could
    // pass on cases that were clipped away entirely, where both sides agree by doing nothing.
    EXPECT_GT(drawn, 400);
}

// Source and destination may overlap at any offset here. Blending straight in place would read
// pixels already blended whenever the destination lies ahead of the source in the order of the
// walk. The reference is also called on its own surface and so has to keep the old pixels as well.
// Sizes are made equal, so scaling within one surface is not covered.
TEST(KernelBlend, IntoItsOwnSurfaceReadsThePixelsAsTheyWere) {
    test::CaseRandom random(8);
    for (int n = 0; n < 100; ++n) {
        const Surface start = random.Surface(25, 14, [&] { return random.PremultipliedPixel(); });
        Extent dstExt = random.PositiveExt();
        Extent srcExt = random.PositiveExt();
        srcExt.width = dstExt.width;
        srcExt.height = dstExt.height;
        Surface actual = start;
        Surface expected = start;
        Blend(actual, dstExt, actual, srcExt, {255, true}, kNoClip);
        test::RefBlend(expected, dstExt, expected, srcExt, {255, true}, kNoClip);
        ASSERT_TRUE(SameSurface(actual, expected)) << "case " << n;
    }
}

} // namespace
} // namespace plush::raster
