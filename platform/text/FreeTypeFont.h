// A Font backed by a FreeType size of its file's face, at one pixel size, with synthesised bold
// and italic where the file lacks them.
#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "platform/text/Font.h"
#include "platform/text/FontMapper.h"
#include "platform/text/FreeTypeLibrary.h"
#include "platform/text/GlyphCache.h"

namespace plush::text {

// One font file's FreeType face, open while any font uses it.
struct SharedFace {
    FT_Face face = nullptr;
    SharedFace() = default;
    ~SharedFace(); // call with the lock held
    SharedFace(const SharedFace&) = delete;
    SharedFace& operator=(const SharedFace&) = delete;
};

class FreeTypeFont final : public Font {
  public:
    // Opens the mapped file for the request; raises std::runtime_error when the
    // file cannot be opened or is not a scalable font.
    static std::shared_ptr<FreeTypeFont> Open(const FontRequest& request, const MappedFace& face);
    ~FreeTypeFont() override;
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    const FontRequest& Request() const override { return m_request; }
    const FontMetrics& Metrics() const override { return m_metrics; }
    const std::string& FamilyName() const override { return m_family; }
    const std::string& FilePath() const override { return m_path; }

    int MeasureWidth(std::string_view utf8) const override;
    std::vector<int> PrefixWidths(std::string_view utf8) const override;
    CharBox MeasureChar(char32_t codePoint) const override;
    void Draw(raster::Surface& dst, int x, int top, std::string_view utf8, raster::Pixel color,
              const raster::Rect& clip) const override;

    bool SynthesisedBold() const { return m_boldStrength > 0; }
    bool SynthesisedItalic() const { return m_synthesiseItalic; }

  private:
    FreeTypeFont(const FontRequest& request, const MappedFace& face, std::shared_ptr<SharedFace> file);
    void SetUpSize();
    void SetUpCharWidths();

    // The advance of an ASCII character, its glyph looked up on first use; takes the
    // FreeType lock only then.
    int AsciiAdvance(unsigned char c, std::unique_lock<std::mutex>& lock) const;

    // Call with the FreeType lock held.
    void UseSize() const; // makes the font's size the one its shared face renders at
    CodePointGlyph LookUp(char32_t codePoint) const;
    const GlyphBitmap* Bitmap(std::uint32_t index) const;
    bool LoadStyled(std::uint32_t index) const;
    int LoadedAdvance() const; // of the glyph LoadStyled loaded last
    int AdvanceOf(std::uint32_t index) const;
    void DrawDecorations(raster::Surface& dst, int x, int right, int baseline, raster::Pixel color,
                         const raster::Rect& clip) const;

    FontRequest m_request;
    FontMetrics m_metrics;
    std::string m_family;
    std::string m_path;
    std::shared_ptr<SharedFace> m_file;
    FT_Face m_face = nullptr; // the file's, shared with the other fonts made from it
    FT_Size m_size = nullptr; // this font's own
    int m_emPixels = 0;
    long m_boldStrength = 0; // 26.6 pixels the outlines are widened by; 0 when the file is bold enough
    bool m_synthesiseItalic = false;
    // ASCII glyphs by code point, filled as characters are first measured or drawn, and
    // read without the lock: 0 until filled, then kAsciiFilled | index << 32 | advance.
    static constexpr std::uint64_t kAsciiFilled = std::uint64_t{1} << 63;
    mutable std::array<std::atomic<std::uint64_t>, 128> m_ascii{};
    mutable GlyphCache m_cache;
};

} // namespace plush::text
