// Raster operations of BitBlt, StretchBlt and PatBlt, the alpha byte of
// inversions, and rectangles given with their corners reversed.
#include <gtest/gtest.h>

#include <vector>

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

class RopTest : public GdiTest {};

// Source and destination pixels chosen so that every operation gives a different result;
// the brush is RGB(0x12, 0x34, 0x56), 0x00123456 as a pixel.
constexpr Px S = 0x0F0F33CC, D = 0x55AA00FF;

TEST_F(RopTest, EveryDeclaredOperationOnAllThirtyTwoBits) {
    struct Case {
        const char* name;
        DWORD rop;
        Px expected;
    };
    const Case cases[] = {
        {"SRCCOPY", SRCCOPY, 0x0F0F33CC},         {"SRCPAINT", SRCPAINT, 0x5FAF33FF},
        {"SRCAND", SRCAND, 0x050A00CC},           {"SRCINVERT", SRCINVERT, 0x5AA53333},
        {"SRCERASE", SRCERASE, 0x0A053300},       {"NOTSRCCOPY", NOTSRCCOPY, 0xF0F0CC33},
        {"NOTSRCERASE", NOTSRCERASE, 0xA050CC00}, {"MERGECOPY", MERGECOPY, 0x00023044},
        {"MERGEPAINT", MERGEPAINT, 0xF5FACCFF},   {"PATCOPY", PATCOPY, 0x00123456},
        {"PATPAINT", PATPAINT, 0xF5FAFCFF},       {"PATINVERT", PATINVERT, 0x55B834A9},
        {"DSTINVERT", DSTINVERT, 0xAA55FF00},     {"BLACKNESS", BLACKNESS, 0x00000000},
        {"WHITENESS", WHITENESS, 0xFFFFFFFF},
    };
    MemoryCanvas src(3, 2, S);
    HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
    for (const Case& c : cases) {
        MemoryCanvas dst(3, 2, D);
        HGDIOBJ old = SelectObject(dst.dc(), brush);
        EXPECT_TRUE(BitBlt(dst.dc(), 1, 0, 2, 1, src.dc(), 0, 0, c.rop)) << c.name;
        EXPECT_EQ(dst.at(1, 0), c.expected) << c.name;
        EXPECT_EQ(dst.at(2, 0), c.expected) << c.name;
        EXPECT_EQ(dst.at(0, 0), D) << c.name; // outside the rectangle
        EXPECT_EQ(dst.at(1, 1), D) << c.name;
        // At any size: 2 × 1 source pixels over 3 × 2 destination pixels.
        dst.Fill(D);
        EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 3, 2, src.dc(), 0, 0, 2, 1, c.rop)) << c.name;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(dst.at(x, y), c.expected) << c.name << " stretched " << x << "," << y;
        SelectObject(dst.dc(), old);
    }
    DeleteObject(brush);
}

TEST_F(RopTest, PatBltTakesOnlyOperationsWithoutSourceAndAHollowBrushDrawsNothing) {
    MemoryCanvas c(2, 1, D);
    EXPECT_FALSE(PatBlt(c.dc(), 0, 0, 2, 1, SRCCOPY));
    EXPECT_FALSE(PatBlt(c.dc(), 0, 0, 2, 1, MERGEPAINT));
    EXPECT_EQ(c.at(0, 0), D);
    EXPECT_TRUE(PatBlt(c.dc(), 0, 0, 1, 1, DSTINVERT));
    EXPECT_EQ(c.at(0, 0), 0xAA55FF00u);
    SelectObject(c.dc(), GetStockObject(HOLLOW_BRUSH));
    EXPECT_TRUE(PatBlt(c.dc(), 0, 0, 2, 1, PATINVERT));
    EXPECT_EQ(c.at(1, 0), D);
    // A source operation needs a source DC.
    EXPECT_FALSE(BitBlt(c.dc(), 0, 0, 2, 1, nullptr, 0, 0, SRCINVERT));
    EXPECT_TRUE(BitBlt(c.dc(), 0, 0, 2, 1, nullptr, 0, 0, BLACKNESS));
    EXPECT_EQ(c.at(1, 0), 0u);
}

