// The glyph cache stays within its bounds however many glyphs pass through it.
#include <gtest/gtest.h>

#include "platform/text/GlyphCache.h"

#include <string>

namespace plush::text {
namespace {

GlyphBitmap Square(int side) {
    GlyphBitmap bitmap;
    bitmap.width = side;
    bitmap.height = side;
    bitmap.coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 255);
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
    // Five code points more than the limit, so the table has to refill on the way; the last one
    // added, at offset kMaxCodePoints + 4, must be there.
    for (char32_t c = 0x10000; c < 0x10000 + GlyphCache::kMaxCodePoints + 5; ++c) {
        cache.AddCodePoint(c, {1, 1});
    }
    EXPECT_NE(cache.FindCodePoint(0x10000 + GlyphCache::kMaxCodePoints + 4), nullptr);
}

TEST(GlyphCache, KeptRunsAreFoundByTheirTextAndStayBounded) {
    GlyphCache cache;
    RunMask run;
    run.width = 3;
    run.height = 2;
    run.advance = 9;
    run.coverage.assign(6, 255);
    cache.AddRun("Row 1", run);
    const RunMask* found = cache.FindRun(std::string("Row 1"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->advance, 9);
    // One character more and one less than the kept text: a lookup that compared only a prefix
    // would find one of these.
    EXPECT_EQ(cache.FindRun("Row 10"), nullptr);
    EXPECT_EQ(cache.FindRun("Row "), nullptr);
    run.coverage.assign(GlyphCache::kMaxRunMaskBytes, 1);
    for (int i = 0; i < 4 * static_cast<int>(GlyphCache::kMaxRuns); ++i) {
        cache.AddRun("run " + std::to_string(i), run);
        ASSERT_LE(cache.RunCount(), GlyphCache::kMaxRuns);
        ASSERT_LE(cache.RunBytes(), GlyphCache::kMaxRunBytes);
    }
    // The loop's last name is 4 * kMaxRuns − 1, so this is the newest run when kMaxRuns is 1024;
    // the name has to follow that constant.
    EXPECT_NE(cache.FindRun("run 4095"), nullptr);
}

} // namespace
} // namespace plush::text
