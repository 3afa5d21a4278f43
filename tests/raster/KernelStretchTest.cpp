// Stretch against hand-worked mappings and against the naive reference on random geometry.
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

// Checks the modes of Stretch that pick or combine whole source pixels, so that results can be
// compared bit for bit. Hand-worked cases fix the mapping from destination to source, the
// mirroring by signs, the combining of groups and the treatment of positions outside the source;
// random geometry is then compared with test::RefStretch. Most fixed cases start from a surface
// filled with kUntouched, which shows the pixels that must be left alone.
constexpr Pixel kUntouched = 0xDEADBEEF;
constexpr StretchMode kExactModes[] = {StretchMode::AndPixels, StretchMode::OrPixels,
                                       StretchMode::DeleteScans};

// A w×h surface whose pixel at (x, y) is pixels[y * w + x].
Surface SurfaceOf(int w, int h, const std::vector<Pixel>& pixels) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.Set(x, y,
                  pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                         static_cast<std::size_t>(x)]);
    return s;
}

Surface Filled(int w, int h, Pixel p) {
    return SurfaceOf(w, h, std::vector<Pixel>(static_cast<std::size_t>(w * h), p));
}

// The values 0xFF000001, 0xFF000002 and so on are all different, so a wrong pixel in the result
// tells where it came from.
std::vector<Pixel> Numbered(int n) {
    std::vector<Pixel> v;
    for (int k = 0; k < n; ++k)
        v.push_back(0xFF000000u | static_cast<Pixel>(k + 1));
    return v;
}

constexpr Rect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// The destination pixels that show one source pixel, both ends included. The place in the array is
// the source index.
struct Run {
    int first;
    int last;
};
// Six source columns over 83 destination columns.
constexpr Run kRuns6To83[] = {{0, 13}, {14, 27}, {28, 41}, {42, 54}, {55, 68}, {69, 82}};

// Column x shows the source column under (x + 0.5) · 6/83: 13 gives 0.98 and 14 gives 1.05, so the
// first run ends at 13. Column 41 lands on exactly 3, the border between two source columns, and
// goes to the lower one, which leaves run 3 a pixel shorter than the others.
TEST(KernelStretch, SixColumnsOver83FollowCentreSampling) {
    const Surface src = SurfaceOf(6, 1, Numbered(6));
    for (StretchMode mode : kExactModes) {
        // A fresh surface for each mode, so pixels left by the mode before cannot hide a missing
        // write.
        Surface dst = Filled(83, 1, kUntouched);
        Stretch(dst, {0, 0, 83, 1}, src, {0, 0, 6, 1}, mode, kNoClip);
        for (int k = 0; k < 6; ++k)
            for (int x = kRuns6To83[k].first; x <= kRuns6To83[k].last; ++x)
                ASSERT_EQ(dst.At(x, 0), src.At(k, 0)) << "column " << x;
    }
}

// The same runs must hold downwards, so a tie between two rows also goes to the lower index.
TEST(KernelStretch, SixRowsOver83FollowCentreSampling) {
    const Surface src = SurfaceOf(1, 6, Numbered(6));
    Surface dst = Filled(1, 83, kUntouched);
    Stretch(dst, {0, 0, 1, 83}, src, {0, 0, 1, 6}, StretchMode::AndPixels, kNoClip);
    for (int k = 0; k < 6; ++k)
        for (int y = kRuns6To83[k].first; y <= kRuns6To83[k].last; ++y)
            ASSERT_EQ(dst.At(0, y), src.At(0, k));
}

TEST(KernelStretch, MirroredRunsStartAtTheStartPixel) {
    const Surface src = SurfaceOf(6, 1, Numbered(6));
    Surface dst = Filled(83, 1, kUntouched);
    // Destination index i sits at 82 − i.
    Stretch(dst, {82, 0, -83, 1}, src, {0, 0, 6, 1}, StretchMode::AndPixels, kNoClip);
    // Ties are settled in index order from the start pixel. Column 41 tells the difference: here
    // it shows source 2, while counting from the left edge over a reversed source would give
    // source 3.
    for (int k = 0; k < 6; ++k)
        for (int i = kRuns6To83[k].first; i <= kRuns6To83[k].last; ++i)
            ASSERT_EQ(dst.At(82 - i, 0), src.At(k, 0));
}

