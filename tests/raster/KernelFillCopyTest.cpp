// Fill and Copy: hand-worked cases, overlapping copies within one surface, random geometry.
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

// Checks Fill and Copy against results worked out by hand and against the reference kernels. The
// fixed cases pin down exclusive edges, clipping and copies whose source and destination overlap
// in one surface; the random ones reach odd sizes and far-away positions. Each comparison starts
// both kernels from equal surfaces and compares the whole surface afterwards, so a stray write
// outside the target fails as surely as a missing one.
constexpr Rect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

int CountValue(const Surface& s, Pixel v) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            n += s.At(x, y) == v;
    return n;
}

struct FillCase {
    const char* name;
    Rect rect;
    Rect clip;
    int filled; // of a 10×6 surface
};

TEST(KernelFill, FillsRectangleSurfaceAndClipOverlap) {
    // The counts are the overlap of rectangle, clip and surface: "clipped" keeps columns 8–9 and
    // rows 4–5, so 4 pixels, and "partly outside" keeps columns and rows 0–1. For "whole surface"
    // right − left does not fit in an int, so the edges have to be clamped before a width is
    // taken.
    const FillCase cases[] = {
        {"inside", {2, 1, 5, 4}, kNoClip, 9},
        {"right and bottom exclusive", {0, 0, 1, 1}, kNoClip, 1},
        {"whole surface", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kNoClip, 60},
        {"partly outside", {-3, -3, 2, 2}, kNoClip, 4},
        {"clipped", {0, 0, 10, 6}, {8, 4, 20, 20}, 4},
        {"empty", {3, 3, 3, 5}, kNoClip, 0},
        {"inverted", {5, 5, 2, 2}, kNoClip, 0},
        {"far outside", {INT_MAX - 5, 0, INT_MAX, 6}, kNoClip, 0},
        {"empty clip", {0, 0, 10, 6}, {4, 4, 4, 4}, 0},
    };
    for (const FillCase& c : cases) {
        Surface s(10, 6);
        Fill(s, c.rect, 0x00ABCDEF, c.clip);
        EXPECT_EQ(CountValue(s, 0x00ABCDEF), c.filled) << c.name;
        Surface expected(10, 6);
        // The count proves how many pixels were filled; the reference proves which ones.
        test::RefFill(expected, c.rect, 0x00ABCDEF, c.clip);
        EXPECT_TRUE(SameSurface(s, expected)) << c.name;
    }
}

TEST(KernelFill, RandomRectanglesMatchTheReference) {
    test::CaseRandom random(11);
    for (int n = 0; n < 300; ++n) {
        const Rect rect = random.SourceRect();
        const Rect clip = random.Clip();
        // One surface in five has no columns at all, which Fill must accept.
        const int w = random.OneIn(5) ? 0 : random.Between(1, 30);
        Surface actual(w, random.Between(1, 20));
        Surface expected = actual;
        Fill(actual, rect, 0x12345678, clip);
        test::RefFill(expected, rect, 0x12345678, clip);
        ASSERT_TRUE(SameSurface(actual, expected)) << "case " << n << " " << test::Describe(rect);
    }
}

Surface Row(const std::vector<Pixel>& pixels) {
    Surface s(static_cast<int>(pixels.size()), 1);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        s.Set(static_cast<int>(i), 0, pixels[i]);
    return s;
}

// One copy within the row 1 … 8; expected is the whole row afterwards, including the pixels the
// copy leaves alone.
struct OverlapCase {
    const char* name;
    int dstX;
    Rect src;
    std::vector<Pixel> expected;
};

