// Mapping requests to installed fonts: substitution, styles, charsets, sharing.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/raster/Kernels.h"
#include "platform/text/Font.h"
#include "platform/text/FontMapper.h"

namespace plush::text {
namespace {

FontRequest Request(std::string face, int weight = 400, bool italic = false) {
    FontRequest r;
    r.face = std::move(face);
    // A negative height asks for an em of that many pixels, here 11; a positive one would ask for
    // the cell height.
    r.height = -11;
    r.weight = weight;
    r.italic = italic;
    return r;
}

// The number of pixels with any ink when `text` is drawn in black on a clear surface.
int InkedPixels(const Font& font, std::string_view text) {
    raster::Surface surface(200, 30);
    // Ink beyond the 200 by 30 surface is clipped and not counted, so compare short texts that
    // fit.
    font.Draw(surface, 2, 2, text, raster::MakePixel(0, 0, 0, 255), surface.Bounds());
    int count = 0;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            count += surface.At(x, y) != 0 ? 1 : 0;
        }
    }
    return count;
}

// The last two names, one made up and one empty, cover requests that name no real face. The
// failing face is printed with each check.
TEST(FontMapping, EveryFaceNameGivesAnInstalledScalableFont) {
    for (const char* face :
         {"MS Sans Serif", "Segoe UI", "Arial", "Tahoma", "Courier New", "No Such Face 1234", ""}) {
        const auto font = OpenFont(Request(face));
        ASSERT_NE(font, nullptr) << face;
        EXPECT_TRUE(std::filesystem::exists(font->FilePath())) << face;
        EXPECT_FALSE(font->FamilyName().empty()) << face;
        EXPECT_GT(font->Metrics().height, 0) << face;
        EXPECT_GT(font->MeasureWidth("Hello"), 0) << face;
    }
}

TEST(FontMapping, MappingIsDeterministicAndEqualRequestsShareOneFont) {
    const auto first = OpenFont(Request("MS Sans Serif"));
    const auto second = OpenFont(Request("MS Sans Serif"));
    // Both handles are still held here, so equal addresses mean one shared object and not memory
    // used again after a release.
    EXPECT_EQ(first.get(), second.get());
    const auto direct = MatchInstalledFont(Request("MS Sans Serif"));
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(direct->path, first->FilePath());
    FontRequest underlined = Request("MS Sans Serif");
    underlined.underline = true;
    // An underlined request needs its own font object, although the decoration plays no part in
    // choosing the file.
    EXPECT_NE(OpenFont(underlined).get(), first.get());
}

// The classic interface faces stand in as DejaVu Sans Condensed (fonts-dejavu-extra):
// the fallback's cell, narrower glyphs, so a caption laid out for them fits.
TEST(FontMapping, ClassicInterfaceFacesGetANarrowFaceWithTheFallbacksCell) {
    const auto wide = OpenFont(Request("DejaVu Sans"));
    for (const char* face :
         {"MS Sans Serif", "ms sans serif", "Microsoft Sans Serif", "MS Shell Dlg 2", "Tahoma", "Segoe UI"}) {
        SCOPED_TRACE(face);
        EXPECT_EQ(StandInFaces(face).front(), "DejaVu Sans Condensed");
        const auto font = OpenFont(Request(face));
        // An ASSERT, because the width limits below hold for this file's glyphs and would mislead
        // with another one.
        ASSERT_EQ(std::filesystem::path(font->FilePath()).filename(), "DejaVuSansCondensed.ttf")
            << "install fonts-dejavu-extra (scripts/deps.sh)";
        EXPECT_EQ(font->Metrics().height, wide->Metrics().height);
        // The demo's check box caption: 82 pixels less the 13-pixel box and its gap.
        EXPECT_LE(font->MeasureWidth("Small icons -"), 64);
        // The check box leaves 82 − 13 = 69 pixels, and the gap takes 5 of them. That the wide
        // face overflows the same 64 shows the narrow one is needed.
        EXPECT_GT(wide->MeasureWidth("Small icons -"), 64);
    }
    const auto bold = OpenFont(Request("Tahoma", 700));
    EXPECT_EQ(std::filesystem::path(bold->FilePath()).filename(), "DejaVuSansCondensed-Bold.ttf");
    EXPECT_TRUE(StandInFaces("Arial").empty());
    EXPECT_TRUE(StandInFaces("DejaVu Sans").empty());
}

