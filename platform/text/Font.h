// A resolved, rasterising font: a request (face, height, weight, italic,
// charset) mapped to an installed font file through fontconfig and opened
// with FreeType. Glyphs are rendered grey-antialiased and cached per font and size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raster/Surface.h"

namespace plush::text {

struct FontRequest {
    std::string face; // e.g. "MS Sans Serif", "Segoe UI"; empty asks for the default
    int height = 0;   // < 0: character (em) height in pixels; > 0: cell height; 0: a default size
    int weight = 400; // 100 … 900, 400 regular, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charset = 1; // a request for coverage of that script, nothing more
    bool bilevel = false;     // glyphs drawn without antialiasing: each pixel inked fully or not at all

    friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// Cell metrics in whole pixels, as a text-metrics query reports them.
struct FontMetrics {
    int height = 0; // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0; // height − em height
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0; // the width of the font's bounding box, as the platform reports it
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charset = 0; // what was asked for; the default charset (1) reports as ANSI (0)
    // Decoration lines, in pixels from the baseline (the top edge of the first
    // row below the glyphs' base): the underline's top row lies `underlineOffset`
    // rows below it, the strike-out's top row `strikeOutOffset` rows above it.
    int underlineOffset = 0;
    int underlineThickness = 1;
    int strikeOutOffset = 0;
    int strikeOutThickness = 1;
};

class Font {
  public:
    virtual ~Font() = default;

    virtual const FontRequest& Request() const = 0;
    virtual const FontMetrics& Metrics() const = 0;
    virtual const std::string& FamilyName() const = 0; // the installed family that was chosen
    virtual const std::string& FilePath() const = 0;

    // Advance width in pixels of a UTF-8 run (invalid bytes count as U+FFFD).
    virtual int MeasureWidth(std::string_view utf8) const = 0;
    // Pen positions after each code point of a UTF-8 run: the widths of its
    // growing prefixes, which layout uses to find where a run must be cut.
    virtual std::vector<int> PrefixWidths(std::string_view utf8) const = 0;

    // One code point's advance and where its rendered ink lies: `inkLeft` from the pen to the
    // first inked column, `inkWidth` columns wide (0 for a glyph without ink, such as a space).
    struct CharBox {
        int advance = 0;
        int inkLeft = 0;
        int inkWidth = 0;
    };
    virtual CharBox MeasureChar(char32_t codePoint) const = 0;

    // Draws a UTF-8 run whose cell's top-left corner is (x, top); underline
    // and strike-out lines follow the request.
    virtual void Draw(raster::Surface& dst, int x, int top, std::string_view utf8, raster::Pixel color,
                      const raster::Rect& clip) const = 0;
};

// The font for a request; equal requests share one font. Never null: when no
// installed font matches, DejaVu Sans is used. Raises std::runtime_error only
// when no font at all can be opened.
std::shared_ptr<const Font> OpenFont(const FontRequest& request);

} // namespace plush::text
