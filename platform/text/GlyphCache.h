// A bounded per-font cache of what drawing and measuring need from glyphs:
// code point → glyph index and advance, glyph index → coverage bitmap, and a
// run's text → the coverage of all its glyphs gathered into one mask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/raster/Surface.h"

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

// A run's glyphs gathered into one mask, placed from the run's pen origin and cell top.
struct RunMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;                    // from the origin to the pen after the last glyph
    bool overlapping = false;           // two glyphs ink one pixel: the run is blended glyph by glyph
    std::vector<std::uint8_t> coverage; // width × height bytes, rows top-down
    // The run blended once over the first flat background it is drawn on, in that colour:
    // drawn again over that background in that colour, its pixels are copied.
    raster::Surface painted;
    raster::Pixel paintedBack = 0, paintedColor = 0;
};

class GlyphCache {
  public:
    // When a table is full it is emptied and refilled, which keeps memory bounded
    // without bookkeeping on the hot path; a full table only happens with very
    // large scripts or sizes.
    static constexpr std::size_t kMaxCodePoints = 8192;
    static constexpr std::size_t kMaxBitmaps = 2048;
    static constexpr std::size_t kMaxBitmapBytes = std::size_t{4} << 20;
    // Glyph indexes of a font file are 16-bit; a larger one is rendered but not kept.
    static constexpr std::uint32_t kIndexLimit = 0x10000;

    const CodePointGlyph* FindCodePoint(char32_t codePoint) const;
    void AddCodePoint(char32_t codePoint, CodePointGlyph glyph);

    // One array step per glyph: drawing asks for every glyph of every run.
    // The returned pointer lives until the next AddBitmap.
    const GlyphBitmap* FindBitmap(std::uint32_t index) const {
        if (index >= m_slotOf.size()) return nullptr;
        const std::uint16_t slot = m_slotOf[index];
        return slot == kNoSlot ? nullptr : &m_bitmaps[slot];
    }
    const GlyphBitmap& AddBitmap(std::uint32_t index, GlyphBitmap bitmap);

    // Rows of a list repaint the same few strings over and over: their gathered masks are kept.
    static constexpr std::size_t kMaxRuns = 1024;
    static constexpr std::size_t kMaxRunBytes = std::size_t{512} << 10;
    static constexpr std::size_t kMaxRunMaskBytes = std::size_t{8} << 10; // a larger run is not kept,
    static constexpr std::size_t kMaxRunTextBytes = 512;                  // nor a longer text
    // The returned pointer lives until the next AddRun.
    const RunMask* FindRun(std::string_view text) const;
    RunMask* FindRun(std::string_view text) {
        return const_cast<RunMask*>(static_cast<const GlyphCache*>(this)->FindRun(text));
    }
    RunMask& AddRun(std::string_view text, RunMask run);
    // Counts `bytes` more against the runs' bound; false, counting nothing, when they do not fit.
    bool KeepRunBytes(std::size_t bytes) {
        if (m_runBytes + bytes > kMaxRunBytes) return false;
        m_runBytes += bytes;
        return true;
    }

    std::size_t BitmapCount() const { return m_bitmaps.size(); }
    std::size_t BitmapBytes() const { return m_bitmapBytes; }
    std::size_t RunCount() const { return m_runs.size(); }
    std::size_t RunBytes() const { return m_runBytes; }

  private:
    static constexpr std::uint16_t kNoSlot = 0xFFFF;
    static_assert(kMaxBitmaps < kNoSlot);

    void ClearBitmaps();

    std::unordered_map<char32_t, CodePointGlyph> m_codePoints;
    std::vector<std::uint16_t> m_slotOf;  // glyph index → slot in m_bitmaps, or kNoSlot
    std::vector<GlyphBitmap> m_bitmaps;   // in the order they were added
    std::vector<std::uint32_t> m_indexOf; // slot → glyph index, to empty m_slotOf quickly
    GlyphBitmap m_unkept;                 // the last bitmap of an index past kIndexLimit
    std::size_t m_bitmapBytes = 0;

    // Runs live in an open-addressed table of twice kMaxRuns slots: a look-up hashes the
    // text once and compares it only where the hash agrees.
    struct KeptRun {
        std::string text;
        std::uint32_t hash = 0;
        RunMask mask;
    };
    static constexpr std::size_t kRunSlots = 2 * kMaxRuns;
    static_assert((kRunSlots & (kRunSlots - 1)) == 0);
    static std::uint32_t HashText(std::string_view text) {
        std::uint32_t hash = 2166136261u; // FNV-1a: short row texts hash in a few steps
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return hash;
    }
    std::vector<std::int32_t> m_runSlots; // index into m_runs, or -1; empty until a run is kept
    std::vector<KeptRun> m_runs;
    std::size_t m_runBytes = 0;
};

} // namespace plush::text
