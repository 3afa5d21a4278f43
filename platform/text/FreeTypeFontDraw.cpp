// Drawing a run of a FreeType font: cached coverage bitmaps blended into the
// surface, then the underline and strike-out lines.
#include "platform/text/FreeTypeFont.h"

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

} // namespace

const GlyphBitmap* FreeTypeFont::Bitmap(std::uint32_t index) const {
    if (const GlyphBitmap* cached = m_cache.FindBitmap(index)) {
        return cached;
    }
    GlyphBitmap bitmap;
    if (LoadStyled(index) && FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Pixel_Mode mode = static_cast<FT_Pixel_Mode>(m_face->glyph->bitmap.pixel_mode);
        if (mode == FT_PIXEL_MODE_GRAY || mode == FT_PIXEL_MODE_MONO) {
            bitmap = CopyRendered(m_face->glyph);
        }
    }
    // Glyphs that cannot be rendered are cached empty so they are not retried.
    return &m_cache.AddBitmap(index, std::move(bitmap));
}

void FreeTypeFont::Draw(raster::Surface& dst, int x, int top, std::string_view utf8, raster::Pixel color,
                        const raster::Rect& clip) const {
    const int baseline = top + m_metrics.ascent;
    int pen = x;
    {
        std::lock_guard lock(FreeTypeMutex());
        for (std::size_t pos = 0; pos < utf8.size();) {
            const CodePointGlyph glyph = LookUp(DecodeUtf8(utf8, pos));
            const GlyphBitmap* bitmap = Bitmap(glyph.index);
            if (!bitmap->coverage.empty()) {
                raster::BlendCoverage(dst, pen + bitmap->left, baseline - bitmap->top,
                                      bitmap->coverage.data(), bitmap->width, bitmap->height, bitmap->width,
                                      color, clip);
            }
            pen += glyph.advance;
        }
    }
    DrawDecorations(dst, x, pen, baseline, color, clip);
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
