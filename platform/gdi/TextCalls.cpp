// Text output and measuring: TextOutA, ExtTextOutA, DrawTextA and the metric queries.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/Painting.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

using namespace plush;
using namespace plush::gdi;

namespace {

// The drawing calls turn a DC handle into a target and a font, measure the run, work out its cell
// in logical coordinates, shift that to surface coordinates and draw it through the DC's clip
// rectangles. TextOutA and ExtTextOutA meet in TextOutClipped, while DrawTextA leaves line
// breaking and placement to the layout engine and paints the result. In each path an opaque
// background is filled before the glyphs, so it cannot cover them. The measuring and metric
// queries look up the DC and its font without starting a draw.
const FontObject* DcFontObject(const DeviceContext& dc) {
    const FontObject* f = Find<FontObject>(dc.attr.font);
    return f ? f : Find<FontObject>(static_cast<HFONT>(StockObject(SYSTEM_FONT)));
}

// The DC's font, opened on first use; null only when no font at all can be opened.
const text::Font* DcFont(const DeviceContext& dc) {
    try {
        const FontObject* f = DcFontObject(dc);
        return f ? &f->Resolve() : nullptr;
    } catch (const std::runtime_error&) {
        // A runtime_error from opening the font becomes null, so the calls below report it through
        // their return value instead of letting it escape to the caller.
        return nullptr;
    }
}

// The length is a long long so that both the int of TextOutA and the UINT of ExtTextOutA fit
// without a large UINT turning negative.
std::string_view RunOf(LPCSTR text, long long length) {
    if (!text || length <= 0) return {};
    return {text, static_cast<std::size_t>(length)};
}

// A null limit means the rectangle is left as it is.
raster::Rect Clipped(const raster::Rect& r, const raster::Rect* limit) {
    return limit ? raster::Intersect(r, *limit) : r;
}

// Glyphs may reach past their advance (italics, overhangs); drawing is kept
// within this margin of the cell so the damage reported covers it.
int Overhang(const text::Font& font) {
    return font.Metrics().height / 2 + 2;
}

// Advances are counted per code point, not per byte: "aé" is three bytes of UTF-8 but reads two
// entries, so {10, 7} gives a width of 17. The caller's array must be that long. The sum runs in
// 64 bits and is saturated at the end, and negative entries can make the width negative.
int RunWidth(const text::Font& font, std::string_view run, const INT* advances) {
    if (!advances) return Saturate(font.MeasureWidth(run));
    long long width = 0;
    std::size_t count = text::CountCodePoints(run);
    for (std::size_t i = 0; i < count; ++i)
        width += advances[i];
    return Saturate(width);
}

// A rectangle given to a text call, its coordinates held in GDI's range.
raster::Rect HeldRect(const RECT& r) {
    return {Saturate(r.left), Saturate(r.top), Saturate(r.right), Saturate(r.bottom)};
}

// Draws one run whose cell's top-left is (left, top) in surface coordinates;
// with `advances`, each code point starts that many pixels after the previous one.
void DrawRun(const DrawTarget& d, const text::Font& font, int left, int top, std::string_view run,
             const raster::Rect* limit, const INT* advances) {
    const text::FontMetrics& m = font.Metrics();
    int width = RunWidth(font, run, advances);
    if (d.dc->attr.bkMode == OPAQUE)
        FillClipped(d, Clipped({left, top, left + width, top + m.height}, limit),
                    ColorPixel(d.dc->attr.bkColor));
    int margin = Overhang(font);
    raster::Rect bounds = Clipped(
        {std::min(left, left + width) - margin, top, std::max(left, left + width) + margin, top + m.height},
        limit);
    raster::Pixel color = ColorPixel(d.dc->attr.textColor);
    d.ForEachClip(bounds, [&](const raster::Rect& clip) {
        raster::Rect c = raster::Intersect(clip, bounds);
        if (!advances) {
            font.Draw(*d.surface, left, top, run, color, c);
            return;
        }
        // The pen is summed in 64 bits: advances near the int range would wrap it back into
        // the clip. A glyph whose cell lies wholly outside the clip is not drawn.
        const long long reach = 2ll * std::max(m.maxCharWidth, m.height) + margin;
        long long pen = left;
        for (std::size_t pos = 0, i = 0; pos < run.size(); ++i) {
            std::size_t start = pos;
            text::DecodeUtf8(run, pos);
            if (pen + reach > c.left && pen - reach < c.right)
                font.Draw(*d.surface, static_cast<int>(pen), top, run.substr(start, pos - start), color, c);
            pen += advances[i];
        }
    });
}

// Where the cell of a run starts for the DC's text alignment.
POINT CellOrigin(const DeviceContext& dc, const text::Font& font, int x, int y, int width) {
    UINT align = dc.attr.textAlign;
    // TA_CENTER contains the bit of TA_RIGHT, so the full mask must be tested first or centred
    // text would be treated as right-aligned. For x 100 and width 50, centred text starts at 75
    // and right-aligned text at 50.
    if ((align & TA_CENTER) == TA_CENTER)
        x -= width / 2;
    else if (align & TA_RIGHT)
        x -= width;
    // TA_BASELINE contains the TA_BOTTOM bit in the same way, so this order matters too.
    if ((align & TA_BASELINE) == TA_BASELINE)
        y -= font.Metrics().ascent;
    else if (align & TA_BOTTOM)
        y -= font.Metrics().height;
    return {x, y};
}

BOOL TextOutClipped(HDC hdc, int x, int y, std::string_view run, const RECT* clipRect, const INT* advances) {
    DrawTarget d;
    if (!BeginDraw(hdc, d)) return FALSE;
    const text::Font* font = DcFont(*d.dc);
    if (!font) return FALSE;
    bool updateCp = (d.dc->attr.textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the caller's x and y are ignored and the DC's current position is used.
    if (updateCp) x = d.dc->attr.current.x, y = d.dc->attr.current.y;
    x = Saturate(x);
    y = Saturate(y);
    int width = RunWidth(*font, run, advances);
    POINT cell = CellOrigin(*d.dc, *font, x, y, width);
    if (updateCp) d.dc->attr.current.x = Saturate(1ll * x + width);
    raster::Rect limit;
    // The clip rectangle arrives in logical coordinates, but DrawRun compares it with surface
    // ones.
    if (clipRect) limit = d.ToSurface(HeldRect(*clipRect));
    // An empty run succeeds without drawing even an opaque background.
    if (!run.empty())
        DrawRun(d, *font, Saturate(1ll * cell.x + d.dx), Saturate(1ll * cell.y + d.dy), run,
                clipRect ? &limit : nullptr, advances);
    return TRUE;
}

// The lines are already in surface coordinates because DrawTextA lays them out in the surface box.
// Each line fills its own width, so the space beside a short line keeps what was there.
void FillLineBackgrounds(const DrawTarget& d, const text::Font& font, const text::TextLayoutResult& layout,
                         const raster::Rect* limit) {
    raster::Pixel bk = ColorPixel(d.dc->attr.bkColor);
    for (const text::LaidOutLine& line : layout.lines)
        FillClipped(
            d, Clipped({line.x, line.top, line.x + line.width, line.top + font.Metrics().height}, limit), bk);
}

// Joins the line cells, widened by the overhang margin on both sides. The empty starting rectangle
// is replaced rather than joined, otherwise (0, 0) would be pulled into the bounds; a layout
// without lines stays empty.
raster::Rect LinesBounds(const text::Font& font, const text::TextLayoutResult& layout) {
    raster::Rect b{0, 0, 0, 0};
    int margin = Overhang(font);
    for (const text::LaidOutLine& line : layout.lines) {
        raster::Rect r{line.x - margin, line.top, line.x + line.width + margin,
                       line.top + font.Metrics().height};
        b = b.IsEmpty() ? r
                        : raster::Rect{std::min(b.left, r.left), std::min(b.top, r.top),
                                       std::max(b.right, r.right), std::max(b.bottom, r.bottom)};
    }
    return b;
}

// The layout a draw-text call reuses, so that drawing a row of short text does no heap work.
// A call made while another is still drawing (from a damage callback) lays out on its own.
class LayoutScratch {
  public:
    // Ownership is decided before the flag is raised, so the first instance on a thread gets the
    // shared layout and one nested inside it sees the flag and uses its local layout.
    LayoutScratch() : m_own(!t_busy) {
        if (m_own) t_busy = true;
    }
    ~LayoutScratch() {
        // A nested instance must leave the flag alone, or the next call would take the layout the
        // outer one is still drawing from.
        if (m_own) t_busy = false;
    }
    // A copy would lower the flag a second time, while another call might hold the layout.
    LayoutScratch(const LayoutScratch&) = delete;
    LayoutScratch& operator=(const LayoutScratch&) = delete;
    text::TextLayoutResult& Result() { return m_own ? t_result : m_local; }

  private:
    static thread_local bool t_busy;
    static thread_local text::TextLayoutResult t_result;
    bool m_own;
    text::TextLayoutResult m_local;
};

thread_local bool LayoutScratch::t_busy = false;
thread_local text::TextLayoutResult LayoutScratch::t_result;

} // namespace

// Null text is accepted with length 0 and becomes an empty run.
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
    if (length < 0 || (!text && length > 0)) return FALSE;
    return TextOutClipped(hdc, x, y, RunOf(text, length), nullptr, nullptr);
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                 const INT* dx) {
    if (!text && length > 0) return FALSE;
    DrawTarget d;
    if (!BeginDraw(hdc, d)) return FALSE;
    // The fill comes before the length test, so a call with no text can be used just to paint a
    // rectangle.
    if ((options & ETO_OPAQUE) && rect)
        FillClipped(d, d.ToSurface(HeldRect(*rect)), ColorPixel(d.dc->attr.bkColor));
    if (length == 0) return TRUE;
    // The advance array holds one entry per code point (the text is UTF-8).
    return TextOutClipped(hdc, x, y, RunOf(text, length), (options & ETO_CLIPPED) ? rect : nullptr, dx);
}

