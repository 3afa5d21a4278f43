// The theme's drawing helpers on small memory surfaces, checked on the pixels
// where a fault would show; every helper leaves no GDI object behind.
#include "platform/controls/theme/Theme.h"
#include "tests/gdi/GdiFixture.h"

namespace plush::test {
namespace {

using gdi::test::MemoryCanvas;
using gdi::test::Px;

// Untouched pixels are compared with this over all 32 bits. Drawn pixels are masked with 0xFFFFFF,
// since the top byte is no part of the colour.
constexpr Px kBlank = 0x00ABCDEF;

// The canvas holds 0x00RRGGBB values; COLORREF is 0x00BBGGRR.
Px Of(COLORREF c) {
    // Swaps red and blue: RGB(0, 120, 215) is the COLORREF 0x00D77800 and becomes 0x000078D7 on
    // the canvas.
    return (static_cast<Px>(GetRValue(c)) << 16) | (static_cast<Px>(GetGValue(c)) << 8) | GetBValue(c);
}

class ThemeTest : public gdi::test::GdiTest {};

TEST_F(ThemeTest, SystemColorsComeFromTheSystemTable) {
    EXPECT_EQ(controls::ThemeColor(controls::ThemeColorRole::Window), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(controls::ThemeColor(controls::ThemeColorRole::Face), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(controls::ThemeColor(controls::ThemeColorRole::Highlight), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(controls::ThemeColor(controls::ThemeColorRole::GrayText), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(controls::ThemeColor(static_cast<controls::ThemeColorRole>(9999)), 0u);
}

TEST_F(ThemeTest, FillSolidKeepsTheDcBrushColor) {
    MemoryCanvas c(4, 4, kBlank);
    SetDCBrushColor(c.dc(), RGB(1, 2, 3));
    controls::FillSolid(c.dc(), {1, 1, 3, 3}, RGB(255, 0, 0));
    EXPECT_EQ(c.at(1, 1) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(c.at(2, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(c.at(3, 3), kBlank);
    EXPECT_EQ(SetDCBrushColor(c.dc(), 0), RGB(1, 2, 3));
}

// The tick: columns 3 to 9, three rows each, starting at rows 5 6 7 6 5 4 3.
TEST_F(ThemeTest, CheckedBoxShowsTheTickOnItsPixels) {
    MemoryCanvas c(13, 13, kBlank);
    controls::DrawCheckBoxGlyph(c.dc(), {0, 0}, controls::CheckMark::Checked, controls::GlyphState::Normal,
                                96);
    Px border = Of(RGB(51, 51, 51)), fill = Of(GetSysColor(COLOR_WINDOW)), ink = Of(RGB(33, 33, 33));
    for (auto [x, y] : {std::pair{0, 0}, {12, 0}, {0, 12}, {12, 12}, {6, 0}, {0, 6}})
        EXPECT_EQ(c.at(x, y) & 0xFFFFFF, border) << x << "," << y;
    const int top[] = {5, 6, 7, 6, 5, 4, 3};
    for (int i = 0; i < 7; ++i) {
        int x = 3 + i;
        EXPECT_EQ(c.at(x, top[i] - 1) & 0xFFFFFF, fill) << "above the tick at column " << x;
        for (int y = top[i]; y < top[i] + 3; ++y)
            EXPECT_EQ(c.at(x, y) & 0xFFFFFF, ink) << x << "," << y;
        EXPECT_EQ(c.at(x, top[i] + 3) & 0xFFFFFF, fill) << "below the tick at column " << x;
    }
    EXPECT_EQ(c.at(2, 6) & 0xFFFFFF, fill);
    EXPECT_EQ(c.at(10, 3) & 0xFFFFFF, fill);
}

// One state of the box with the two colours it must show. The centre is the box's fill unless the
// mark itself covers the middle.
struct GlyphCase {
    const char* name;
    controls::CheckMark mark;
    controls::GlyphState state;
    COLORREF border, centre;
};

// White is written out here rather than taken from COLOR_WINDOW as in the tick test, so the
// unchecked case depends on the system window colour being white.
const GlyphCase kGlyphCases[] = {
    {"Unchecked", controls::CheckMark::Unchecked, controls::GlyphState::Normal, RGB(51, 51, 51),
     RGB(255, 255, 255)},
    {"HotBorderIsBlue", controls::CheckMark::Unchecked, controls::GlyphState::Hot, RGB(0, 120, 215),
     RGB(255, 255, 255)},
    {"PressedFillIsPaleBlue", controls::CheckMark::Unchecked, controls::GlyphState::Pressed, RGB(0, 84, 153),
     RGB(204, 228, 247)},
    {"DisabledIsGrey", controls::CheckMark::Unchecked, controls::GlyphState::Disabled, RGB(204, 204, 204),
     RGB(255, 255, 255)},
    {"IndeterminateFillsTheMiddle", controls::CheckMark::Indeterminate, controls::GlyphState::Normal,
     RGB(51, 51, 51), RGB(33, 33, 33)},
};

// TEST_P needs a fixture that also supplies the parameter, so the theme fixture is joined with
// gtest's parameter interface.
class ThemeGlyphCases : public ThemeTest, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(ThemeGlyphCases, BorderAndCentre) {
    const GlyphCase& g = GetParam();
    MemoryCanvas c(15, 15, kBlank);
    controls::DrawCheckBoxGlyph(c.dc(), {1, 1}, g.mark, g.state, 96);
    EXPECT_EQ(c.at(1, 1) & 0xFFFFFF, Of(g.border));
    EXPECT_EQ(c.at(13, 13) & 0xFFFFFF, Of(g.border));
    EXPECT_EQ(c.at(7, 7) & 0xFFFFFF, Of(g.centre));
    EXPECT_EQ(c.at(0, 0), kBlank) << "nothing outside the 13 x 13 box";
    EXPECT_EQ(c.at(14, 14), kBlank);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits, with no spaces.
INSTANTIATE_TEST_SUITE_P(Theme, ThemeGlyphCases, ::testing::ValuesIn(kGlyphCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeTest, DefaultPushButtonHasATwoPixelFrame) {
    MemoryCanvas c(20, 10, kBlank);
    controls::DrawPushButtonFace(c.dc(), {0, 0, 20, 10}, controls::GlyphState::Normal,
                                 controls::ButtonEmphasis::Default, 96);
    Px blue = Of(RGB(0, 120, 215));
    EXPECT_EQ(c.at(0, 0) & 0xFFFFFF, blue);
    EXPECT_EQ(c.at(1, 1) & 0xFFFFFF, blue);
    EXPECT_EQ(c.at(18, 8) & 0xFFFFFF, blue);
    EXPECT_EQ(c.at(2, 2) & 0xFFFFFF, Of(RGB(225, 225, 225)));

    controls::DrawPushButtonFace(c.dc(), {0, 0, 20, 10}, controls::GlyphState::Normal,
                                 controls::ButtonEmphasis::Plain, 96);
    EXPECT_EQ(c.at(0, 0) & 0xFFFFFF, Of(RGB(173, 173, 173)));
    EXPECT_EQ(c.at(1, 1) & 0xFFFFFF, Of(RGB(225, 225, 225)));
}

// In a 17 x 17 button the 7 x 4 glyph's box starts at (5, 6).
TEST_F(ThemeTest, DownArrowPointsDownInTheMiddle) {
    MemoryCanvas c(17, 17, kBlank);
    controls::DrawScrollArrowButton(c.dc(), {0, 0, 17, 17}, controls::ArrowDirection::Down,
                                    controls::GlyphState::Normal, 96);
    Px ink = Of(RGB(96, 96, 96)), back = Of(RGB(240, 240, 240));
    EXPECT_EQ(c.at(8, 9) & 0xFFFFFF, ink) << "the point";
    EXPECT_EQ(c.at(7, 9) & 0xFFFFFF, back);
    EXPECT_EQ(c.at(8, 10) & 0xFFFFFF, back);
    EXPECT_EQ(c.at(5, 6) & 0xFFFFFF, ink) << "the base, left end";
    EXPECT_EQ(c.at(11, 6) & 0xFFFFFF, ink) << "the base, right end";
    EXPECT_EQ(c.at(4, 6) & 0xFFFFFF, back);
    EXPECT_EQ(c.at(12, 6) & 0xFFFFFF, back);
    EXPECT_EQ(c.at(8, 5) & 0xFFFFFF, back);
}

TEST_F(ThemeTest, RightArrowPointsRight) {
    MemoryCanvas c(17, 17, kBlank);
    controls::DrawScrollArrowButton(c.dc(), {0, 0, 17, 17}, controls::ArrowDirection::Right,
                                    controls::GlyphState::Hot, 96);
    Px ink = Of(RGB(0, 0, 0));
    // Glyph box 4 x 7 at (6, 5): base at column 6, point at column 9, row 8.
    EXPECT_EQ(c.at(9, 8) & 0xFFFFFF, ink);
    EXPECT_NE(c.at(9, 7) & 0xFFFFFF, ink);
    EXPECT_EQ(c.at(6, 5) & 0xFFFFFF, ink);
    EXPECT_EQ(c.at(6, 11) & 0xFFFFFF, ink);
    EXPECT_EQ(c.at(0, 0) & 0xFFFFFF, Of(RGB(218, 218, 218))) << "hot background";
}

TEST_F(ThemeTest, ThumbKeepsAMarginOfTrack) {
    MemoryCanvas c(17, 30, kBlank);
    controls::DrawScrollThumb(c.dc(), {0, 0, 17, 30}, controls::ScrollAxis::Vertical,
                              controls::GlyphState::Normal, 96);
    EXPECT_EQ(c.at(0, 10) & 0xFFFFFF, Of(RGB(240, 240, 240)));
    EXPECT_EQ(c.at(1, 10) & 0xFFFFFF, Of(RGB(205, 205, 205)));
    EXPECT_EQ(c.at(15, 10) & 0xFFFFFF, Of(RGB(205, 205, 205)));
    EXPECT_EQ(c.at(16, 10) & 0xFFFFFF, Of(RGB(240, 240, 240)));
}

TEST_F(ThemeTest, ErrorIconIsARedBadgeWithAWhiteCross) {
    MemoryCanvas c(32, 32, Of(RGB(255, 255, 255)));
    controls::DrawMessageIcon(c.dc(), {0, 0}, controls::MessageIcon::Error, RGB(255, 255, 255), 96);
    EXPECT_EQ(c.at(16, 16) & 0xFFFFFF, 0xFFFFFFu) << "the cross meets in the middle";
    EXPECT_EQ(c.at(16, 4) & 0xFFFFFF, Of(RGB(218, 38, 38))) << "badge above the cross";
    EXPECT_EQ(c.at(12, 12) & 0xFFFFFF, 0xFFFFFFu) << "on a bar of the cross";
    EXPECT_EQ(c.at(0, 0) & 0xFFFFFF, 0xFFFFFFu) << "outside the circle";
    Px edge = c.at(5, 5) & 0xFFFFFF; // the rim is smoothed: between red and white
    EXPECT_NE(edge, 0xFFFFFFu);
    EXPECT_NE(edge, Of(RGB(218, 38, 38)));
}

TEST_F(ThemeTest, NoIconDrawsNothing) {
    MemoryCanvas c(32, 32, kBlank);
    controls::DrawMessageIcon(c.dc(), {0, 0}, controls::MessageIcon::None, RGB(255, 255, 255), 96);
    EXPECT_EQ(c.at(16, 16), kBlank);
}

// A bad or stale DC draws nothing anywhere: not on the live canvas that may have taken
// the stale handle's slot; the brushes and pens made on the way are freed (the fixture
// counts them).
TEST_F(ThemeTest, DrawingOnABadDcIsHarmless) {
    HDC bad = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x1234));
    HDC stale = nullptr;
    {
        MemoryCanvas gone(32, 32);
        stale = gone.dc();
    }
    MemoryCanvas live(32, 32, kBlank);
    for (HDC dc : {bad, stale}) {
        controls::FillSolid(dc, {0, 0, 5, 5}, 0);
        controls::DrawCheckBoxGlyph(dc, {0, 0}, controls::CheckMark::Checked, controls::GlyphState::Normal,
                                    96);
        controls::DrawMessageIcon(dc, {0, 0}, controls::MessageIcon::Question, 0, 96);
    }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(live.at(x, y), kBlank) << x << "," << y;
}

} // namespace
} // namespace plush::test
