// Drawing a run of a FreeType font: cached coverage bitmaps gathered into one kept mask and
// blended into the surface, then the underline and strike-out lines.
#include "platform/text/FreeTypeFont.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/raster/Kernels.h"
#include "platform/text/Utf8.h"

namespace plush::text {
namespace {

GlyphBitmap CopyRendered(const FT_GlyphSlot slot) {
    const FT_Bitmap& source = slot->bitmap;
    GlyphBitmap bitmap;
    bitmap.left = slot->bitmap_left;
    bitmap.top = slot->bitmap_top;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height),
                           0);
    const int pitch = source.pitch < 0 ? -source.pitch : source.pitch;
    for (int row = 0; row < bitmap.height; ++row) {
        // A negative pitch stores the rows bottom-up.
        const int sourceRow = source.pitch < 0 ? bitmap.height - 1 - row : row;
        const unsigned char* in = source.buffer + static_cast<std::ptrdiff_t>(sourceRow) * pitch;
        std::uint8_t* out = bitmap.coverage.data() + static_cast<std::ptrdiff_t>(row) * bitmap.width;
        for (int col = 0; col < bitmap.width; ++col) {
            out[col] = source.pixel_mode == FT_PIXEL_MODE_MONO ? ((in[col >> 3] >> (7 - (col & 7))) & 1) * 255
                                                               : in[col];
        }
    }
    return bitmap;
}

// Where one inked glyph of a run lands: its bitmap's top-left from the run's pen origin and cell top.
struct PlacedGlyph {
    std::uint32_t index = 0;
    int left = 0;
    int top = 0;
};

// Used with the FreeType lock held, which every run is drawn under, so that gathering a run
// costs no heap work beyond the mask it keeps.
constexpr std::size_t kKeptPlacedGlyphs = 4096;
std::vector<PlacedGlyph>& PlacedScratch() {
    static std::vector<PlacedGlyph> placed;
    return placed;
}

raster::Rect Union(const raster::Rect& a, const raster::Rect& b) {
    if (a.IsEmpty()) return b;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Gathers the placed glyphs' coverage into run.coverage over `box`. A pixel that only one
// glyph inks is blended from the mask exactly as from the glyph's own bitmap; where two glyphs
// ink the same pixel two blends in turn differ from one, and the run is marked overlapping.
template <class Find>
void GatherRun(const std::vector<PlacedGlyph>& placed, const raster::Rect& box, const Find& find,
               RunMask& run) {
    run.left = box.left;
    run.top = box.top;
    run.width = box.Width();
    run.height = box.Height();
    const auto width = static_cast<std::size_t>(run.width);
    run.coverage.assign(width * static_cast<std::size_t>(run.height), 0);
    for (const PlacedGlyph& glyph : placed) {
        const GlyphBitmap& bitmap = find(glyph.index);
        const auto count = static_cast<std::size_t>(bitmap.width);
        const std::uint8_t* in = bitmap.coverage.data();
        std::uint8_t* out = run.coverage.data() + static_cast<std::size_t>(glyph.top - box.top) * width +
                            static_cast<std::size_t>(glyph.left - box.left);
        for (int row = 0; row < bitmap.height; ++row, in += count, out += width) {
            std::uint8_t both = 0;
            for (std::size_t i = 0; i < count; ++i) {
                both |= std::min(out[i], in[i]);
                out[i] |= in[i];
            }
            if (both != 0) {
                run.overlapping = true;
                run.coverage.clear();
                return;
            }
        }
    }
}

#if defined(__x86_64__)
// Rows of eight or more pixels, eight at a time, the last eight overlapping the block before.
__attribute__((target("avx2"))) bool IsFlatAvx2(const raster::Surface& dst, const raster::Rect& area,
                                                raster::Pixel back) {
    const auto n = static_cast<std::size_t>(area.Width());
    const __m256i backs = _mm256_set1_epi32(static_cast<int>(back));
    __m256i differs = _mm256_setzero_si256();
    for (int y = area.top; y < area.bottom; ++y) {
        const raster::Pixel* row = dst.Row(y) + area.left;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            differs = _mm256_or_si256(
                differs,
                _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i)), backs));
        }
        differs = _mm256_or_si256(
            differs,
            _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + n - 8)), backs));
        if (_mm256_testz_si256(differs, differs) == 0) {
            return false; // uneven ground (a skin under the text) is told at its first uneven row
        }
    }
    return true;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

