// DrawLayout: drawing laid-out lines, their tab stops and their '&' underlines.
#include <algorithm>

#include "platform/raster/Kernels.h"
#include "platform/text/TextLayout.h"

namespace plush::text {
namespace {

// Draws a line whose tabs move to stops counted from the line's left edge.
void DrawWithTabs(raster::Surface& dst, const Font& font, const LaidOutLine& line, raster::Pixel color,
                  const raster::Rect& clip) {
    // The pen is an offset from line.x, so the stops found here match the widths layout measured
    // from the same left edge.
    const std::string_view text = line.text;
    int pen = 0;
    std::size_t start = 0;
    // The bound is inclusive because a trailing tab leaves start equal to the size. That last pass
    // finds an empty piece and ends the loop.
    while (start <= text.size()) {
        // With no tab left, find returns npos and min turns it into the text's end, so the last
        // piece takes the same path.
        const std::size_t tab = std::min(text.find('\t', start), text.size());
        const std::string_view piece = text.substr(start, tab - start);
        if (!piece.empty()) {
            font.Draw(dst, line.x + pen, line.top, piece, color, clip);
            pen += font.MeasureWidth(piece);
        }
        if (tab == text.size()) {
            break;
        }
        // A tab moves strictly forward: with tabWidth 40, a pen at 39 goes to 40 and a pen at 40
        // goes to 80. The division needs tabWidth > 0, which DrawLayout checks before calling.
        pen = (pen / line.tabWidth + 1) * line.tabWidth;
        start = tab + 1;
    }
}

void DrawPrefixUnderline(raster::Surface& dst, const Font& font, const LaidOutLine& line, raster::Pixel color,
                         const raster::Rect& clip) {
    const FontMetrics& m = font.Metrics();
    // The ascent leads from the cell's top to the baseline, and the font's offset is counted from
    // there.
    const int lineTop = line.top + m.ascent + m.underlineOffset;
    raster::Fill(dst, {line.underlineLeft, lineTop, line.underlineRight, lineTop + m.underlineThickness},
                 color, clip);
}

} // namespace

void DrawLayout(raster::Surface& dst, const Font& font, const TextLayoutResult& layout, raster::Pixel color,
                const raster::Rect& clip) {
    if ((layout.format & layout::kCalcRect) != 0) {
        return; // measuring only
    }
    const raster::Rect bounds =
        (layout.format & layout::kNoClip) != 0 ? clip : raster::Intersect(clip, layout.rect);
    if (bounds.IsEmpty()) {
        return;
    }
    const bool textToo = (layout.format & layout::kPrefixOnly) == 0;
    for (const LaidOutLine& line : layout.lines) {
        if (textToo && line.tabWidth > 0 && line.text.find('\t') != std::string::npos) {
            DrawWithTabs(dst, font, line, color, bounds);
        } else if (textToo) {
            font.Draw(dst, line.x, line.top, line.text, color, bounds);
        }
        // This stands outside the text branches so that kPrefixOnly still draws the underline.
        if (line.underlineLeft >= 0) {
            DrawPrefixUnderline(dst, font, line, color, bounds);
        }
    }
}

} // namespace plush::text
