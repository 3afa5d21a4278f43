// LayoutText: splitting into lines, prefixes, wrapping, ellipsis, alignment
// and the rectangle and height a draw-text call reports.
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <utility>

#include "platform/text/LayoutRun.h"

namespace plush::text {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr int kTabStopChars = 8;

bool Has(unsigned format, unsigned flag) {
    return (format & flag) != 0;
}

PrefixMode PrefixModeOf(unsigned format) {
    if (Has(format, layout::kNoPrefix)) {
        return PrefixMode::Keep;
    }
    return Has(format, layout::kHidePrefix) ? PrefixMode::Hide : PrefixMode::Mark;
}

// "\r\n", "\n" and a lone "\r" each end a line; a break at the very end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') {
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

class LineBuilder {
  public:
    LineBuilder(const Font& font, const raster::Rect& rect, unsigned format)
        : m_font(font), m_rect(rect), m_format(format),
          m_tabWidth(Has(format, layout::kExpandTabs) ? kTabStopChars * font.Metrics().aveCharWidth : 0) {}

    int TabWidth() const { return m_tabWidth; }

    // Adds the visual lines one logical line gives. An ellipsis applies to a line that is not
    // wrapped and is wider than the rectangle: a word too long for a wrapped line gets none.
    void Add(std::string_view logical, std::vector<LaidOutLine>& out) const {
        PrefixedText prefixed = ProcessPrefixes(logical, PrefixModeOf(m_format));
        const bool wrap = Has(m_format, layout::kWordBreak) && !Has(m_format, layout::kSingleLine);
        const bool ellipsis =
            !wrap && Has(m_format, layout::kEndEllipsis | layout::kWordEllipsis | layout::kPathEllipsis);
        if (!wrap && m_tabWidth == 0) {
            const int width = m_font.MeasureWidth(prefixed.text);
            if (!ellipsis || width <= m_rect.Width()) {
                out.push_back(Whole(std::move(prefixed), width));
                return;
            }
        }
        const MeasuredRun run = MeasureRun(m_font, prefixed.text);
        if (!wrap) {
            const Span whole{0, run.Count(), run.Count()};
            if (ellipsis && SpanWidth(run, 0, run.Count(), m_tabWidth) > m_rect.Width()) {
                out.push_back(Shortened(prefixed, run));
            } else {
                out.push_back(Piece(prefixed, run, whole));
            }
            return;
        }
        for (const Span& span : WrapRun(run, m_rect.Width(), m_tabWidth)) {
            out.push_back(Piece(prefixed, run, span));
        }
    }

  private:
    LaidOutLine Whole(PrefixedText&& prefixed, int width) const {
        LaidOutLine line;
        line.text = std::move(prefixed.text);
        line.width = width;
        line.breakWidth = width;
        if (prefixed.markBegin >= 0) {
            const std::string_view text = line.text;
            line.underlineLeft =
                m_font.MeasureWidth(text.substr(0, static_cast<std::size_t>(prefixed.markBegin)));
            line.underlineRight =
                m_font.MeasureWidth(text.substr(0, static_cast<std::size_t>(prefixed.markEnd)));
        }
        return line;
    }

    // The code points [span.first, span.last) as a line, with `suffix` after them.
    LaidOutLine Piece(const PrefixedText& prefixed, const MeasuredRun& run, Span span,
                      std::string_view suffix = {}) const {
        LaidOutLine line;
        const std::size_t begin = run.offsets[span.first];
        const std::size_t end = run.offsets[span.last];
        line.text = prefixed.text.substr(begin, end - begin);
        line.text.append(suffix);
        line.width = SpanWidth(run, span.first, span.last, m_tabWidth) + m_font.MeasureWidth(suffix);
        line.breakWidth = suffix.empty() ? SpanWidth(run, span.first, span.breakEnd, m_tabWidth) : line.width;
        Mark(prefixed, run, span, begin, end, line);
        return line;
    }

    void Mark(const PrefixedText& prefixed, const MeasuredRun& run, Span span, std::size_t begin,
              std::size_t end, LaidOutLine& line) const {
        const auto markBegin = static_cast<std::size_t>(prefixed.markBegin);
        const auto markEnd = static_cast<std::size_t>(prefixed.markEnd);
        if (prefixed.markBegin < 0 || markBegin < begin || markEnd > end) {
            return;
        }
        std::size_t markIndex = span.first;
        while (run.offsets[markIndex] < markBegin) {
            ++markIndex;
        }
        line.underlineLeft = SpanWidth(run, span.first, markIndex, m_tabWidth);
        line.underlineRight = SpanWidth(run, span.first, markIndex + 1, m_tabWidth);
    }

