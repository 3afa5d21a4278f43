// BitBlt and StretchBlt: extents, mirroring, scaling rules, stretch modes, clipping.
#include <gtest/gtest.h>

#include <vector>

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

// The alpha bytes are mixed (FF, 80, 00, 11) and whole 32-bit pixels are compared, so a copy that
// altered alpha would fail. O fills the destinations and differs from A to D, so a pixel that
// still reads O was not written.
constexpr Px A = 0xFF0000A1, B = 0x80B2B2B2, C = 0x00C3C3C3, D = 0xFFD4D4D4, O = 0x11EEEEEE;

// Canvases are locals of a test body and give up their bitmap and DC before TearDown compares the
// live-object count. What a test creates itself, such as a region, it has to delete.
class BlitTest : public GdiTest {};

// A one-row source A B C D, copied into an 8-pixel row of O.
TEST_F(BlitTest, ExtentsOnOneRow) {
    // BitBlt takes one width for both sides, so sw reaches a call only when stretch is set.
    struct Case {
        const char* name;
        int x, w, sx, sw;
        bool stretch;
        std::vector<Px> expected;
    };
    // A negative width counts leftwards and includes the starting pixel: x = 4, w = -3 covers 2 to
    // 4. Source pixels outside the bitmap leave their destination pixels at O. Enlarging samples
    // at pixel centres: for 2 to 5, destination pixel 2 has its centre at 2.5 · 2 / 5 = 1.0,
    // exactly between A and B, and takes the lower one, giving A A A B B before mirroring.
    const Case cases[] = {
        {"plain", 2, 3, 1, 3, false, {O, O, B, C, D, O, O, O}},
        {"negative width shifts both", 4, -3, 3, -3, false, {O, O, B, C, D, O, O, O}},
        {"source mirrored", 0, 4, 3, -4, true, {D, C, B, A, O, O, O, O}},
        {"destination mirrored", 3, -4, 0, 4, true, {D, C, B, A, O, O, O, O}},
        {"both negative", 3, -4, 3, -4, true, {A, B, C, D, O, O, O, O}},
        {"zero width", 0, 0, 0, 4, true, {O, O, O, O, O, O, O, O}},
        {"zero source width", 0, 4, 0, 0, true, {O, O, O, O, O, O, O, O}},
        {"source past the right", 0, 4, 2, 4, false, {C, D, O, O, O, O, O, O}},
        {"source before the left", 2, 4, -2, 4, false, {O, O, O, O, A, B, O, O}},
        {"destination before the left", -2, 4, 0, 4, false, {C, D, O, O, O, O, O, O}},
        {"destination past the right", 6, 4, 0, 4, false, {O, O, O, O, O, O, A, B}},
        {"enlarge 2 to 4", 0, 4, 0, 2, true, {A, A, B, B, O, O, O, O}},
        {"enlarge 3 to 4: a tie goes low", 0, 4, 0, 3, true, {A, B, B, C, O, O, O, O}},
        {"enlarge 2 to 5 mirrored", 4, -5, 0, 2, true, {B, B, A, A, A, O, O, O}},
    };
    MemoryCanvas src(4, 1);
    src.at(0, 0) = A, src.at(1, 0) = B, src.at(2, 0) = C, src.at(3, 0) = D;
    for (const Case& c : cases) {
        // A fresh canvas for each case keeps an earlier case's pixels from passing as this one's.
        MemoryCanvas dst(8, 1, O);
        BOOL ok = c.stretch ? StretchBlt(dst.dc(), c.x, 0, c.w, 1, src.dc(), c.sx, 0, c.sw, 1, SRCCOPY)
                            : BitBlt(dst.dc(), c.x, 0, c.w, 1, src.dc(), c.sx, 0, SRCCOPY);
        // The zero-width cases count as success too, though they draw nothing.
        EXPECT_TRUE(ok) << c.name;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(dst.at(i, 0), c.expected[static_cast<std::size_t>(i)]) << c.name << " @" << i;
    }
}

