// Turning a font's design metrics and a requested height into the pixel size
// to render at and the cell metrics a text-metrics query reports.
#pragma once

#include "platform/text/Font.h"

namespace plush::text {

// Design metrics in font units, read from the font's tables.
struct DesignMetrics {
    int unitsPerEm = 2048;
    int winAscent = 0;  // OS/2 usWinAscent, or the hhea ascender when OS/2 is missing
    int winDescent = 0; // OS/2 usWinDescent (positive below the baseline), or −hhea descender
    int hheaAscent = 0;
    int hheaDescent = 0;       // negative below the baseline, as stored
    int lineGap = 0;           // hhea lineGap
    int xAvgCharWidth = 0;     // OS/2 xAvgCharWidth; 0 when missing
    int advanceWidthMax = 0;   // hhea advanceWidthMax
    int boxWidth = 0;          // head xMax − xMin: the bounding box of all the font's glyphs
    int underlinePosition = 0; // post: top of the underline, negative below the baseline
    int underlineThickness = 0;
    int strikeoutPosition = 0; // OS/2: top of the strike-out above the baseline
    int strikeoutSize = 0;
};

// The em size used when a request gives height 0: that of the usual dialog
// font, 8 points at 96 dpi.
inline constexpr int kDefaultEmPixels = 11;
// Requests are clamped to this em size so that no request can ask FreeType for huge bitmaps.
inline constexpr int kMaxEmPixels = 1000;

struct PixelSize {
    int emPixels = kDefaultEmPixels; // the integer pixels-per-em glyphs are rendered at
    FontMetrics metrics;             // every field that depends on the size; aveCharWidth is
                                     // 0 when the font has no xAvgCharWidth
};

// A negative height is the em height in pixels: ascent and descent are the
// Windows ascent and descent scaled by em/unitsPerEm and rounded. A positive
// height is the cell height it asks for, turned into an em of
// height·unitsPerEm/(winAscent+winDescent) rounded; the cell then follows from
// that em as for a negative height, so it can differ from the height asked for
// (Liberation Sans at +13: em 12, cell 14). External leading is what hhea's line
// gap adds beyond the Windows cell. The widest character is the bounding box's
// width at the em (hhea's widest advance where the box is missing).
PixelSize ComputePixelSize(const DesignMetrics& design, int requestedHeight);

// Rounds numerator/denominator to the nearest integer, halves away from zero.
int RoundedDiv(long long numerator, long long denominator);

} // namespace plush::text