// A three-pixel source stretched into a row of six, where U marks the columns that must stay as
// they were.
struct MirrorCase {
    const char* name;
    Extent dst;
    Extent src;
    std::vector<Pixel> expected; // destination columns 0 … 5
};

TEST(KernelStretch, MirroringFollowsTheSignsOfTheExtents) {
    constexpr Pixel U = kUntouched;
    const Surface src = SurfaceOf(3, 1, {1, 2, 3});
    // An extent starts at its x and runs in the direction of its sign. With the destination at 2
    // and width −3, sources 1, 2, 3 go to columns 2, 1, 0. When both are negative the two
    // reversals cancel out. A height of −1 from row 0 still covers row 0.
    const MirrorCase cases[] = {
        {"destination negative", {2, 0, -3, 1}, {0, 0, 3, 1}, {3, 2, 1, U, U, U}},
        {"source negative", {0, 0, 3, 1}, {2, 0, -3, 1}, {3, 2, 1, U, U, U}},
        {"both negative: shifted, not mirrored", {5, 0, -3, 1}, {2, 0, -3, 1}, {U, U, U, 1, 2, 3}},
        {"mirrored and enlarged", {5, 0, -6, 1}, {0, 0, 3, 1}, {3, 3, 2, 2, 1, 1}},
        {"mirrored vertically only", {0, 0, 3, -1}, {0, 0, 3, 1}, {1, 2, 3, U, U, U}},
    };
    for (const MirrorCase& c : cases) {
        Surface dst = Filled(6, 1, U);
        Stretch(dst, c.dst, src, c.src, StretchMode::AndPixels, kNoClip);
        EXPECT_TRUE(SameSurface(dst, SurfaceOf(6, 1, c.expected))) << c.name;
    }
}

// Five columns into two: source 0–2 meet in pixel 0, 3–4 in pixel 1.
const std::vector<Pixel> kFive = {0x0F000007, 0x03000006, 0x0100000E, 0xF0000030, 0x30000011};

// Rows and columns have separate results because DeleteScans treats them differently; AND and OR
// give the same both ways.
struct CombineCase {
    StretchMode mode;
    Pixel across[2]; // five columns into two
    Pixel down[2];   // five rows into two
};

TEST(KernelStretch, ShrinkingCombinesEachGroupByTheMode) {
    // The low digits of the first group are 7, 6 and E: ANDed they give 6, ORed they give F. The
    // middle source pixel has its centre exactly on the border between the two groups and joins
    // the first.
    const CombineCase cases[] = {
        {StretchMode::AndPixels, {0x01000006, 0x30000010}, {0x01000006, 0x30000010}},
        {StretchMode::OrPixels, {0x0F00000F, 0xF0000031}, {0x0F00000F, 0xF0000031}},
        // The last column of a group, but the first row.
        {StretchMode::DeleteScans, {0x0100000E, 0x30000011}, {0x0F000007, 0xF0000030}},
    };
    for (const CombineCase& c : cases) {
        Surface across = Filled(2, 1, kUntouched);
        Stretch(across, {0, 0, 2, 1}, SurfaceOf(5, 1, kFive), {0, 0, 5, 1}, c.mode, kNoClip);
        EXPECT_TRUE(SameSurface(across, SurfaceOf(2, 1, {c.across[0], c.across[1]})));
        // The same five values stand in a column now, so only the direction of the grouping
        // changes.
        Surface down = Filled(1, 2, kUntouched);
        Stretch(down, {0, 0, 1, 2}, SurfaceOf(1, 5, kFive), {0, 0, 1, 5}, c.mode, kNoClip);
        EXPECT_TRUE(SameSurface(down, SurfaceOf(1, 2, {c.down[0], c.down[1]})));
    }
}