// Starting at row 2 with height -3 covers rows 2, 1, 0 in that order, so source row 0 lands at the
// bottom.
TEST_F(BlitTest, NegativeHeightMirrorsRows) {
    MemoryCanvas src(1, 3);
    src.at(0, 0) = A, src.at(0, 1) = B, src.at(0, 2) = C;
    MemoryCanvas dst(1, 3, O);
    EXPECT_TRUE(StretchBlt(dst.dc(), 0, 2, 1, -3, src.dc(), 0, 0, 1, 3, SRCCOPY));
    EXPECT_EQ(dst.at(0, 0), C);
    EXPECT_EQ(dst.at(0, 1), B);
    EXPECT_EQ(dst.at(0, 2), A);
}

// 6 columns over 83: runs 0–13, 14–27, 28–41, 42–54, 55–68, 69–82, in every mode.
TEST_F(BlitTest, SixToEightyThreeInEveryMode) {
    // The closing 83 is only the end of the last run. Column 41 is the tie: its centre is 41.5 · 6
    // / 83 = 3 exactly, and it goes to the lower source column, 2. That is why the first three
    // runs have 14 columns and the fourth has 13.
    const int runStart[] = {0, 14, 28, 42, 55, 69, 83};
    MemoryCanvas src(6, 1);
    for (int k = 0; k < 6; ++k)
        src.at(k, 0) = 0xFF000000u | static_cast<Px>(k + 1);
    // When enlarging, a destination pixel has just one source pixel, so there is nothing to
    // combine and the three modes must agree.
    for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR}) {
        MemoryCanvas dst(83, 1);
        SetStretchBltMode(dst.dc(), mode);
        ASSERT_TRUE(StretchBlt(dst.dc(), 0, 0, 83, 1, src.dc(), 0, 0, 6, 1, SRCCOPY));
        for (int k = 0; k < 6; ++k)
            for (int i = runStart[k]; i < runStart[k + 1]; ++i)
                EXPECT_EQ(dst.at(i, 0), src.at(k, 0)) << "mode " << mode << " column " << i;
    }
}

// 83 columns over 6: the same runs meet in one pixel and are combined by the mode.
TEST_F(BlitTest, EightyThreeToSixInEveryMode) {
    struct Case {
        int mode;
        bool singleBits; // source pixel k is 1 << (k % 32), else its complement
        Px expected[6];
    };
    // BLACKONWHITE ANDs a run and WHITEONBLACK ORs it, so each source column leaves its own mark:
    // a cleared bit or a set one. Run 0 to 13 gives 0xFFFFC000 and 0x00003FFF. Run 28 to 41 wraps
    // to bits 28 to 31 and 0 to 9, hence 0xF00003FF. No run is longer than 14, so a bit never
    // repeats within one.
    const Case cases[] = {
        {BLACKONWHITE, false, {0xFFFFC000, 0xF0003FFF, 0x0FFFFC00, 0xFF8003FF, 0x007FFFE0, 0xFFF8001F}},
        {WHITEONBLACK, true, {0x00003FFF, 0x0FFFC000, 0xF00003FF, 0x007FFC00, 0xFF80001F, 0x0007FFE0}},
        // The last column of each run: 13, 27, 41, 54, 68, 82.
        {COLORONCOLOR, true, {1u << 13, 1u << 27, 1u << 9, 1u << 22, 1u << 4, 1u << 18}},
    };
    for (const Case& c : cases) {
        MemoryCanvas src(83, 1);
        for (int k = 0; k < 83; ++k) {
            Px bit = 1u << (k % 32);
            src.at(k, 0) = c.singleBits ? bit : ~bit;
        }
        MemoryCanvas dst(6, 1, O);
        // A new DC starts in BLACKONWHITE; this has to be read before the mode is set.
        EXPECT_EQ(GetStretchBltMode(dst.dc()), BLACKONWHITE);
        SetStretchBltMode(dst.dc(), c.mode);
        ASSERT_TRUE(StretchBlt(dst.dc(), 0, 0, 6, 1, src.dc(), 0, 0, 83, 1, SRCCOPY));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dst.at(i, 0), c.expected[i]) << "mode " << c.mode << " pixel " << i;
    }
}

