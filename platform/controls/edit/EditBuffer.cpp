// The edit's text model: selection, limit, letter case and undo.
#include "platform/controls/edit/EditBuffer.h"

#include <algorithm>

namespace plush::controls {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

constexpr char32_t kInvalid = 0xFFFFFFFF;

// The code point at `pos` and the byte after it; a byte that starts no
// well-formed sequence stands for itself, so nothing is ever lost.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view s, std::size_t pos) {
    auto c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) return {c, pos + 1};
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || pos + static_cast<std::size_t>(extra) >= s.size()) return {kInvalid, pos + 1};
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        auto d = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if (!IsContinuation(d)) return {kInvalid, pos + 1};
        cp = (cp << 6) | (d & 0x3F);
    }
    return {cp, pos + 1 + static_cast<std::size_t>(extra)};
}

char32_t MapCase(char32_t cp, TextCase c) {
    bool upper = c == TextCase::Upper;
    // Basic Latin, Latin-1 (but not the multiplication and division signs) and basic Cyrillic.
    if (upper) {
        if ((cp >= U'a' && cp <= U'z') || (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) return cp - 0x20;
        if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;
        if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;
    } else {
        if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) return cp + 0x20;
        if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;
        if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
    }
    return cp;
}

std::string_view FirstLine(std::string_view text) {
    std::size_t end = text.find_first_of("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

} // namespace

std::size_t NextCodePoint(std::string_view text, std::size_t pos) {
    return pos >= text.size() ? text.size() : DecodeAt(text, pos).second;
}

std::string ApplyCase(std::string_view text, TextCase c) {
    if (c == TextCase::AsTyped) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        auto [cp, next] = DecodeAt(text, pos);
        char32_t mapped = MapCase(cp, c);
        if (mapped == cp)
            out.append(text.substr(pos, next - pos));
        else
            out += EncodeUtf8(mapped);
        pos = next;
    }
    return out;
}

std::size_t FitUtf8(std::string_view text, std::size_t max) {
    if (max >= text.size()) return text.size();
    std::size_t n = max;
    while (n > 0 && IsContinuation(static_cast<unsigned char>(text[n])))
        --n;
    return n;
}

std::size_t EditBuffer::Snap(std::size_t pos) const {
    pos = std::min(pos, m_text.size());
    while (pos > 0 && pos < m_text.size() && IsContinuation(static_cast<unsigned char>(m_text[pos])))
        --pos;
    return pos;
}

void EditBuffer::SetText(std::string_view text) {
    const std::size_t before = m_text.size();
    m_text = ApplyCase(text, m_case);
    m_lastChange = {0, before, m_text.size(), m_lastChange.serial + 1};
    m_anchor = m_caret = 0;
    m_canUndo = false;
    m_modified = false;
}

void EditBuffer::SetSelection(std::size_t anchor, std::size_t caret) {
    m_anchor = Snap(anchor);
    m_caret = Snap(caret);
}

void EditBuffer::MoveCaret(std::size_t pos, Extend extend) {
    m_caret = Snap(pos);
    if (extend == Extend::No) m_anchor = m_caret;
}

EditBuffer::Change EditBuffer::ReplaceSelection(std::string_view text, Undoable undoable) {
    std::string insert = ApplyCase(FirstLine(text), m_case);
    std::size_t start = SelStart(), end = SelEnd();
    std::size_t kept = m_text.size() - (end - start);
    std::size_t room = kept >= m_limit ? 0 : m_limit - kept;
    Change result;
    if (insert.size() > room) {
        insert.resize(FitUtf8(insert, room));
        result.truncated = true;
    }
    if (insert.empty() && start == end) return result;
    if (undoable == Undoable::Yes) {
        m_undoStart = start;
        m_undoRemoved.assign(m_text, start, end - start);
        m_undoInserted = insert.size();
        m_undoAnchor = m_anchor;
        m_undoCaret = m_caret;
        m_canUndo = true;
    } else {
        m_canUndo = false; // the record's span no longer names the text it came from
    }
    m_text.replace(start, end - start, insert);
    m_lastChange = {start, end, start + insert.size(), m_lastChange.serial + 1};
    m_anchor = m_caret = start + insert.size();
    m_modified = true;
    result.changed = true;
    return result;
}

bool EditBuffer::Undo() {
    if (!m_canUndo) return false;
    std::string inserted = m_text.substr(m_undoStart, m_undoInserted);
    m_text.replace(m_undoStart, m_undoInserted, m_undoRemoved);
    m_lastChange = {m_undoStart, m_undoStart + m_undoInserted, m_undoStart + m_undoRemoved.size(),
                    m_lastChange.serial + 1};
    m_undoInserted = m_undoRemoved.size();
    m_undoRemoved = std::move(inserted);
    std::swap(m_anchor, m_undoAnchor);
    std::swap(m_caret, m_undoCaret);
    m_modified = true;
    return true;
}

std::size_t EditBuffer::Next(std::size_t pos) const {
    return NextCodePoint(m_text, pos);
}

std::size_t EditBuffer::Prev(std::size_t pos) const {
    if (pos == 0) return 0;
    return Snap(std::min(pos, m_text.size()) - 1);
}

bool EditBuffer::IsSpaceAt(std::size_t pos) const {
    return pos < m_text.size() && (m_text[pos] == ' ' || m_text[pos] == '\t');
}

std::size_t EditBuffer::NextWord(std::size_t pos) const {
    pos = Snap(pos);
    while (pos < m_text.size() && !IsSpaceAt(pos))
        pos = Next(pos);
    while (pos < m_text.size() && IsSpaceAt(pos))
        pos = Next(pos);
    return pos;
}

std::size_t EditBuffer::PrevWord(std::size_t pos) const {
    pos = Snap(pos);
    while (pos > 0 && IsSpaceAt(Prev(pos)))
        pos = Prev(pos);
    while (pos > 0 && !IsSpaceAt(Prev(pos)))
        pos = Prev(pos);
    return pos;
}

std::pair<std::size_t, std::size_t> EditBuffer::WordAt(std::size_t pos) const {
    pos = Snap(pos);
    if (pos == m_text.size() && pos > 0) pos = Prev(pos);
    bool space = IsSpaceAt(pos);
    std::size_t start = pos, end = pos;
    while (start > 0 && IsSpaceAt(Prev(start)) == space)
        start = Prev(start);
    while (end < m_text.size() && IsSpaceAt(end) == space)
        end = Next(end);
    return {start, end};
}

} // namespace plush::controls
