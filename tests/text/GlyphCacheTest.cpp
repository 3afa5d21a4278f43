// The glyph cache stays within its bounds however many glyphs pass through it.
#include <gtest/gtest.h>

#include "platform/text/GlyphCache.h"

namespace plush::text {
namespace {

GlyphBitmap Square(int side) {
    GlyphBitmap bitmap;
    bitmap.width = side;
    bitmap.height = side;
    bitmap.coverage.assign(static_cast<std::size_t>(side * side), 255);
    return bitmap;
}

TEST(GlyphCache, BitmapCountAndBytesStayBounded) {
    GlyphCache cache;
    for (std::uint32_t index = 0; index < 3 * GlyphCache::kMaxBitmaps; ++index) {
        cache.AddBitmap(index, Square(4));
        ASSERT_LE(cache.BitmapCount(), GlyphCache::kMaxBitmaps);
    }
    GlyphCache big;
    for (std::uint32_t index = 0; index < 40; ++index) {
        const GlyphBitmap& added = big.AddBitmap(index, Square(400)); // 160 000 bytes each
        EXPECT_EQ(added.width, 400);
        ASSERT_LE(big.BitmapBytes(), GlyphCache::kMaxBitmapBytes);
    }
    EXPECT_NE(big.FindBitmap(39), nullptr);
}

TEST(GlyphCache, CodePointsAreFoundUntilTheTableRefills) {
    GlyphCache cache;
    cache.AddCodePoint(U'\u0416', {7, 9});
    const CodePointGlyph* found = cache.FindCodePoint(U'\u0416');
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->index, 7u);
    EXPECT_EQ(found->advance, 9);
    EXPECT_EQ(cache.FindCodePoint(U'x'), nullptr);
    for (char32_t c = 0x10000; c < 0x10000 + GlyphCache::kMaxCodePoints + 5; ++c) {
        cache.AddCodePoint(c, {1, 1});
    }
    EXPECT_NE(cache.FindCodePoint(0x10000 + GlyphCache::kMaxCodePoints + 4), nullptr);
}

} // namespace
} // namespace plush::text
