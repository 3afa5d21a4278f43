// Creating, deleting, saving and restoring device contexts; selecting objects.
#include <utility>

#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/Selection.h"
#include "platform/gdi/SurfaceDC.h"

using namespace plush;
using namespace plush::gdi;

namespace {

// Creates and deletes DCs, saves and restores their state, selects objects and reports
// capabilities. CreateCompatibleDC and CreateSurfaceDC fill a record and hand it to AddDc, which
// registers it and selects the stock objects. Selections are changed through SelectInto, and
// RestoreDC takes care to go through it as well. A memory DC draws on its selected bitmap, a
// surface DC on the target it was given.
HDC AddDc(std::unique_ptr<DeviceContext> dc) {
    std::uint8_t kind = dc->kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
    DeviceContext* raw = dc.get();
    HDC hdc = AddObject<HDC>(kind, std::move(dc));
    if (!hdc) return nullptr;
    SelectInto(*raw, hdc, StockObject(WHITE_BRUSH));
    SelectInto(*raw, hdc, StockObject(BLACK_PEN));
    SelectInto(*raw, hdc, StockObject(SYSTEM_FONT));
    if (raw->kind == DcKind::Memory) SelectInto(*raw, hdc, StockBitmap());
    return hdc;
}

// Brings back a saved selection unless its object has gone meanwhile.
void Reselect(DeviceContext& dc, HDC hdc, HGDIOBJ saved) {
    // A null handle is skipped; a surface DC is given no bitmap at creation, for example.
    if (saved) SelectInto(dc, hdc, saved);
}

} // namespace

HDC CreateCompatibleDC(HDC hdc) {
    // A null handle is accepted. Any other is only checked for validity: nothing is copied from
    // that DC.
    if (hdc && !FindDc(hdc)) return nullptr;
    std::unique_ptr<DeviceContext> dc = NewDcRecord();
    dc->kind = DcKind::Memory;
    return AddDc(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return FALSE;
    // Must come before the removal, while the record still holds its selected handles.
    ReleaseSelections(*dc);
    std::unique_ptr<GdiObject> removed = Objects().Remove(win32::HandleBits(hdc));
    // The cast relies on FindDc having found a DC under this handle. Ownership moves from the
    // table to KeepForReuse.
    KeepForReuse(std::unique_ptr<DeviceContext>(static_cast<DeviceContext*>(removed.release())));
    return TRUE;
}

int SaveDC(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return 0;
    // Saves a copy, so the current state stays in force. The returned depth, 1 for the first save,
    // is the number RestoreDC accepts.
    dc->saved.push_back(dc->attr);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int savedDC) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return FALSE;
    int depth = static_cast<int>(dc->saved.size());
    // With three saved states, -1 gives index 2, the newest, and 1 gives index 0, the oldest. 0
    // gives -1 and 4 gives 3, and both are refused.
    int index = savedDC < 0 ? depth + savedDC : savedDC - 1; // negative: relative to the newest state
    if (index < 0 || index >= depth) return FALSE;
    DcAttributes state = std::move(dc->saved[static_cast<std::size_t>(index)]);
    // Drops the restored state and those saved after it, which is why the state is moved out
    // first.
    dc->saved.resize(static_cast<std::size_t>(index));
    Reselect(*dc, hdc, state.brush);
    Reselect(*dc, hdc, state.pen);
    Reselect(*dc, hdc, state.font);
    Reselect(*dc, hdc, state.bitmap);
    // Takes back the handles that are really selected now. Without this, the assignment below
    // would bring in saved handles even where reselecting them had failed.
    state.brush = dc->attr.brush;
    state.pen = dc->attr.pen;
    state.font = dc->attr.font;
    state.bitmap = dc->attr.bitmap;
    dc->attr = std::move(state);
    dc->InvalidateClip();
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return nullptr;
    // A region has no selection slot: it becomes the clip, and the region type is returned in
    // place of a previous handle.
    if (Find<RegionObject>(static_cast<HRGN>(object))) {
        int result = SelectClipRgn(hdc, static_cast<HRGN>(object));
        return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(result));
    }
    return SelectInto(*dc, hdc, object);
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return nullptr;
    switch (type) {
    case OBJ_BRUSH:
        return dc->attr.brush;
    case OBJ_PEN:
        return dc->attr.pen;
    case OBJ_FONT:
        return dc->attr.font;
    case OBJ_BITMAP:
        return dc->attr.bitmap;
    default:
        return nullptr;
    }
}

int GetDeviceCaps(HDC hdc, int index) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return 0;
    int width = 0, height = 0;
    if (const BitmapObject* bitmap =
            dc->kind == DcKind::Memory ? Find<BitmapObject>(dc->attr.bitmap) : nullptr)
        width = bitmap->width, height = bitmap->height;
    else if (dc->target)
        width = dc->target->Width(), height = dc->target->Height();
    switch (index) {
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZRES:
        return width;
    case VERTRES:
        return height;
    case HORZSIZE:
        return width * 254 / (ScreenDpi() * 10); // millimetres at the screen's density
    case VERTSIZE:
        return height * 254 / (ScreenDpi() * 10);
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return ScreenDpi();
    case COLORRES:
        return 24;
    default:
        return 0;
    }
}

namespace plush::gdi {

// The target is kept as a plain pointer and not owned, so it must live as long as the DC draws on
// it, or be replaced through RetargetSurfaceDC.
HDC CreateSurfaceDC(raster::Surface* target, POINT origin, const raster::Region& visible, DamageFn onDamage) {
    std::unique_ptr<DeviceContext> dc = NewDcRecord();
    dc->kind = DcKind::Surface;
    dc->target = target;
    dc->origin = origin;
    dc->visible = visible;
    dc->onDamage = std::move(onDamage);
    return AddDc(std::move(dc));
}

bool RetargetSurfaceDC(HDC hdc, raster::Surface* target, POINT origin, const raster::Region& visible) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc || dc->kind != DcKind::Surface) return false;
    dc->target = target;
    dc->origin = origin;
    dc->visible = visible;
    // The effective clip was built from the old visible region and surface bounds. Selections,
    // modes and saved states are left as they were.
    dc->InvalidateClip();
    return true;
}

// Goes through TargetSurface, so a stale bitmap is cleared before the caller sees it.
raster::Surface* SurfaceOfDC(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? TargetSurface(*dc) : nullptr;
}

} // namespace plush::gdi
