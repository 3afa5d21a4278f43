// The text metric and width queries, with DejaVu Sans (fonts-dejavu-core) and Liberation Sans
// (fonts-liberation); the numbers are worked out from the fonts' tables by hand.
#include <gtest/gtest.h>

#include <vector>

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

class TextMetricsTest : public GdiTest {};

// A font selected into a canvas for the length of a test, deleted after it.
class SelectedFont {
  public:
    SelectedFont(HDC dc, int height, const char* face, BYTE charset = DEFAULT_CHARSET,
                 BYTE quality = DEFAULT_QUALITY)
        : m_dc(dc), m_font(CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, charset, 0, 0, quality, 0, face)),
          m_old(SelectObject(dc, m_font)) {}
    ~SelectedFont() {
        SelectObject(m_dc, m_old);
        DeleteObject(m_font);
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

  private:
    HDC m_dc;
    HFONT m_font;
    HGDIOBJ m_old;
};

TEST_F(TextMetricsTest, TextMetricsOfInstalledFonts) {
    const struct {
        const char* name;
        const char* face;
        int height;
        BYTE charset;
        LONG tmHeight, tmAscent, tmDescent, tmMaxCharWidth;
        BYTE tmCharSet;
    } cases[] = {
        // The widest character is the head box: 5763 units at 11/2048 = 30.95 → 31.
        {"DejaVu Sans −11", "DejaVu Sans", -11, DEFAULT_CHARSET, 13, 10, 3, 31, ANSI_CHARSET},
        // The default charset reports as ANSI; another one as asked.
        {"asked for Cyrillic", "DejaVu Sans", -11, RUSSIAN_CHARSET, 13, 10, 3, 31, RUSSIAN_CHARSET},
        {"asked for ANSI", "DejaVu Sans", -11, ANSI_CHARSET, 13, 10, 3, 31, ANSI_CHARSET},
        // +13 asks for em 13·2048/2288 = 11.64 → 12, whose cell is 11 + 3 = 14; box 2567·12/2048 → 15.
        {"Liberation Sans +13", "Liberation Sans", 13, DEFAULT_CHARSET, 14, 11, 3, 15, ANSI_CHARSET},
    };
    for (const auto& c : cases) {
        MemoryCanvas canvas(1, 1);
        SelectedFont font(canvas.dc(), c.height, c.face, c.charset);
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &tm)) << c.name;
        EXPECT_EQ(tm.tmHeight, c.tmHeight) << c.name;
        EXPECT_EQ(tm.tmAscent, c.tmAscent) << c.name;
        EXPECT_EQ(tm.tmDescent, c.tmDescent) << c.name;
        EXPECT_EQ(tm.tmMaxCharWidth, c.tmMaxCharWidth) << c.name;
        EXPECT_EQ(tm.tmCharSet, c.tmCharSet) << c.name;
        EXPECT_EQ(tm.tmFirstChar, 30) << c.name;
    }
}

// DejaVu Sans at 11 pixels (11/2048 of a unit): an advance is rounded to 1/64 pixel, then to a
// pixel; A and B come from the rendered ink, whose columns run from floor(xMin) to ceil(xMax).
TEST_F(TextMetricsTest, CharacterWidthsAndTheirInk) {
    const struct {
        char c;
        int advance;
        ABC abc;
    } cases[] = {
        {'A', 8, {0, 8, 0}},   // advance 1401 → 7.52; ink 16 … 1384 → 0.09 … 7.43
        {'i', 3, {1, 2, 0}},   // 569 → 3.06; 193 … 377 → 1.04 … 2.02
        {'W', 11, {0, 11, 0}}, // 2025 → 10.88; 68 … 1958 → 0.37 … 10.52
        {' ', 4, {0, 0, 4}},   // 651 → 3.4966 → 224/64 = 3.5 → 4: no ink, all of it C
        {'j', 3, {-1, 4, 0}},  // 569; −37 … 377 → −0.20 … 2.02: the ink starts left of the pen
        {'f', 4, {0, 5, -1}},  // 721 → 3.87; 47 … 760 → 0.25 … 4.08: the ink passes the advance
        {'T', 7, {-1, 8, 0}},  // 1251 → 6.72; −6 … 1257 → −0.03 … 6.75
    };
    MemoryCanvas canvas(1, 1);
    SelectedFont font(canvas.dc(), -11, "DejaVu Sans");
    for (const auto& c : cases) {
        const auto code = static_cast<UINT>(static_cast<unsigned char>(c.c));
        INT width = -1;
        ASSERT_TRUE(GetCharWidth32A(canvas.dc(), code, code, &width)) << c.c;
        EXPECT_EQ(width, c.advance) << c.c;
        ABC abc{};
        ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), code, code, &abc)) << c.c;
        EXPECT_EQ(abc.abcA, c.abc.abcA) << c.c;
        EXPECT_EQ(abc.abcB, c.abc.abcB) << c.c;
        EXPECT_EQ(abc.abcC, c.abc.abcC) << c.c;
    }
    // A range fills one entry per character, in order: 'h' 1298 → 6.97 → 7, 'i' 3, 'j' 3.
    INT range[3] = {};
    ASSERT_TRUE(GetCharWidth32A(canvas.dc(), 'h', 'j', range));
    EXPECT_EQ(std::vector<INT>(range, range + 3), (std::vector<INT>{7, 3, 3}));
    ABC abcs[2] = {};
    ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 'i', 'j', abcs));
    EXPECT_EQ(abcs[1].abcA, -1);
    // A reversed range or a missing buffer is refused.
    EXPECT_FALSE(GetCharWidth32A(canvas.dc(), 'j', 'h', range));
    EXPECT_FALSE(GetCharWidth32A(canvas.dc(), 'h', 'j', nullptr));
    EXPECT_FALSE(GetCharABCWidthsA(canvas.dc(), 'j', 'i', abcs));
    EXPECT_FALSE(GetCharABCWidthsA(nullptr, 'i', 'j', abcs));
}

