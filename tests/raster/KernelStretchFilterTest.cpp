// The smoothing stretch: exact where the filter's weights are simple, safe everywhere.
#include <climits>
#include <gtest/gtest.h>

#include "platform/raster/Kernels.h"
#include "tests/raster/KernelRandomCases.h"
#include "tests/support/PixelAsserts.h"

namespace plush::raster {
namespace {

using test::SameSurface;

// Checks Stretch in Bilinear mode, mostly without a reference kernel: where the weights are simple
// the pixels are worked out by hand, and elsewhere properties are checked that must hold for any
// weights. Equal sizes must copy exactly, a flat colour must stay flat, and colour channels must
// not rise above alpha. The tests also watch the pixels outside the target or the clip, which have
// to keep the zeros of a new surface.
constexpr Rect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

Pixel Grey(std::uint8_t v) {
    return MakePixel(v, v, v, 255);
}

TEST(KernelStretchFilter, SameSizeIsAnExactCopy) {
    test::CaseRandom random(5);
    const Surface src = random.Surface(17, 9, [&] { return random.PremultipliedPixel(); });
    Surface dst(17, 9);
    Stretch(dst, {0, 0, 17, 9}, src, {0, 0, 17, 9}, StretchMode::Bilinear, kNoClip);
    EXPECT_TRUE(SameSurface(dst, src));
}

TEST(KernelStretchFilter, EnlargingInterpolatesBetweenCentres) {
    Surface src(2, 1);
    src.Set(0, 0, Grey(0));
    src.Set(1, 0, Grey(255));
    Surface dst(4, 1);
    // Column x samples at (x + 0.5) · 2/4 − 0.5. Column 1 therefore takes a quarter of 255, 63.75,
    // which rounds to 64, and column 2 takes three quarters, 191.25, which rounds to 191.
    Stretch(dst, {0, 0, 4, 1}, src, {0, 0, 2, 1}, StretchMode::Bilinear, kNoClip);
    // Centres fall at −0.25, 0.25, 0.75, 1.25 source pixels; the ends repeat the edge.
    const std::uint8_t expected[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(dst.At(x, 0), Grey(expected[x])) << x;
}

TEST(KernelStretchFilter, ShrinkingAveragesTheFootprint) {
    Surface src(4, 1);
    const std::uint8_t values[] = {10, 20, 30, 41};
    for (int x = 0; x < 4; ++x)
        src.Set(x, 0, Grey(values[x]));
    Surface dst(2, 1);
    Stretch(dst, {0, 0, 2, 1}, src, {0, 0, 4, 1}, StretchMode::Bilinear, kNoClip);
    // Each target pixel covers two source pixels with equal weight: (10 + 20) / 2 = 15.
    // Interpolating at single points would not be enough once the shrink is stronger.
    EXPECT_EQ(dst.At(0, 0), Grey(15));
    EXPECT_EQ(dst.At(1, 0), Grey(36)); // 35.5 rounds up
}

TEST(KernelStretchFilter, FlatColorStaysFlatAndOnlyTheTargetChanges) {
    const Pixel flat = MakePixel(40, 80, 120, 200);
    Surface src(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            src.Set(x, y, flat);
    const Extent targets[] = {{2, 3, 13, 11}, {14, 12, -9, -4}, {1, 1, 3, 2}};
    for (const Extent& t : targets) {
        Surface dst(16, 16);
        Stretch(dst, t, src, {0, 0, 7, 5}, StretchMode::Bilinear, kNoClip);
        const Rect area{std::min(t.x, t.x + t.width + 1), std::min(t.y, t.y + t.height + 1),
                        std::max(t.x + 1, t.x + t.width), std::max(t.y + 1, t.y + t.height)};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(dst.At(x, y), area.Contains(x, y) ? flat : 0u) << x << "," << y;
    }
}

TEST(KernelStretchFilter, AnyGeometryKeepsPremultipliedPixelsValid) {
    test::CaseRandom random(99);
    for (int n = 0; n < 300; ++n) {
        const Surface src = random.Surface(19, 13, [&] { return random.PremultipliedPixel(); });
        Surface dst(23, 17);
        const Rect clip = random.Clip();
        Stretch(dst, random.Ext(), src, random.Ext(), StretchMode::Bilinear, clip);
        for (int y = 0; y < dst.Height(); ++y) {
            for (int x = 0; x < dst.Width(); ++x) {
                const Pixel p = dst.At(x, y);
                if (!clip.Contains(x, y)) {
                    ASSERT_EQ(p, 0u);
                }
                // Rounding must not lift a channel above alpha, which premultiplied pixels do not
                // allow. Pixels never drawn pass as well, being 0 throughout.
                ASSERT_LE(PixelR(p), PixelA(p));
                ASSERT_LE(PixelG(p), PixelA(p));
                ASSERT_LE(PixelB(p), PixelA(p));
            }
        }
    }
}

} // namespace
} // namespace plush::raster