// Whether every pixel of `area` is `back`.
bool IsFlat(const raster::Surface& dst, const raster::Rect& area, raster::Pixel back) {
    const auto n = static_cast<std::size_t>(area.Width());
#if defined(__x86_64__)
    if (n >= 8 && kHasAvx2) {
        return IsFlatAvx2(dst, area, back);
    }
#endif
#if defined(__SSE2__)
    const __m128i backs = _mm_set1_epi32(static_cast<int>(back));
#endif
    for (int y = area.top; y < area.bottom; ++y) {
        const raster::Pixel* row = dst.Row(y) + area.left;
        std::size_t i = 0;
#if defined(__SSE2__)
        __m128i differs = _mm_setzero_si128();
        for (; i + 4 <= n; i += 4) {
            differs = _mm_or_si128(
                differs, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)), backs));
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(differs, _mm_setzero_si128())) != 0xFFFF) {
            return false;
        }
#endif
        raster::Pixel rest = 0;
        for (; i < n; ++i) {
            rest |= row[i] ^ back;
        }
        if (rest != 0) {
            return false;
        }
    }
    return true;
}

// Draws a kept run whose mask's top-left lands at (left, top) by copying the pixels it gave
// over the same flat background in the same colour. Blending a pixel depends on nothing but
// its background, the colour and its coverage, so the copy is the blend. False when the run
// must be blended: the background under it is not flat, or not the pair the run keeps.
bool DrawPainted(raster::Surface& dst, std::int64_t left, std::int64_t top, RunMask& run, raster::Pixel color,
                 const raster::Rect& clip, GlyphCache& cache) {
    const raster::Rect within = raster::Intersect(clip, dst.Bounds());
    const std::int64_t l = std::max<std::int64_t>(left, within.left);
    const std::int64_t t = std::max<std::int64_t>(top, within.top);
    const std::int64_t r = std::min<std::int64_t>(left + run.width, within.right);
    const std::int64_t b = std::min<std::int64_t>(top + run.height, within.bottom);
    if (l >= r || t >= b) {
        return false;
    }
    const raster::Rect area{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r),
                            static_cast<int>(b)};
    const raster::Pixel back = dst.Row(area.top)[area.left];
    if (!IsFlat(dst, area, back)) {
        return false;
    }
    if (run.painted.IsEmpty()) {
        // The first flat ground a run is drawn on is the one it keeps: it is painted once, and
        // other pairs are blended as they come.
        if (!cache.KeepRunBytes(run.coverage.size() * sizeof(raster::Pixel))) {
            return false;
        }
        try {
            run.painted = raster::Surface(run.width, run.height);
        } catch (const raster::NotEnoughMemory&) {
            return false;
        }
        for (int y = 0; y < run.height; ++y) {
            std::fill_n(run.painted.Row(y), run.width, back);
        }
        raster::BlendCoverage(run.painted, 0, 0, run.coverage.data(), run.width, run.height, run.width, color,
                              run.painted.Bounds());
        run.paintedBack = back;
        run.paintedColor = color;
    } else if (run.paintedBack != back || run.paintedColor != color) {
        return false;
    }
    const auto n = static_cast<std::size_t>(area.Width());
    const auto column = static_cast<std::size_t>(l - left);
    for (int y = area.top; y < area.bottom; ++y) {
        std::memcpy(dst.Row(y) + area.left, run.painted.Row(static_cast<int>(y - top)) + column,
                    n * sizeof(raster::Pixel));
    }
    return true;
}

} // namespace

