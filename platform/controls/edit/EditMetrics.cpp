// Measuring an edit's text. The text layer adds advances without kerning, so
// the x of a position is the sum of the widths of the code points before it.
#include "platform/controls/edit/EditMetrics.h"

#include <algorithm>

#include "platform/controls/edit/EditBuffer.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"

namespace plush::controls {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

void EditMetrics::ForgetFont() {
    m_widths.clear();
    m_measured = false;
}

int EditMetrics::WidthOf(HDC dc, std::string_view piece) {
    // Code points repeat: one short key per distinct one, no allocation for the common ones.
    thread_local std::string key;
    key.assign(piece);
    auto it = m_widths.find(key);
    if (it != m_widths.end()) return it->second;
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc, piece.data(), static_cast<int>(piece.size()), &size);
    m_widths.emplace(key, size.cx);
    return size.cx;
}

int EditMetrics::MeasureSpan(HDC dc, std::string_view text, std::size_t from, std::size_t to, int x,
                             std::string_view mask) {
    for (std::size_t pos = from; pos < to;) {
        const std::size_t next = NextCodePoint(text, pos);
        m_boundary[pos] = true;
        for (std::size_t i = pos; i < next; ++i) {
            m_x[i] = x;
            if (i > pos) m_boundary[i] = false;
        }
        x += WidthOf(dc, mask.empty() ? text.substr(pos, next - pos) : mask);
        pos = next;
    }
    return x;
}

void EditMetrics::Measure(HFONT font, std::string_view text, std::string_view mask,
                          const EditBuffer::Span* change) {
    if (font != m_font) {
        m_widths.clear();
        m_font = font;
        m_measured = false;
    }
    if (mask != m_mask) m_measured = false;
    ScopedMemoryDC dc(nullptr);
    ScopedSelectObject selected(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA tm{};
    m_lineHeight = GetTextMetricsA(dc, &tm) ? tm.tmHeight : 0;

    // The unchanged start and end of the text, cut at code point boundaries. The change right after the text
    // measured last names its span (it must fit both texts); the text measured last again is a change of
    // nothing; any other is found by comparing.
    const bool known = m_measured && m_serialKnown && change;
    EditBuffer::Span span = change ? *change : EditBuffer::Span{};
    if (known && span.serial == m_serial) span = {text.size(), text.size(), text.size(), span.serial};
    const bool named = known && (span.serial == m_serial || span.serial == m_serial + 1) &&
                       span.start <= span.oldEnd && span.start <= span.newEnd &&
                       span.oldEnd <= m_text.size() && span.newEnd <= text.size() &&
                       m_text.size() - span.oldEnd == text.size() - span.newEnd;
    std::size_t prefix = 0, suffix = 0;
    if (m_measured) {
        const std::size_t shorter = std::min(text.size(), m_text.size());
        if (named) {
            prefix = span.start;
            suffix = text.size() - span.newEnd;
        } else {
            prefix = static_cast<std::size_t>(
                std::mismatch(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(shorter),
                              m_text.begin())
                    .first -
                text.begin());
            m_work += prefix;
        }
        auto inside = [](std::string_view t, std::size_t pos) {
            return pos < t.size() && IsContinuationByte(t[pos]);
        };
        // A stray byte may join the code point before or after the change: cut at whole ones.
        while (prefix > 0 && (inside(text, prefix) || inside(m_text, prefix)))
            --prefix;
        if (!named) {
            while (suffix < shorter - prefix &&
                   text[text.size() - 1 - suffix] == m_text[m_text.size() - 1 - suffix])
                ++suffix;
            m_work += suffix;
        }
        suffix = std::min(suffix, std::min(text.size(), m_text.size()) - prefix);
        while (suffix > 0 && IsContinuationByte(text[text.size() - suffix]))
            --suffix;
    }
    const std::size_t oldMiddleEnd = m_measured ? m_text.size() - suffix : 0;
    const std::size_t newMiddleEnd = text.size() - suffix;
    const int oldSuffixX = m_measured ? m_x[oldMiddleEnd] : 0;
    const int prefixX = m_measured ? m_x[prefix] : 0;

    // Make room for the new middle, keeping the measured start and end in place.
    if (!m_measured) {
        m_x.assign(text.size() + 1, 0);
        m_boundary.assign(text.size() + 1, false);
    } else if (newMiddleEnd > oldMiddleEnd) {
        const auto grow = static_cast<std::ptrdiff_t>(newMiddleEnd - oldMiddleEnd);
        m_x.insert(m_x.begin() + static_cast<std::ptrdiff_t>(oldMiddleEnd), grow, 0);
        m_boundary.insert(m_boundary.begin() + static_cast<std::ptrdiff_t>(oldMiddleEnd), grow, false);
    } else if (newMiddleEnd < oldMiddleEnd) {
        m_x.erase(m_x.begin() + static_cast<std::ptrdiff_t>(newMiddleEnd),
                  m_x.begin() + static_cast<std::ptrdiff_t>(oldMiddleEnd));
        m_boundary.erase(m_boundary.begin() + static_cast<std::ptrdiff_t>(newMiddleEnd),
                         m_boundary.begin() + static_cast<std::ptrdiff_t>(oldMiddleEnd));
    }
    const int middleEndX = MeasureSpan(dc, text, prefix, newMiddleEnd, prefixX, mask);
    const int shift = middleEndX - oldSuffixX;
    if (m_measured && shift != 0)
        for (std::size_t i = newMiddleEnd; i <= text.size(); ++i)
            m_x[i] += shift;
    // What moved: the positions after the change (the vectors' insert or erase and the shift).
    m_work += (newMiddleEnd - prefix) + (m_measured ? text.size() - newMiddleEnd : 0);
    m_x[text.size()] = m_measured ? m_x[text.size()] : middleEndX;
    m_boundary[text.size()] = true;
    m_boundary[newMiddleEnd] = true;

    if (m_measured) {
        m_text.replace(prefix, oldMiddleEnd - prefix, text.substr(prefix, newMiddleEnd - prefix));
        m_work += (newMiddleEnd - prefix) + (text.size() - newMiddleEnd);
    } else {
        m_text.assign(text);
        m_work += text.size();
    }
    m_mask.assign(mask);
    m_measured = true;
    m_serialKnown = change != nullptr;
    m_serial = change ? change->serial : 0;
}

int EditMetrics::XOf(std::size_t pos) const {
    if (m_x.empty()) return 0;
    return m_x[std::min(pos, m_x.size() - 1)];
}

std::size_t EditMetrics::FirstAtOrAfter(int x) const {
    if (m_x.empty()) return 0;
    auto it = std::lower_bound(m_x.begin(), m_x.end(), x);
    if (it == m_x.end()) return m_x.size() - 1;
    return static_cast<std::size_t>(it - m_x.begin());
}

std::size_t EditMetrics::LastAtOrBefore(int x) const {
    if (m_x.empty()) return 0;
    auto it = std::upper_bound(m_x.begin(), m_x.end(), x);
    if (it == m_x.begin()) return 0;
    auto pos = static_cast<std::size_t>(it - m_x.begin()) - 1;
    while (pos > 0 && !m_boundary[pos])
        --pos;
    return pos;
}

std::size_t EditMetrics::PosAt(int x) const {
    std::size_t before = LastAtOrBefore(x), after = FirstAtOrAfter(x);
    return x - XOf(before) <= XOf(after) - x ? before : after;
}

} // namespace plush::controls
