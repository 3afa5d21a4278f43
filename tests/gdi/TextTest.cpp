// Text calls: DrawTextA in a rectangle (ellipsis, vertical centring, background), measuring.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

// Drives the text calls on in-memory canvases and judges them by pixels. Most tests draw the same
// text twice, once through the call under test and once through plain TextOutA at a position
// worked out by hand, and then want both canvases equal; the rest compare single pixels with the
// fill colour. Both canvases of a pair need the same fill, font, background mode and text colour,
// since a difference in setup would look like a drawing error.
class TextTest : public GdiTest {};

// The alpha byte 0xFF sets untouched pixels apart from drawn ones, which are expected to have
// alpha 0.
constexpr Px kBack = 0xFF102030;
constexpr UINT kFaceFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER; // 0x8024

// Walks the size of a, so b must be at least as large; whatever b has beyond that is not compared.
bool SamePixels(const MemoryCanvas& a, const MemoryCanvas& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

// Counts each column once, at its first pixel that differs from kBack. Since x rises, right ends
// as the last such column, or -1 on an untouched canvas.
int InkColumns(const MemoryCanvas& c, int* right) {
    int count = 0;
    *right = -1;
    for (int x = 0; x < c.width(); ++x)
        for (int y = 0; y < c.height(); ++y)
            if (c.at(x, y) != kBack) {
                ++count;
                *right = x;
                break;
            }
    return count;
}

TEST_F(TextTest, FittingTextIsVerticallyCentredInTheRectangle) {
    ASSERT_EQ(kFaceFormat, 0x8024u);
    MemoryCanvas drawn(80, 30, kBack), expected(80, 30, kBack);
    // A face whose stems cover whole pixels at this size, so fully inked pixels show.
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
    for (const MemoryCanvas* c : {&drawn, &expected}) {
        SelectObject(c->dc(), font);
        SetBkMode(c->dc(), TRANSPARENT);
        SetTextColor(c->dc(), RGB(255, 255, 255));
    }
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(drawn.dc(), &tm));
    ASSERT_GT(tm.tmHeight, 0);
    RECT r{4, 3, 76, 27};
    int height = DrawTextA(drawn.dc(), "Ab", -1, &r, kFaceFormat);
    // Vertically centred text answers the offset from the top to the text's bottom; each half
    // is rounded down first: 24 / 2 − 13 / 2 = 6.
    ASSERT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(height, 6 + 13);
    TextOutA(expected.dc(), 4, 3 + 6, "Ab", 2);
    EXPECT_TRUE(SamePixels(drawn, expected));
    int right;
    EXPECT_GT(InkColumns(drawn, &right), 0);
    // Text pixels carry alpha 0, like every GDI output.
    bool foundFull = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x)
            foundFull |= drawn.at(x, y) == 0x00FFFFFFu;
    EXPECT_TRUE(foundFull);
    for (const MemoryCanvas* c : {&drawn, &expected})
        SelectObject(c->dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST_F(TextTest, TooLongTextEndsInAnEllipsisInsideTheRectangle) {
    const char* text = "A rather long item text that cannot fit";
    MemoryCanvas drawn(120, 20, kBack);
    SetBkMode(drawn.dc(), TRANSPARENT);
    SetTextColor(drawn.dc(), RGB(255, 255, 255));
    RECT r{0, 0, 60, 20};
    DrawTextA(drawn.dc(), text, -1, &r, kFaceFormat);
    int right;
    InkColumns(drawn, &right);
    EXPECT_LT(right, 60);
    EXPECT_GE(right, 40); // the text runs up to near the right edge
    // The result is some prefix of the text followed by "..." drawn plainly.
    TEXTMETRICA tm{};
    GetTextMetricsA(drawn.dc(), &tm);
    bool matched = false;
    for (std::size_t n = 0; n < std::strlen(text) && !matched; ++n) {
        std::string candidate = std::string(text, n) + "...";
        MemoryCanvas expected(120, 20, kBack);
        SetBkMode(expected.dc(), TRANSPARENT);
        SetTextColor(expected.dc(), RGB(255, 255, 255));
        TextOutA(expected.dc(), 0, 20 / 2 - tm.tmHeight / 2, candidate.c_str(),
                 static_cast<int>(candidate.size()));
        matched = SamePixels(drawn, expected);
    }
    EXPECT_TRUE(matched);
}

TEST_F(TextTest, OpaqueModeFillsTheTextBackgroundAndCalcRectMeasures) {
    MemoryCanvas c(60, 20, kBack);
    SetBkColor(c.dc(), RGB(0, 0, 255));
    EXPECT_EQ(GetBkMode(c.dc()), OPAQUE);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), "Hi", 2, &size));
    // Starts empty at (2, 3); measuring must keep that corner and move only the right and bottom
    // edges.
    RECT calc{2, 3, 2, 3};
    int height = DrawTextA(c.dc(), "Hi", 2, &calc, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(calc, (RECT{2, 3, 2 + size.cx, 3 + size.cy}));
    EXPECT_EQ(height, size.cy);
    EXPECT_EQ(c.at(2, 3), kBack); // measuring draws nothing

    RECT r{0, 0, 60, 20};
    DrawTextA(c.dc(), "Hi", -1, &r, DT_SINGLELINE);
    EXPECT_EQ(c.at(0, 0), 0x000000FFu);     // background behind the text's cell
    EXPECT_EQ(c.at(size.cx + 1, 0), kBack); // … and nowhere else
    EXPECT_EQ(c.at(0, size.cy), kBack);
    EXPECT_EQ(DrawTextA(c.dc(), nullptr, -1, &r, 0), 0);
    char face[LF_FACESIZE];
    EXPECT_GT(GetTextFaceA(c.dc(), LF_FACESIZE, face), 0);
    EXPECT_STREQ(face, "MS Sans Serif");
}