namespace {

// With DT_MODIFYSTRING the caller's buffer gets the shortened text that is drawn. It is
// written within the text's own length (and its terminator when the length was -1), so a
// shortened text longer than the original, which only a very short one can give, is cut there.
void WriteShortened(LPCSTR text, int length, std::string_view run, const text::TextLayoutResult& layout) {
    if (layout.lines.size() != 1 || !layout.lines.front().shortened) return;
    const std::string& drawn = layout.lines.front().text;
    const std::size_t count = std::min(drawn.size(), run.size());
    char* buffer = const_cast<char*>(text); // the flag's contract: the text is the caller's buffer
    std::memcpy(buffer, drawn.data(), count);
    if (length < 0) buffer[count] = '\0';
}

} // namespace

int DrawTextA(HDC hdc, LPCSTR text, int length, LPRECT rect, UINT format) {
    DrawTarget d;
    if (!text || !rect || !BeginDraw(hdc, d)) return 0;
    const text::Font* font = DcFont(*d.dc);
    if (!font) return 0;
    std::string_view run = length < 0 ? std::string_view(text) : RunOf(text, length);
    const bool modify = (format & DT_MODIFYSTRING) != 0;
    if (format & DT_CALCRECT) {
        auto layout = text::LayoutText(*font, run, HeldRect(*rect), format);
        *rect = {layout.bounds.left, layout.bounds.top, layout.bounds.right, layout.bounds.bottom};
        if (modify) WriteShortened(text, length, run, layout);
        return layout.height;
    }
    raster::Rect box = d.ToSurface(HeldRect(*rect));
    bool noClip = (format & DT_NOCLIP) != 0;
    const raster::Rect* limit = noClip ? nullptr : &box;
    raster::Pixel color = ColorPixel(d.dc->attr.textColor);
    // A row's or a face's one line that fits: measured once and drawn from the caller's text.
    if (text::PlainLine line; text::LayOutPlainSingleLine(*font, run, box, format, line)) {
        const int cellHeight = font->Metrics().height;
        if (d.dc->attr.bkMode == OPAQUE)
            FillClipped(d, Clipped({line.x, line.top, line.x + line.width, line.top + cellHeight}, limit),
                        ColorPixel(d.dc->attr.bkColor));
        const int margin = Overhang(*font);
        const raster::Rect bounds =
            Clipped({line.x - margin, line.top, line.x + line.width + margin, line.top + cellHeight}, limit);
        d.ForEachClip(bounds, [&](const raster::Rect& clip) {
            const raster::Rect within = raster::Intersect(clip, bounds);
            if (!within.IsEmpty()) font->Draw(*d.surface, line.x, line.top, run, color, within);
        });
        return line.height;
    }
    LayoutScratch scratch;
    text::TextLayoutResult& layout = scratch.Result();
    text::LayoutText(*font, run, box, format, layout);
    if (modify) WriteShortened(text, length, run, layout);
    if (d.dc->attr.bkMode == OPAQUE) FillLineBackgrounds(d, *font, layout, limit);
    raster::Rect bounds = Clipped(LinesBounds(*font, layout), limit);
    d.ForEachClip(bounds, [&](const raster::Rect& clip) {
        text::DrawLayout(*d.surface, *font, layout, color, raster::Intersect(clip, bounds));
    });
    return layout.height;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc || !size || length < 0 || (!text && length > 0)) return FALSE;
    const text::Font* font = DcFont(*dc);
    if (!font) return FALSE;
    // An empty string has no height either.
    *size = {font->MeasureWidth(RunOf(text, length)), length == 0 ? 0 : font->Metrics().height};
    return TRUE;
}

