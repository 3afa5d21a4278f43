// Premultiply and Unpremultiply on every channel and alpha pair, and their round trip.
#include <gtest/gtest.h>

#include "platform/raster/Kernels.h"
#include "platform/raster/KernelsInternal.h"
#include "platform/raster/KernelsSimdInternal.h"
#include "tests/support/PixelAsserts.h"
#include "tests/support/ReferenceKernels.h"

namespace plush::raster {
namespace {

using test::SameSurface;

// Pixel (c, a) carries channel c in B, G and R (G and R shifted so the channels differ) and alpha a.
Surface EveryChannelAndAlpha() {
    // One column per channel value and one row per alpha give all 65536 pairs. That includes
    // channels above their alpha, such as 200 with alpha 100, which valid premultiplied pixels
    // never have.
    Surface s(256, 256);
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            s.Set(c, a,
                  MakePixel(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(255 - c),
                            static_cast<std::uint8_t>(c / 2), static_cast<std::uint8_t>(a)));
    return s;
}

TEST(KernelDiv255, MatchesDivisionOnEverySixteenBitValue) {
    for (std::uint32_t t = 0; t <= 65535; ++t)
        ASSERT_EQ(detail::Div255(t), (t + 127) / 255) << t;
}

#if defined(PLUSH_RASTER_SIMD)
TEST(KernelDiv255, VectorFormMatchesDivisionOnEveryProductRange) {
    alignas(16) std::uint16_t lanes[8];
    for (std::uint32_t t = 0; t <= 65407; t += 8) {
        const __m128i v = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes),
                        detail::simd::Div255(_mm_add_epi16(v, _mm_set1_epi16(static_cast<short>(t)))));
        for (std::uint32_t k = 0; k < 8 && t + k <= 65407; ++k)
            ASSERT_EQ(lanes[k], (t + k + 127) / 255) << t + k;
    }
}
#endif

TEST(KernelAlpha, PremultiplyRoundsToNearest) {
    Surface s(3, 1);
    s.Set(0, 0, MakePixel(255, 128, 0, 128));
    s.Set(1, 0, MakePixel(1, 2, 3, 0));
    s.Set(2, 0, MakePixel(9, 8, 7, 255));
    Premultiply(s);
    // 255·128/255 = 128, 128·128/255 = 64.25 → 64.
    EXPECT_EQ(s.At(0, 0), MakePixel(128, 64, 0, 128));
    // Alpha 0 wipes the colour out, so this direction cannot be undone for transparent pixels.
    EXPECT_EQ(s.At(1, 0), MakePixel(0, 0, 0, 0));
    EXPECT_EQ(s.At(2, 0), MakePixel(9, 8, 7, 255));
}

TEST(KernelAlpha, UnpremultiplyRoundsToNearestAndClearsTransparentPixels) {
    Surface s(4, 1);
    s.Set(0, 0, MakePixel(64, 1, 128, 128)); // 64·255/128 = 127.5 → 128; 1.99 → 2; 255
    s.Set(1, 0, MakePixel(9, 9, 9, 0));      // alpha 0 gives 0
    s.Set(2, 0, MakePixel(200, 10, 0, 100)); // a channel above its alpha clamps
    s.Set(3, 0, MakePixel(9, 8, 7, 255));
    Unpremultiply(s);
    EXPECT_EQ(s.At(0, 0), MakePixel(128, 2, 255, 128));
    EXPECT_EQ(s.At(1, 0), 0u);
    // 200·255/100 = 510 clamps to 255, and 10·255/100 = 25.5 rounds up to 26.
    EXPECT_EQ(s.At(2, 0), MakePixel(255, 26, 0, 100));
    EXPECT_EQ(s.At(3, 0), MakePixel(9, 8, 7, 255));
}

TEST(KernelAlpha, EveryPairMatchesTheReference) {
    Surface actual = EveryChannelAndAlpha();
    Surface expected = actual;
    Premultiply(actual);
    test::RefPremultiply(expected);
    EXPECT_TRUE(SameSurface(actual, expected));
    // The first half overwrote the surface, so it is built afresh. Unpremultiply then sees
    // straight input too, which exercises the clamp for channels above alpha.
    actual = EveryChannelAndAlpha();
    expected = actual;
    Unpremultiply(actual);
    test::RefUnpremultiply(expected);
    EXPECT_TRUE(SameSurface(actual, expected));
}

// Unpremultiplying is off by at most a half, and multiplying by a/255 shrinks that error, so
// rounding returns the original value. For 64 with alpha 128, 127.5 becomes 128, and 128·128/255 =
// 64.25 goes back to 64. This holds only for channels not above alpha, hence v <= a; a - v and v /
// 2 keep to it as well.
TEST(KernelAlpha, PremultipliedPixelsSurviveTheRoundTrip) {
    Surface s(256, 256);
    for (int a = 0; a < 256; ++a)
        for (int v = 0; v <= a; ++v)
            s.Set(v, a,
                  MakePixel(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(a - v),
                            static_cast<std::uint8_t>(v / 2), static_cast<std::uint8_t>(a)));
    Surface roundTrip = s;
    Unpremultiply(roundTrip);
    Premultiply(roundTrip);
    EXPECT_TRUE(SameSurface(roundTrip, s));
}

TEST(KernelAlpha, OpaquePixelsAreUnchangedBothWays) {
    Surface s(256, 1);
    for (int c = 0; c < 256; ++c)
        s.Set(c, 0, MakePixel(static_cast<std::uint8_t>(c), 7, 250, 255));
    Surface converted = s;
    Premultiply(converted);
    EXPECT_TRUE(SameSurface(converted, s));
    // Runs on the output of Premultiply, which the check above has just compared with the
    // original.
    Unpremultiply(converted);
    EXPECT_TRUE(SameSurface(converted, s));
}

} // namespace
} // namespace plush::raster