TEST_F(TextTest, TextAlignmentMovesTheCell) {
    MemoryCanvas left(60, 30, kBack), right(60, 30, kBack);
    TEXTMETRICA tm{};
    GetTextMetricsA(left.dc(), &tm);
    SIZE size{};
    GetTextExtentPoint32A(left.dc(), "Wq", 2, &size);
    // The right edge 50 and the baseline 20 turned into a top-left corner: a width of 18 and an
    // ascent of 11 give (32, 9).
    TextOutA(left.dc(), 50 - size.cx, 20 - tm.tmAscent, "Wq", 2);
    // The call returns the previous alignment, which checks the default as well.
    EXPECT_EQ(SetTextAlign(right.dc(), TA_RIGHT | TA_BASELINE), TA_LEFT | TA_TOP);
    TextOutA(right.dc(), 50, 20, "Wq", 2);
    EXPECT_TRUE(SamePixels(left, right));
}

} // namespace
} // namespace plush::gdi::test

namespace plush::gdi::test {
namespace {

TEST_F(TextTest, ExtTextOutPlacesCodePointsByTheAdvanceArrayAndFillsOpaquely) {
    MemoryCanvas spaced(60, 20, kBack), pieces(60, 20, kBack);
    for (const MemoryCanvas* c : {&spaced, &pieces})
        SetBkMode(c->dc(), TRANSPARENT);
    // One advance per code point, not per byte: the three bytes passed below are two characters,
    // so the second starts at 5 + 20 = 25.
    const INT advances[] = {20, 20};
    RECT fill{0, 0, 3, 3};
    SetBkColor(spaced.dc(), RGB(0, 255, 0));
    EXPECT_TRUE(ExtTextOutA(spaced.dc(), 5, 2, ETO_OPAQUE, &fill, "I\xC3\xA9", 3, advances)); // "Ié"
    TextOutA(pieces.dc(), 5, 2, "I", 1);
    TextOutA(pieces.dc(), 25, 2, "\xC3\xA9", 2);
    EXPECT_EQ(spaced.at(1, 1), 0x0000FF00u);
    // Paints the filled square back to kBack so that only the glyphs are left to compare; the text
    // starts at x = 5, clear of the square.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            spaced.at(x, y) = kBack;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(spaced.at(x, y), pieces.at(x, y)) << x << "," << y;
    // Clipped to the rectangle.
    MemoryCanvas clipped(60, 20, kBack);
    SetBkMode(clipped.dc(), TRANSPARENT);
    // An empty clip rectangle lets no pixel through, yet the call still has to succeed.
    RECT none{0, 0, 0, 0};
    EXPECT_TRUE(ExtTextOutA(clipped.dc(), 5, 2, ETO_CLIPPED, &none, "W", 1, nullptr));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(clipped.at(x, y), kBack);
}

// Advances near the int range must not wrap the pen back into the picture: a run whose
// later code points lie billions of pixels away draws its first one only.
TEST_F(TextTest, HugeAdvancesDoNotWrapThePenBackIntoTheClip) {
    struct Case {
        const char* name;
        INT advances[4];
    } cases[] = {
        {"forward", {INT_MAX, INT_MAX, 0, 0}},
        {"backward", {INT_MIN, INT_MIN, 0, 0}},
        {"mixed", {INT_MAX, INT_MAX, INT_MIN, INT_MIN}},
    };
    MemoryCanvas first(60, 20, kBack);
    SetBkMode(first.dc(), TRANSPARENT);
    TextOutA(first.dc(), 5, 2, "I", 1);
    for (const Case& c : cases) {
        MemoryCanvas spaced(60, 20, kBack);
        SetBkMode(spaced.dc(), TRANSPARENT);
        EXPECT_TRUE(ExtTextOutA(spaced.dc(), 5, 2, 0, nullptr, "IIII", 4, c.advances)) << c.name;
        EXPECT_TRUE(SamePixels(spaced, first)) << c.name;
    }
}

} // namespace
} // namespace plush::gdi::test
