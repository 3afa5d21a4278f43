// Region objects through the calls, FillRgn, and the rectangle helpers.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/raster/Surface.h"

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

// Checks region handles from creation through combining, moving, clipping and filling, then the
// helpers that work on a plain RECT. The region calls return a kind (NULLREGION, SIMPLEREGION,
// COMPLEXREGION or ERROR), which the tests compare with the bounding box and with sample points.
// Right and bottom edges are excluded throughout, so areas that only touch share no pixel. The
// tests delete the regions they create, including one that has just been selected as a clip.
class RegionCallsTest : public GdiTest {};

TEST_F(RegionCallsTest, CombineModesAndQueries) {
    struct Case {
        int mode;
        int type;
        RECT box;
        POINT in, out;
    };
    // a = (0,0)-(4,4), b = (2,0)-(6,4): side by side with a two-pixel overlap.
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {2, 0, 4, 4}, {3, 1}, {1, 1}},
        {RGN_OR, SIMPLEREGION, {0, 0, 6, 4}, {5, 3}, {6, 0}},
        {RGN_XOR, COMPLEXREGION, {0, 0, 6, 4}, {5, 0}, {2, 2}},
        {RGN_DIFF, SIMPLEREGION, {0, 0, 2, 4}, {1, 3}, {2, 3}},
        {RGN_COPY, SIMPLEREGION, {0, 0, 4, 4}, {3, 3}, {4, 0}},
    };
    HRGN a = CreateRectRgn(4, 4, 0, 0); // corners in either order
    RECT bRect{2, 0, 6, 4};
    HRGN b = CreateRectRgnIndirect(&bRect);
    // CombineRgn writes into a region that already exists, so out starts empty and is overwritten
    // by each case. With RGN_XOR it becomes the strips (0,0)-(2,4) and (4,0)-(6,4): the box spans
    // both, but (2, 2) lies in the gap.
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.type) << c.mode;
        RECT box;
        EXPECT_EQ(GetRgnBox(out, &box), c.type) << c.mode;
        EXPECT_EQ(box, c.box) << c.mode;
        EXPECT_TRUE(PtInRegion(out, c.in.x, c.in.y)) << c.mode;
        EXPECT_FALSE(PtInRegion(out, c.out.x, c.out.y)) << c.mode;
    }
    // The overlap is (2,0)-(4,4), the region used by the checks that follow.
    CombineRgn(out, a, b, RGN_AND);
    // The first ends at x = 2, where the region begins, and shares nothing with it; the second
    // shares the pixel (2, 1).
    RECT touching{0, 0, 2, 4}, overlapping{1, 1, 3, 2};
    EXPECT_FALSE(RectInRegion(out, &touching));
    EXPECT_TRUE(RectInRegion(out, &overlapping));
    EXPECT_EQ(OffsetRgn(out, 10, 1), SIMPLEREGION);
    RECT box;
    GetRgnBox(out, &box);
    // Left and right move from 2 and 4 to 12 and 14, top and bottom from 0 and 4 to 1 and 5.
    EXPECT_EQ(box, (RECT{12, 1, 14, 5}));
    EXPECT_TRUE(SetRectRgn(out, 0, 0, 0, 0));
    EXPECT_EQ(GetRgnBox(out, &box), NULLREGION);
    EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(out, a, b, 99), ERROR);
    for (HRGN r : {a, b, out})
        EXPECT_TRUE(DeleteObject(r));
    // All three handles are deleted by now, so a region call reports failure instead of finding an
    // object.
    EXPECT_EQ(OffsetRgn(a, 1, 1), ERROR);
    EXPECT_FALSE(PtInRegion(a, 1, 1));
}