BOOL GetTextExtentExPointA(HDC hdc, LPCSTR text, int length, int maxExtent, INT* fit, INT* partial,
                           LPSIZE size) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc || !size || length < 0 || (!text && length > 0)) return FALSE;
    const text::Font* font = DcFont(*dc);
    if (!font) return FALSE;
    const std::string_view run = RunOf(text, length);
    const std::vector<int> pens = font->PrefixWidths(run);
    if (partial) std::copy(pens.begin(), pens.end(), partial);
    if (fit) {
        // The code points whose extent stays within the limit; a negative limit fits none.
        *fit = static_cast<INT>(std::upper_bound(pens.begin(), pens.end(), maxExtent) - pens.begin());
        if (maxExtent < 0) *fit = 0;
    }
    *size = {pens.empty() ? 0 : pens.back(), length == 0 ? 0 : font->Metrics().height};
    return TRUE;
}

BOOL GetCharWidth32A(HDC hdc, UINT first, UINT last, INT* widths) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc || !widths || first > last) return FALSE;
    const text::Font* font = DcFont(*dc);
    if (!font) return FALSE;
    for (UINT c = first;; ++c) {
        widths[c - first] = font->MeasureChar(static_cast<char32_t>(c)).advance;
        if (c == last) break;
    }
    return TRUE;
}

