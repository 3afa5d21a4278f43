// Drawing text with DejaVu Sans: ink lands inside the rectangle and the clip, in the given colour.
#include <gtest/gtest.h>

#include "platform/raster/Kernels.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace plush::text {
namespace {

using namespace layout;

const raster::Pixel kBackground = raster::MakePixel(255, 255, 255, 255);
const raster::Pixel kRed = raster::MakePixel(0, 0, 200, 255);

std::shared_ptr<const Font> DejaVu(bool underline = false) {
    FontRequest request;
    request.face = "DejaVu Sans";
    request.height = -11;
    request.underline = underline;
    return OpenFont(request);
}

raster::Surface Canvas() {
    raster::Surface surface(120, 50);
    raster::Fill(surface, surface.Bounds(), kBackground, surface.Bounds());
    return surface;
}

// Inked pixels inside and outside a rectangle, and whether every fully covered
// pixel has exactly the text colour.
struct Ink {
    int inside = 0;
    int outside = 0;
    int fullyCovered = 0;
    bool coveredInColor = true;
};

Ink CountInk(const raster::Surface& surface, const raster::Rect& region, raster::Pixel color) {
    Ink ink;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const raster::Pixel p = surface.At(x, y);
            if (p == kBackground) {
                continue;
            }
            (region.Contains(x, y) ? ink.inside : ink.outside) += 1;
            // Red at full coverage: no green or blue of the white background is left.
            if (raster::PixelG(p) == 0) {
                ++ink.fullyCovered;
                ink.coveredInColor = ink.coveredInColor && p == color;
            }
        }
    }
    return ink;
}

int InkInRows(const raster::Surface& surface, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            count += surface.At(x, y) != kBackground ? 1 : 0;
        }
    }
    return count;
}

TEST(TextDraw, InkStaysInsideTheRectangleInTheGivenColor) {
    const auto font = DejaVu();
    raster::Surface surface = Canvas();
    const raster::Rect rect{10, 10, 110, 40};
    DrawLayout(surface, *font, LayoutText(*font, "Hello, World", rect, kSingleLine | kVCenter), kRed,
               surface.Bounds());
    const Ink ink = CountInk(surface, rect, kRed);
    EXPECT_GT(ink.inside, 60);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_GT(ink.fullyCovered, 4);
    EXPECT_TRUE(ink.coveredInColor);
    // Centred in 30 rows: the cell starts at 10 + (30 − 13) / 2 = 18, the baseline at 28.
    EXPECT_EQ(InkInRows(surface, 10, 18), 0);
    EXPECT_GT(InkInRows(surface, 26, 28), 0);
    EXPECT_EQ(InkInRows(surface, 31, 50), 0);
}

TEST(TextDraw, TextIsClippedToTheRectangleUnlessNoClipAndAlwaysToTheClip) {
    const auto font = DejaVu();
    const raster::Rect rect{10, 10, 40, 30};
    raster::Surface clipped = Canvas();
    DrawLayout(clipped, *font, LayoutText(*font, "WWWWWWWWWW", rect, kSingleLine), kRed, clipped.Bounds());
    EXPECT_EQ(CountInk(clipped, rect, kRed).outside, 0);
    EXPECT_GT(CountInk(clipped, rect, kRed).inside, 0);

    raster::Surface unclipped = Canvas();
    DrawLayout(unclipped, *font, LayoutText(*font, "WWWWWWWWWW", rect, kSingleLine | kNoClip), kRed,
               unclipped.Bounds());
    EXPECT_GT(CountInk(unclipped, rect, kRed).outside, 0);

    raster::Surface narrow = Canvas();
    const raster::Rect clip{15, 0, 25, 50};
    DrawLayout(narrow, *font, LayoutText(*font, "WWWWWWWWWW", rect, kSingleLine | kNoClip), kRed, clip);
    const Ink ink = CountInk(narrow, clip, kRed);
    EXPECT_GT(ink.inside, 0);
    EXPECT_EQ(ink.outside, 0);
}