TEST(KernelStretch, DeleteScansKeepsLastColumnAndFirstRowOfA2DGroup) {
    const Surface src = SurfaceOf(4, 4, Numbered(16));
    Surface dst = Filled(2, 2, kUntouched);
    Stretch(dst, {0, 0, 2, 2}, src, {0, 0, 4, 4}, StretchMode::DeleteScans, kNoClip);
    // Groups are two by two, so the kept pixels are columns 1 and 3 of rows 0 and 2: numbers 2, 4,
    // 10 and 12.
    EXPECT_TRUE(SameSurface(dst, SurfaceOf(2, 2, {src.At(1, 0), src.At(3, 0), src.At(1, 2), src.At(3, 2)})));
}

// Five source columns from srcX into two pixels; a negative srcX pushes the first of them off the
// surface.
struct EdgeCase {
    const char* name;
    int srcX;
    StretchMode mode;
    Pixel expected[2];
};

TEST(KernelStretch, GroupsCutByTheSourceEdgeUseOnlyTheirInsidePixels) {
    const Surface src = SurfaceOf(5, 1, kFive);
    // Outside positions must be left out, not read as some value: a 0 would clear an AND and all
    // ones would fill an OR. From −1 the five columns end at position 3, so the last source pixel,
    // 0x30000011, plays no part.
    const EdgeCase cases[] = {
        // Starting at −1: group 0 is positions −1, 0, 1; group 1 is 2, 3.
        {"AND, one pixel outside",
         -1,
         StretchMode::AndPixels,
         {0x0F000007 & 0x03000006, 0x0100000E & 0xF0000030}},
        {"OR, one pixel outside",
         -1,
         StretchMode::OrPixels,
         {0x0F000007 | 0x03000006, 0x0100000E | 0xF0000030}},
        {"last inside column", -1, StretchMode::DeleteScans, {0x03000006, 0xF0000030}},
        // Starting at −3: group 0 lies wholly outside and stays as it was; group 1 is 0, 1.
        {"group outside", -3, StretchMode::AndPixels, {kUntouched, 0x0F000007 & 0x03000006}},
        {"group outside, last column", -3, StretchMode::DeleteScans, {kUntouched, 0x03000006}},
    };
    for (const EdgeCase& c : cases) {
        Surface dst = Filled(2, 1, kUntouched);
        Stretch(dst, {0, 0, 2, 1}, src, {c.srcX, 0, 5, 1}, c.mode, kNoClip);
        EXPECT_TRUE(SameSurface(dst, SurfaceOf(2, 1, {c.expected[0], c.expected[1]}))) << c.name;
    }
}

TEST(KernelStretch, EnlargedPixelsFromOutsideTheSourceStayUnchanged) {
    const Surface src = SurfaceOf(3, 1, {1, 2, 3});
    Surface dst = Filled(6, 1, kUntouched);
    // Three into six: destination pairs show indices 0, 1, 2; index 0 is position −1.
    Stretch(dst, {0, 0, 6, 1}, src, {-1, 0, 3, 1}, StretchMode::AndPixels, kNoClip);
    // Indices 1 and 2 are positions 0 and 1, so the values 1 and 2 appear and the source's 3 is
    // never reached.
    EXPECT_TRUE(SameSurface(dst, SurfaceOf(6, 1, {kUntouched, kUntouched, 1, 1, 2, 2})));
}

TEST(KernelStretch, ZeroExtentsDrawNothing) {
    const Surface src = SurfaceOf(3, 1, {1, 2, 3});
    // Each pair is destination, then source, with one of the four extents set to 0. A scale worked
    // out from them could divide by zero, so they have to be caught first.
    const Extent zeros[][2] = {{{0, 0, 0, 1}, {0, 0, 3, 1}},
                               {{0, 0, 3, 0}, {0, 0, 3, 1}},
                               {{0, 0, 3, 1}, {0, 0, 0, 1}},
                               {{0, 0, 3, 1}, {0, 0, 3, 0}}};
    for (const auto& z : zeros) {
        for (StretchMode mode : {StretchMode::AndPixels, StretchMode::DeleteScans, StretchMode::Bilinear}) {
            Surface dst = Filled(3, 1, kUntouched);
            Stretch(dst, z[0], src, z[1], mode, kNoClip);
            EXPECT_TRUE(SameSurface(dst, Filled(3, 1, kUntouched)));
        }
    }
}