TEST_F(TextMetricsTest, ExtentsWithFitCountAndPartialExtents) {
    MemoryCanvas canvas(1, 1);
    SelectedFont font(canvas.dc(), -11, "DejaVu Sans");
    // "AiW A": 8, 3, 11, 4, 8, so the pen after each is 8, 11, 22, 26, 34.
    const struct {
        int maxExtent;
        INT fit;
    } cases[] = {{34, 5}, {100, 5}, {33, 4}, {22, 3}, {21, 2}, {8, 1}, {7, 0}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        INT fit = -1;
        INT partial[5] = {};
        SIZE size{};
        ASSERT_TRUE(GetTextExtentExPointA(canvas.dc(), "AiW A", 5, c.maxExtent, &fit, partial, &size));
        EXPECT_EQ(fit, c.fit) << c.maxExtent;
        EXPECT_EQ(std::vector<INT>(partial, partial + 5), (std::vector<INT>{8, 11, 22, 26, 34}));
        EXPECT_EQ(size.cx, 34);
        EXPECT_EQ(size.cy, 13);
    }
    // UTF-8: one partial extent per code point ("é" 1260 → 6.77 → 7).
    INT partial[3] = {-1, -1, -1};
    INT fit = -1;
    SIZE size{};
    ASSERT_TRUE(GetTextExtentExPointA(canvas.dc(), "A\xC3\xA9", 3, 15, &fit, partial, &size));
    EXPECT_EQ(fit, 2);
    EXPECT_EQ(partial[0], 8);
    EXPECT_EQ(partial[1], 15);
    EXPECT_EQ(partial[2], -1);
    // Neither fit nor partial extents need be asked for.
    ASSERT_TRUE(GetTextExtentExPointA(canvas.dc(), "AiW", 3, 0, nullptr, nullptr, &size));
    EXPECT_EQ(size.cx, 22);
    EXPECT_FALSE(GetTextExtentExPointA(canvas.dc(), "AiW", 3, 0, &fit, nullptr, nullptr));
    EXPECT_FALSE(GetTextExtentExPointA(canvas.dc(), nullptr, 3, 0, &fit, nullptr, &size));
}

TEST_F(TextMetricsTest, AnEmptyStringHasNoExtent) {
    MemoryCanvas canvas(1, 1);
    SelectedFont font(canvas.dc(), -11, "DejaVu Sans");
    SIZE size{-1, -1};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc(), "", 0, &size));
    EXPECT_EQ(size.cx, 0);
    EXPECT_EQ(size.cy, 0);
    size = {-1, -1};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc(), nullptr, 0, &size));
    EXPECT_EQ(size.cy, 0);
    INT fit = -1;
    ASSERT_TRUE(GetTextExtentExPointA(canvas.dc(), "", 0, 10, &fit, nullptr, &size));
    EXPECT_EQ(fit, 0);
    EXPECT_EQ(size.cy, 0);
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc(), "A", 1, &size));
    EXPECT_EQ(size.cy, 13);
}

// Counts the pixels that are neither the background nor the full text colour.
int PartlyInked(const MemoryCanvas& c) {
    int count = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            count += c.at(x, y) != 0xFF000000u && c.at(x, y) != 0x00FFFFFFu ? 1 : 0;
    return count;
}

int FullyInked(const MemoryCanvas& c) {
    int count = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            count += c.at(x, y) == 0x00FFFFFFu ? 1 : 0;
    return count;
}

TEST_F(TextMetricsTest, NonAntialiasedQualityDrawsBilevelGlyphs) {
    const struct {
        const char* name;
        BYTE quality;
        bool bilevel;
    } cases[] = {
        {"non-antialiased", NONANTIALIASED_QUALITY, true},
        {"default", DEFAULT_QUALITY, false},
        {"antialiased", ANTIALIASED_QUALITY, false},
        {"ClearType", CLEARTYPE_QUALITY, false},
    };
    for (const auto& c : cases) {
        MemoryCanvas canvas(60, 20, 0xFF000000);
        SelectedFont font(canvas.dc(), -13, "DejaVu Sans", DEFAULT_CHARSET, c.quality);
        SetBkMode(canvas.dc(), TRANSPARENT);
        SetTextColor(canvas.dc(), RGB(255, 255, 255));
        ASSERT_TRUE(TextOutA(canvas.dc(), 2, 2, "Ragw", 4)) << c.name;
        EXPECT_GT(FullyInked(canvas), 10) << c.name;
        if (c.bilevel)
            EXPECT_EQ(PartlyInked(canvas), 0) << c.name;
        else
            EXPECT_GT(PartlyInked(canvas), 10) << c.name;
        // The advances stay those of the font.
        SIZE size{};
        GetTextExtentPoint32A(canvas.dc(), "Ragw", 4, &size);
        EXPECT_EQ(size.cx, 36) << c.name; // R 1423, a 1255, g 1300, w 1675 at 13/2048: 9, 8, 8, 11
    }
}

} // namespace
} // namespace plush::gdi::test