TEST(TextDraw, ClipsOutsideTheSurfaceAreSafe) {
    const auto font = DejaVu();
    raster::Surface surface = Canvas();
    const raster::Rect huge{-100000, -100000, 100000, 100000};
    DrawLayout(surface, *font, LayoutText(*font, "Edge", {-5, -8, 20, 5}, kSingleLine), kRed, huge);
    DrawLayout(surface, *font, LayoutText(*font, "Edge", {110, 45, 300, 300}, kSingleLine), kRed, huge);
    EXPECT_GT(CountInk(surface, surface.Bounds(), kRed).inside, 0);
    raster::Surface empty;
    DrawLayout(empty, *font, LayoutText(*font, "Edge", {0, 0, 50, 20}, kSingleLine), kRed, huge);
}

// The row under the baseline where underlines go: 'F' and 'i' have no ink there.
int UnderlineRowInk(const Font& font, std::string_view text, unsigned format) {
    raster::Surface surface = Canvas();
    DrawLayout(surface, font, LayoutText(font, text, {10, 10, 110, 30}, kSingleLine | format), kRed,
               surface.Bounds());
    const int row = 10 + font.Metrics().ascent + font.Metrics().underlineOffset;
    return InkInRows(surface, row, row + font.Metrics().underlineThickness);
}

TEST(TextDraw, PrefixAndFontUnderlines) {
    const auto font = DejaVu();
    const int fWidth = font->MeasureWidth("F");
    EXPECT_EQ(UnderlineRowInk(*font, "Fi", kNoPrefix), 0);
    EXPECT_EQ(UnderlineRowInk(*font, "&Fi", 0), fWidth);
    EXPECT_EQ(UnderlineRowInk(*font, "&Fi", kHidePrefix), 0);
    EXPECT_EQ(UnderlineRowInk(*font, "&Fi", kPrefixOnly), fWidth);
    const auto underlined = DejaVu(true);
    EXPECT_EQ(UnderlineRowInk(*underlined, "Fi", kNoPrefix), underlined->MeasureWidth("Fi"));

    // Prefix only: the underline is all that is drawn.
    raster::Surface surface = Canvas();
    DrawLayout(surface, *font, LayoutText(*font, "&Fi", {10, 10, 110, 30}, kSingleLine | kPrefixOnly), kRed,
               surface.Bounds());
    EXPECT_EQ(InkInRows(surface, 0, 50), fWidth);
}

TEST(TextDraw, StrikeOutRowIsSolidAcrossTheRun) {
    FontRequest request;
    request.face = "DejaVu Sans";
    request.height = -11;
    request.strikeOut = true;
    const auto font = OpenFont(request);
    raster::Surface surface = Canvas();
    font->Draw(surface, 10, 10, "ace", kRed, surface.Bounds());
    // At em 11 the strike-out's top row is 3 above the baseline (10 + 10), one row thick.
    ASSERT_EQ(font->Metrics().strikeOutOffset, 3);
    const int row = 10 + font->Metrics().ascent - 3;
    int solid = 0;
    for (int x = 0; x < surface.Width(); ++x) {
        solid += surface.At(x, row) == kRed ? 1 : 0;
    }
    EXPECT_EQ(solid, font->MeasureWidth("ace"));
    EXPECT_EQ(surface.At(9, row), kBackground);
    EXPECT_EQ(surface.At(10 + font->MeasureWidth("ace"), row), kBackground);
}

TEST(TextDraw, MissingGlyphsDrawTheNotdefBoxAndInvalidBytesAreMeasured) {
    const auto font = DejaVu();
    // U+E000 (private use) is not in DejaVu Sans; U+FFFD is.
    EXPECT_GT(font->MeasureWidth("\xEE\x80\x80"), 0);
    EXPECT_EQ(font->MeasureWidth("\xFF"), font->MeasureWidth("\xEF\xBF\xBD"));
    EXPECT_EQ(font->PrefixWidths("a\xFF"
                                 "b")
                  .size(),
              3u);
    raster::Surface surface = Canvas();
    font->Draw(surface, 10, 10, "\xEE\x80\x80", kRed, surface.Bounds());
    EXPECT_GT(CountInk(surface, surface.Bounds(), kRed).inside, 10);
}