BOOL GetCharABCWidthsA(HDC hdc, UINT first, UINT last, LPABC widths) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc || !widths || first > last) return FALSE;
    const text::Font* font = DcFont(*dc);
    if (!font) return FALSE;
    for (UINT c = first;; ++c) {
        // A is the hinted glyph's left bearing, B its ink, C the rest of its advance.
        const text::Font::CharBox box = font->MeasureChar(static_cast<char32_t>(c));
        widths[c - first] = {box.inkLeft, static_cast<UINT>(box.inkWidth),
                             box.advance - box.inkLeft - box.inkWidth};
        if (c == last) break;
    }
    return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* tm) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc || !tm) return FALSE;
    const text::Font* font = DcFont(*dc);
    if (!font) return FALSE;
    const text::FontMetrics& m = font->Metrics();
    *tm = {};
    tm->tmHeight = m.height;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = m.internalLeading;
    tm->tmExternalLeading = m.externalLeading;
    tm->tmAveCharWidth = m.aveCharWidth;
    tm->tmMaxCharWidth = m.maxCharWidth;
    tm->tmWeight = m.weight;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x1E;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = m.italic ? 1 : 0;
    tm->tmUnderlined = m.underline ? 1 : 0;
    tm->tmStruckOut = m.strikeOut ? 1 : 0;
    // Low bits: variable pitch (the bit is named "fixed" and means the opposite), vector, outline font.
    tm->tmPitchAndFamily = 0x01 | 0x02 | 0x04 | FF_SWISS;
    tm->tmCharSet = m.charset;
    return TRUE;
}

int GetTextFaceA(HDC hdc, int size, LPSTR face) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return 0;
    const FontObject* f = DcFontObject(*dc);
    if (!f) return 0;
    // A face name may fill its array without a terminator, so the scan stops at LF_FACESIZE.
    std::string name(f->logFont.lfFaceName, strnlen(f->logFont.lfFaceName, LF_FACESIZE));
    // A font made without a face name reports the family of the font that was actually opened.
    if (name.empty())
        if (const text::Font* font = DcFont(*dc)) name = font->FamilyName();
    int needed = static_cast<int>(name.size()) + 1;
    if (!face) return needed;
    if (size <= 0) return 0;
    // Room is kept for the terminator, which the result also counts: "Arial" with size 4 stores
    // "Ari" and returns 4, while a null buffer returns the 6 needed.
    int copied = std::min(needed - 1, size - 1);
    std::memcpy(face, name.data(), static_cast<std::size_t>(copied));
    face[copied] = '\0';
    return copied + 1;
}