// Rows shrink in the same groups as columns, but COLORONCOLOR keeps the first row of a group where
// it keeps the last column. The second group, 14 to 27, yields row 14 here and column 27 in the
// test above.
TEST_F(BlitTest, ColorOnColorKeepsTheFirstRowOfEachGroup) {
    MemoryCanvas src(1, 83);
    for (int r = 0; r < 83; ++r)
        src.at(0, r) = 1u << (r % 32);
    MemoryCanvas dst(1, 6, O);
    SetStretchBltMode(dst.dc(), COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(dst.dc(), 0, 0, 1, 6, src.dc(), 0, 0, 1, 83, SRCCOPY));
    const Px expected[] = {1u << 0,  1u << 14, 1u << 28,
                           1u << 10, 1u << 23, 1u << 5}; // rows 0, 14, 28, 42, 55, 69
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dst.at(0, i), expected[i]) << "row " << i;
}

TEST_F(BlitTest, ClipRegionWithAHoleIsHonoured) {
    MemoryCanvas src(6, 6, A);
    MemoryCanvas dst(6, 6, O);
    HRGN frame = CreateRectRgn(0, 0, 6, 6);
    HRGN hole = CreateRectRgn(2, 2, 4, 4);
    // The frame is both an operand and the result, so no third region is needed.
    EXPECT_EQ(CombineRgn(frame, frame, hole, RGN_DIFF), COMPLEXREGION);
    EXPECT_EQ(SelectClipRgn(dst.dc(), frame), COMPLEXREGION);
    DeleteObject(hole);
    DeleteObject(frame); // the DC keeps its own copy
    ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 6, 6, src.dc(), 0, 0, SRCCOPY));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // Region rectangles leave out their right and bottom edges: 2,2,4,4 removes the four
            // pixels with x and y of 2 or 3.
            bool inHole = x >= 2 && x < 4 && y >= 2 && y < 4;
            EXPECT_EQ(dst.at(x, y), inHole ? O : A) << x << "," << y;
        }
    RECT box;
    // The box is the bounding rectangle, so the hole shows only in the COMPLEXREGION result.
    EXPECT_EQ(GetClipBox(dst.dc(), &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{0, 0, 6, 6}));
}

TEST_F(BlitTest, IntersectAndExcludeClipRectUseLogicalCoordinates) {
    MemoryCanvas src(8, 8, A);
    MemoryCanvas dst(8, 8, O);
    SetViewportOrgEx(dst.dc(), 2, 1, nullptr);
    EXPECT_EQ(IntersectClipRect(dst.dc(), 0, 0, 4, 4), SIMPLEREGION); // device 2..5 × 1..4
    EXPECT_EQ(ExcludeClipRect(dst.dc(), 1, 1, 2, 2), COMPLEXREGION);  // device pixel 3, 2
    // Logical -2,-1 is device 0,0 under this viewport origin, so the copy spans the whole bitmap
    // and the clip alone decides what changes.
    ASSERT_TRUE(BitBlt(dst.dc(), -2, -1, 8, 8, src.dc(), 0, 0, SRCCOPY));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool inside = x >= 2 && x < 6 && y >= 1 && y < 5 && !(x == 3 && y == 2);
            EXPECT_EQ(dst.at(x, y), inside ? A : O) << x << "," << y;
        }
    RECT box;
    GetClipBox(dst.dc(), &box);
    // The box comes back in logical coordinates: device 2,1,6,5 less the origin 2,1. The excluded
    // pixel lies inside and does not shrink it.
    EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
    // A null region removes the clip, and the box becomes the whole 8 × 8 bitmap, again less the
    // origin.
    SelectClipRgn(dst.dc(), nullptr);
    EXPECT_EQ(GetClipBox(dst.dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{-2, -1, 6, 7}));
}

