// Creating, inspecting and deleting GDI objects.
#include <cstring>
#include <limits>
#include <new>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/Selection.h"

using namespace plush;
using namespace plush::gdi;

namespace {

// Bitmaps are limited so that width × height × 4 stays well inside memory a
// process can hand out.
constexpr long long kMaxBitmapPixels = 1ll << 26;

// Shared by the three bitmap creators. It tries recycled memory first and falls back to a new
// surface, so the result may be marked stale; a DIB section never is.
HBITMAP MakeBitmap(int width, int height, bool dibSection) {
    // The product is taken in 64 bits because two large ints would overflow before the comparison.
    // 8192 × 8192 is exactly the limit of 67,108,864 and passes; one more row is refused.
    if (width < 0 || height < 0 || static_cast<long long>(width) * height > kMaxBitmapPixels) return nullptr;
    // A DIB section's pixels are the caller's to write through a pointer: they are never reused.
    std::unique_ptr<BitmapObject> bitmap =
        dibSection || width == 0 || height == 0 ? nullptr : ReuseBitmap(width, height);
    if (!bitmap) {
        bitmap = std::make_unique<BitmapObject>();
        // A zero width or height makes a real object that can be selected and
        // deleted; it has no pixels, so drawing on it changes nothing.
        try {
            if (width > 0 && height > 0) bitmap->surface.Reset(width, height);
        } catch (const std::bad_alloc&) {
            // Running out of memory for the pixels becomes a null handle, as callers of a GDI
            // function expect, rather than an exception.
            return nullptr;
        }
    }
    // Set for new and recycled records alike, since ReuseBitmap hands back a record whose size
    // fields are reset to 0.
    bitmap->width = width;
    bitmap->height = height;
    bitmap->dibSection = dibSection;
    return AddObject<HBITMAP>(OBJ_BITMAP, std::move(bitmap));
}

// Copies the whole record or nothing, and returns the bytes written. The size is checked only when
// there is a buffer, so a caller can ask with null first and allocate afterwards.
template <class R> int CopyRecord(const R& record, int size, LPVOID buffer) {
    if (!buffer) return static_cast<int>(sizeof(R));
    if (size < static_cast<int>(sizeof(R))) return 0;
    std::memcpy(buffer, &record, sizeof(R));
    return static_cast<int>(sizeof(R));
}

} // namespace

