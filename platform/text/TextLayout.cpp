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

    // Adds the visual lines one logical line gives. The end ellipsis applies to
    // every visual line that is wider than the rectangle.
    void Add(std::string_view logical, std::vector<LaidOutLine>& out) const {
        PrefixedText prefixed = ProcessPrefixes(logical, PrefixModeOf(m_format));
        const bool wrap = Has(m_format, layout::kWordBreak) && !Has(m_format, layout::kSingleLine);
        const bool ellipsis = Has(m_format, layout::kEndEllipsis);
        if (!wrap && m_tabWidth == 0) {
            const int width = m_font.MeasureWidth(prefixed.text);
            if (!ellipsis || width <= m_rect.Width()) {
                out.push_back(Whole(std::move(prefixed), width));
                return;
            }
        }
        const MeasuredRun run = MeasureRun(m_font, prefixed.text);
        std::vector<Span> spans;
        if (wrap) {
            // Measuring widens the rectangle to the longest word instead of cutting it.
            const LongWords longWords = Has(m_format, layout::kCalcRect) ? LongWords::Keep : LongWords::Cut;
            spans = WrapRun(run, m_rect.Width(), m_tabWidth, longWords);
        } else {
            spans.push_back({0, run.Count()});
        }
        for (const Span& span : spans) {
            out.push_back(Piece(prefixed, run, span, ellipsis));
        }
    }

  private:
    LaidOutLine Whole(PrefixedText&& prefixed, int width) const {
        LaidOutLine line;
        line.text = std::move(prefixed.text);
        line.width = width;
        if (prefixed.markBegin >= 0) {
            const std::string_view text = line.text;
            line.underlineLeft =
                m_font.MeasureWidth(text.substr(0, static_cast<std::size_t>(prefixed.markBegin)));
            line.underlineRight =
                m_font.MeasureWidth(text.substr(0, static_cast<std::size_t>(prefixed.markEnd)));
        }
        return line;
    }

    LaidOutLine Piece(const PrefixedText& prefixed, const MeasuredRun& run, Span span, bool ellipsis) const {
        LaidOutLine line;
        line.width = SpanWidth(run, span.first, span.last, m_tabWidth);
        std::size_t last = span.last;
        std::string_view suffix;
        const bool cut = ellipsis && line.width > m_rect.Width();
        if (cut) {
            suffix = FittingEllipsis();
            last =
                span.first + EllipsisKeep(run, span, m_rect.Width(), m_font.MeasureWidth(suffix), m_tabWidth);
        }
        const std::size_t begin = run.offsets[span.first];
        const std::size_t end = run.offsets[last];
        line.text = prefixed.text.substr(begin, end - begin);
        line.text.append(suffix);
        if (cut) {
            line.width = SpanWidth(run, span.first, last, m_tabWidth) + m_font.MeasureWidth(suffix);
        }
        const auto markBegin = static_cast<std::size_t>(prefixed.markBegin);
        const auto markEnd = static_cast<std::size_t>(prefixed.markEnd);
        if (prefixed.markBegin >= 0 && markBegin >= begin && markEnd <= end) {
            std::size_t markIndex = span.first;
            while (run.offsets[markIndex] < markBegin) {
                ++markIndex;
            }
            line.underlineLeft = SpanWidth(run, span.first, markIndex, m_tabWidth);
            line.underlineRight = SpanWidth(run, span.first, markIndex + 1, m_tabWidth);
        }
        return line;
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

int FirstLineTop(const raster::Rect& rect, unsigned format, int lineHeight) {
    if (!Has(format, layout::kSingleLine)) {
        return rect.top; // vertical centring and bottom alignment apply to single lines only
    }
    if (Has(format, layout::kVCenter)) {
        return rect.top + (rect.Height() - lineHeight) / 2;
    }
    if (Has(format, layout::kBottom)) {
        return rect.bottom - lineHeight;
    }
    return rect.top;
}

void Place(TextLayoutResult& result, int lineHeight) {
    int top = FirstLineTop(result.rect, result.format, lineHeight);
    for (LaidOutLine& line : result.lines) {
        line.x = LineLeft(result.rect, result.format, line.width);
        line.top = top;
        if (line.underlineLeft >= 0) {
            line.underlineLeft += line.x;
            line.underlineRight += line.x;
        }
        top += lineHeight;
    }
}

// Left and top stay; the rectangle reaches the widest line and the last line's
// bottom. A single centred or right-aligned line is bounded where it is drawn.
void Measure(TextLayoutResult& result, int lineHeight) {
    const raster::Rect& rect = result.rect;
    int widest = 0;
    for (const LaidOutLine& line : result.lines) {
        widest = std::max(widest, line.width);
    }
    const int lineCount = static_cast<int>(result.lines.size());
    result.bounds = {rect.left, rect.top, rect.left + widest, rect.top + lineCount * lineHeight};
    const bool single = Has(result.format, layout::kSingleLine);
    if (single && lineCount == 1 && Has(result.format, layout::kCenter | layout::kRight)) {
        result.bounds.left = result.lines.front().x;
        result.bounds.right = result.bounds.left + widest;
    }
    if (lineCount == 0) {
        result.height = 0;
    } else if (single && Has(result.format, layout::kVCenter | layout::kBottom)) {
        result.height = result.lines.front().top + lineHeight - rect.top;
    } else {
        result.height = lineCount * lineHeight;
    }
}

} // namespace

TextLayoutResult LayoutText(const Font& font, std::string_view text, const raster::Rect& rect,
                            unsigned format) {
    TextLayoutResult result;
    LayoutText(font, text, rect, format, result);
    return result;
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
    if (Has(format, layout::kEndEllipsis) && width > rect.Width()) {
        return false;
    }
    result.lines.resize(1);
    LaidOutLine& line = result.lines.front();
    line.text.assign(text);
    line.width = width;
    line.underlineLeft = -1;
    line.underlineRight = -1;
    line.tabWidth = 0;
    return true;
}

} // namespace

void LayoutText(const Font& font, std::string_view text, const raster::Rect& rect, unsigned format,
                TextLayoutResult& result) {
    result.rect = rect;
    result.format = format;
    if (!text.empty() && LayOutPlainLine(font, text, rect, format, result)) {
        const int lineHeight = font.Metrics().height;
        Place(result, lineHeight);
        Measure(result, lineHeight);
        return;
    }
    result.lines.clear();
    // Empty text lays out no line: nothing is drawn, the height is 0 and the
    // measured rectangle is empty at the rectangle's top-left corner.
    if (!text.empty()) {
        const LineBuilder builder(font, rect, format);
        if (Has(format, layout::kSingleLine)) {
            builder.Add(text, result.lines);
        } else {
            for (std::string_view logical : SplitLines(text)) {
                builder.Add(logical, result.lines);
            }
        }
        for (LaidOutLine& line : result.lines) {
            line.tabWidth = builder.TabWidth();
        }
    }
    const int lineHeight = font.Metrics().height;
    Place(result, lineHeight);
    Measure(result, lineHeight);
}

} // namespace plush::text