// A 17 × 20 skin drawn at width 100 with caps of 3, as three raw copies.
TEST_F(BlitTest, ThreeSliceWorkedExample) {
    MemoryCanvas src(17, 20);
    // Each pixel encodes its own column and row, so a sample from the wrong place cannot match by
    // chance.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 17; ++x)
            src.at(x, y) = 0xFF000000u | static_cast<Px>(x << 8) | static_cast<Px>(y);
    MemoryCanvas dst(100, 20, O);
    BitBlt(dst.dc(), 0, 0, 3, 20, src.dc(), 0, 0, SRCCOPY);
    // The middle is what the caps leave: 100 - 3 - 3 = 94 wide from 17 - 3 - 3 = 11.
    StretchBlt(dst.dc(), 3, 0, 94, 20, src.dc(), 3, 0, 11, 20, SRCCOPY);
    BitBlt(dst.dc(), 97, 0, 3, 20, src.dc(), 14, 0, SRCCOPY);
    // Source column of each destination column, worked out by hand for the
    // caps and the first run boundaries; the middle with centre sampling
    // k = 3 + ((2i + 1)·11 − 1) / 188, i = column − 3.
    std::vector<int> column(100);
    for (int x = 0; x < 3; ++x)
        column[static_cast<std::size_t>(x)] = x;
    for (int x = 3; x < 97; ++x)
        column[static_cast<std::size_t>(x)] = 3 + ((2 * (x - 3) + 1) * 11 - 1) / 188;
    for (int x = 97; x < 100; ++x)
        column[static_cast<std::size_t>(x)] = x - 83;
    // Column 11 has i = 8: (17 · 11 - 1) / 188 = 0, so source 3. Column 12 has i = 9: 208 / 188 =
    // 1, so source 4. Column 96 has i = 93: 2056 / 188 = 10, so source 13, the last before the
    // right cap.
    EXPECT_EQ(column[11], 3);
    EXPECT_EQ(column[12], 4);
    EXPECT_EQ(column[96], 13);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(dst.at(x, y), src.at(column[static_cast<std::size_t>(x)], y)) << x << "," << y;
}

// The calls build on one another: each starts from the pixels the one before left, so reordering
// them changes the expected values.
TEST_F(BlitTest, OtherRasterOperations) {
    MemoryCanvas src(2, 1);
    src.at(0, 0) = 0x0F0F0F0F, src.at(1, 0) = 0x00FF00FF;
    MemoryCanvas dst(2, 1, 0x33333333);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, SRCAND));
    EXPECT_EQ(dst.at(0, 0), 0x03030303u);
    EXPECT_EQ(dst.at(1, 0), 0x00330033u);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, SRCPAINT));
    EXPECT_EQ(dst.at(0, 0), 0x0F0F0F0Fu);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, SRCINVERT));
    EXPECT_EQ(dst.at(0, 0), 0u);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 2, 1, nullptr, 0, 0, WHITENESS));
    EXPECT_EQ(dst.at(1, 0), 0xFFFFFFFFu); // the raster operations' alpha byte follows the bits
    // Only pixel 1 is inverted; pixel 0 stays white until PATCOPY overwrites both.
    EXPECT_TRUE(PatBlt(dst.dc(), 1, 0, 1, 1, DSTINVERT));
    EXPECT_EQ(dst.at(1, 0), 0u);
    EXPECT_TRUE(PatBlt(dst.dc(), 0, 0, 2, 1, PATCOPY)); // the default white brush
    EXPECT_EQ(dst.at(0, 0), 0x00FFFFFFu);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 2, 1, nullptr, 0, 0, BLACKNESS));
    EXPECT_EQ(dst.at(0, 0), 0u);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, MERGEPAINT)); // ~S | D
    EXPECT_EQ(dst.at(0, 0), 0xF0F0F0F0u);
    // SRCCOPY reads a source and fails without one, while WHITENESS and BLACKNESS above accept a
    // null DC.
    EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 2, 1, nullptr, 0, 0, SRCCOPY));
}

TEST_F(BlitTest, OverlappingCopyOnOneBitmapReadsTheOldPixels) {
    MemoryCanvas canvas(5, 1);
    for (int i = 0; i < 5; ++i)
        canvas.at(i, 0) = static_cast<Px>(i + 1);
    // Source and destination overlap by three pixels. Copying in place from left to right would
    // spread the first value and give 1 1 1 1 1.
    ASSERT_TRUE(BitBlt(canvas.dc(), 1, 0, 4, 1, canvas.dc(), 0, 0, SRCCOPY));
    const Px expected[] = {1, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(canvas.at(i, 0), expected[i]) << i;
}

} // namespace
} // namespace plush::gdi::test
