// Prefix processing, run measuring, wrapping and ellipsis cuts.
#include "platform/text/LayoutRun.h"

#include "platform/text/Utf8.h"

namespace plush::text {

PrefixedText ProcessPrefixes(std::string_view line, PrefixMode mode) {
    PrefixedText result;
    if (mode == PrefixMode::Keep || line.find('&') == std::string_view::npos) {
        result.text = line;
        return result;
    }
    result.text.reserve(line.size());
    for (std::size_t pos = 0; pos < line.size();) {
        if (line[pos] != '&') {
            result.text.push_back(line[pos++]);
            continue;
        }
        ++pos;
        if (pos >= line.size()) {
            result.text.push_back('&'); // a lone '&' at the end marks nothing and is drawn
            break;
        }
        if (line[pos] == '&') {
            result.text.push_back('&');
            ++pos;
            continue;
        }
        // The marked character is the whole code point after the '&'; the first mark wins.
        std::size_t end = pos;
        DecodeUtf8(line, end);
        if (mode == PrefixMode::Mark && result.markBegin < 0) {
            result.markBegin = static_cast<int>(result.text.size());
            result.markEnd = result.markBegin + static_cast<int>(end - pos);
        }
        result.text.append(line.substr(pos, end - pos));
        pos = end;
    }
    return result;
}

// PrefixWidths gives running totals, so each advance is the difference from the one before: pens
// 7, 12, 20 yield 7, 5, 8.
MeasuredRun MeasureRun(const Font& font, std::string_view text) {
    MeasuredRun run;
    const std::vector<int> pens = font.PrefixWidths(text);
    run.offsets.reserve(pens.size() + 1);
    run.codePoints.reserve(pens.size());
    run.advances.reserve(pens.size());
    int previous = 0;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < pens.size() && pos < text.size(); ++i) {
        run.offsets.push_back(pos);
        run.codePoints.push_back(DecodeUtf8(text, pos));
        run.advances.push_back(pens[i] - previous);
        previous = pens[i];
    }
    // The closing offset lets the last code point's end be read like the others; empty text gets
    // just this one, 0.
    run.offsets.push_back(text.size());
    return run;
}

int Advance(const MeasuredRun& run, std::size_t index, int pen, int tabWidth) {
    if (run.codePoints[index] == U'\t' && tabWidth > 0) {
        // Moves to the next stop strictly past the pen: with tabWidth 40, a pen at 0 goes to 40,
        // but one at 40 goes to 80.
        return (pen / tabWidth + 1) * tabWidth;
    }
    return pen + run.advances[index];
}

int SpanWidth(const MeasuredRun& run, std::size_t first, std::size_t last, int tabWidth) {
    int pen = 0;
    for (std::size_t i = first; i < last; ++i) {
        pen = Advance(run, i, pen, tabWidth);
    }
    return pen;
}

namespace {

bool IsBreak(const MeasuredRun& run, std::size_t i, int tabWidth) {
    const char32_t c = run.codePoints[i];
    return c == U' ' || (c == U'\t' && tabWidth > 0);
}

std::size_t SkipBreaks(const MeasuredRun& run, std::size_t i, int tabWidth) {
    while (i < run.Count() && IsBreak(run, i, tabWidth)) {
        ++i;
    }
    return i;
}

// The line that starts at `first`. A word ends where a break character follows a non-break
// one; the line ends after the last word that fits with the break after it.
Span NextLine(const MeasuredRun& run, std::size_t first, int width, int tabWidth) {
    int pen = 0;
    std::size_t lastFit = first; // the end of the last word that fits; `first`: none yet
    for (std::size_t i = first; i < run.Count(); ++i) {
        const int after = Advance(run, i, pen, tabWidth);
        if (IsBreak(run, i, tabWidth) && i > first && !IsBreak(run, i - 1, tabWidth)) {
            if (after > width) {
                // The word does not fit with its break: it starts the next line, unless it
                // is the line's first word, which stays whole however wide it is.
                const std::size_t end = lastFit > first ? lastFit : i;
                return {first, end, SkipBreaks(run, end, tabWidth)};
            }
            lastFit = i;
        } else if (!IsBreak(run, i, tabWidth) && after > width && lastFit > first) {
            return {first, lastFit, SkipBreaks(run, lastFit, tabWidth)};
        }
        pen = after;
    }
    return {first, run.Count(), run.Count()};
}

} // namespace

std::vector<Span> WrapRun(const MeasuredRun& run, int width, int tabWidth) {
    std::vector<Span> lines;
    std::size_t first = 0;
    do {
        lines.push_back(NextLine(run, first, width, tabWidth));
        first = lines.back().breakEnd;
    } while (first < run.Count());
    return lines;
}

// Returns a count from span.first, not an index. Width 100 with an ellipsis of 12 leaves 88, so
// advances of 10 keep 8 code points; an ellipsis wider than the width keeps none.
std::size_t EllipsisKeep(const MeasuredRun& run, Span span, int width, int ellipsisWidth, int tabWidth) {
    const int room = width - ellipsisWidth;
    int pen = 0;
    std::size_t kept = 0;
    for (std::size_t i = span.first; i < span.last; ++i) {
        pen = Advance(run, i, pen, tabWidth);
        if (pen > room) {
            break;
        }
        ++kept;
    }
    return kept;
}

} // namespace plush::text
