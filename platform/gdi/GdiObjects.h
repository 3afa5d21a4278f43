// The records behind GDI handles: bitmaps, brushes, pens, fonts and regions
// (device contexts are in DeviceContext.h).
#pragma once

#include <memory>

#include "platform/raster/Region.h"
#include "platform/raster/Surface.h"
#include "platform/text/Font.h"
#include "platform/win32/Gdi.h"

namespace plush::gdi {

struct GdiObject {
    virtual ~GdiObject() = default;
    bool stock = false; // stock objects and system-colour brushes: never deleted, not counted
    int selections = 0; // DCs holding this pen, brush or font now
};

struct BitmapObject : GdiObject {
    static constexpr std::uint8_t kKind = OBJ_BITMAP;
    raster::Surface surface;
    int width = 0; // kept apart from the surface so a zero-area bitmap still reports its size
    int height = 0;
    bool dibSection = false;
    // Recycled memory that still holds an earlier bitmap's pixels: the bitmap reads all zero,
    // and is cleared when first used, unless a fill of the whole of it comes first.
    bool stale = false;
    HDC selectedInto = nullptr; // a bitmap lives in at most one memory DC (stock bitmaps excepted)
};

struct BrushObject : GdiObject {
    static constexpr std::uint8_t kKind = OBJ_BRUSH;
    LOGBRUSH logBrush{};
    bool dcBrush = false; // the DC_BRUSH stock brush paints in the DC's brush colour
};

struct PenObject : GdiObject {
    static constexpr std::uint8_t kKind = OBJ_PEN;
    LOGPEN logPen{};
    bool dcPen = false;
    // The end cap and join bits (PS_ENDCAP_*, PS_JOIN_*); CreatePen's pens are round.
    DWORD capJoin = PS_ENDCAP_ROUND | PS_JOIN_ROUND;
    bool extended = false; // made by ExtCreatePen: GetObject answers an EXTLOGPEN
    DWORD extStyle = 0;
};

struct FontObject : GdiObject {
    static constexpr std::uint8_t kKind = OBJ_FONT;
    LOGFONTA logFont{};
    // Opened on first use: creating a font object costs nothing until it draws or measures.
    mutable std::shared_ptr<const text::Font> font;
    const text::Font& Resolve() const;
};

struct RegionObject : GdiObject {
    static constexpr std::uint8_t kKind = OBJ_REGION;
    raster::Region region;
};

// The request a logical font stands for.
text::FontRequest RequestFor(const LOGFONTA& logFont);

} // namespace plush::gdi
