// Where each position of an edit's text lies: the x offset of every byte
// position from the text's start. A change of text re-measures only the code
// points between the unchanged start and end, so typing into a long text costs
// what the change is, not what the text is: the caller that knows where the text
// changed says so, and only a change it cannot name is found by comparing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/controls/edit/EditBuffer.h"
#include "platform/win32/Types.h"

namespace plush::controls {

class EditMetrics {
  public:
    // `mask` (UTF-8, possibly empty) is drawn in place of every code point: the password character.
    // `change` is the buffer's last change: when it is the one right after the text measured
    // last, only its span is measured; else (or without it) the text is compared with the one
    // measured last.
    void Measure(HFONT font, std::string_view text, std::string_view mask,
                 const EditBuffer::Span* change = nullptr);
    void ForgetFont();

    int LineHeight() const { return m_lineHeight; }
    int TextWidth() const { return m_x.empty() ? 0 : m_x.back(); }
    // The x of a byte position (clamped to the text).
    int XOf(std::size_t pos) const;
    // The code point boundary nearest to x.
    std::size_t PosAt(int x) const;
    // The first boundary at or after x, and the last at or before it.
    std::size_t FirstAtOrAfter(int x) const;
    std::size_t LastAtOrBefore(int x) const;

    // The bytes and positions measuring has compared, measured, copied and moved so far: what
    // a change costs, for tests that show a key's cost does not grow with the text.
    std::size_t WorkDone() const { return m_work; }

  private:
    int WidthOf(HDC dc, std::string_view piece);
    // Measures text[from, to) (code point boundaries) into m_x/m_boundary starting at x; returns the x after
    // it.
    int MeasureSpan(HDC dc, std::string_view text, std::size_t from, std::size_t to, int x,
                    std::string_view mask);

    std::vector<int> m_x; // one entry per byte position 0..size; inside a code point, its start's x
    std::vector<bool> m_boundary;
    std::string m_text; // what m_x describes
    std::string m_mask;
    bool m_measured = false;
    bool m_serialKnown = false;
    std::size_t m_serial = 0; // the buffer's change count when m_text was measured
    std::unordered_map<std::string, int> m_widths;
    HFONT m_font = nullptr;
    int m_lineHeight = 0;
    std::size_t m_work = 0;
};

} // namespace plush::controls
