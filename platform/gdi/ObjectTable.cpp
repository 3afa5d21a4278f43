// The GDI object table and its stock objects.
#include "platform/gdi/ObjectTable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/gdi/SysColors.h"

namespace plush::gdi {

namespace {

// DC_PEN is the highest index filled. Indexes below it that CreateStock does not fill stay null,
// and StockObject returns that null.
constexpr int kStockCount = DC_PEN + 1;

struct Stock {
    std::array<HGDIOBJ, kStockCount> objects{};
    // Kept outside the objects array because no GetStockObject index leads to it; StockBitmap
    // returns it.
    HBITMAP bitmap = nullptr;
    std::array<HBRUSH, kSysColorCount> sysBrushes{};
    std::size_t count = 0;
};

std::uint64_t AddStock(win32::HandleTable<GdiObject>& table, std::uint8_t kind,
                       std::unique_ptr<GdiObject> o) {
    // Marked before the object gets a handle, so DeleteObject leaves it in place and KeepForReuse
    // turns it away.
    o->stock = true;
    return table.Add(kind, std::move(o));
}

HBRUSH MakeBrush(win32::HandleTable<GdiObject>& table, UINT style, COLORREF color, bool dcBrush = false) {
    auto b = std::make_unique<BrushObject>();
    b->logBrush = {style, color, 0};
    b->dcBrush = dcBrush;
    return win32::HandleFromBits<HBRUSH>(AddStock(table, OBJ_BRUSH, std::move(b)));
}

HPEN MakePen(win32::HandleTable<GdiObject>& table, UINT style, COLORREF color, bool dcPen = false) {
    auto p = std::make_unique<PenObject>();
    p->logPen = {style, {1, 0}, color};
    p->dcPen = dcPen;
    return win32::HandleFromBits<HPEN>(AddStock(table, OBJ_PEN, std::move(p)));
}

int g_screenDpi = 96;

// The stock font's character height at 96 pixels per inch.
constexpr int kStockFontHeight = 11;

// The form font: MS Sans Serif at an 11-pixel character height at 96 pixels per inch (in
// proportion at other densities), which the font mapper resolves to an installed sans face.
HFONT MakeFont(win32::HandleTable<GdiObject>& table) {
    auto f = std::make_unique<FontObject>();
    f->logFont.lfHeight = -MulDiv(kStockFontHeight, g_screenDpi, 96);
    f->logFont.lfWeight = FW_NORMAL;
    f->logFont.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(f->logFont.lfFaceName, "MS Sans Serif");
    return win32::HandleFromBits<HFONT>(AddStock(table, OBJ_FONT, std::move(f)));
}

// Runs while the static in TheStock is still being initialised, so nothing called from here may
// ask for a stock object: that would enter the same initialisation again.
void CreateStock(win32::HandleTable<GdiObject>& table, Stock& s) {
    std::size_t before = table.LiveCount();
    s.objects[WHITE_BRUSH] = MakeBrush(table, BS_SOLID, RGB(255, 255, 255));
    s.objects[LTGRAY_BRUSH] = MakeBrush(table, BS_SOLID, RGB(192, 192, 192));
    s.objects[GRAY_BRUSH] = MakeBrush(table, BS_SOLID, RGB(128, 128, 128));
    s.objects[DKGRAY_BRUSH] = MakeBrush(table, BS_SOLID, RGB(64, 64, 64));
    s.objects[BLACK_BRUSH] = MakeBrush(table, BS_SOLID, RGB(0, 0, 0));
    s.objects[NULL_BRUSH] = MakeBrush(table, BS_NULL, 0);
    s.objects[WHITE_PEN] = MakePen(table, PS_SOLID, RGB(255, 255, 255));
    s.objects[BLACK_PEN] = MakePen(table, PS_SOLID, RGB(0, 0, 0));
    s.objects[NULL_PEN] = MakePen(table, PS_NULL, 0);
    // One font serves all seven font indexes, so it is added to the table, and counted, once.
    HFONT font = MakeFont(table);
    for (int i : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                  SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT})
        s.objects[static_cast<std::size_t>(i)] = font;
    s.objects[DC_BRUSH] = MakeBrush(table, BS_SOLID, RGB(255, 255, 255), true);
    s.objects[DC_PEN] = MakePen(table, PS_SOLID, RGB(0, 0, 0), true);
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->surface.Reset(1, 1);
    bitmap->width = bitmap->height = 1;
    s.bitmap = win32::HandleFromBits<HBITMAP>(AddStock(table, OBJ_BITMAP, std::move(bitmap)));
    // Each brush keeps the colour SysColor gives at this moment.
    for (int i = 0; i < kSysColorCount; ++i)
        s.sysBrushes[static_cast<std::size_t>(i)] = MakeBrush(table, BS_SOLID, SysColor(i));
    // Taken as a difference because the program may have made objects before the stock was first
    // needed. It comes to 13 objects plus one brush per system colour.
    s.count = table.LiveCount() - before;
}

bool g_stockMade = false;

// Made on first use: no handle of a stock object exists before it is asked for.
const Stock& TheStock() {
    static const Stock stock = [] {
        Stock s;
        CreateStock(Objects(), s);
        g_stockMade = true;
        return s;
    }();
    return stock;
}

// A few small buffers at most: the pixels of paint buffers, not of pictures.
constexpr std::size_t kKeptBitmaps = 8;
// 65,536 pixels, such as a 256 by 256 buffer, or 256 KB at four bytes each. Eight kept bitmaps
// therefore hold 2 MB at most.
constexpr std::size_t kKeptPixels = std::size_t{1} << 16;

// The list reserves its full length once, and KeepForReuse never lets it grow past that, so
// keeping a bitmap does not allocate.
std::vector<std::unique_ptr<BitmapObject>>& KeptBitmaps() {
    static std::vector<std::unique_ptr<BitmapObject>> kept = [] {
        std::vector<std::unique_ptr<BitmapObject>> v;
        v.reserve(kKeptBitmaps);
        return v;
    }();
    return kept;
}

// Up to a few records of one type, deleted and kept for the next of their kind.
template <class T> class KeptRecords {
  public:
    // Hands out the record kept last, still holding its old values; the caller must reset it. Null
    // means the caller has to make a new one.
    std::unique_ptr<T> Take() {
        if (m_kept.empty()) return nullptr;
        std::unique_ptr<T> record = std::move(m_kept.back());
        m_kept.pop_back();
        return record;
    }
    // Once 16 records are held, a further one is destroyed when the parameter goes out of scope.
    void Keep(std::unique_ptr<T> record) {
        if (m_kept.capacity() == 0) m_kept.reserve(kKeptRecords);
        if (m_kept.size() < kKeptRecords) m_kept.push_back(std::move(record));
    }

  private:
    static constexpr std::size_t kKeptRecords = 16;
    std::vector<std::unique_ptr<T>> m_kept;
};

KeptRecords<DeviceContext>& KeptDcs() {
    static KeptRecords<DeviceContext> kept;
    return kept;
}

KeptRecords<BrushObject>& KeptBrushes() {
    static KeptRecords<BrushObject> kept;
    return kept;
}

} // namespace

