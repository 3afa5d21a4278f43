// The bounded glyph cache.
#include "platform/text/GlyphCache.h"

#include <utility>

namespace plush::text {

const CodePointGlyph* GlyphCache::FindCodePoint(char32_t codePoint) const {
    const auto it = m_codePoints.find(codePoint);
    return it == m_codePoints.end() ? nullptr : &it->second;
}

void GlyphCache::AddCodePoint(char32_t codePoint, CodePointGlyph glyph) {
    if (m_codePoints.size() >= kMaxCodePoints) {
        m_codePoints.clear();
    }
    m_codePoints[codePoint] = glyph;
}

const GlyphBitmap* GlyphCache::FindBitmap(std::uint32_t index) const {
    const auto it = m_bitmaps.find(index);
    return it == m_bitmaps.end() ? nullptr : &it->second;
}

const GlyphBitmap& GlyphCache::AddBitmap(std::uint32_t index, GlyphBitmap bitmap) {
    const std::size_t bytes = bitmap.coverage.size();
    if (m_bitmaps.size() >= kMaxBitmaps || m_bitmapBytes + bytes > kMaxBitmapBytes) {
        m_bitmaps.clear();
        m_bitmapBytes = 0;
    }
    const auto [it, inserted] = m_bitmaps.insert_or_assign(index, std::move(bitmap));
    (void)inserted;
    m_bitmapBytes += bytes;
    return it->second;
}

} // namespace plush::text
