// GdiAlphaBlend: both blend functions on every alpha value, stretching, and its failures.
#include <gtest/gtest.h>

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

// Checks alpha blending by drawing between small in-memory canvases and comparing whole 32-bit
// pixels, alpha byte included, with no tolerance. Expected values for the two blend formulas come
// from reference functions that work on one 8-bit channel at a time, so rounding has to agree
// exactly. The stretching and failure tests use literal pixels instead. Because a blend reads its
// destination, each measurement starts from pixels still holding the known background.
class BlendTest : public GdiTest {};

constexpr BLENDFUNCTION kPerPixel{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA}; // 0x01FF0000
constexpr Px kDst = 0x40C08020;

// Rounds to the nearest integer rather than down: 127 gives 254 / 255 = 0, while 128 gives 255 /
// 255 = 1.
unsigned Div255(unsigned t) {
    return (t + 127) / 255;
}
unsigned Channel(Px p, int i) {
    return (p >> (8 * i)) & 0xFF;
}

// The blend written out channel by channel, as a reference.
Px PerPixelReference(Px s, Px d, unsigned sca) {
    // All four source channels are scaled before any is blended, because even channel 0 needs the
    // scaled alpha in sp[3].
    unsigned sp[4];
    for (int i = 0; i < 4; ++i)
        sp[i] = Div255(Channel(s, i) * sca);
    Px out = 0;
    for (int i = 0; i < 4; ++i) {
        // The clamp matters when a source colour exceeds its own alpha; an unclamped sum would
        // spill into the next channel's bits.
        unsigned v = sp[i] + Div255(Channel(d, i) * (255 - sp[3]));
        out |= (v > 255 ? 255u : v) << (8 * i);
    }
    return out;
}

// Source alpha is blended like any other channel and weights nothing. Both products are summed
// before the one rounding: at sca 128, alphas 0x20 and 0x40 give (32 * 128 + 64 * 127 + 127) / 255
// = 48.
Px ConstantReference(Px s, Px d, unsigned sca) {
    Px out = 0;
    for (int i = 0; i < 4; ++i)
        out |= Div255(Channel(s, i) * sca + Channel(d, i) * (255 - sca)) << (8 * i);
    return out;
}

// Premultiplied source pixel of alpha a.
Px Premultiplied(unsigned a) {
    return (a << 24) | (a << 16) | ((a / 2) << 8) | (a / 3);
}

TEST_F(BlendTest, PerPixelAlphaOnEveryValue) {
    MemoryCanvas src(256, 1);
    for (unsigned a = 0; a < 256; ++a)
        src.at(static_cast<int>(a), 0) = Premultiplied(a);
    // At 1 the scaled alpha collapses to 0 for source alphas up to 127 and to 1 from 128, which
    // exercises the rounding.
    for (unsigned sca : {255u, 128u, 1u}) {
        MemoryCanvas dst(256, 1, kDst);
        BLENDFUNCTION bf = kPerPixel;
        bf.SourceConstantAlpha = static_cast<BYTE>(sca);
        ASSERT_TRUE(GdiAlphaBlend(dst.dc(), 0, 0, 256, 1, src.dc(), 0, 0, 256, 1, bf));
        for (int a = 0; a < 256; ++a)
            ASSERT_EQ(dst.at(a, 0), PerPixelReference(src.at(a, 0), kDst, sca))
                << "alpha " << a << " sca " << sca;
    }
    // At 255 the source comes through unchanged where it is opaque, and adds to the destination elsewhere.
    MemoryCanvas dst(1, 1, kDst);
    GdiAlphaBlend(dst.dc(), 0, 0, 1, 1, src.dc(), 255, 0, 1, 1, kPerPixel);
    EXPECT_EQ(dst.at(0, 0), 0xFFFF7F55u);
}

TEST_F(BlendTest, ConstantAlphaOnEveryValue) {
    MemoryCanvas src(1, 1, 0x20FF4010);
    MemoryCanvas dst(256, 1, kDst);
    // Each constant alpha gets its own column, so no blend sees another's result.
    for (int sca = 0; sca < 256; ++sca)
        ASSERT_TRUE(AlphaBlend(dst.dc(), sca, 0, 1, 1, src.dc(), 0, 0, 1, 1,
                               BLENDFUNCTION{AC_SRC_OVER, 0, static_cast<BYTE>(sca), 0}));
    for (int sca = 0; sca < 256; ++sca)
        ASSERT_EQ(dst.at(sca, 0), ConstantReference(0x20FF4010, kDst, static_cast<unsigned>(sca))) << sca;
    EXPECT_EQ(dst.at(0, 0), kDst);
    EXPECT_EQ(dst.at(255, 0), 0x20FF4010u);
}