// What fontconfig is asked does not hold the height or the decorations: such requests share
// one match, others are matched on their own.
TEST(FontMapping, EachRequestIsMatchedOnce) {
    // The count covers the whole process and other tests may have added to it, so the checks below
    // compare against this starting value.
    const std::size_t before = MatchedRequestCount();
    FontRequest request = Request("Liberation Serif");
    const auto first = MatchInstalledFont(request);
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(std::filesystem::path(first->path).filename(), "LiberationSerif-Regular.ttf")
        << "install fonts-liberation (scripts/deps.sh)";
    // Two em heights and one cell height, the last also underlined, must all reuse the match made
    // above.
    for (int height : {-9, -14, 20}) {
        request.height = height;
        request.underline = height > 0;
        const auto again = MatchInstalledFont(request);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->path, first->path);
        EXPECT_EQ(OpenFont(request)->FilePath(), first->path);
    }
    EXPECT_LE(MatchedRequestCount(), before + 1);
    const auto bold = MatchInstalledFont(Request("Liberation Serif", 700));
    ASSERT_TRUE(bold.has_value());
    EXPECT_NE(bold->path, first->path);
    // `request` still carries height 20 and the underline from the loop; neither matters to the
    // match, so the charset is the one difference that counts.
    request.charset = 204; // RUSSIAN_CHARSET: a request for coverage of Cyrillic
    MatchInstalledFont(request);
    // At most three new matches: regular, bold, and regular with charset 204. At least two, since
    // bold and the charset must each be matched on their own.
    EXPECT_LE(MatchedRequestCount(), before + 3);
    EXPECT_GE(MatchedRequestCount(), before + 2);
}

