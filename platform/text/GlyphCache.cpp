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

void GlyphCache::ClearBitmaps() {
    for (const std::uint32_t index : m_indexOf) {
        m_slotOf[index] = kNoSlot;
    }
    m_indexOf.clear();
    m_bitmaps.clear();
    m_bitmapBytes = 0;
}

const GlyphBitmap& GlyphCache::AddBitmap(std::uint32_t index, GlyphBitmap bitmap) {
    if (index >= kIndexLimit) {
        m_unkept = std::move(bitmap);
        return m_unkept;
    }
    if (index < m_slotOf.size() && m_slotOf[index] != kNoSlot) {
        GlyphBitmap& kept = m_bitmaps[m_slotOf[index]];
        m_bitmapBytes -= kept.coverage.size();
        m_bitmapBytes += bitmap.coverage.size();
        kept = std::move(bitmap);
        return kept;
    }
    const std::size_t bytes = bitmap.coverage.size();
    if (m_bitmaps.size() >= kMaxBitmaps || m_bitmapBytes + bytes > kMaxBitmapBytes) {
        ClearBitmaps();
    }
    if (index >= m_slotOf.size()) {
        m_slotOf.resize(index + 1, kNoSlot);
    }
    m_slotOf[index] = static_cast<std::uint16_t>(m_bitmaps.size());
    m_indexOf.push_back(index);
    m_bitmaps.push_back(std::move(bitmap));
    m_bitmapBytes += bytes;
    return m_bitmaps.back();
}

const RunMask* GlyphCache::FindRun(std::string_view text) const {
    const auto it = m_runs.find(text);
    return it == m_runs.end() ? nullptr : &it->second;
}

const RunMask& GlyphCache::AddRun(std::string_view text, RunMask run) {
    const std::size_t bytes = text.size() + run.coverage.size();
    if (m_runs.size() >= kMaxRuns || m_runBytes + bytes > kMaxRunBytes) {
        m_runs.clear();
        m_runBytes = 0;
    }
    const auto [it, inserted] = m_runs.try_emplace(std::string(text));
    if (!inserted) {
        m_runBytes -= it->first.size() + it->second.coverage.size();
    }
    it->second = std::move(run);
    m_runBytes += bytes;
    return it->second;
}

} // namespace plush::text
