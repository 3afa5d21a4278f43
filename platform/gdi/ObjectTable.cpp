// The GDI object table and its stock objects.
#include "platform/gdi/ObjectTable.h"

#include <array>
#include <cstring>

#include "platform/gdi/SysColors.h"

namespace plush::gdi {

namespace {

constexpr int kStockCount = DC_PEN + 1;

struct Stock {
    std::array<HGDIOBJ, kStockCount> objects{};
    HBITMAP bitmap = nullptr;
    std::array<HBRUSH, kSysColorCount> sysBrushes{};
    std::size_t count = 0;
};

std::uint64_t AddStock(win32::HandleTable<GdiObject>& table, std::uint8_t kind,
                       std::unique_ptr<GdiObject> o) {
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

// The form font: MS Sans Serif at an 11-pixel character height, which the
// font mapper resolves to an installed sans face.
HFONT MakeFont(win32::HandleTable<GdiObject>& table) {
    auto f = std::make_unique<FontObject>();
    f->logFont.lfHeight = -11;
    f->logFont.lfWeight = FW_NORMAL;
    f->logFont.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(f->logFont.lfFaceName, "MS Sans Serif");
    return win32::HandleFromBits<HFONT>(AddStock(table, OBJ_FONT, std::move(f)));
}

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
    for (int i = 0; i < kSysColorCount; ++i)
        s.sysBrushes[static_cast<std::size_t>(i)] = MakeBrush(table, BS_SOLID, SysColor(i));
    s.count = table.LiveCount() - before;
}

struct TableWithStock {
    win32::HandleTable<GdiObject> table;
    Stock stock;
    TableWithStock() { CreateStock(table, stock); }
};

TableWithStock& Instance() {
    static TableWithStock instance;
    return instance;
}

} // namespace

win32::HandleTable<GdiObject>& Objects() {
    return Instance().table;
}

std::size_t LiveObjectCount() {
    return Instance().table.LiveCount() - Instance().stock.count;
}

DeviceContext* FindDc(HDC hdc) {
    std::uint8_t kind = 0;
    GdiObject* o = Objects().LookupAny(win32::HandleBits(hdc), &kind);
    return o && (kind == OBJ_DC || kind == OBJ_MEMDC) ? static_cast<DeviceContext*>(o) : nullptr;
}

const BrushObject* FindBrushArg(HBRUSH brush) {
    auto bits = win32::HandleBits(brush);
    if (bits >= 1 && bits <= static_cast<std::uint64_t>(kSysColorCount))
        return Find<BrushObject>(SysColorBrushHandle(static_cast<int>(bits) - 1));
    return Find<BrushObject>(brush);
}

HGDIOBJ StockObject(int index) {
    if (index < 0 || index >= kStockCount) return nullptr;
    return Instance().stock.objects[static_cast<std::size_t>(index)];
}

HBITMAP StockBitmap() {
    return Instance().stock.bitmap;
}

HBRUSH SysColorBrushHandle(int index) {
    if (index < 0 || index >= kSysColorCount) return nullptr;
    return Instance().stock.sysBrushes[static_cast<std::size_t>(index)];
}

} // namespace plush::gdi