TEST(KernelCopy, OverlappingCopyWithinARowReadsTheOldPixels) {
    // Each case breaks a loop that runs the wrong way. Moving right pixel by pixel from the left
    // would give 1 2 1 2 1 2 1 2, as columns 2 and up are overwritten before they are read; moving
    // left from the right end would give 7 8 7 8 7 8 7 8.
    const OverlapCase cases[] = {
        {"to the right", 2, {0, 0, 6, 1}, {1, 2, 1, 2, 3, 4, 5, 6}},
        {"to the left", 0, {2, 0, 8, 1}, {3, 4, 5, 6, 7, 8, 7, 8}},
        {"onto itself", 3, {3, 0, 6, 1}, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const OverlapCase& c : cases) {
        Surface s = Row({1, 2, 3, 4, 5, 6, 7, 8});
        Copy(s, c.dstX, 0, s, c.src, kNoClip);
        EXPECT_TRUE(SameSurface(s, Row(c.expected))) << c.name;
    }
}

TEST(KernelCopy, OverlappingCopyDownAndUpReadsTheOldRows) {
    // Moving down needs the lowest row copied first and moving up the highest, or a row is
    // overwritten before it is read. Going down from the top, rows 2, 3 and 4 would all end up as
    // row 1.
    for (int direction : {1, -1}) {
        Surface s(3, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                s.Set(x, y, static_cast<Pixel>(10 * y + x));
        Surface expected = s;
        // Rows 1–3 move one row down (or up).
        Copy(s, 0, 1 + direction, s, {0, 1, 3, 4}, kNoClip);
        // The values come from the formula, not from s, which the copy has already changed.
        for (int y = 1; y <= 3; ++y)
            for (int x = 0; x < 3; ++x)
                expected.Set(x, y + direction, static_cast<Pixel>(10 * y + x));
        EXPECT_TRUE(SameSurface(s, expected)) << "direction " << direction;
    }
}

TEST(KernelCopy, RandomGeometryMatchesTheReference) {
    test::CaseRandom random(2718);
    int drawn = 0;
    for (int n = 0; n < 1000; ++n) {
        const bool sameSurface = random.OneIn(3);
        const Surface src = random.Surface(random.Between(0, 25), 13, [&] { return random.Bits(); });
        const Surface start = random.Surface(23, 17, [&] { return random.Bits(); });
        const Rect srcRect = random.SourceRect();
        const int dstX = random.Position();
        const int dstY = random.Position();
        const Rect clip = random.Clip();
        Surface actual = start;
        Surface expected = start;
        // In about a third of the cases the surface is its own source, and the reference gets the
        // same aliasing. srcRect then applies to the 23×17 surface instead of src.
        if (sameSurface) {
            Copy(actual, dstX, dstY, actual, srcRect, clip);
            test::RefCopy(expected, dstX, dstY, expected, srcRect, clip);
        } else {
            Copy(actual, dstX, dstY, src, srcRect, clip);
            test::RefCopy(expected, dstX, dstY, src, srcRect, clip);
        }
        drawn += !SameSurface(actual, start);
        ASSERT_TRUE(SameSurface(actual, expected))
            << "case " << n << " to " << dstX << "," << dstY << " from " << test::Describe(srcRect)
            << " clip " << test::Describe(clip);
    }
    EXPECT_GT(drawn, 150);
}

TEST(KernelCopy, CopiesLargerThanTheCacheKeepEveryPixel) {
    // Over 4 MiB of rows that are not one run: the streaming path, starting at an odd column.
    test::CaseRandom random(12);
    const Surface src = random.Surface(1203, 1001, [&] { return random.Bits(); });
    const Surface start = random.Surface(1207, 1003, [&] { return random.Bits(); });
    Surface actual = start;
    Surface expected = start;
    // 1201 × 1001 pixels of 4 bytes make 4,808,804 bytes. They land in columns 3–1203 and rows
    // 1–1001, which leaves a border of old pixels on all four sides to show writes past the edge.
    Copy(actual, 3, 1, src, {1, 0, 1202, 1001}, kNoClip);
    test::RefCopy(expected, 3, 1, src, {1, 0, 1202, 1001}, kNoClip);
    EXPECT_TRUE(SameSurface(actual, expected));
}

TEST(KernelCopy, WholeSurfaceCopyIsExact) {
    test::CaseRandom random(3);
    const Surface src = random.Surface(16, 9, [&] { return random.Bits(); });
    Surface dst(16, 9);
    Copy(dst, 0, 0, src, src.Bounds(), kNoClip);
    EXPECT_TRUE(SameSurface(dst, src));
}

} // namespace
} // namespace plush::raster
