// Region: canonical bands, boolean operations, queries.
#include <gtest/gtest.h>

#include <vector>

#include "platform/raster/Region.h"

namespace plush::raster {
namespace {

using Rects = std::vector<Rect>;

// A naive reference: every pixel of a small grid, tested against a rectangle list.
bool InRects(const Rects& rects, int x, int y) {
    // The first hit decides, so overlapping rectangles in the list do no harm, and an empty list
    // contains no pixel.
    for (const Rect& r : rects)
        if (r.Contains(x, y)) return true;
    return false;
}

// Canonical means that equal areas give equal rectangle lists, which is what lets these tests
// compare Rects() directly.
TEST(RegionTest, RectanglesAreKeptInCanonicalBands) {
    Region r(Rect{0, 0, 10, 10});
    r.Union(Rect{10, 0, 20, 10}); // touching on the right: one rectangle
    EXPECT_EQ(r.Rects(), (Rects{{0, 0, 20, 10}}));
    r.Union(Rect{0, 10, 20, 15}); // same spans below: merged
    EXPECT_EQ(r.Rects(), (Rects{{0, 0, 20, 15}}));
    EXPECT_TRUE(r.IsSimple());
}

TEST(RegionTest, OffsetStopsAtTheCoordinateLimitAndStaysCanonical) {
    constexpr int kLimit = kCoordinateLimit;
    // Two bands whose spans differ only beyond the limit become one band; a
    // rectangle wholly beyond it goes.
    Region r(Rect{0, 0, 10, 5});
    // Before the move, rows 0 to 4 hold the spans 0…10 and 30…40, and rows 5 to 9 hold 0…20.
    r.Union(Rect{0, 5, 20, 10});
    r.Union(Rect{30, 0, 40, 5});
    // Both left spans become kLimit − 5 … kLimit and the one from 30 disappears. The two bands are
    // then alike and must be merged again after the cut.
    r.Offset(kLimit - 5, 0);
    EXPECT_EQ(r.Rects(), (Rects{{kLimit - 5, 0, kLimit, 10}}));
    EXPECT_TRUE(r.IsSimple());
    r.Offset(0, -kLimit - 10); // rows 0 … 9 move to −2^29 and beyond: squeezed to nothing
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(r.Bounds(), (Rect{}));
}

TEST(RegionTest, SubtractingTheMiddleLeavesAFrameOfFourBands) {
    Region r(Rect{0, 0, 10, 10});
    r.Subtract(Rect{3, 3, 7, 7});
    // Rectangles are listed from top to bottom and, within a band, from left to right. Rows 3 to 6
    // hold two of them, one on each side of the hole.
    EXPECT_EQ(r.Rects(), (Rects{{0, 0, 10, 3}, {0, 3, 3, 7}, {7, 3, 10, 7}, {0, 7, 10, 10}}));
    EXPECT_EQ(r.Bounds(), (Rect{0, 0, 10, 10}));
    EXPECT_TRUE(r.Contains(2, 5));
    EXPECT_FALSE(r.Contains(5, 5));
    // The query exactly fills the hole, so it meets no pixel of the region although it lies inside
    // the bounds.
    EXPECT_FALSE(r.Intersects({3, 3, 7, 7}));
    // Only (6, 6) falls in the hole; the other three pixels of this 2 × 2 query belong to the
    // frame.
    EXPECT_TRUE(r.Intersects({6, 6, 8, 8}));
    // Filling the hole again gives back the plain rectangle.
    r.Union(Rect{3, 3, 7, 7});
    EXPECT_EQ(r.Rects(), (Rects{{0, 0, 10, 10}}));
}

TEST(RegionTest, OperationsMatchAPixelReference) {
    struct Case {
        const char* name;
        Rects a, b;
    };
    const Case cases[] = {
        {"overlap", {{0, 0, 6, 6}}, {{3, 3, 9, 9}}},
        {"disjoint", {{0, 0, 2, 2}}, {{5, 5, 7, 9}}},
        {"frame and bar", {{0, 0, 9, 2}, {0, 2, 2, 7}, {7, 2, 9, 7}, {0, 7, 9, 9}}, {{1, 4, 8, 5}}},
        {"stairs", {{0, 0, 3, 3}, {2, 2, 5, 5}}, {{1, 1, 4, 4}, {6, 0, 8, 8}}},
    };
    for (const Case& c : cases) {
        // Built one rectangle at a time, so input that overlaps itself, as in "stairs", passes
        // through Union as well.
        Region a, b;
        for (const Rect& r : c.a)
            a.Union(r);
        for (const Rect& r : c.b)
            b.Union(r);
        // The operations change the region they are called on, so each one gets its own copy of a.
        Region u = a, i = a, s = a, x = a;
        u.Union(b);
        i.Intersect(b);
        s.Subtract(b);
        x.Xor(b);
        // The input covers pixels 0 to 8 at most; the grid goes beyond that on all sides to catch
        // results that spill over.
        for (int y = -1; y < 11; ++y)
            for (int px = -1; px < 11; ++px) {
                // The expected values come from the raw lists, not from the regions, so a fault in
                // Union cannot hide itself.
                bool inA = InRects(c.a, px, y), inB = InRects(c.b, px, y);
                EXPECT_EQ(u.Contains(px, y), inA || inB) << c.name << " union " << px << "," << y;
                EXPECT_EQ(i.Contains(px, y), inA && inB) << c.name << " intersect " << px << "," << y;
                EXPECT_EQ(s.Contains(px, y), inA && !inB) << c.name << " subtract " << px << "," << y;
                EXPECT_EQ(x.Contains(px, y), inA != inB) << c.name << " xor " << px << "," << y;
            }
        // No rectangle overlaps another.
        for (const Region* r : {&u, &i, &s, &x})
            for (std::size_t p = 0; p < r->Rects().size(); ++p)
                for (std::size_t q = p + 1; q < r->Rects().size(); ++q)
                    EXPECT_TRUE(Intersect(r->Rects()[p], r->Rects()[q]).IsEmpty()) << c.name;
    }
}

TEST(RegionTest, EmptyInputsAndOffset) {
    Region r;
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(r.Bounds(), (Rect{}));
    r.Union(Rect{5, 5, 5, 9}); // empty rectangles add nothing
    EXPECT_TRUE(r.IsEmpty());
    // SetRect replaces the whole content, which gives each step a fresh 4 × 4 square.
    r.SetRect({0, 0, 4, 4});
    r.Intersect(Rect{10, 10, 20, 20});
    EXPECT_TRUE(r.IsEmpty());
    r.SetRect({0, 0, 4, 4});
    r.Subtract(Region(Rect{-5, -5, 50, 50}));
    EXPECT_TRUE(r.IsEmpty());
    r.SetRect({0, 0, 4, 4});
    r.Union(Rect{8, 0, 10, 2});
    r.Offset(3, -1);
    // The taller square is split where the smaller rectangle ends: rows 0 to 1 hold two spans and
    // rows 2 to 3 hold one. Then x moves by 3 and y by −1.
    EXPECT_EQ(r.Rects(), (Rects{{3, -1, 7, 1}, {11, -1, 13, 1}, {3, 1, 7, 3}}));
    EXPECT_EQ(r.Bounds(), (Rect{3, -1, 13, 3}));
    // No single stored rectangle covers this area; it takes the two stacked ones from both bands.
    EXPECT_TRUE(r.ContainsRect({3, -1, 7, 3}));
    // One column wider, it includes x = 7, which lies in the gap between the spans.
    EXPECT_FALSE(r.ContainsRect({3, -1, 8, 3}));
}

} // namespace
} // namespace plush::raster