TEST(KernelStretch, RandomGeometryMatchesTheReference) {
    test::CaseRandom random(20261218);
    int drawn = 0; // cases that change pixels, so the table is not vacuous
    for (int n = 0; n < 1000; ++n) {
        // ORing two random draws sets about three bits in four, so the AND of two such pixels
        // still keeps about nine in sixteen. Plain random bits would fade towards 0 in larger
        // groups, and wrong groups would be harder to tell from right ones.
        const Surface src = random.Surface(19, 13, [&] { return random.DensePixel(); });
        const Surface start = random.Surface(23, 17, [&] { return random.Bits(); });
        const Extent dstExt = random.Ext();
        const Extent srcExt = random.Ext();
        const Rect clip = random.Clip();
        // All modes share one geometry and one start, so a failure in a single mode points to its
        // combining rather than to the mapping.
        for (StretchMode mode : kExactModes) {
            Surface actual = start;
            Surface expected = start;
            Stretch(actual, dstExt, src, srcExt, mode, clip);
            test::RefStretch(expected, dstExt, src, srcExt, mode, clip);
            drawn += !SameSurface(actual, start);
            ASSERT_TRUE(SameSurface(actual, expected))
                << "case " << n << " mode " << static_cast<int>(mode) << " dst " << test::Describe(dstExt)
                << " src " << test::Describe(srcExt) << " clip " << test::Describe(clip);
        }
    }
    // drawn counts each mode separately, so the bound is 500 out of 3000 stretches.
    EXPECT_GT(drawn, 500);
}

// A band stretched only along (rows one to one, columns enlarged four times or more), as a
// face stretches its skin's edges: source rows above, below or cut by the source's edges, and
// clips that cut the rows, against the reference in every mode.
TEST(KernelStretch, BandsWithRowsOneToOneMatchTheReference) {
    test::CaseRandom random(20270104);
    const Surface src = random.Surface(8, 9, [&] { return random.DensePixel(); });
    const Surface start = random.Surface(60, 14, [&] { return random.Bits(); });
    const struct {
        Extent dst, src;
        Rect clip;
    } cases[] = {
        {{3, 2, 50, 6}, {1, 0, 6, 6}, kNoClip},       // inside
        {{3, 0, 50, 6}, {1, 6, 6, 6}, kNoClip},       // the last three rows below the source
        {{3, 4, 50, 6}, {1, -2, 6, 6}, kNoClip},      // the first two above it
        {{0, -3, 57, 9}, {0, 0, 8, 9}, kNoClip},      // past the destination's top
        {{0, 8, 57, 9}, {0, 0, 8, 9}, kNoClip},       // past its bottom
        {{3, 2, 50, 6}, {1, 0, 6, 6}, {0, 4, 60, 6}}, // a clip cutting the rows
        {{3, 2, 50, 6}, {1, 20, 6, 6}, kNoClip},      // no row inside the source
        {{-10, 2, 80, 6}, {-2, 1, 12, 6}, {5, 0, 40, 14}},
    };
    int n = 0;
    for (const auto& c : cases)
        for (StretchMode mode : kExactModes) {
            Surface actual = start;
            Surface expected = start;
            Stretch(actual, c.dst, src, c.src, mode, c.clip);
            test::RefStretch(expected, c.dst, src, c.src, mode, c.clip);
            ASSERT_TRUE(SameSurface(actual, expected)) << "case " << n << " mode " << static_cast<int>(mode);
            ++n;
        }
}