// A one-row source A B C D stretched over destination rows of D: the operation
// comes after the stretch, and pixels that show no source pixel stay as they are.
TEST_F(RopTest, StretchedOperationsApplyAfterTheStretch) {
    constexpr Px A = 0x11223344, B = 0x0F0F0F0F, C = 0x00FF0000, E = 0xF0F0F0F0;
    constexpr Px O = D;
    struct Case {
        const char* name;
        int x, w, sx, sw, mode;
        DWORD rop;
        std::vector<Px> expected;
    };
    const Case cases[] = {
        {"2 to 5, NOTSRCCOPY",
         0,
         5,
         0,
         2,
         BLACKONWHITE,
         NOTSRCCOPY,
         {0xEEDDCCBB, 0xEEDDCCBB, 0xEEDDCCBB, 0xF0F0F0F0, 0xF0F0F0F0, O}},
        {"2 to 5, SRCINVERT",
         0,
         5,
         0,
         2,
         BLACKONWHITE,
         SRCINVERT,
         {0x448833BB, 0x448833BB, 0x448833BB, 0x5AA50FF0, 0x5AA50FF0, O}},
        {"2 to 5 mirrored, MERGEPAINT",
         5,
         -5,
         0,
         2,
         BLACKONWHITE,
         MERGEPAINT,
         {O, 0xF5FAF0FF, 0xF5FAF0FF, 0xFFFFCCFF, 0xFFFFCCFF, 0xFFFFCCFF}},
        // 4 to 2: pixels A&B and C&E (BLACKONWHITE) or A|B and C|E (WHITEONBLACK), then inverted.
        {"4 to 2 anded, NOTSRCCOPY", 0, 2, 0, 4, BLACKONWHITE, NOTSRCCOPY, {~(A & B), ~(C & E), O, O, O, O}},
        {"4 to 2 ored, SRCAND", 0, 2, 0, 4, WHITEONBLACK, SRCAND, {(A | B) & D, (C | E) & D, O, O, O, O}},
        {"4 to 2 last column, SRCERASE", 0, 2, 0, 4, COLORONCOLOR, SRCERASE, {B & ~D, E & ~D, O, O, O, O}},
        // Destination pixels showing source pixels −2 … −1 are left alone.
        {"source partly outside, NOTSRCERASE",
         0,
         4,
         -2,
         4,
         BLACKONWHITE,
         NOTSRCERASE,
         {O, O, ~(A | D), ~(B | D), O, O}},
        {"source partly outside stretched, NOTSRCCOPY",
         0,
         6,
         -1,
         3,
         BLACKONWHITE,
         NOTSRCCOPY,
         {O, O, ~A, ~A, ~B, ~B}},
    };
    MemoryCanvas src(4, 1);
    src.at(0, 0) = A, src.at(1, 0) = B, src.at(2, 0) = C, src.at(3, 0) = E;
    for (const Case& c : cases) {
        MemoryCanvas dst(6, 1, O);
        SetStretchBltMode(dst.dc(), c.mode);
        EXPECT_TRUE(StretchBlt(dst.dc(), c.x, 0, c.w, 1, src.dc(), c.sx, 0, c.sw, 1, c.rop)) << c.name;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dst.at(i, 0), c.expected[static_cast<std::size_t>(i)]) << c.name << " @" << i;
    }
}

TEST_F(RopTest, OperationsOnOneBitmapReadTheOldPixelsAndHonourTheClip) {
    MemoryCanvas c(4, 1);
    for (int i = 0; i < 4; ++i)
        c.at(i, 0) = static_cast<Px>(1u << i);
    // Each pixel ORed with its left neighbour as it was before the call.
    ASSERT_TRUE(BitBlt(c.dc(), 1, 0, 3, 1, c.dc(), 0, 0, SRCPAINT));
    const Px ored[] = {1, 3, 6, 12};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.at(i, 0), ored[i]) << i;
    ExcludeClipRect(c.dc(), 1, 0, 2, 1);
    ASSERT_TRUE(StretchBlt(c.dc(), 0, 0, 4, 1, c.dc(), 0, 0, 2, 1, NOTSRCCOPY));
    const Px inverted[] = {~1u, 3, ~3u, ~3u};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.at(i, 0), inverted[i]) << i;
}

