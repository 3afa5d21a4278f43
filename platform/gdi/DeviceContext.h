// The record behind a device context: its target, selected objects, modes,
// origins and clip region, plus the states saved by SaveDC.
#pragma once

#include <vector>

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SurfaceDC.h"

namespace plush::gdi {

enum class DcKind { Memory, Surface };

// Everything SaveDC keeps and RestoreDC brings back.
struct DcAttributes {
    HBITMAP bitmap = nullptr;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    HFONT font = nullptr;
    int bkMode = OPAQUE;
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    UINT textAlign = TA_LEFT | TA_TOP;
    int stretchMode = BLACKONWHITE;
    int rop2 = R2_COPYPEN; // how pens and shape fills combine with the destination
    COLORREF dcBrushColor = RGB(255, 255, 255);
    COLORREF dcPenColor = RGB(0, 0, 0);
    POINT current{};
    POINT viewportOrg{};
    POINT windowOrg{};
    bool hasClip = false;
    raster::Region clip; // device coordinates: logical ones shifted by viewport − window origin
};

struct DeviceContext : GdiObject {
    DcKind kind = DcKind::Memory;
    DcAttributes attr;
    std::vector<DcAttributes> saved;

    // Surface DCs only.
    raster::Surface* target = nullptr;
    POINT origin{};
    raster::Region visible;
    DamageFn onDamage;

    // Where drawing may go, in surface coordinates; rebuilt when the clip, the
    // target or the selected bitmap changes.
    bool clipDirty = true;
    raster::Region effectiveClip;

    void InvalidateClip() { clipDirty = true; }
    // Logical → surface coordinates.
    long long OffsetX() const { return DeviceX() + origin.x; }
    long long OffsetY() const { return DeviceY() + origin.y; }
    // Logical → device coordinates (the clip region's).
    long long DeviceX() const { return 1ll * attr.viewportOrg.x - attr.windowOrg.x; }
    long long DeviceY() const { return 1ll * attr.viewportOrg.y - attr.windowOrg.y; }
};

} // namespace plush::gdi