TEST(TextDraw, MeasuringMatchesTheSumOfItsParts) {
    const auto font = DejaVu();
    const std::string text = "Plush \xD0\x96 combo";
    const std::vector<int> prefix = font->PrefixWidths(text);
    ASSERT_FALSE(prefix.empty());
    EXPECT_EQ(prefix.back(), font->MeasureWidth(text));
    EXPECT_EQ(font->MeasureWidth("Plush "), prefix[5]);
    EXPECT_EQ(font->MeasureWidth(text), font->MeasureWidth("Plush ") + font->MeasureWidth("\xD0\x96 combo"));
}

// A surface whose every pixel differs from its neighbours, so that a blend done twice or
// through a different mask shows.
raster::Surface Gradient() {
    raster::Surface surface(160, 70);
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            surface.Set(x, y,
                        raster::MakePixel(static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 7),
                                          static_cast<std::uint8_t>(x + y), 255));
        }
    }
    return surface;
}

// "" when both are the same, else the first pixel that differs.
std::string FirstDifference(const raster::Surface& a, const raster::Surface& b) {
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                return std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "";
}

// A run is blended from one gathered mask, kept for the next time it is drawn; its pixels are
// those of its code points drawn one after the other, also where glyphs overlap (bold
// italic f's at 40 pixels ink the same pixels) and where the clip cuts the run.
TEST(TextDraw, ARunDrawsThePixelsOfItsGlyphsDrawnOneByOne) {
    struct Case {
        const char* name;
        int height;
        bool italic;
        int weight;
        std::string text;
        raster::Rect clip;
    };
    const Case cases[] = {
        {"row text", -11, false, 400, "Row 12", {0, 0, 160, 70}},
        {"spaces and UTF-8", -11, false, 400, "  a \xD0\x96\xD0\x97 b  ", {0, 0, 160, 70}},
        {"bold", -13, false, 700, "Drive (C:)", {0, 0, 160, 70}},
        {"overlapping bold italic", -40, true, 700, "fff", {0, 0, 160, 70}},
        {"clip through the run", -20, false, 400, "Wavy Text", {23, 9, 61, 31}},
        {"clip outside the surface", -11, false, 400, "Edge", {-50, -50, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FontRequest request;
        request.face = "DejaVu Sans";
        request.height = c.height;
        request.italic = c.italic;
        request.weight = c.weight;
        const auto font = OpenFont(request);
        raster::Surface expected = Gradient();
        for (std::size_t pos = 0; pos < c.text.size();) {
            const std::size_t start = pos;
            DecodeUtf8(c.text, pos);
            font->Draw(expected, 4 + font->MeasureWidth(std::string_view(c.text).substr(0, start)), 12,
                       std::string_view(c.text).substr(start, pos - start), kRed, c.clip);
        }
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time == 1 ? "first draw" : "drawn again");
            raster::Surface got = Gradient();
            font->Draw(got, 4, 12, c.text, kRed, c.clip);
            EXPECT_EQ(FirstDifference(expected, got), "");
        }
    }
}