const GlyphBitmap* FreeTypeFont::Bitmap(std::uint32_t index) const {
    if (const GlyphBitmap* cached = m_cache.FindBitmap(index)) {
        return cached;
    }
    GlyphBitmap bitmap;
    // A bi-level font renders the same hinted outlines with every pixel fully inked or not.
    const FT_Render_Mode mode = m_request.bilevel ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL;
    if (LoadStyled(index) && FT_Render_Glyph(m_face->glyph, mode) == 0) {
        const auto pixels = static_cast<FT_Pixel_Mode>(m_face->glyph->bitmap.pixel_mode);
        if (pixels == FT_PIXEL_MODE_GRAY || pixels == FT_PIXEL_MODE_MONO) {
            bitmap = CopyRendered(m_face->glyph);
        }
    }
    // Glyphs that cannot be rendered are cached empty so they are not retried.
    return &m_cache.AddBitmap(index, std::move(bitmap));
}

// A run is blended from its gathered mask in one call; the mask is kept, so a run drawn again
// costs one look-up. Runs too large to keep, and overlapping ones, are blended glyph by glyph.
void FreeTypeFont::Draw(raster::Surface& dst, int x, int top, std::string_view utf8, raster::Pixel color,
                        const raster::Rect& clip) const {
    const int baseline = top + m_metrics.ascent;
    int advance = 0;
    {
        std::lock_guard lock(FreeTypeMutex());
        RunMask* run = m_cache.FindRun(utf8);
        std::vector<PlacedGlyph>& placed = PlacedScratch();
        if (!run || run->overlapping) {
            placed.clear();
            raster::Rect ink{0, 0, 0, 0};
            for (std::size_t pos = 0; pos < utf8.size();) {
                const CodePointGlyph glyph = LookUp(DecodeUtf8(utf8, pos));
                const GlyphBitmap* bitmap = Bitmap(glyph.index);
                if (!bitmap->coverage.empty()) {
                    const PlacedGlyph at{glyph.index, advance + bitmap->left, m_metrics.ascent - bitmap->top};
                    placed.push_back(at);
                    ink = Union(ink, {at.left, at.top, at.left + bitmap->width, at.top + bitmap->height});
                }
                advance += glyph.advance;
            }
            const std::size_t bytes =
                static_cast<std::size_t>(ink.Width()) * static_cast<std::size_t>(ink.Height());
            if (!run && bytes <= GlyphCache::kMaxRunMaskBytes &&
                utf8.size() <= GlyphCache::kMaxRunTextBytes) {
                RunMask gathered;
                gathered.advance = advance;
                GatherRun(
                    placed, ink, [this](std::uint32_t index) -> const GlyphBitmap& { return *Bitmap(index); },
                    gathered);
                run = &m_cache.AddRun(utf8, std::move(gathered));
            }
        }
        if (run && !run->overlapping) {
            advance = run->advance;
            if (!DrawPainted(dst, std::int64_t{x} + run->left, std::int64_t{top} + run->top, *run, color,
                             clip, m_cache)) {
                raster::BlendCoverage(dst, x + run->left, top + run->top, run->coverage.data(), run->width,
                                      run->height, run->width, color, clip);
            }
        } else {
            for (const PlacedGlyph& at : placed) {
                const GlyphBitmap* bitmap = Bitmap(at.index);
                raster::BlendCoverage(dst, x + at.left, top + at.top, bitmap->coverage.data(), bitmap->width,
                                      bitmap->height, bitmap->width, color, clip);
            }
        }
        if (placed.capacity() > kKeptPlacedGlyphs) {
            std::vector<PlacedGlyph>().swap(placed); // a very long run does not keep its memory
        }
    }
    DrawDecorations(dst, x, x + advance, baseline, color, clip);
}

void FreeTypeFont::DrawDecorations(raster::Surface& dst, int x, int right, int baseline, raster::Pixel color,
                                   const raster::Rect& clip) const {
    if (m_request.underline) {
        const int lineTop = baseline + m_metrics.underlineOffset;
        raster::Fill(dst, {x, lineTop, right, lineTop + m_metrics.underlineThickness}, color, clip);
    }
    if (m_request.strikeOut) {
        const int lineTop = baseline - m_metrics.strikeOutOffset;
        raster::Fill(dst, {x, lineTop, right, lineTop + m_metrics.strikeOutThickness}, color, clip);
    }
}

} // namespace plush::text