// Offsets stop at ±2^29: nothing wraps round, and no region ends with right < left.
TEST_F(RegionCallsTest, OffsetRgnHoldsCoordinatesInRange) {
    constexpr int kLimit = 1 << 29;
    struct Case {
        const char* name;
        RECT start;
        int dx, back; // moved right by dx, then left by back
        int type;
        RECT box;
    };
    // In the straddling case the edges go to kLimit − 4 and kLimit + 6, and the right one is cut
    // to kLimit, leaving 4 of the 10 columns. Moving that back by kLimit gives −4 to 0, still 4
    // wide.
    const Case cases[] = {
        {"far right: squeezed to nothing", {0, 0, 10, 10}, INT32_MAX, 0, NULLREGION, {0, 0, 0, 0}},
        {"far left: squeezed to nothing", {0, 0, 10, 10}, INT32_MIN, 0, NULLREGION, {0, 0, 0, 0}},
        {"straddling the limit: cut there",
         {0, 0, 10, 10},
         kLimit - 4,
         0,
         SIMPLEREGION,
         {kLimit - 4, 0, kLimit, 10}},
        {"what went past the limit stays lost",
         {0, 0, 10, 10},
         kLimit - 4,
         kLimit,
         SIMPLEREGION,
         {-4, 0, 0, 10}},
        {"created beyond the limit",
         {INT32_MIN, 0, INT32_MAX, 1},
         0,
         0,
         SIMPLEREGION,
         {-kLimit, 0, kLimit, 1}},
    };
    for (const Case& c : cases) {
        HRGN r = CreateRectRgn(c.start.left, c.start.top, c.start.right, c.start.bottom);
        OffsetRgn(r, c.dx, 0);
        // Where back is 0 this second call moves nothing and just reports the kind left by the
        // first. Negating back cannot overflow, as the table holds only 0 and kLimit.
        EXPECT_EQ(OffsetRgn(r, -c.back, 0), c.type) << c.name;
        RECT box;
        EXPECT_EQ(GetRgnBox(r, &box), c.type) << c.name;
        EXPECT_EQ(box, c.box) << c.name;
        EXPECT_LE(box.left, box.right) << c.name;
        // Combined with another region, the result is what the two hold.
        HRGN other = CreateRectRgn(0, 20, 1, 21);
        HRGN both = CreateRectRgn(0, 0, 0, 0);
        // The other region lies at row 20, clear of the rows used in the table. An empty r
        // therefore leaves one rectangle, and a non-empty r leaves two separate ones.
        EXPECT_EQ(CombineRgn(both, r, other, RGN_OR), c.type == NULLREGION ? SIMPLEREGION : COMPLEXREGION)
            << c.name;
        EXPECT_EQ(PtInRegion(both, 5, 5), FALSE) << c.name;
        EXPECT_EQ(PtInRegion(both, 0, 20), TRUE) << c.name;
        for (HRGN h : {r, other, both})
            DeleteObject(h);
    }
}

