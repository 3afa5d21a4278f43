// Measuring an edit's text. The text layer adds advances without kerning, so
// the x of a position is the sum of the widths of the code points before it.
#include "platform/controls/EditMetrics.h"

#include <algorithm>

#include "platform/controls/EditBuffer.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"

namespace plush::controls {

void EditMetrics::ForgetFont() {
    m_widths.clear();
}

int EditMetrics::WidthOf(HDC dc, std::string_view piece) {
    std::string key(piece);
    auto it = m_widths.find(key);
    if (it != m_widths.end()) return it->second;
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc, piece.data(), static_cast<int>(piece.size()), &size);
    m_widths.emplace(std::move(key), size.cx);
    return size.cx;
}

void EditMetrics::Measure(HFONT font, std::string_view text, std::string_view mask) {
    if (font != m_font) {
        m_widths.clear();
        m_font = font;
    }
    ScopedMemoryDC dc(nullptr);
    ScopedSelectObject selected(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA tm{};
    m_lineHeight = GetTextMetricsA(dc, &tm) ? tm.tmHeight : 0;
    m_x.assign(text.size() + 1, 0);
    m_boundary.assign(text.size() + 1, false);
    int x = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t next = NextCodePoint(text, pos);
        m_boundary[pos] = true;
        for (std::size_t i = pos; i < next; ++i)
            m_x[i] = x;
        x += WidthOf(dc, mask.empty() ? text.substr(pos, next - pos) : mask);
        pos = next;
    }
    m_x[text.size()] = x;
    m_boundary[text.size()] = true;
}

int EditMetrics::XOf(std::size_t pos) const {
    // Before the first Measure there are no entries; afterwards, positions past the end give the
    // end's x.
    if (m_x.empty()) return 0;
    return m_x[std::min(pos, m_x.size() - 1)];
}

std::size_t EditMetrics::FirstAtOrAfter(int x) const {
    if (m_x.empty()) return 0;
    // The search relies on m_x never decreasing. Among equal entries it finds the first, which is
    // the start of a code point: in 0, 6, 6, 13 an x of 4 gives 1.
    auto it = std::lower_bound(m_x.begin(), m_x.end(), x);
    if (it == m_x.end()) return m_x.size() - 1;
    return static_cast<std::size_t>(it - m_x.begin());
}

std::size_t EditMetrics::LastAtOrBefore(int x) const {
    if (m_x.empty()) return 0;
    auto it = std::upper_bound(m_x.begin(), m_x.end(), x);
    if (it == m_x.begin()) return 0;
    auto pos = static_cast<std::size_t>(it - m_x.begin()) - 1;
    // The search can land on a later byte of a code point, as they share one x. In 0, 6, 6, 13 an
    // x of 7 finds 2 and steps back to 1.
    while (pos > 0 && !m_boundary[pos])
        --pos;
    return pos;
}

std::size_t EditMetrics::PosAt(int x) const {
    std::size_t before = LastAtOrBefore(x), after = FirstAtOrAfter(x);
    // Picks the nearer side, the earlier one on a tie. Between 6 and 13, x 9 gives the position at
    // 6 and x 10 the one at 13. Left of the text both searches give 0, and right of it both give
    // the end.
    return x - XOf(before) <= XOf(after) - x ? before : after;
}

} // namespace plush::controls