namespace plush::gdi {

text::FontRequest RequestFor(const LOGFONTA& lf) {
    text::FontRequest r;
    r.face.assign(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    r.height = lf.lfHeight;
    r.weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    r.italic = lf.lfItalic != 0;
    r.underline = lf.lfUnderline != 0;
    r.strikeOut = lf.lfStrikeOut != 0;
    r.charset = lf.lfCharSet;
    r.bilevel = lf.lfQuality == NONANTIALIASED_QUALITY;
    return r;
}

// Opens the font on the first call and keeps it in the mutable member, so later calls return the
// same font. The reference should not be held beyond the life of this object, which shares
// ownership of the font.
const text::Font& FontObject::Resolve() const {
    if (!font) font = text::OpenFont(RequestFor(logFont));
    return *font;
}

} // namespace plush::gdi

// Every DC here is 32-bit, so a null DC is taken to mean the screen's format too.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    // A null DC is accepted, but a handle that is not null must name a live DC.
    if (hdc && !FindDc(hdc)) return nullptr;
    return MakeBitmap(width, height, false);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    // FIXME: only 32-bit single-plane bitmaps are made; other formats are refused.
    if (planes != 1 || bitsPerPixel != 32) return nullptr;
    HBITMAP h = MakeBitmap(width, height, false);
    BitmapObject* bitmap = Find<BitmapObject>(h);
    // A zero-area bitmap has an empty surface, so the caller's bits are not read. Without bits a
    // recycled bitmap keeps its stale mark and still reads as zero.
    if (bitmap && bits && !bitmap->surface.IsEmpty()) {
        std::memcpy(bitmap->surface.Data(), bits, static_cast<std::size_t>(width) * height * 4);
        bitmap->stale = false; // every pixel is the caller's now
    }
    return h;
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
    // Cleared before the first check so that no early return leaves the caller with an old
    // pointer.
    if (bits) *bits = nullptr;
    if (hdc && !FindDc(hdc)) return nullptr;
    if (!info || usage != DIB_RGB_COLORS || section || offset) return nullptr;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // FIXME: bottom-up sections (positive height) and other depths are refused;
    // our surfaces are 32-bit and top-down.
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biBitCount != 32 || h.biCompression != BI_RGB ||
        h.biPlanes != 1 || h.biHeight >= 0 || h.biWidth <= 0 ||
        h.biHeight == std::numeric_limits<LONG>::min())
        return nullptr;
    // A biHeight of -50 becomes 50 rows. The smallest LONG was refused above because it has no
    // positive counterpart to negate to.
    HBITMAP handle = MakeBitmap(h.biWidth, -h.biHeight, true);
    BitmapObject* bitmap = Find<BitmapObject>(handle);
    if (bitmap && bits) *bits = bitmap->surface.Data();
    return handle;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    std::unique_ptr<BrushObject> brush = NewBrushRecord();
    // The record may be a recycled one, already reset by NewBrushRecord. The mask keeps the three
    // colour bytes and drops the high byte: 0x02FF8040 becomes 0xFF8040.
    brush->logBrush = {BS_SOLID, color & 0xFFFFFF, 0};
    return AddObject<HBRUSH>(OBJ_BRUSH, std::move(brush));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    // FIXME: dashed and dotted styles draw solid.
    if (style < PS_SOLID || style > PS_NULL) return nullptr;
    auto pen = std::make_unique<PenObject>();
    // Width 0 means the thinnest pen, so it is held at 1; the upper bound keeps stroke arithmetic
    // within the coordinate range.
    const int held = width < 1 ? 1 : width > raster::kCoordinateLimit ? raster::kCoordinateLimit : width;
    pen->logPen = {static_cast<UINT>(style), {held, 0}, color & 0xFFFFFF};
    return AddObject<HPEN>(OBJ_PEN, std::move(pen));
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount,
                  const DWORD* styleEntries) {
    // FIXME: user styles and styled lines are not drawn; PS_USERSTYLE is refused.
    const DWORD kind = style & PS_STYLE_MASK, type = style & PS_TYPE_MASK;
    const DWORD cap = style & PS_ENDCAP_MASK, join = style & PS_JOIN_MASK;
    const DWORD known = PS_STYLE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK | PS_TYPE_MASK;
    // Bits outside the four masks are refused, so extStyle holds nothing that was not checked.
    if (!brush || (style & ~known) != 0 || kind > PS_NULL || (type != PS_COSMETIC && type != PS_GEOMETRIC))
        return nullptr;
    // The cap and join values rise in order within their masks, so comparing with the last of each
    // refuses undefined ones.
    if (cap > PS_ENDCAP_FLAT || join > PS_JOIN_MITER || styleCount != 0 || styleEntries) return nullptr;
    if (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL) return nullptr;
    // A cosmetic pen is one pixel wide; a geometric one is held to the coordinate range.
    if (type == PS_COSMETIC ? width != 1 : width > static_cast<DWORD>(raster::kCoordinateLimit))
        return nullptr;
    auto pen = std::make_unique<PenObject>();
    // A null brush turns the pen into a PS_NULL pen, so drawing needs to look at one field only.
    // GetObjectA turns that style back into BS_NULL.
    const UINT drawn = brush->lbStyle == BS_NULL ? static_cast<UINT>(PS_NULL) : static_cast<UINT>(kind);
    pen->logPen = {drawn, {width < 1 ? 1 : static_cast<LONG>(width), 0}, brush->lbColor & 0xFFFFFF};
    // Replaces the round default of the record. Round is the zero value of both fields, so a style
    // that names no cap or join is round as well.
    pen->capJoin = cap | join;
    pen->extended = true;
    // Keeps the style as the caller gave it, type bits included, for GetObjectA to report; drawing
    // goes by logPen.
    pen->extStyle = style;
    return AddObject<HPEN>(OBJ_PEN, std::move(pen));
}

HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
    if (!logFont) return nullptr;
    auto font = std::make_unique<FontObject>();
    font->logFont = *logFont;
    // The copied name may use every character, so the last one is overwritten with a terminator.
    font->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AddObject<HFONT>(OBJ_FONT, std::move(font));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    // Compared with 0 before narrowing: a plain cast to BYTE would turn 0x100 into 0 and lose the
    // flag.
    lf.lfItalic = static_cast<BYTE>(italic != 0);
    lf.lfUnderline = static_cast<BYTE>(underline != 0);
    lf.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // Copies at most LF_FACESIZE - 1 characters; the zeroed record supplies the terminator for a
    // longer name, and an empty name when faceName is null.
    if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

BOOL DeleteObject(HGDIOBJ object) {
    std::uint8_t kind = 0;
    GdiObject* o = Objects().LookupAny(win32::HandleBits(object), &kind);
    // Device contexts live in the same table but are not deleted here; DeleteDC is the call for
    // them.
    if (!o || kind == OBJ_DC || kind == OBJ_MEMDC) return FALSE;
    if (o->stock) return TRUE;
    if (IsSelected(*o, kind)) return FALSE;
    // The handle leaves the table before the record is kept, so the old handle is dead even though
    // its memory may serve again.
    std::unique_ptr<GdiObject> removed = Objects().Remove(win32::HandleBits(object));
    // The kind from the table makes the downcast valid, and release hands ownership straight to
    // the typed pointer. Pens, fonts and regions are not kept; they are destroyed with removed on
    // return.
    if (kind == OBJ_BITMAP)
        KeepForReuse(std::unique_ptr<BitmapObject>(static_cast<BitmapObject*>(removed.release())));
    else if (kind == OBJ_BRUSH)
        KeepForReuse(std::unique_ptr<BrushObject>(static_cast<BrushObject*>(removed.release())));
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ object) {
    std::uint8_t kind = 0;
    // Kinds in the table are the OBJ_ values themselves, so no translation is needed; 0 means no
    // such object.
    return Objects().LookupAny(win32::HandleBits(object), &kind) ? kind : 0;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
    std::uint8_t kind = 0;
    GdiObject* o = Objects().LookupAny(win32::HandleBits(object), &kind);
    if (!o || size < 0) return 0;
    switch (kind) {
    case OBJ_BITMAP: {
        auto* b = static_cast<BitmapObject*>(o);
        BITMAP bm{0, b->width, b->height, b->width * 4, 1, 32, nullptr};
        // A DIB section alone reveals its pixel address; for other bitmaps bmBits stays null.
        if (b->dibSection) bm.bmBits = b->surface.Data();
        return CopyRecord(bm, size, buffer);
    }
    case OBJ_BRUSH:
        return CopyRecord(static_cast<BrushObject*>(o)->logBrush, size, buffer);
    case OBJ_PEN: {
        const auto* pen = static_cast<PenObject*>(o);
        // The record's type follows the creating call: LOGPEN for CreatePen and stock pens,
        // EXTLOGPEN for ExtCreatePen. The size returned differs accordingly.
        if (!pen->extended) return CopyRecord(pen->logPen, size, buffer);
        EXTLOGPEN ext{pen->extStyle,
                      static_cast<DWORD>(pen->logPen.lopnWidth.x),
                      pen->logPen.lopnStyle == static_cast<UINT>(PS_NULL) ? BS_NULL : BS_SOLID,
                      pen->logPen.lopnColor,
                      0,
                      0,
                      {0}};
        return CopyRecord(ext, size, buffer);
    }
    case OBJ_FONT:
        return CopyRecord(static_cast<FontObject*>(o)->logFont, size, buffer);
    // Regions and device contexts have no record to copy.
    default:
        return 0;
    }
}

HGDIOBJ GetStockObject(int index) {
    return StockObject(index);
}