TEST(FontMapping, BoldAndItalicRequestsPickThoseFiles) {
    // DejaVu Sans's oblique file comes in fonts-dejavu-extra, the others in fonts-dejavu-core.
    const auto bold = OpenFont(Request("DejaVu Sans", 700));
    EXPECT_EQ(std::filesystem::path(bold->FilePath()).filename(), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(bold->Metrics().weight, 700);
    const auto italic = OpenFont(Request("DejaVu Sans", 400, true));
    EXPECT_EQ(std::filesystem::path(italic->FilePath()).filename(), "DejaVuSans-Oblique.ttf");
    EXPECT_TRUE(italic->Metrics().italic);
    // DejaVu Sans Bold's own average width, 1173·11/2048 = 6.30, rounds to 6.
    EXPECT_EQ(bold->Metrics().aveCharWidth, 6);
}

TEST(FontMapping, MissingStylesAreSynthesised) {
    // Noto Mono comes in its regular style only.
    const auto regular = OpenFont(Request("Noto Mono"));
    // Stops here if another family was substituted, since that one might have a real bold or
    // italic file and the checks below would test nothing synthetic.
    ASSERT_EQ(regular->FamilyName(), "Noto Mono")
        << "Noto Mono is not installed (Debian package fonts-noto-mono)";
    const auto bold = OpenFont(Request("Noto Mono", 700));
    // The same file with weight 700 reported shows that the bold is made from the regular
    // outlines.
    EXPECT_EQ(bold->FilePath(), regular->FilePath());
    EXPECT_EQ(bold->Metrics().weight, 700);
    // Emboldening widens each glyph by one pixel at this size, and its advance with it.
    EXPECT_EQ(bold->MeasureWidth("mmmm"), regular->MeasureWidth("mmmm") + 4);
    // Asks for over a quarter more ink: 100 regular pixels would need at least 126 bold ones.
    // Multiplying before dividing keeps the rounding loss below one pixel.
    EXPECT_GT(InkedPixels(*bold, "mmmm"), InkedPixels(*regular, "mmmm") * 5 / 4);

    const auto italic = OpenFont(Request("Noto Mono", 400, true));
    EXPECT_EQ(italic->FilePath(), regular->FilePath());
    // Slanting, unlike emboldening, must leave the advances alone.
    EXPECT_EQ(italic->MeasureWidth("llll"), regular->MeasureWidth("llll"));
    // A slanted 'l' puts the ink of its top further right than that of its bottom.
    raster::Surface surface(20, 20);
    italic->Draw(surface, 4, 2, "l", raster::MakePixel(0, 0, 0, 255), surface.Bounds());
    // The mean x of one row, weighted by alpha: equal ink at x = 5 and x = 6 gives 5.5. A row
    // without ink gives −1 and avoids dividing by zero.
    auto inkCentre = [&](int y) {
        int sum = 0, weight = 0;
        for (int x = 0; x < surface.Width(); ++x) {
            sum += x * raster::PixelA(surface.At(x, y));
            weight += raster::PixelA(surface.At(x, y));
        }
        return weight == 0 ? -1.0 : static_cast<double>(sum) / weight;
    };
    // Drawing started at top 2, so the baseline is 2 + ascent. The rows compared lie 7 and 1 above
    // it, and over those six rows the ink must shift by more than 0.8 pixel.
    const int baseline = 2 + italic->Metrics().ascent;
    EXPECT_GT(inkCentre(baseline - 7), inkCentre(baseline - 1) + 0.8);
}

TEST(FontMapping, CharsetsAskForTheirLanguages) {
    // A null language means that the charset asks for no particular language.
    const struct {
        std::uint8_t charset;
        const char* language;
    } cases[] = {{0, nullptr},   {1, nullptr},   {2, nullptr}, {128, "ja"}, {129, "ko"},
                 {134, "zh-cn"}, {136, "zh-tw"}, {161, "el"},  {162, "tr"}, {177, "he"},
                 {178, "ar"},    {186, "lt"},    {204, "ru"},  {222, "th"}, {238, "pl"}};
    for (const auto& c : cases) {
        const char* language = LanguageForCharset(c.charset);
        if (c.language == nullptr) {
            // The cast prints the charset as a number; a std::uint8_t would be streamed as a
            // character.
            EXPECT_EQ(language, nullptr) << int(c.charset);
        } else {
            ASSERT_NE(language, nullptr) << int(c.charset);
            EXPECT_STREQ(language, c.language) << int(c.charset);
        }
    }
    FontRequest russian = Request("Segoe UI");
    russian.charset = 204;
    EXPECT_TRUE(std::filesystem::exists(OpenFont(russian)->FilePath()));
}

TEST(FontMapping, OddRequestsStillGiveAUsableFont) {
    // Covers bytes that are not UTF-8, a very long name, and extreme heights and weights. The
    // smallest int is written as −2147483647 − 1 because 2147483648 does not fit an int; negating
    // that value would overflow.
    const FontRequest odd[] = {
        {"\xFF\xFE not utf-8", -11, 400, false, false, false, 1},
        {std::string(5000, 'x'), -11, 400, false, false, false, 1},
        {"DejaVu Sans", -2147483647 - 1, -5, true, true, true, 255},
        {"DejaVu Sans", 2147483647, 100000, false, false, false, 2},
        {"DejaVu Sans", -1, 0, false, false, false, 128},
    };
    for (const FontRequest& request : odd) {
        const auto font = OpenFont(request);
        ASSERT_NE(font, nullptr);
        EXPECT_GT(font->Metrics().height, 0);
        EXPECT_GE(font->MeasureWidth("Wide text"), 0);
        raster::Surface surface(50, 20);
        // Nothing is checked after this call: the test is that drawing, even at a huge size on a
        // small surface, returns normally.
        font->Draw(surface, 0, 0, "Wide text", raster::MakePixel(0, 0, 0, 255), surface.Bounds());
    }
}

TEST(FontMapping, FallbackIsDejaVuSansInTheNearestStyle) {
    EXPECT_EQ(std::filesystem::path(FallbackFace(Request("x")).path).filename(), "DejaVuSans.ttf");
    EXPECT_EQ(std::filesystem::path(FallbackFace(Request("x", 700, true)).path).filename(),
              "DejaVuSans-BoldOblique.ttf");
    // Weight 0 stands for the normal 400, and 5000 is brought down to 900.
    EXPECT_EQ(NormalisedWeight(0), 400);
    EXPECT_EQ(NormalisedWeight(5000), 900);
}

} // namespace
} // namespace plush::text
