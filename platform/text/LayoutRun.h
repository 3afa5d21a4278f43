// The pieces text layout is built from: '&' prefix processing, per-code-point
// measuring with tab stops, word wrapping and end ellipsis.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"

namespace plush::text {

// A line with its '&' marks processed: the text that is drawn, and the byte
// range of the marked character (markBegin < 0 when there is none).
struct PrefixedText {
    std::string text;
    int markBegin = -1;
    int markEnd = -1;
};

enum class PrefixMode {
    Keep, // every '&' is text
    Mark, // "&x" marks x, "&&" is '&', a lone '&' at the end is text
    Hide, // as Mark, but nothing is marked
};

PrefixedText ProcessPrefixes(std::string_view line, PrefixMode mode);

// A run split into code points with their advances, so layout can find where
// lines and ellipses cut it without measuring again.
struct MeasuredRun {
    std::vector<std::size_t> offsets; // byte offset of each code point, then the run's length
    std::vector<char32_t> codePoints;
    std::vector<int> advances; // without tab stops
    std::size_t Count() const { return codePoints.size(); }
};

MeasuredRun MeasureRun(const Font& font, std::string_view text);

// The pen after code point `index` when the pen was at `pen`: a tab moves to
// the next multiple of tabWidth (when tabWidth > 0), anything else advances.
int Advance(const MeasuredRun& run, std::size_t index, int pen, int tabWidth);

// The width of code points [first, last), tab stops counted from `first`.
int SpanWidth(const MeasuredRun& run, std::size_t first, std::size_t last, int tabWidth);

struct Span {
    std::size_t first = 0; // code point indexes, last exclusive
    std::size_t last = 0;
    std::size_t breakEnd = 0; // past the spaces at the line's break (last when there are none)
};

// Greedy wrapping at spaces, and at tabs when tabWidth > 0: a line's last word must fit
// together with the space after it (a text's last word on its own), else it moves to the
// next line. The spaces at a break are drawn on neither line, and a word wider than the
// width stays whole on a line of its own.
std::vector<Span> WrapRun(const MeasuredRun& run, int width, int tabWidth);

// The number of leading code points of [first, last) kept when the span is
// cut to fit `width` together with a trailing ellipsis of `ellipsisWidth`.
std::size_t EllipsisKeep(const MeasuredRun& run, Span span, int width, int ellipsisWidth, int tabWidth);

} // namespace plush::text
