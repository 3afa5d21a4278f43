// What a FreeType font loads, and when: advances without loading glyphs, glyphs once when
// first drawn, the widest advance from the font's own table.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <string>

#include "platform/raster/Kernels.h"
#include "platform/text/Font.h"
#include "platform/text/FontCounts.h"

namespace plush::text {
namespace {

FontRequest Request(std::string face, int height, int weight = 400, bool italic = false) {
    FontRequest r;
    r.face = std::move(face);
    r.height = height;
    r.weight = weight;
    r.italic = italic;
    return r;
}

// The font's file opened apart from the font, at the font's em size.
class OwnFace {
  public:
    OwnFace(const Font& font, int emPixels) {
        EXPECT_EQ(FT_Init_FreeType(&m_library), 0);
        EXPECT_EQ(FT_New_Face(m_library, font.FilePath().c_str(), 0, &m_face), 0) << font.FilePath();
        FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(emPixels));
    }
    ~OwnFace() {
        FT_Done_Face(m_face);
        FT_Done_FreeType(m_library);
    }
    // The advance of the loaded glyph, as light hinting leaves it.
    int LoadedAdvance(char32_t c) const {
        if (FT_Load_Char(m_face, c, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return -1;
        return static_cast<int>((m_face->glyph->advance.x + 32) >> 6);
    }
    FT_Face Face() const { return m_face; }

  private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

} // namespace

// Advances are taken without loading glyphs; they must be the loaded glyphs' own.
TEST(FreeTypeFont, AdvancesAreThoseOfTheLoadedGlyphs) {
    struct Case {
        const char* face;
        int weight;
        bool italic;
    };
    for (const Case c : {Case{"MS Sans Serif", 400, false}, Case{"Segoe UI", 700, false},
                         Case{"DejaVu Sans", 400, true}, Case{"Liberation Sans", 400, false}}) {
        for (int em : {7, 8, 11, 12, 13, 17, 24, 40}) {
            SCOPED_TRACE(std::string(c.face) + " at " + std::to_string(em));
            const auto font = OpenFont(Request(c.face, -em, c.weight, c.italic));
            const OwnFace own(*font, em);
            for (char32_t ch = 32; ch < 127; ++ch)
                EXPECT_EQ(font->MeasureWidth(Utf8(ch)), own.LoadedAdvance(ch)) << static_cast<char>(ch);
            for (char32_t ch : {U'é', U'Ж', U'€', U'—'})
                EXPECT_EQ(font->MeasureWidth(Utf8(ch)), own.LoadedAdvance(ch)) << static_cast<int>(ch);
        }
    }
}

TEST(FreeTypeFont, GlyphsAreLoadedOnceWhenFirstDrawnAndNeverToMeasure) {
    const FontCounts before = FontCountsNow();
    const auto font = OpenFont(Request("DejaVu Sans", -19)); // a size no other test opens
    FontCounts now = FontCountsNow();
    EXPECT_LE(now.facesOpened, before.facesOpened + 1); // none when another font has the file open
    EXPECT_EQ(now.glyphLoads, before.glyphLoads) << "opening a font loads no glyph";
    EXPECT_GT(font->MeasureWidth("Hello, world"), 0);
    EXPECT_EQ(font->PrefixWidths("Привет").size(), 6u);
    EXPECT_EQ(FontCountsNow().glyphLoads, before.glyphLoads) << "measuring loads no glyph";
    raster::Surface surface(120, 30);
    for (int pass = 0; pass < 2; ++pass)
        font->Draw(surface, 0, 0, "Hello", raster::MakePixel(0, 0, 0, 255), surface.Bounds());
    now = FontCountsNow();
    EXPECT_EQ(now.glyphLoads, before.glyphLoads + 4) << "H, e, l, o, each once";
}

// Two sizes of one file share its face; each measures and renders at its own size,
// whichever of them used the face last.
TEST(FreeTypeFont, FontsOfOneFileShareItsFaceAndKeepTheirSizes) {
    const FontCounts before = FontCountsNow();
    const auto small = OpenFont(Request("DejaVu Sans Mono", -11));
    const auto large = OpenFont(Request("DejaVu Sans Mono", -29));
    ASSERT_EQ(small->FilePath(), large->FilePath());
    EXPECT_LE(FontCountsNow().facesOpened, before.facesOpened + 1);
    // The rows with ink when `text` is drawn.
    const auto inkedRows = [](const Font& font, const char* text) {
        raster::Surface surface(200, 60);
        font.Draw(surface, 1, 1, text, raster::MakePixel(0, 0, 0, 255), surface.Bounds());
        int rows = 0;
        for (int y = 0; y < surface.Height(); ++y)
            rows +=
                std::any_of(surface.Row(y), surface.Row(y) + surface.Width(), [](auto p) { return p != 0; });
        return rows;
    };
    EXPECT_GT(inkedRows(*small, "Ag"), 0);
    EXPECT_GT(inkedRows(*large, "AgWM"), small->Metrics().height);
    // Glyphs the small font has not used yet, after the large one used the face.
    const OwnFace own(*small, 11);
    EXPECT_EQ(small->MeasureWidth("WM"), own.LoadedAdvance('W') + own.LoadedAdvance('M'));
    EXPECT_LE(inkedRows(*small, "WM"), small->Metrics().height);
    EXPECT_GT(large->MeasureWidth("WM"), 2 * small->MeasureWidth("WM"));
}

// The widest character is the width of the font's bounding box (head xMax − xMin), as the
// platform reports it: for DejaVu Sans 3673 − (−2090) = 5763 units of 2048, wider than any advance.
TEST(FreeTypeFont, TheWidestCharacterIsTheFontsBoundingBox) {
    const struct { int em, widest; } cases[] = {{8, 23}, {11, 31}, {16, 45}}; // 22.51, 30.95, 45.02
    for (const auto& [em, widest] : cases) {
        const auto font = OpenFont(Request("DejaVu Sans", -em));
        const OwnFace own(*font, em);
        EXPECT_EQ(font->Metrics().maxCharWidth, widest) << em;
        int widestAscii = 0;
        for (char32_t ch = 32; ch < 127; ++ch)
            widestAscii = std::max(widestAscii, own.LoadedAdvance(ch));
        EXPECT_GE(font->Metrics().maxCharWidth, widestAscii) << em;
    }
}

} // namespace plush::text
