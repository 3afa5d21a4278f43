// The bounded glyph cache.
#include "platform/text/GlyphCache.h"

#include <utility>

namespace plush::text {

// Holds glyph data in tables that start over when full. Bitmaps and run masks sit in vectors,
// reached through an index-to-slot array and a hash table of slots, so the two sides must change
// together. A find returns null on a miss, and the caller then builds the entry and passes it to
// the matching add. No lock is taken here, so callers must serialise their calls.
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

// Slots are reset from m_indexOf before it is cleared; a slot left behind would point into the
// emptied m_bitmaps.
void GlyphCache::ClearBitmaps() {
    for (const std::uint32_t index : m_indexOf) {
        m_slotOf[index] = kNoSlot;
    }
    m_indexOf.clear();
    m_bitmaps.clear();
    m_bitmapBytes = 0;
}

const GlyphBitmap& GlyphCache::AddBitmap(std::uint32_t index, GlyphBitmap bitmap) {
    // Never entered in m_slotOf, so FindBitmap misses it, and the next such glyph overwrites it.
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
    // Emptied before the slot is chosen: with 2048 bitmaps held, the next one takes slot 0.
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
    if (m_runSlots.empty()) return nullptr;
    const std::uint32_t hash = HashText(text);
    // Probing wraps from slot 2047 to 0 and may stop at the first free slot, because runs are
    // never removed singly.
    for (std::size_t i = hash & (kRunSlots - 1);; i = (i + 1) & (kRunSlots - 1)) {
        const std::int32_t slot = m_runSlots[i];
        if (slot < 0) return nullptr;
        const KeptRun& kept = m_runs[static_cast<std::size_t>(slot)];
        if (kept.hash == hash && kept.text == text) return &kept.mask;
    }
}

RunMask& GlyphCache::AddRun(std::string_view text, RunMask run) {
    const std::size_t bytes = text.size() + run.coverage.size();
    if (m_runs.size() >= kMaxRuns || m_runBytes + bytes > kMaxRunBytes || m_runSlots.empty()) {
        m_runSlots.assign(kRunSlots, -1);
        m_runs.clear();
        m_runBytes = 0;
    }
    const std::uint32_t hash = HashText(text);
    std::size_t i = hash & (kRunSlots - 1);
    for (; m_runSlots[i] >= 0; i = (i + 1) & (kRunSlots - 1)) {
        KeptRun& kept = m_runs[static_cast<std::size_t>(m_runSlots[i])];
        if (kept.hash == hash && kept.text == text) {
            m_runBytes = m_runBytes - kept.mask.coverage.size() + run.coverage.size() -
                         kept.mask.painted.PixelCapacity() * sizeof(raster::Pixel);
            kept.mask = std::move(run);
            return kept.mask;
        }
    }
    // At most kMaxRuns of the 2 × kMaxRuns slots are taken, so a free one is always found.
    m_runSlots[i] = static_cast<std::int32_t>(m_runs.size());
    m_runs.push_back({std::string(text), hash, std::move(run)});
    m_runBytes += bytes;
    return m_runs.back().mask;
}

} // namespace plush::text