// A surface DC's origin moves its clip region onto the surface by the same held arithmetic.
TEST_F(RegionCallsTest, AClipRegionFarFromTheSurfaceStaysOffIt) {
    raster::Surface surface(8, 4);
    // The first two origins push the whole clip past the coordinate limit. The third leaves two
    // columns just below 2^29, far to the right of the 8-pixel surface.
    const int origins[] = {INT32_MAX - 4, INT32_MIN + 4, (1 << 29) - 2};
    for (int ox : origins) {
        HDC dc = CreateSurfaceDC(&surface, {ox, 0}, raster::Region(surface.Bounds()), nullptr);
        ASSERT_NE(dc, nullptr);
        HRGN clip = CreateRectRgn(0, 0, 1 << 29, 4);
        // Selecting the clip succeeds even though nothing of it reaches the surface; that shows
        // only in the clip box.
        EXPECT_NE(SelectClipRgn(dc, clip), ERROR);
        DeleteObject(clip);
        RECT box;
        EXPECT_EQ(GetClipBox(dc, &box), NULLREGION) << ox;
        // The widest possible RECT: its width does not fit in an int, so neither clipping nor the
        // origin shift may wrap round and hit a pixel.
        RECT all{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(surface.At(x, y), 0u) << ox << " " << x << "," << y;
        DeleteDC(dc);
    }
}

TEST_F(RegionCallsTest, FillRgnPaintsEveryRectangleOfTheRegion) {
    MemoryCanvas c(5, 3, 0xFF000000);
    HRGN r = CreateRectRgn(0, 0, 5, 3);
    HRGN hole = CreateRectRgn(1, 1, 4, 2);
    // The target is also the first source. What is left is a frame of 12 pixels around a 3 × 1
    // hole.
    CombineRgn(r, r, hole, RGN_DIFF);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    EXPECT_TRUE(FillRgn(c.dc(), r, brush));
    // Painted pixels get alpha 0 and the hole keeps its initial 0xFF000000, so the two cannot be
    // confused.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(c.at(x, y), (y == 1 && x >= 1 && x < 4) ? 0xFF000000u : 0x000000FFu) << x << "," << y;
    EXPECT_FALSE(FillRgn(c.dc(), reinterpret_cast<HRGN>(brush), brush));
    DeleteObject(brush);
    DeleteObject(hole);
    DeleteObject(r);
}

// Works on plain RECT values without GDI objects, hence no fixture.
TEST(RectHelpersTest, Geometry) {
    RECT a{0, 0, 4, 4}, b{2, 2, 6, 6}, r;
    EXPECT_TRUE(IntersectRect(&r, &a, &b));
    EXPECT_EQ(r, (RECT{2, 2, 4, 4}));
    RECT far{10, 10, 12, 12};
    EXPECT_FALSE(IntersectRect(&r, &a, &far));
    // With no overlap the result is cleared, not left at its former value.
    EXPECT_EQ(r, (RECT{0, 0, 0, 0}));
    EXPECT_TRUE(UnionRect(&r, &a, &b));
    EXPECT_EQ(r, (RECT{0, 0, 6, 6}));
    // It has height but no width. UnionRect ignores it; otherwise the result would reach to (5,
    // 9).
    RECT empty{5, 5, 5, 9};
    EXPECT_TRUE(UnionRect(&r, &empty, &a));
    EXPECT_EQ(r, a);
    RECT leftHalf{0, 0, 2, 4}, middle{1, 1, 3, 3};
    // The piece removed spans the full height, so what remains is still a rectangle.
    EXPECT_TRUE(SubtractRect(&r, &a, &leftHalf));
    EXPECT_EQ(r, (RECT{2, 0, 4, 4}));
    EXPECT_TRUE(SubtractRect(&r, &a, &middle)); // not a rectangle any more: a comes back whole
    EXPECT_EQ(r, a);
    EXPECT_FALSE(SubtractRect(&r, &a, &a));
    r = a;
    InflateRect(&r, 1, -1);
    // Positive grows and negative shrinks, on both sides: x goes from 0…4 to −1…5, y from 0…4 to
    // 1…3.
    EXPECT_EQ(r, (RECT{-1, 1, 5, 3}));
    OffsetRect(&r, 2, 3);
    EXPECT_EQ(r, (RECT{1, 4, 7, 6}));
    EXPECT_TRUE(PtInRect(&a, {0, 0}));
    EXPECT_FALSE(PtInRect(&a, {4, 0})); // right edge excluded
    EXPECT_TRUE(IsRectEmpty(&empty));
    EXPECT_FALSE(IsRectEmpty(&a));
    SetRectEmpty(&r);
    EXPECT_EQ(r, (RECT{0, 0, 0, 0}));
    SetRect(&r, 1, 2, 3, 4);
    CopyRect(&b, &r);
    EXPECT_TRUE(EqualRect(&b, &r));
    // b is now (1,2)-(3,4) and does overlap a, so the failure comes from the null result pointer
    // alone.
    EXPECT_FALSE(IntersectRect(nullptr, &a, &b));
}

} // namespace
} // namespace plush::gdi::test
