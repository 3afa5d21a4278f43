// Pixel size and cell metrics from design metrics and a requested height.
#include "platform/text/FontSizing.h"

#include <algorithm>
#include <cstdlib>

namespace plush::text {

// Works on magnitudes and puts the sign back at the end, as integer division alone would cut
// towards zero. A zero denominator gives 0.
int RoundedDiv(long long numerator, long long denominator) {
    if (denominator == 0) {
        return 0;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Adds half the denominator, with both sides doubled to stay in integers: -7/2 becomes (14 +
    // 2) / 4 = 4, then -4.
    const long long magnitude = (std::llabs(numerator) * 2 + denominator) / (2 * denominator);
    return static_cast<int>(numerator < 0 ? -magnitude : magnitude);
}

namespace {

// A font whose Windows cell is missing or nonsensical still gets a usable one.
DesignMetrics Sanitised(DesignMetrics d) {
    if (d.unitsPerEm <= 0) {
        d.unitsPerEm = 2048;
    }
    // Only the sum is tested, so a font with one of the two at zero keeps its own values.
    // Otherwise the em is split 4 to 1: 1000 units give 800 and 200.
    if (d.winAscent + d.winDescent <= 0) {
        d.winAscent = d.unitsPerEm * 4 / 5;
        d.winDescent = d.unitsPerEm / 5;
    }
    return d;
}

// Reads m.descent, so the cell metrics must be filled in first.
void FillDecorations(const DesignMetrics& d, int em, FontMetrics& m) {
    const int upem = d.unitsPerEm;
    m.underlineThickness = std::max(1, RoundedDiv(static_cast<long long>(d.underlineThickness) * em, upem));
    // The design position is negative below the baseline and the offset counts downwards, hence
    // the sign change; a position above the baseline ends as 0.
    m.underlineOffset = std::max(0, RoundedDiv(-static_cast<long long>(d.underlinePosition) * em, upem));
    // The underline stays inside the cell when the cell has room below the baseline.
    if (m.descent > 0) {
        // The thickness is capped first, which keeps the limit for the offset from going negative:
        // with descent 3 and thickness 1 the offset is at most 2.
        m.underlineThickness = std::min(m.underlineThickness, m.descent);
        m.underlineOffset = std::min(m.underlineOffset, m.descent - m.underlineThickness);
    }
    m.strikeOutThickness = std::max(1, RoundedDiv(static_cast<long long>(d.strikeoutSize) * em, upem));
    const int strikePosition = d.strikeoutPosition > 0 ? d.strikeoutPosition : d.unitsPerEm / 4;
    m.strikeOutOffset = std::max(1, RoundedDiv(static_cast<long long>(strikePosition) * em, upem));
}

} // namespace

PixelSize ComputePixelSize(const DesignMetrics& design, int requestedHeight) {
    const DesignMetrics d = Sanitised(design);
    const long long cellUnits = static_cast<long long>(d.winAscent) + d.winDescent;
    PixelSize size;
    FontMetrics& m = size.metrics;
    if (requestedHeight > 0) {
        const int cell = std::min(requestedHeight, kMaxEmPixels * 4);
        size.emPixels =
            std::clamp(RoundedDiv(static_cast<long long>(cell) * d.unitsPerEm, cellUnits), 1, kMaxEmPixels);
    } else {
        const long long em =
            requestedHeight == 0 ? kDefaultEmPixels : -static_cast<long long>(requestedHeight);
        size.emPixels = static_cast<int>(std::clamp<long long>(em, 1, kMaxEmPixels));
    }
    const int em = size.emPixels;
    m.ascent = RoundedDiv(static_cast<long long>(d.winAscent) * em, d.unitsPerEm);
    m.descent = RoundedDiv(static_cast<long long>(d.winDescent) * em, d.unitsPerEm);
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - em);
    const long long hheaCell = static_cast<long long>(d.hheaAscent) - d.hheaDescent;
    const long long extraUnits = std::max<long long>(0, d.lineGap - (cellUnits - hheaCell));
    m.externalLeading = RoundedDiv(extraUnits * em, d.unitsPerEm);
    m.aveCharWidth = RoundedDiv(static_cast<long long>(d.xAvgCharWidth) * em, d.unitsPerEm);
    const int widest = d.boxWidth > 0 ? d.boxWidth : d.advanceWidthMax;
    m.maxCharWidth = RoundedDiv(static_cast<long long>(widest) * em, d.unitsPerEm);
    FillDecorations(d, em, m);
    return size;
}

} // namespace plush::text
