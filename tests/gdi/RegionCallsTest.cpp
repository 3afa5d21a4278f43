// Region objects through the calls, FillRgn, and the rectangle helpers.
#include <gtest/gtest.h>

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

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
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.type) << c.mode;
        RECT box;
        EXPECT_EQ(GetRgnBox(out, &box), c.type) << c.mode;
        EXPECT_EQ(box, c.box) << c.mode;
        EXPECT_TRUE(PtInRegion(out, c.in.x, c.in.y)) << c.mode;
        EXPECT_FALSE(PtInRegion(out, c.out.x, c.out.y)) << c.mode;
    }
    CombineRgn(out, a, b, RGN_AND);
    RECT touching{0, 0, 2, 4}, overlapping{1, 1, 3, 2};
    EXPECT_FALSE(RectInRegion(out, &touching));
    EXPECT_TRUE(RectInRegion(out, &overlapping));
    EXPECT_EQ(OffsetRgn(out, 10, 1), SIMPLEREGION);
    RECT box;
    GetRgnBox(out, &box);
    EXPECT_EQ(box, (RECT{12, 1, 14, 5}));
    EXPECT_TRUE(SetRectRgn(out, 0, 0, 0, 0));
    EXPECT_EQ(GetRgnBox(out, &box), NULLREGION);
    EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(out, a, b, 99), ERROR);
    for (HRGN r : {a, b, out})
        EXPECT_TRUE(DeleteObject(r));
    EXPECT_EQ(OffsetRgn(a, 1, 1), ERROR);
    EXPECT_FALSE(PtInRegion(a, 1, 1));
}

TEST_F(RegionCallsTest, FillRgnPaintsEveryRectangleOfTheRegion) {
    MemoryCanvas c(5, 3, 0xFF000000);
    HRGN r = CreateRectRgn(0, 0, 5, 3);
    HRGN hole = CreateRectRgn(1, 1, 4, 2);
    CombineRgn(r, r, hole, RGN_DIFF);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    EXPECT_TRUE(FillRgn(c.dc(), r, brush));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(c.at(x, y), (y == 1 && x >= 1 && x < 4) ? 0xFF000000u : 0x000000FFu) << x << "," << y;
    EXPECT_FALSE(FillRgn(c.dc(), reinterpret_cast<HRGN>(brush), brush));
    DeleteObject(brush);
    DeleteObject(hole);
    DeleteObject(r);
}

TEST(RectHelpersTest, Geometry) {
    RECT a{0, 0, 4, 4}, b{2, 2, 6, 6}, r;
    EXPECT_TRUE(IntersectRect(&r, &a, &b));
    EXPECT_EQ(r, (RECT{2, 2, 4, 4}));
    RECT far{10, 10, 12, 12};
    EXPECT_FALSE(IntersectRect(&r, &a, &far));
    EXPECT_EQ(r, (RECT{0, 0, 0, 0}));
    EXPECT_TRUE(UnionRect(&r, &a, &b));
    EXPECT_EQ(r, (RECT{0, 0, 6, 6}));
    RECT empty{5, 5, 5, 9};
    EXPECT_TRUE(UnionRect(&r, &empty, &a));
    EXPECT_EQ(r, a);
    RECT leftHalf{0, 0, 2, 4}, middle{1, 1, 3, 3};
    EXPECT_TRUE(SubtractRect(&r, &a, &leftHalf));
    EXPECT_EQ(r, (RECT{2, 0, 4, 4}));
    EXPECT_TRUE(SubtractRect(&r, &a, &middle)); // not a rectangle any more: a comes back whole
    EXPECT_EQ(r, a);
    EXPECT_FALSE(SubtractRect(&r, &a, &a));
    r = a;
    InflateRect(&r, 1, -1);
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
    EXPECT_FALSE(IntersectRect(nullptr, &a, &b));
}

} // namespace
} // namespace plush::gdi::test