std::unique_ptr<DeviceContext> NewDcRecord() {
    std::unique_ptr<DeviceContext> dc = KeptDcs().Take();
    if (!dc) return std::make_unique<DeviceContext>();
    // Back to a new record's state; the regions keep their memory, emptied.
    raster::Region clip = std::move(dc->attr.clip);
    // Moved out before the record is overwritten, because assigning a fresh DeviceContext would
    // otherwise discard the memory these members hold.
    raster::Region visible = std::move(dc->visible);
    raster::Region effective = std::move(dc->effectiveClip);
    std::vector<DcAttributes> saved = std::move(dc->saved);
    *dc = DeviceContext{};
    clip.Clear();
    visible.Clear();
    effective.Clear();
    // Drops states that were saved and never restored, while the vector keeps its capacity for the
    // next SaveDC.
    saved.clear();
    dc->attr.clip = std::move(clip);
    dc->visible = std::move(visible);
    dc->effectiveClip = std::move(effective);
    dc->saved = std::move(saved);
    return dc;
}

void KeepForReuse(std::unique_ptr<DeviceContext> dc) {
    // A null or stock record is not kept; a stock one would be destroyed here as the parameter
    // ends.
    if (dc && !dc->stock) KeptDcs().Keep(std::move(dc));
}

// Resets a recycled brush completely, so no colour, dcBrush flag or selection count passes to the
// next one.
std::unique_ptr<BrushObject> NewBrushRecord() {
    std::unique_ptr<BrushObject> brush = KeptBrushes().Take();
    if (!brush) return std::make_unique<BrushObject>();
    *brush = BrushObject{};
    return brush;
}

void KeepForReuse(std::unique_ptr<BrushObject> brush) {
    if (brush && !brush->stock) KeptBrushes().Keep(std::move(brush));
}