TEST_F(RopTest, TheAlphaByteFollowsTheBitsButBrushFillsWriteAlphaZero) {
    struct Case {
        const char* name;
        void (*draw)(HDC);
        Px expected;
    };
    const Case cases[] = {
        {"InvertRect",
         [](HDC dc) {
             RECT r{0, 0, 1, 1};
             InvertRect(dc, &r);
         },
         0x7FEFDFCF},
        {"DSTINVERT", [](HDC dc) { PatBlt(dc, 0, 0, 1, 1, DSTINVERT); }, 0x7FEFDFCF},
        {"WHITENESS", [](HDC dc) { PatBlt(dc, 0, 0, 1, 1, WHITENESS); }, 0xFFFFFFFF},
        {"BLACKNESS", [](HDC dc) { PatBlt(dc, 0, 0, 1, 1, BLACKNESS); }, 0x00000000},
        {"PATCOPY, white brush", [](HDC dc) { PatBlt(dc, 0, 0, 1, 1, PATCOPY); }, 0x00FFFFFF},
        {"PATINVERT, white brush", [](HDC dc) { PatBlt(dc, 0, 0, 1, 1, PATINVERT); }, 0x80EFDFCF},
        {"FillRect, white brush",
         [](HDC dc) {
             RECT r{0, 0, 1, 1};
             FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
         },
         0x00FFFFFF},
        // A dotted XOR of the colour bits: the focus rectangle keeps the alpha byte.
        {"DrawFocusRect",
         [](HDC dc) {
             RECT r{0, 0, 1, 1};
             DrawFocusRect(dc, &r);
         },
         0x80EFDFCF},
    };
    for (const Case& c : cases) {
        MemoryCanvas canvas(1, 1, 0x80102030);
        c.draw(canvas.dc());
        EXPECT_EQ(canvas.at(0, 0), c.expected) << c.name;
    }
}

TEST_F(RopTest, InvertRectOfAReversedRectangleIsAPatternBlitWithNegativeExtents) {
    struct Case {
        const char* name;
        RECT rect;
        int left, top, right, bottom; // the inverted pixels, right and bottom exclusive
    };
    const Case cases[] = {
        // (12,9,3,2) is PatBlt(12, 9, -9, -7): x = 4 … 12, y = 3 … 9.
        {"both reversed", {12, 9, 3, 2}, 4, 3, 13, 10},
        {"left and right reversed", {12, 2, 3, 9}, 4, 2, 13, 9},
        {"top and bottom reversed", {3, 9, 12, 2}, 3, 3, 12, 10},
        {"in order", {3, 2, 12, 9}, 3, 2, 12, 9},
        {"zero width", {5, 2, 5, 9}, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        MemoryCanvas c(16, 12, 0);
        EXPECT_TRUE(InvertRect(c.dc(), &k.rect)) << k.name;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool in = x >= k.left && x < k.right && y >= k.top && y < k.bottom;
                ASSERT_EQ(c.at(x, y), in ? 0xFFFFFFFFu : 0u) << k.name << " at " << x << "," << y;
            }
    }
}

TEST_F(RopTest, ReversedClipRectanglesArePutInOrder) {
    // IntersectClipRect, then ExcludeClipRect, each with its corners swapped.
    MemoryCanvas c(5, 4, 0);
    EXPECT_EQ(IntersectClipRect(c.dc(), 4, 4, 0, 0), SIMPLEREGION);
    RECT box;
    EXPECT_EQ(GetClipBox(c.dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
    EXPECT_EQ(ExcludeClipRect(c.dc(), 2, 3, 1, 0), COMPLEXREGION); // takes out column 1, rows 0 … 2
    PatBlt(c.dc(), 0, 0, 5, 4, WHITENESS);
    const char* expected[] = {"x.xx.", "x.xx.", "x.xx.", "xxxx."};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(c.at(x, y), expected[y][x] == 'x' ? 0xFFFFFFFFu : 0u) << x << "," << y;
}

} // namespace
} // namespace plush::gdi::test
