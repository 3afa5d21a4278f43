// Cell metrics of DejaVu Sans, worked out by hand from the font's tables.
#include <gtest/gtest.h>

#include "platform/text/Font.h"
#include "platform/text/FontSizing.h"

namespace plush::text {
namespace {

// DejaVuSans.ttf (fonts-dejavu-core): head unitsPerEm 2048; OS/2 usWinAscent
// 1901, usWinDescent 483, xAvgCharWidth 1038, yStrikeoutSize 102,
// yStrikeoutPosition 530; hhea ascender 1901, descender −483, lineGap 0,
// advanceWidthMax 3838; head xMin −2090, xMax 3673 (a box 5763 wide); post
// underlinePosition −40, underlineThickness 90.
DesignMetrics DejaVuSansDesign() {
    DesignMetrics d;
    d.unitsPerEm = 2048;
    d.winAscent = 1901;
    d.winDescent = 483;
    d.hheaAscent = 1901;
    d.hheaDescent = -483;
    d.lineGap = 0;
    d.xAvgCharWidth = 1038;
    d.advanceWidthMax = 3838;
    d.boxWidth = 5763;
    d.underlinePosition = -40;
    d.underlineThickness = 90;
    d.strikeoutPosition = 530;
    d.strikeoutSize = 102;
    return d;
}

struct MetricsCase {
    int requestedHeight;
    int em;
    FontMetrics expected;
};

// Each value is round(design · scale):
//  −11: em 11, scale 11/2048: ascent 1901·11/2048 = 10.21 → 10, descent 483·11/2048
//       = 2.59 → 3, height 13, internal leading 13 − 11 = 2; average 1038·11/2048
//       = 5.58 → 6; max (the box) 5763·11/2048 = 30.95 → 31; strike-out 530·11/2048 = 2.85 → 3
//       above the baseline, 102·11/2048 = 0.55 → 1 thick; underline 40·11/2048 = 0.21
//       → 0 below, 90·11/2048 = 0.48 → 0, at least 1 thick.
//  −12: ascent 11.14 → 11, descent 2.83 → 3, height 14, leading 2; average 6.08 → 6;
//       max 33.77 → 34; strike-out 3.11 → 3, 0.60 → 1; underline 0.23 → 0, 0.53 → 1.
//  +13: a cell of 13 asks for em 13·2048/2384 = 11.17 → 11; the rest as at em 11.
//    0: the default em of 11 pixels, as −11.
const MetricsCase kDejaVuCases[] = {
    {-11, 11, {13, 10, 3, 2, 0, 6, 31, 400, false, false, false, 0, 0, 1, 3, 1}},
    {-12, 12, {14, 11, 3, 2, 0, 6, 34, 400, false, false, false, 0, 0, 1, 3, 1}},
    {13, 11, {13, 10, 3, 2, 0, 6, 31, 400, false, false, false, 0, 0, 1, 3, 1}},
    {0, 11, {13, 10, 3, 2, 0, 6, 31, 400, false, false, false, 0, 0, 1, 3, 1}},
};

void ExpectCell(const FontMetrics& actual, const FontMetrics& expected, int height) {
    EXPECT_EQ(actual.height, expected.height) << height;
    EXPECT_EQ(actual.ascent, expected.ascent) << height;
    EXPECT_EQ(actual.descent, expected.descent) << height;
    EXPECT_EQ(actual.internalLeading, expected.internalLeading) << height;
    EXPECT_EQ(actual.externalLeading, expected.externalLeading) << height;
    EXPECT_EQ(actual.aveCharWidth, expected.aveCharWidth) << height;
    EXPECT_EQ(actual.underlineOffset, expected.underlineOffset) << height;
    EXPECT_EQ(actual.underlineThickness, expected.underlineThickness) << height;
    EXPECT_EQ(actual.strikeOutOffset, expected.strikeOutOffset) << height;
    EXPECT_EQ(actual.strikeOutThickness, expected.strikeOutThickness) << height;
}

TEST(FontSizing, DejaVuSansDesignMetricsScaleAsTextMetricsReport) {
    for (const MetricsCase& c : kDejaVuCases) {
        const PixelSize size = ComputePixelSize(DejaVuSansDesign(), c.requestedHeight);
        EXPECT_EQ(size.emPixels, c.em) << c.requestedHeight;
        ExpectCell(size.metrics, c.expected, c.requestedHeight);
        EXPECT_EQ(size.metrics.maxCharWidth, c.expected.maxCharWidth) << c.requestedHeight;
    }
}

TEST(FontSizing, InstalledDejaVuSansGivesTheSameCells) {
    for (const MetricsCase& c : kDejaVuCases) {
        FontRequest request;
        request.face = "DejaVu Sans";
        request.height = c.requestedHeight;
        const auto font = OpenFont(request);
        EXPECT_EQ(font->FamilyName(), "DejaVu Sans");
        ExpectCell(font->Metrics(), c.expected, c.requestedHeight);
        EXPECT_EQ(font->Metrics().maxCharWidth, c.expected.maxCharWidth) << c.requestedHeight;
        EXPECT_EQ(font->Metrics().weight, 400);
    }
}

// A positive height asks for a cell; the cell the font gets is the one of the em that asks
// for, which need not be the height asked for.
TEST(FontSizing, APositiveHeightIsNotForcedOntoTheCell) {
    // LiberationSans-Regular.ttf (fonts-liberation): unitsPerEm 2048, usWinAscent 1854,
    // usWinDescent 434, hhea 1854 / −434 with lineGap 67, head box 2567 wide.
    DesignMetrics liberation;
    liberation.unitsPerEm = 2048;
    liberation.winAscent = 1854;
    liberation.winDescent = 434;
    liberation.hheaAscent = 1854;
    liberation.hheaDescent = -434;
    liberation.lineGap = 67;
    liberation.boxWidth = 2567;
    const struct {
        const char* face;
        DesignMetrics design;
        int requested, em, height, ascent, descent, maxCharWidth;
    } cases[] = {
        // +13: em 13·2048/2288 = 11.64 → 12; ascent 1854·12/2048 = 10.86 → 11, descent 2.54 → 3,
        // so the cell is 14, not 13; the box 2567·12/2048 = 15.04 → 15.
        {"Liberation Sans", liberation, 13, 12, 14, 11, 3, 15},
        // −11: ascent 9.96 → 10, descent 2.33 → 2; box 13.79 → 14.
        {"Liberation Sans", liberation, -11, 11, 12, 10, 2, 14},
        // +12: em 12·2048/2288 = 10.74 → 11: the cell of em 11, 12 as asked.
        {"Liberation Sans", liberation, 12, 11, 12, 10, 2, 14},
        // +14: em 14·2048/2384 = 12.03 → 12; the cell of em 12 is 14.
        {"DejaVu Sans", DejaVuSansDesign(), 14, 12, 14, 11, 3, 34},
    };
    for (const auto& c : cases) {
        const PixelSize size = ComputePixelSize(c.design, c.requested);
        EXPECT_EQ(size.emPixels, c.em) << c.face << " " << c.requested;
        EXPECT_EQ(size.metrics.height, c.height) << c.face << " " << c.requested;
        EXPECT_EQ(size.metrics.ascent, c.ascent) << c.face << " " << c.requested;
        EXPECT_EQ(size.metrics.descent, c.descent) << c.face << " " << c.requested;
        EXPECT_EQ(size.metrics.internalLeading, c.height - c.em) << c.face << " " << c.requested;
        EXPECT_EQ(size.metrics.maxCharWidth, c.maxCharWidth) << c.face << " " << c.requested;

        FontRequest request;
        request.face = c.face;
        request.height = c.requested;
        const auto font = OpenFont(request);
        ASSERT_EQ(font->FamilyName(), c.face);
        EXPECT_EQ(font->Metrics().height, c.height) << c.face << " " << c.requested;
        EXPECT_EQ(font->Metrics().ascent, c.ascent) << c.face << " " << c.requested;
        EXPECT_EQ(font->Metrics().maxCharWidth, c.maxCharWidth) << c.face << " " << c.requested;
    }
}

TEST(FontSizing, LineGapBeyondTheWindowsCellIsExternalLeading) {
    // A cell of 800 + 200 units, hhea 700 − (−200) = 900 with a gap of 300:
    // the gap adds 300 − (1000 − 900) = 200 units, at em 10 of 1000 units 2 pixels.
    DesignMetrics d;
    d.unitsPerEm = 1000;
    d.winAscent = 800;
    d.winDescent = 200;
    d.hheaAscent = 700;
    d.hheaDescent = -200;
    d.lineGap = 300;
    const PixelSize size = ComputePixelSize(d, -10);
    EXPECT_EQ(size.metrics.height, 10);
    EXPECT_EQ(size.metrics.externalLeading, 2);
    EXPECT_EQ(size.metrics.internalLeading, 0);
}

TEST(FontSizing, ExtremeRequestsAreClampedAndBrokenTablesStillGiveACell) {
    DesignMetrics broken;
    broken.unitsPerEm = 0;
    const PixelSize fromBroken = ComputePixelSize(broken, -20);
    EXPECT_GT(fromBroken.metrics.height, 0);
    EXPECT_EQ(ComputePixelSize(DejaVuSansDesign(), -2147483647 - 1).emPixels, kMaxEmPixels);
    EXPECT_EQ(ComputePixelSize(DejaVuSansDesign(), 2147483647).emPixels, kMaxEmPixels);
}

} // namespace
} // namespace plush::text
