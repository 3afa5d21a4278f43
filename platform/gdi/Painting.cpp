// Clipped fills and inversions, and the colours of brushes and pens.
#include "platform/gdi/Painting.h"

#include "platform/gdi/ObjectTable.h"
#include "platform/raster/Kernels.h"

namespace plush::gdi {

void FillClipped(const DrawTarget& d, const raster::Rect& rect, raster::Pixel value) {
    if (rect.IsEmpty()) return;
    d.ForEachClip(rect, [&](const raster::Rect& clip) { raster::Fill(*d.surface, rect, value, clip); });
}

void InvertClipped(const DrawTarget& d, const raster::Rect& rect, raster::Pixel mask) {
    if (rect.IsEmpty()) return;
    d.ForEachClip(rect, [&](const raster::Rect& clip) {
        raster::Rect r = raster::Intersect(raster::Intersect(rect, clip), d.surface->Bounds());
        for (int y = r.top; y < r.bottom; ++y) {
            raster::Pixel* row = d.surface->Row(y);
            for (int x = r.left; x < r.right; ++x)
                row[x] ^= mask;
        }
    });
}

bool BrushPixel(const DeviceContext& dc, const BrushObject& brush, raster::Pixel& out) {
    if (brush.logBrush.lbStyle == BS_NULL) return false;
    out = ColorPixel(brush.dcBrush ? dc.attr.dcBrushColor : brush.logBrush.lbColor);
    return true;
}

bool PenPixel(const DeviceContext& dc, raster::Pixel& out, int* width) {
    const PenObject* pen = Find<PenObject>(dc.attr.pen);
    if (!pen || pen->logPen.lopnStyle == PS_NULL) return false;
    out = ColorPixel(pen->dcPen ? dc.attr.dcPenColor : pen->logPen.lopnColor);
    if (width) *width = pen->logPen.lopnWidth.x < 1 ? 1 : pen->logPen.lopnWidth.x;
    return true;
}

} // namespace plush::gdi