TEST_F(BlendTest, StretchingPicksTheNearestPixelWhateverTheMode) {
    MemoryCanvas src(4, 1);
    for (int k = 0; k < 4; ++k)
        src.at(k, 0) = 0xFF000000u | static_cast<Px>(k + 1);
    MemoryCanvas dst(2, 1, kDst);
    // Under this mode StretchBlt would AND the merged columns, and 1 & 2 and 3 & 4 are both 0, so
    // the expected 2 and 4 show that the mode is ignored.
    ASSERT_EQ(GetStretchBltMode(dst.dc()), BLACKONWHITE);
    ASSERT_TRUE(GdiAlphaBlend(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, 4, 1, kPerPixel));
    EXPECT_EQ(dst.at(0, 0), 0xFF000002u); // the last column of each group: 1 and 3
    EXPECT_EQ(dst.at(1, 0), 0xFF000004u);
}

TEST_F(BlendTest, FailuresAndNoOps) {
    struct Case {
        const char* name;
        int x, w, h, sx, sy, sw, sh;
        BLENDFUNCTION bf;
        BOOL result;
        bool draws;
    };
    // The negative source extents start at 2, so the mirrored rectangle would still lie inside the
    // 4 x 4 source and only the sign can cause the refusal. In the last row x + w exceeds a 32-bit
    // int.
    const Case cases[] = {
        {"negative width", 0, -2, 2, 0, 0, 2, 2, kPerPixel, FALSE, false},
        {"negative height", 0, 2, -2, 0, 0, 2, 2, kPerPixel, FALSE, false},
        {"negative source width", 0, 2, 2, 2, 0, -2, 2, kPerPixel, FALSE, false},
        {"negative source height", 0, 2, 2, 0, 2, 2, -2, kPerPixel, FALSE, false},
        {"source past the right", 0, 2, 2, 3, 0, 2, 2, kPerPixel, FALSE, false},
        {"source above the top", 0, 2, 2, 0, -1, 2, 2, kPerPixel, FALSE, false},
        {"unknown operation", 0, 2, 2, 0, 0, 2, 2, {1, 0, 255, AC_SRC_ALPHA}, FALSE, false},
        {"zero width", 0, 0, 2, 0, 0, 2, 2, kPerPixel, TRUE, false},
        {"zero source height", 0, 2, 2, 0, 0, 2, 0, kPerPixel, TRUE, false},
        {"destination partly outside", 3, 2, 2, 0, 0, 2, 2, kPerPixel, TRUE, true},
        {"destination far outside with a huge extent", 2147483000, 2147483647, 2, 0, 0, 2, 2, kPerPixel, TRUE,
         false},
    };
    MemoryCanvas src(4, 4, 0xFF123456);
    for (const Case& c : cases) {
        MemoryCanvas dst(4, 4, kDst);
        EXPECT_EQ(GdiAlphaBlend(dst.dc(), c.x, 0, c.w, c.h, src.dc(), c.sx, c.sy, c.sw, c.sh, c.bf), c.result)
            << c.name;
        // The partly outside case covers columns 3 and 4, so clipping leaves just column 3 to
        // draw.
        EXPECT_EQ(dst.at(3, 0), c.draws ? 0xFF123456u : kDst) << c.name;
        EXPECT_EQ(dst.at(2, 0), kDst) << c.name;
    }
    MemoryCanvas dst(4, 4, kDst);
    // No DC is created after the delete, so the old handle value cannot have been reused when it
    // is tried as source and then as destination.
    HDC stale = CreateCompatibleDC(nullptr);
    DeleteDC(stale);
    EXPECT_FALSE(GdiAlphaBlend(dst.dc(), 0, 0, 1, 1, stale, 0, 0, 1, 1, kPerPixel));
    EXPECT_FALSE(GdiAlphaBlend(stale, 0, 0, 1, 1, src.dc(), 0, 0, 1, 1, kPerPixel));
}

} // namespace
} // namespace plush::gdi::test