TEST(KernelStretch, OntoItsOwnSurfaceReadsThePixelsAsTheyWere) {
    test::CaseRandom random(77);
    for (int n = 0; n < 150; ++n) {
        const Surface start = random.Surface(21, 15, [&] { return random.DensePixel(); });
        const Extent dstExt = random.Ext();
        Extent srcExt = random.Ext();
        // In the other half the extents are independent, so overlapping stretches that enlarge,
        // shrink or mirror are covered too.
        if (random.OneIn(2)) {
            // Equal extents, as an unscaled copy within one surface makes.
            srcExt.width = dstExt.width;
            srcExt.height = dstExt.height;
        }
        const Rect clip = random.Clip();
        for (StretchMode mode : kExactModes) {
            // Each mode needs its own copies, because a stretch onto itself changes its source as
            // well.
            Surface actual = start;
            Surface expected = start;
            // Source and destination are one object here, so a kernel that wrote a pixel before
            // its last read would differ from the reference.
            Stretch(actual, dstExt, actual, srcExt, mode, clip);
            test::RefStretch(expected, dstExt, expected, srcExt, mode, clip);
            ASSERT_TRUE(SameSurface(actual, expected)) << "case " << n << " dst " << test::Describe(dstExt);
        }
    }
}

std::vector<ScaledCopy>& Watched() {
    static std::vector<ScaledCopy> copies;
    return copies;
}

// Every scaled copy reaches the watcher once, with the extents as asked and the source's
// size; copies of equal extents are no scaled copies.
TEST(StretchWatch, SeesEveryScaledCopyOnceWithItsExtents) {
    Surface src(4, 3);
    Surface dst(20, 20);
    Watched().clear();
    WatchScaledCopies([](const ScaledCopy& c) { Watched().push_back(c); });
    Stretch(dst, {0, 0, 8, 6}, src, {0, 0, 4, 3}, StretchMode::Bilinear, dst.Bounds());
    Stretch(dst, {0, 0, 4, 3}, src, {0, 0, 4, 3}, StretchMode::DeleteScans, dst.Bounds());
    StretchRop(dst, {0, 0, 2, 3}, src, {0, 0, 4, 3}, StretchMode::DeleteScans, {0x88, 0}, dst.Bounds());
    Blend(dst, {1, 1, 5, 5}, src, {1, 1, 2, 2}, {}, dst.Bounds());
    Stretch(dst, {0, 0, 8, 8}, dst, {0, 0, 4, 4}, StretchMode::DeleteScans, dst.Bounds()); // a snapshot
    WatchScaledCopies(nullptr);
    Stretch(dst, {0, 0, 8, 6}, src, {0, 0, 4, 3}, StretchMode::Bilinear, dst.Bounds());
    ASSERT_EQ(Watched().size(), 4u);
    EXPECT_EQ(Watched()[0].dst.width, 8);
    EXPECT_EQ(Watched()[0].sourceWidth, 4);
    EXPECT_EQ(Watched()[1].dst.width, 2);
    EXPECT_EQ(Watched()[2].src.x, 1);
    EXPECT_EQ(Watched()[3].sourceWidth, 20);
}

// Enlarging a whole source on both axes is a picture drawn larger; a slice of it, or one
// axis kept, is a skin stretched along its edge.
TEST(StretchWatch, TellsAWholePictureEnlargedFromASliceStretched) {
    struct Case {
        Extent src, dst;
        bool enlarges;
    } cases[] = {
        {{0, 0, 10, 10}, {0, 0, 20, 20}, true},   {{0, 0, 10, 10}, {5, 5, 11, 11}, true},
        {{9, 9, -10, -10}, {0, 0, 20, 20}, true}, {{0, 0, 10, 10}, {0, 0, -20, 20}, true},
        {{0, 0, 10, 10}, {0, 0, 20, 10}, false},  {{0, 0, 10, 10}, {0, 0, 10, 20}, false},
        {{0, 0, 10, 10}, {0, 0, 5, 5}, false},    {{1, 0, 9, 10}, {0, 0, 20, 20}, false},
        {{0, 0, 10, 9}, {0, 0, 20, 20}, false},   {{-5, -5, 20, 20}, {0, 0, 40, 40}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnlargesWholeSource({10, 10, c.src, c.dst}), c.enlarges)
            << c.src.x << "," << c.src.y << " " << c.src.width << "x" << c.src.height << " -> " << c.dst.width
            << "x" << c.dst.height;
}

} // namespace
} // namespace plush::raster
