// The text of a single-line edit: UTF-8 text, the selection as an anchor and a
// caret, the length limit, letter case and a one-level undo that keeps only the
// span the last change replaced, so a key costs what it changes, not what the
// text holds. Positions are byte
// offsets into the text (the ANSI code page is UTF-8) and always fall on the
// start of a code point.
#pragma once

#include "platform/text/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace plush::controls {

enum class TextCase { AsTyped, Upper, Lower };
enum class Extend { No, Yes };
enum class Undoable { No, Yes };

class EditBuffer {
  public:
    // The platform's limit for a new single-line edit, and the largest one EM_LIMITTEXT(0) gives.
    static constexpr std::size_t kDefaultLimit = 30000;
    static constexpr std::size_t kMaxLimit = 0x7FFFFFFE;

    const std::string& Text() const { return m_text; }
    std::size_t Size() const { return m_text.size(); }
    std::size_t Anchor() const { return m_anchor; }
    std::size_t Caret() const { return m_caret; }
    std::size_t SelStart() const { return std::min(m_anchor, m_caret); }
    std::size_t SelEnd() const { return std::max(m_anchor, m_caret); }
    bool HasSelection() const { return m_anchor != m_caret; }
    std::string SelectedText() const { return m_text.substr(SelStart(), SelEnd() - SelStart()); }

    // Replaces the whole text, not limited by the length limit; the caret goes
    // to the start and the undo record is dropped.
    void SetText(std::string_view text);
    // Both ends are clamped to the text and moved back to the start of their code point.
    void SetSelection(std::size_t anchor, std::size_t caret);
    void MoveCaret(std::size_t pos, Extend extend);

    struct Change {
        bool changed = false;
        bool truncated = false; // the limit cut the inserted text
    };
    // Where the text changed last: bytes [start, oldEnd) of the text before became [start, newEnd).
    // `serial` counts the changes; a copy of the buffer carries its count along.
    struct Span {
        std::size_t start = 0;
        std::size_t oldEnd = 0;
        std::size_t newEnd = 0;
        std::size_t serial = 0;
    };
    const Span& LastChange() const { return m_lastChange; }
    // Puts `text` (its first line only, letter case applied) in place of the
    // selection, cut to what the limit leaves room for.
    Change ReplaceSelection(std::string_view text, Undoable undoable);

    bool CanUndo() const { return m_canUndo; }
    // Puts back what the last undoable change replaced, so a second undo redoes it. A change
    // that may not be undone empties the undo record.
    bool Undo();
    void EmptyUndo() { m_canUndo = false; }

    std::size_t Limit() const { return m_limit; }
    void SetLimit(std::size_t limit) { m_limit = limit == 0 ? kMaxLimit : std::min(limit, kMaxLimit); }
    void SetCase(TextCase c) { m_case = c; }

    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    std::size_t Next(std::size_t pos) const;
    std::size_t Prev(std::size_t pos) const;
    std::size_t NextWord(std::size_t pos) const;
    std::size_t PrevWord(std::size_t pos) const;
    // The run of word characters (or of spaces) the code point at `pos` belongs to.
    std::pair<std::size_t, std::size_t> WordAt(std::size_t pos) const;

  private:
    std::size_t Snap(std::size_t pos) const;
    bool IsSpaceAt(std::size_t pos) const;

    std::string m_text;
    std::size_t m_anchor = 0;
    std::size_t m_caret = 0;
    std::size_t m_limit = kDefaultLimit;
    TextCase m_case = TextCase::AsTyped;
    bool m_modified = false;

    Span m_lastChange;
    bool m_canUndo = false;
    std::size_t m_undoStart = 0;
    std::string m_undoRemoved;      // the text the last undoable change took away
    std::size_t m_undoInserted = 0; // the length of what it put in its place
    std::size_t m_undoAnchor = 0;
    std::size_t m_undoCaret = 0;
};

// UTF-8 helpers the edit shares.
// The byte after the code point at `pos` (a stray byte counts as one code point).
std::size_t NextCodePoint(std::string_view text, std::size_t pos);
using text::EncodeUtf8;
std::string ApplyCase(std::string_view text, TextCase c);
// The length of the longest prefix of `text` of at most `max` bytes that ends on a code point boundary.
std::size_t FitUtf8(std::string_view text, std::size_t max);

} // namespace plush::controls
