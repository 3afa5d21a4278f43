// A bounded per-font cache of what drawing and measuring need from glyphs:
// code point → glyph index and advance, glyph index → coverage bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plush::text {

struct GlyphBitmap {
    int left = 0; // from the pen position to the bitmap's left column
    int top = 0;  // from the baseline up to the bitmap's top row
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; // width × height bytes, rows top-down
};

struct CodePointGlyph {
    std::uint32_t index = 0; // 0 is the font's .notdef
    int advance = 0;         // whole pixels
};

class GlyphCache {
  public:
    // When a table is full it is emptied and refilled, which keeps memory bounded
    // without bookkeeping on the hot path; a full table only happens with very
    // large scripts or sizes.
    static constexpr std::size_t kMaxCodePoints = 8192;
    static constexpr std::size_t kMaxBitmaps = 2048;
    static constexpr std::size_t kMaxBitmapBytes = std::size_t{4} << 20;

    const CodePointGlyph* FindCodePoint(char32_t codePoint) const;
    void AddCodePoint(char32_t codePoint, CodePointGlyph glyph);

    // The returned pointer lives until the next AddBitmap.
    const GlyphBitmap* FindBitmap(std::uint32_t index) const;
    const GlyphBitmap& AddBitmap(std::uint32_t index, GlyphBitmap bitmap);

    std::size_t BitmapCount() const { return m_bitmaps.size(); }
    std::size_t BitmapBytes() const { return m_bitmapBytes; }

  private:
    std::unordered_map<char32_t, CodePointGlyph> m_codePoints;
    std::unordered_map<std::uint32_t, GlyphBitmap> m_bitmaps;
    std::size_t m_bitmapBytes = 0;
};

} // namespace plush::text