    // A line too wide for the rectangle, shortened by the ellipsis the format asks for.
    LaidOutLine Shortened(const PrefixedText& prefixed, const MeasuredRun& run) const {
        LaidOutLine line;
        if (Has(m_format, layout::kPathEllipsis) && PathShortened(prefixed, run, line)) {
            return line;
        }
        const std::string_view suffix = FittingEllipsis();
        const int room = m_rect.Width() - m_font.MeasureWidth(suffix);
        const Span whole{0, run.Count(), run.Count()};
        std::size_t last = EllipsisKeep(run, whole, m_rect.Width(), m_font.MeasureWidth(suffix), m_tabWidth);
        if (Has(m_format, layout::kWordEllipsis)) {
            // The longest run of whole words that fits with the ellipsis; without one the cut
            // falls where the end ellipsis puts it.
            int pen = 0;
            for (std::size_t i = 0; i < run.Count() && pen <= room; ++i) {
                if (i > 0 && run.codePoints[i] == U' ' && run.codePoints[i - 1] != U' ') {
                    last = i;
                }
                pen = Advance(run, i, pen, m_tabWidth);
            }
        }
        line = Piece(prefixed, run, {0, last, last}, suffix);
        line.shortened = true;
        return line;
    }

    // Keeps the last path component (from the last '\\' or '/') and as much of the start as
    // fits with it, replacing the middle by the ellipsis. False when the text has no
    // separator after its first character.
    bool PathShortened(const PrefixedText& prefixed, const MeasuredRun& run, LaidOutLine& line) const {
        std::size_t separator = run.Count();
        for (std::size_t i = run.Count(); i > 1; --i) {
            if (run.codePoints[i - 1] == U'\\' || run.codePoints[i - 1] == U'/') {
                separator = i - 1;
                break;
            }
        }
        if (separator == run.Count()) {
            return false;
        }
        const std::size_t tailBegin = run.offsets[separator];
        const std::string tail = std::string(kEllipsis) + prefixed.text.substr(tailBegin);
        const int room = m_rect.Width() - m_font.MeasureWidth(tail);
        std::size_t kept = 0;
        int pen = 0;
        while (kept < separator && Advance(run, kept, pen, m_tabWidth) <= room) {
            pen = Advance(run, kept, pen, m_tabWidth);
            ++kept;
        }
        line.text = prefixed.text.substr(0, run.offsets[kept]) + tail;
        line.width = pen + m_font.MeasureWidth(tail);
        line.breakWidth = line.width;
        line.shortened = true;
        return true;
    }

    // The ellipsis, or as many of its dots as fit when the whole of it does not.
    std::string_view FittingEllipsis() const {
        std::string_view dots = kEllipsis;
        while (!dots.empty() && m_font.MeasureWidth(dots) > m_rect.Width()) {
            dots.remove_suffix(1);
        }
        return dots;
    }

    const Font& m_font;
    raster::Rect m_rect;
    unsigned m_format;
    int m_tabWidth;
};

// Centring divides the spare width with truncation, so a line wider than the
// rectangle overhangs both sides by about half.
int LineLeft(const raster::Rect& rect, unsigned format, int width) {
    if (Has(format, layout::kCenter)) {
        return rect.left + (rect.Width() - width) / 2;
    }
    if (Has(format, layout::kRight)) {
        return rect.right - width;
    }
    return rect.left;
}

int FloorHalf(int v) {
    return v >= 0 ? v / 2 : -((1 - v) / 2);
}

// Vertical centring rounds each half down before taking one from the other: a line 15 high
// in 36 starts 18 − 7 = 11 below the top.
int FirstLineTop(const raster::Rect& rect, unsigned format, int lineHeight) {
    if (!Has(format, layout::kSingleLine)) {
        return rect.top; // vertical centring and bottom alignment apply to single lines only
    }
    if (Has(format, layout::kVCenter)) {
        return rect.top + FloorHalf(rect.Height()) - FloorHalf(lineHeight);
    }
    if (Has(format, layout::kBottom)) {
        return rect.bottom - lineHeight;
    }
    return rect.top;
}

void Place(TextLayoutResult& result) {
    int top = FirstLineTop(result.rect, result.format, result.lineHeight);
    for (LaidOutLine& line : result.lines) {
        line.x = LineLeft(result.rect, result.format, line.width);
        line.top = top;
        if (line.underlineLeft >= 0) {
            line.underlineLeft += line.x;
            line.underlineRight += line.x;
        }
        top += result.lineHeight;
    }
}

// Drawing without kNoClip stops after the first line that reaches past the rectangle's bottom.
void DropLinesBelow(TextLayoutResult& result) {
    if (Has(result.format, layout::kNoClip | layout::kCalcRect | layout::kSingleLine)) {
        return;
    }
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        if (result.lines[i].top + result.lineHeight > result.rect.bottom) {
            result.lines.resize(i + 1);
            return;
        }
    }
}

