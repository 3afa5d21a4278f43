// Laying out text in a rectangle as a draw-text call does: alignment, vertical
// centring, end, word and path ellipses, '&' prefixes, line and word breaks, and measuring only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/raster/Surface.h"
#include "platform/text/Font.h"

namespace plush::text {

// Format bits; the values are those of the draw-text flags they stand for.
namespace layout {
inline constexpr unsigned kCenter = 0x1;
inline constexpr unsigned kRight = 0x2;
inline constexpr unsigned kVCenter = 0x4;
inline constexpr unsigned kBottom = 0x8;
inline constexpr unsigned kWordBreak = 0x10;
inline constexpr unsigned kSingleLine = 0x20;
inline constexpr unsigned kExpandTabs = 0x40;
inline constexpr unsigned kNoClip = 0x100;
inline constexpr unsigned kExternalLeading = 0x200;
inline constexpr unsigned kCalcRect = 0x400;
inline constexpr unsigned kNoPrefix = 0x800;
inline constexpr unsigned kPathEllipsis = 0x4000;
inline constexpr unsigned kEndEllipsis = 0x8000;
inline constexpr unsigned kWordEllipsis = 0x40000;
inline constexpr unsigned kHidePrefix = 0x100000;
inline constexpr unsigned kPrefixOnly = 0x200000;
} // namespace layout

struct LaidOutLine {
    std::string text;       // what is drawn: prefixes removed, ellipsis applied
    int x = 0;              // left edge of the run
    int top = 0;            // top of the line's cell
    int width = 0;          // advance width of `text`
    int breakWidth = 0;     // with the spaces at the line's break, which measuring a left-aligned line counts
    bool shortened = false; // an ellipsis replaced part of the text
    int underlineLeft = -1; // the '&'-marked character's span in surface x, or -1 when there is none
    int underlineRight = -1;
    int tabWidth = 0; // > 0: each '\t' in `text` moves to the next multiple of it, counted from x
};

struct TextLayoutResult {
    std::vector<LaidOutLine> lines;
    raster::Rect rect; // the rectangle laid out in
    unsigned format = 0;
    raster::Rect bounds; // what a calc-rect request answers: rect's left/top, extended to the text
    int height = 0;      // what a draw-text call returns
    int lineHeight = 0;  // the cell, with the external leading when that was asked for
};

TextLayoutResult LayoutText(const Font& font, std::string_view text, const raster::Rect& rect,
                            unsigned format);
// The same into `result`, whose lines' memory is reused: a caller laying out text over and
// over keeps one result and does no heap work for short lines.
void LayoutText(const Font& font, std::string_view text, const raster::Rect& rect, unsigned format,
                TextLayoutResult& result);

// One line of text drawn as it is given: its left edge, its cell's top, its advance width and
// what a draw-text call returns. A single line with no tab to expand, no '&' to process and no
// ellipsis to apply (it fits, or none is asked for) is laid out so without building lines.
struct PlainLine {
    int x = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// False when the text needs the whole layout (or is empty, or is measured only).
bool LayOutPlainSingleLine(const Font& font, std::string_view text, const raster::Rect& rect, unsigned format,
                           PlainLine& line);

// Draws a layout, clipped to `clip` and, unless kNoClip was given, to the layout rectangle.
void DrawLayout(raster::Surface& dst, const Font& font, const TextLayoutResult& layout, raster::Pixel color,
                const raster::Rect& clip);

} // namespace plush::text