// A run drawn over flat ground keeps the pixels its blend gave there and copies them when it is
// drawn again over that ground in that colour. Every draw, clipped or not, over flat or uneven
// ground, in the kept pair or another, must give the pixels of a plain blend: the reference is
// drawn by a second font of the same file and size whose run keeps another pair, so it blends.
TEST(TextDraw, RunsDrawnAgainOverFlatGroundGiveThePixelsOfABlend) {
    const auto font = DejaVu();
    FontRequest request = font->Request();
    request.charset = 0; // another font object, the same glyphs
    const auto blender = OpenFont(request);
    ASSERT_NE(font.get(), blender.get());
    struct Case {
        const char* text;
        raster::Pixel back;
        raster::Pixel color;
    };
    const Case cases[] = {
        {"Painted row 1", kBackground, kRed},
        {"Painted row 2", raster::MakePixel(40, 60, 80, 255), raster::MakePixel(250, 250, 250, 255)},
        {"Wg, qy|", raster::MakePixel(10, 200, 30, 128), raster::MakePixel(1, 2, 3, 0)},
    };
    const raster::Rect clips[] = {{0, 0, 120, 50},  {13, 0, 120, 50}, {0, 0, 31, 50},
                                  {15, 14, 33, 18}, {0, 0, 120, 13},  {60, 0, 61, 50}};
    auto canvas = [](raster::Pixel back) {
        raster::Surface s(120, 50);
        raster::Fill(s, s.Bounds(), back, s.Bounds());
        return s;
    };
    auto restricted = [&](const raster::Surface& whole, const raster::Rect& clip, raster::Pixel back) {
        raster::Surface s = canvas(back);
        for (int y = clip.top; y < clip.bottom; ++y)
            for (int x = clip.left; x < clip.right; ++x)
                s.Set(x, y, whole.At(x, y));
        return s;
    };
    auto same = [](const raster::Surface& a, const raster::Surface& b) {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.At(x, y) != b.At(x, y)) return false;
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const raster::Pixel otherBack = c.back ^ 0x00101010u, otherColor = c.color ^ 0x00202020u;
        // The reference font keeps the other pair first, then blends the case's.
        raster::Surface otherReference = canvas(otherBack);
        blender->Draw(otherReference, 5, 10, c.text, otherColor, otherReference.Bounds());
        raster::Surface reference = canvas(c.back);
        blender->Draw(reference, 5, 10, c.text, c.color, reference.Bounds());
        ASSERT_FALSE(same(reference, canvas(c.back))) << "the text inks nothing";
        raster::Surface recolouredReference = canvas(c.back); // the kept ground, another colour
        blender->Draw(recolouredReference, 5, 10, c.text, otherColor, recolouredReference.Bounds());

        // Over uneven ground first: a stripe under the text, blended as it comes.
        raster::Surface striped = canvas(c.back);
        raster::Fill(striped, {0, 14, 120, 15}, raster::MakePixel(90, 90, 90, 255), striped.Bounds());
        raster::Surface stripedFirst = striped;
        font->Draw(stripedFirst, 5, 10, c.text, c.color, stripedFirst.Bounds());
        for (int pass = 0; pass < 3; ++pass) {
            for (const raster::Rect& clip : clips) {
                SCOPED_TRACE(testing::Message() << "pass " << pass << " clip " << clip.left << "," << clip.top
                                                << "," << clip.right << "," << clip.bottom);
                raster::Surface again = canvas(c.back);
                font->Draw(again, 5, 10, c.text, c.color, clip);
                EXPECT_TRUE(same(again, restricted(reference, clip, c.back)));
            }
            // Another pair alternates with the kept one.
            raster::Surface other = canvas(otherBack);
            font->Draw(other, 5, 10, c.text, otherColor, other.Bounds());
            EXPECT_TRUE(same(other, otherReference));
            raster::Surface recoloured = canvas(c.back);
            font->Draw(recoloured, 5, 10, c.text, otherColor, recoloured.Bounds());
            EXPECT_TRUE(same(recoloured, recolouredReference));
        }
        raster::Surface stripedAgain = striped;
        font->Draw(stripedAgain, 5, 10, c.text, c.color, stripedAgain.Bounds());
        EXPECT_TRUE(same(stripedAgain, stripedFirst));
        // Drawn partly off the surface.
        raster::Surface offLeft = canvas(c.back);
        font->Draw(offLeft, -20, 10, c.text, c.color, offLeft.Bounds());
        raster::Surface shifted = canvas(c.back);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x + 25 < 120; ++x)
                shifted.Set(x, y, reference.At(x + 25, y));
        EXPECT_TRUE(same(offLeft, restricted(shifted, {0, 0, 95, 50}, c.back)));
    }
}

} // namespace
} // namespace plush::text