// Left and top stay; the rectangle reaches the widest line (a left-aligned one with the
// spaces at its break) and the last line's bottom, for a single line the bottom of where it
// is drawn.
void Measure(TextLayoutResult& result) {
    const raster::Rect& rect = result.rect;
    const bool left = !Has(result.format, layout::kCenter | layout::kRight);
    int widest = 0;
    for (const LaidOutLine& line : result.lines) {
        widest = std::max(widest, left ? line.breakWidth : line.width);
    }
    const int lineCount = static_cast<int>(result.lines.size());
    const bool single = Has(result.format, layout::kSingleLine);
    if (single && lineCount > 0 && Has(result.format, layout::kVCenter | layout::kBottom)) {
        result.height = result.lines.front().top + result.lineHeight - rect.top;
    } else {
        result.height = lineCount * result.lineHeight;
    }
    result.bounds = {rect.left, rect.top, rect.left + widest, rect.top + result.height};
}

} // namespace

TextLayoutResult LayoutText(const Font& font, std::string_view text, const raster::Rect& rect,
                            unsigned format) {
    TextLayoutResult result;
    LayoutText(font, text, rect, format, result);
    return result;
}

namespace {

int LineHeightOf(const Font& font, unsigned format) {
    const FontMetrics& m = font.Metrics();
    return m.height + (Has(format, layout::kExternalLeading) ? m.externalLeading : 0);
}

} // namespace

bool LayOutPlainSingleLine(const Font& font, std::string_view text, const raster::Rect& rect, unsigned format,
                           PlainLine& line) {
    const unsigned ellipses = layout::kEndEllipsis | layout::kWordEllipsis | layout::kPathEllipsis;
    if (text.empty() || !Has(format, layout::kSingleLine) ||
        Has(format, layout::kExpandTabs | layout::kCalcRect | layout::kPrefixOnly)) {
        return false;
    }
    if (PrefixModeOf(format) != PrefixMode::Keep && text.find('&') != std::string_view::npos) {
        return false;
    }
    line.width = font.MeasureWidth(text);
    if (Has(format, ellipses) && line.width > rect.Width()) {
        return false;
    }
    const int lineHeight = LineHeightOf(font, format);
    line.x = LineLeft(rect, format, line.width);
    line.top = FirstLineTop(rect, format, lineHeight);
    // As Measure gives it for one single line.
    line.height =
        Has(format, layout::kVCenter | layout::kBottom) ? line.top + lineHeight - rect.top : lineHeight;
    return true;
}

namespace {

// The common case of a list row or a face: one line with nothing to process, which fits or is
// not to be cut. It is laid out into the result's first line, whose text memory is reused.
bool LayOutPlainLine(const Font& font, std::string_view text, const raster::Rect& rect, unsigned format,
                     TextLayoutResult& result) {
    if (!Has(format, layout::kSingleLine) || Has(format, layout::kExpandTabs)) {
        return false;
    }
    if (PrefixModeOf(format) != PrefixMode::Keep && text.find('&') != std::string_view::npos) {
        return false;
    }
    const int width = font.MeasureWidth(text);
    const unsigned ellipses = layout::kEndEllipsis | layout::kWordEllipsis | layout::kPathEllipsis;
    if (Has(format, ellipses) && width > rect.Width()) {
        return false;
    }
    result.lines.resize(1);
    LaidOutLine& line = result.lines.front();
    line.text.assign(text);
    line.width = width;
    line.breakWidth = width;
    line.shortened = false;
    line.underlineLeft = -1;
    line.underlineRight = -1;
    line.tabWidth = 0;
    return true;
}

void PlaceAndMeasure(TextLayoutResult& result) {
    Place(result);
    DropLinesBelow(result);
    Measure(result);
}

} // namespace

void LayoutText(const Font& font, std::string_view text, const raster::Rect& rect, unsigned format,
                TextLayoutResult& result) {
    result.rect = rect;
    result.format = format;
    result.lineHeight = LineHeightOf(font, format);
    if (!text.empty() && LayOutPlainLine(font, text, rect, format, result)) {
        PlaceAndMeasure(result);
        return;
    }
    result.lines.clear();
    const LineBuilder builder(font, rect, format);
    if (Has(format, layout::kSingleLine)) {
        builder.Add(text, result.lines);
    } else {
        for (std::string_view logical : SplitLines(text)) {
            builder.Add(logical, result.lines);
        }
    }
    // Empty text is one empty line: nothing is drawn, but it is a line high.
    if (result.lines.empty()) {
        result.lines.emplace_back();
    }
    for (LaidOutLine& line : result.lines) {
        line.tabWidth = builder.TabWidth();
    }
    PlaceAndMeasure(result);
}

} // namespace plush::text
