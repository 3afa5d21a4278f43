// FillRect, Rectangle, FrameRect, lines, pixels, inversion and focus rectangles.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

// The expected pictures depend on exact 32-bit values: colours drawn from a COLORREF land with
// alpha 0, while the starting canvas has alpha FF.
class FillTest : public GdiTest {};

constexpr Px O = 0xFF777777; // what the canvas starts as
constexpr Px P = 0x00FF0000; // the red pen: alpha 0
constexpr Px F = 0x0000FF00; // the green brush: alpha 0

// Renders a canvas as rows of characters: '.' untouched, 'p' pen, 'b' brush, '?' anything else.
std::vector<std::string> Picture(const MemoryCanvas& c) {
    std::vector<std::string> rows;
    for (int y = 0; y < c.height(); ++y) {
        std::string row;
        for (int x = 0; x < c.width(); ++x) {
            Px p = c.at(x, y);
            // The whole pixel is compared, so the right colour with a wrong alpha shows as '?' and
            // fails the picture.
            row += p == O ? '.' : p == P ? 'p' : p == F ? 'b' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_F(FillTest, FillRectCoversLeftTopToRightBottomExclusiveWithAlphaZero) {
    MemoryCanvas c(5, 4, O);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    // Right and bottom are left out: columns 1 to 3 and rows 1 to 2 are filled.
    RECT r{1, 1, 4, 3};
    EXPECT_NE(FillRect(c.dc(), &r, green), 0);
    EXPECT_EQ(Picture(c), (std::vector<std::string>{".....", ".bbb.", ".bbb.", "....."}));
    // FillRect does not draw a rectangle without positive extents. The empty one spans rows 1 to
    // 3, so a stray column would show in row 3, which is still untouched.
    RECT empty{3, 1, 3, 4}, inverted{4, 3, 1, 1};
    FillRect(c.dc(), &empty, green);
    FillRect(c.dc(), &inverted, green);
    EXPECT_EQ(Picture(c)[0], ".....");
    EXPECT_EQ(Picture(c)[3], ".....");
    // A system colour index + 1 names that colour's brush.
    RECT one{0, 0, 1, 1};
    // The offset of 1 keeps colour index 0 distinct from a null handle. Nothing is created here,
    // so there is nothing to delete.
    FillRect(c.dc(), &one, reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_HIGHLIGHT + 1)));
    EXPECT_EQ(c.at(0, 0), 0x000078D7u);
    DeleteObject(green);
}

TEST_F(FillTest, RectangleRingAndInside) {
    struct Case {
        const char* name;
        int l, t, r, b;
        bool nullPen;
        std::vector<std::string> expected;
    };
    // With a pen, 1,1,5,4 puts the ring on columns 1 to 4 and rows 1 to 3, and the brush gets what
    // is inside. With the null pen the brush covers only columns 1 to 3 and rows 1 to 2, one short
    // of the ring's right and bottom edges. One pixel wide or tall still gives a line, but one by
    // one gives nothing.
    const Case cases[] = {
        {"ring and inside", 1, 1, 5, 4, false, {"......", ".pppp.", ".pbbp.", ".pppp.", "......"}},
        {"coordinates put in order", 5, 4, 1, 1, false, {"......", ".pppp.", ".pbbp.", ".pppp.", "......"}},
        {"null pen: brush short of right and bottom",
         1,
         1,
         5,
         4,
         true,
         {"......", ".bbb..", ".bbb..", "......", "......"}},
        {"zero width", 2, 1, 2, 4, false, {"......", "......", "......", "......", "......"}},
        {"one by one", 2, 2, 3, 3, false, {"......", "......", "......", "......", "......"}},
        {"one wide: a line", 2, 1, 3, 4, false, {"......", "..p...", "..p...", "..p...", "......"}},
        {"one tall: a line", 1, 2, 5, 3, false, {"......", "......", ".pppp.", "......", "......"}},
        {"two by two: no inside", 1, 1, 3, 3, false, {"......", ".pp...", ".pp...", "......", "......"}},
    };
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    for (const Case& c : cases) {
        MemoryCanvas canvas(6, 5, O);
        HGDIOBJ oldPen = SelectObject(canvas.dc(), c.nullPen ? GetStockObject(NULL_PEN) : red);
        HGDIOBJ oldBrush = SelectObject(canvas.dc(), green);
        EXPECT_TRUE(Rectangle(canvas.dc(), c.l, c.t, c.r, c.b)) << c.name;
        EXPECT_EQ(Picture(canvas), c.expected) << c.name;
        // The pen and brush are shared by the cases and deleted after the loop, so they are
        // selected out before this canvas goes.
        SelectObject(canvas.dc(), oldPen);
        SelectObject(canvas.dc(), oldBrush);
    }
    DeleteObject(red);
    DeleteObject(green);
}

TEST_F(FillTest, RectangleWithAHollowBrushDrawsOnlyTheOutline) {
    MemoryCanvas c(4, 4, O);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(c.dc(), red);
    SelectObject(c.dc(), GetStockObject(HOLLOW_BRUSH));
    Rectangle(c.dc(), 0, 0, 4, 4);
    EXPECT_EQ(Picture(c), (std::vector<std::string>{"pppp", "p..p", "p..p", "pppp"}));
    // The canvas is still alive, so the pen has to leave its DC before it is deleted. The hollow
    // brush is a stock object and may stay selected.
    SelectObject(c.dc(), oldPen);
    DeleteObject(red);
}

TEST_F(FillTest, LinesPixelsAndFrames) {
    MemoryCanvas c(6, 5, O);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(c.dc(), red);
    MoveToEx(c.dc(), 0, 0, nullptr);
    LineTo(c.dc(), 4, 0); // the end point is left out
    LineTo(c.dc(), 4, 3);
    POINT at;
    MoveToEx(c.dc(), 0, 4, &at);
    EXPECT_EQ(at, (POINT{4, 3}));
    LineTo(c.dc(), 3, 1); // 3 across, 3 up: a diagonal
    EXPECT_EQ(Picture(c), (std::vector<std::string>{"ppppp.", "....p.", "..p.p.", ".p....", "p....."}));
    SelectObject(c.dc(), oldPen);
    DeleteObject(red);

    EXPECT_EQ(SetPixel(c.dc(), 5, 4, RGB(0, 255, 0)), RGB(0, 255, 0));
    EXPECT_EQ(c.at(5, 4), F);
    EXPECT_EQ(GetPixel(c.dc(), 5, 4), RGB(0, 255, 0));
    EXPECT_EQ(SetPixel(c.dc(), 6, 0, 0), static_cast<COLORREF>(CLR_INVALID));
    EXPECT_EQ(GetPixel(c.dc(), -1, 0), static_cast<COLORREF>(CLR_INVALID));

    MemoryCanvas f(4, 3, O);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    RECT r{0, 0, 4, 3};
    EXPECT_EQ(FrameRect(f.dc(), &r, green), 1);
    EXPECT_EQ(Picture(f), (std::vector<std::string>{"bbbb", "b..b", "bbbb"}));
    DeleteObject(green);
}

TEST_F(FillTest, FrameRectOfAnEmptyOrReversedRectangleDrawsNothingAndReturnsZero) {
    struct Case {
        const char* name;
        RECT rect;
    };
    const Case cases[] = {
        {"zero width", {2, 0, 2, 3}},   {"zero height", {0, 1, 4, 1}},  {"reversed", {4, 3, 0, 0}},
        {"left > right", {4, 0, 0, 3}}, {"top > bottom", {0, 3, 4, 0}},
    };
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    for (const Case& k : cases) {
        MemoryCanvas f(4, 3, O);
        EXPECT_EQ(FrameRect(f.dc(), &k.rect, green), 0) << k.name;
        EXPECT_EQ(Picture(f), (std::vector<std::string>{"....", "....", "...."})) << k.name;
    }
    DeleteObject(green);
}

TEST_F(FillTest, HugeCoordinatesAreClippedWithoutOverflowOrLongLoops) {
    MemoryCanvas c(4, 4, O);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(c.dc(), red);
    MoveToEx(c.dc(), -1000000000, -1000000000, nullptr);
    // The line runs through the pixels with x equal to y, so clipping far outside the bitmap must
    // not shift it off the diagonal. Stepping through all two billion points would make the test
    // crawl.
    LineTo(c.dc(), 1000000000, 1000000000);
    EXPECT_EQ(Picture(c), (std::vector<std::string>{"p...", ".p..", "..p.", "...p"}));
    // The distance from INT32_MIN to INT32_MAX does not fit in 32 bits.
    MoveToEx(c.dc(), INT32_MIN, 1, nullptr);
    LineTo(c.dc(), INT32_MAX, 1);
    EXPECT_EQ(Picture(c)[1], "pppp");
    SelectObject(c.dc(), oldPen);
    DeleteObject(red);
    MemoryCanvas src(4, 4, 0);
    // No pixels are checked in this loop: it is enough that the calls return, with the extremes
    // used as position, extent, origin and clip in turn.
    const int extremes[] = {INT32_MIN, -1, INT32_MAX};
    for (int v : extremes) {
        BitBlt(c.dc(), v, v, v, v, src.dc(), v, v, SRCCOPY);
        StretchBlt(c.dc(), 0, 0, v, v, src.dc(), v, 0, v, 1, SRCCOPY);
        GdiAlphaBlend(c.dc(), v, 0, 4, 4, src.dc(), 0, 0, 4, 4,
                      BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
        RECT r{v, v, INT32_MAX, INT32_MAX};
        SetViewportOrgEx(c.dc(), v, v, nullptr);
        Rectangle(c.dc(), v, v, INT32_MAX, INT32_MAX);
        IntersectClipRect(c.dc(), v, v, INT32_MAX, INT32_MAX);
        FillRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // Origin and clip persist in the DC, so both are reset before the next value; otherwise a
        // leftover clip could cut its calls short.
        SetViewportOrgEx(c.dc(), 0, 0, nullptr);
        SelectClipRgn(c.dc(), nullptr);
    }
}

TEST_F(FillTest, InvertAndFocusRectangleAreTheirOwnUndo) {
    MemoryCanvas c(5, 4, 0x80102030);
    RECT r{0, 0, 5, 4};
    InvertRect(c.dc(), &r);
    EXPECT_EQ(c.at(2, 2), 0x7FEFDFCFu); // all 32 bits flipped
    InvertRect(c.dc(), &r);
    EXPECT_EQ(c.at(2, 2), 0x80102030u);

    DrawFocusRect(c.dc(), &r);
    // The dots are the border pixels whose x + y is even, so row 1 has none. Only the 24 colour
    // bits flip: 0x80102030 becomes 0x80EFDFCF and keeps its alpha, unlike InvertRect.
    const char* dotted[] = {"x.x.x", ".....", "x...x", ".x.x."};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(c.at(x, y), dotted[y][x] == 'x' ? 0x80EFDFCFu : 0x80102030u) << x << "," << y;
    // Flipping the same bits twice restores them, which holds only if the second call gets the
    // same rectangle.
    DrawFocusRect(c.dc(), &r);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(c.at(x, y), 0x80102030u);
}

} // namespace
} // namespace plush::gdi::test
