// BlendCoverage: every coverage value, masks placed anywhere, masks stored bottom-up.
#include <climits>
#include <gtest/gtest.h>
#include <vector>

#include "platform/raster/Kernels.h"
#include "tests/raster/KernelRandomCases.h"
#include "tests/support/PixelAsserts.h"
#include "tests/support/ReferenceKernels.h"

namespace plush::raster {
namespace {

using test::SameSurface;

// Checks how BlendCoverage mixes one colour into a surface through a mask of coverage bytes. The
// mixing formula is worked out for each of the 256 coverage values, then seeded random placements
// are compared with test::RefBlendCoverage, and last come calls that have nothing to draw. In the
// random test both functions start from copies of the same pixels and get the same arguments, so a
// mismatch comes from the blending alone.
constexpr Rect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

TEST(KernelCoverage, EveryCoverageValueMixesColorAndBackdrop) {
    const Pixel color = MakePixel(30, 60, 90, 255);
    std::vector<std::uint8_t> mask(256);
    Surface start(256, 1);
    for (int c = 0; c < 256; ++c) {
        mask[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c);
        start.Set(c, 0, MakePixel(static_cast<std::uint8_t>(c), 200, static_cast<std::uint8_t>(255 - c), 17));
    }
    Surface dst = start;
    BlendCoverage(dst, 0, 0, mask.data(), 256, 1, 256, color, kNoClip);
    for (std::uint32_t c = 0; c < 256; ++c) {
        const Pixel d = start.At(static_cast<int>(c), 0);
        Pixel expected = 0;
        // out = (color·c + d·(255 − c) + 127) / 255 per channel.
        for (int ch = 0; ch < 4; ++ch)
            expected |=
                ((((color >> (8 * ch)) & 0xFF) * c + ((d >> (8 * ch)) & 0xFF) * (255 - c) + 127) / 255)
                << (8 * ch);
        ASSERT_EQ(dst.At(static_cast<int>(c), 0), expected) << "coverage " << c;
    }
}

TEST(KernelCoverage, RandomPlacementsMatchTheReference) {
    test::CaseRandom random(31337);
    int drawn = 0;
    for (int n = 0; n < 300; ++n) {
        const int w = random.Between(0, 40);
        const int h = random.Between(0, 20);
        // The extra byte keeps the vector non-empty, so data() is not null when w or h is 0.
        std::vector<std::uint8_t> mask(static_cast<std::size_t>(w * h) + 1);
        for (auto& m : mask)
            m = random.OneIn(3) ? 0 : (random.OneIn(3) ? 255 : static_cast<std::uint8_t>(random.Bits()));
        const bool bottomUp = random.OneIn(3);
        // A bottom-up mask starts at its last stored row and steps back: with w = 5 and h = 3 the
        // rows lie at offsets 10, 5 and 0. With h = 0 that start would lie before the array.
        const std::uint8_t* first = bottomUp && h > 0 ? mask.data() + (h - 1) * w : mask.data();
        const std::ptrdiff_t pitch = bottomUp ? -w : w;
        const int x = random.Position();
        const int y = random.Position();
        const Pixel color = random.PremultipliedPixel();
        const Rect clip = random.Clip();
        const Surface start = random.Surface(27, 19, [&] { return random.Bits(); });
        Surface actual = start;
        Surface expected = start;
        BlendCoverage(actual, x, y, first, w, h, pitch, color, clip);
        test::RefBlendCoverage(expected, x, y, first, w, h, pitch, color, clip);
        drawn += !SameSurface(actual, start);
        ASSERT_TRUE(SameSurface(actual, expected)) << "case " << n << " at " << x << "," << y << " size " << w
                                                   << "x" << h << " clip " << test::Describe(clip);
    }
    // Without this bound, a generator whose cases all miss the surface would pass.
    EXPECT_GT(drawn, 100);
}

TEST(KernelCoverage, NoMaskOrEmptyMaskDrawsNothing) {
    Surface dst(4, 4);
    const std::uint8_t full[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                   255, 255, 255, 255, 255, 255, 255, 255};
    // The colour has every bit set and the mask is at full coverage, so a pixel drawn by mistake
    // would stand out.
    BlendCoverage(dst, 0, 0, nullptr, 4, 4, 4, 0xFFFFFFFF, kNoClip);
    BlendCoverage(dst, 0, 0, full, 0, 4, 4, 0xFFFFFFFF, kNoClip);
    BlendCoverage(dst, 0, 0, full, 4, -1, 4, 0xFFFFFFFF, kNoClip);
    EXPECT_TRUE(SameSurface(dst, Surface(4, 4)));
}

} // namespace
} // namespace plush::raster