std::unique_ptr<BitmapObject> ReuseBitmap(int width, int height) {
    auto& kept = KeptBitmaps();
    // Both sizes must be above zero; MakeBitmap sees to that before calling. With capacities of
    // 100, 400 and 900 kept, a 20 by 15 request needs 300 pixels and takes the 400.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The smallest memory that holds the pixels, so small buffers leave the larger ones alone.
    auto best = kept.end();
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if ((*it)->surface.PixelCapacity() >= pixels &&
            (best == kept.end() || (*it)->surface.PixelCapacity() < (*best)->surface.PixelCapacity()))
            best = it;
    if (best == kept.end()) return nullptr;
    std::unique_ptr<BitmapObject> bitmap = std::move(*best);
    kept.erase(best);
    // The surface is lifted out first so that resetting the record does not free the memory this
    // function exists to reuse.
    raster::Surface surface = std::move(bitmap->surface);
    *bitmap = BitmapObject{};
    surface.Reshape(width, height);
    bitmap->surface = std::move(surface);
    // The memory still shows the earlier bitmap's pixels, so whoever uses it first has to clear or
    // overwrite them.
    bitmap->stale = true;
    return bitmap;
}

void KeepForReuse(std::unique_ptr<BitmapObject> bitmap) {
    // A DIB section's caller may still hold the pointer to its pixels, so that memory must not
    // turn up in another bitmap.
    if (!bitmap || bitmap->dibSection || bitmap->stock) return;
    const std::size_t capacity = bitmap->surface.PixelCapacity();
    // Refuses zero-area bitmaps, which have no memory worth keeping, and surfaces above the size
    // limit.
    if (capacity == 0 || capacity > kKeptPixels) return;
    auto& kept = KeptBitmaps();
    if (kept.size() == kKeptBitmaps) {
        // The smallest goes: the larger memory serves more sizes.
        auto smallest = std::min_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
            return a->surface.PixelCapacity() < b->surface.PixelCapacity();
        });
        // A tie keeps what is there: if the smallest of eight holds 1000 pixels, a newcomer of
        // 1000 is dropped and one of 1001 replaces it.
        if ((*smallest)->surface.PixelCapacity() >= capacity) return;
        kept.erase(smallest);
    }
    kept.push_back(std::move(bitmap));
}

namespace detail {
// constinit makes the compiler insist on constant initialisation, so the storage is ready before
// other files' dynamic initialisers run.
constinit ObjectStorage g_objects;
} // namespace detail

std::size_t LiveObjectCount() {
    // The stock must be made before the live count is read. Read the other way round on a fresh
    // table, the count would be 0 and the unsigned subtraction would wrap.
    const std::size_t stock = TheStock().count;
    return Objects().LiveCount() - stock;
}

DeviceContext* FindDc(HDC hdc) {
    std::uint8_t kind = 0;
    GdiObject* o = Objects().LookupAny(win32::HandleBits(hdc), &kind);
    // A DC handle can have either of two kinds, so the lookup takes any kind and checks
    // afterwards; the cast is valid only for these two.
    return o && (kind == OBJ_DC || kind == OBJ_MEMDC) ? static_cast<DeviceContext*>(o) : nullptr;
}

const BrushObject* FindBrushArg(HBRUSH brush) {
    auto bits = win32::HandleBits(brush);
    // Small values are a system colour index plus one, the Win32 convention: COLOR_WINDOW + 1 is 6
    // and finds the brush at index 5. Null is left to the ordinary lookup. Real brush handles must
    // therefore have values above kSysColorCount.
    if (bits >= 1 && bits <= static_cast<std::uint64_t>(kSysColorCount))
        return Find<BrushObject>(SysColorBrushHandle(static_cast<int>(bits) - 1));
    return Find<BrushObject>(brush);
}

void SetScreenDpi(int dpi) {
    if (dpi < 24 || dpi > 960) dpi = 96;
    if (dpi == g_screenDpi) return;
    g_screenDpi = dpi;
    if (!g_stockMade) return; // the stock font is made at the new size when first asked for
    // Every stock font is one object: its size follows in place, opened again on next use.
    if (auto* font = Find<FontObject>(static_cast<HFONT>(TheStock().objects[SYSTEM_FONT]))) {
        font->logFont.lfHeight = -MulDiv(kStockFontHeight, dpi, 96);
        font->font.reset();
    }
}

int ScreenDpi() {
    return g_screenDpi;
}

HGDIOBJ StockObject(int index) {
    if (index < 0 || index >= kStockCount) return nullptr;
    return TheStock().objects[static_cast<std::size_t>(index)];
}

HBITMAP StockBitmap() {
    return TheStock().bitmap;
}

HBRUSH SysColorBrushHandle(int index) {
    // The range is checked before TheStock is called, so a bad index does not cause the stock to
    // be made.
    if (index < 0 || index >= kSysColorCount) return nullptr;
    return TheStock().sysBrushes[static_cast<std::size_t>(index)];
}

} // namespace plush::gdi
