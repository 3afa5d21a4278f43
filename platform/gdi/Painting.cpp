// Clipped fills and inversions, and the colours of brushes and pens.
#include "platform/gdi/Painting.h"

#include "platform/gdi/ObjectTable.h"
#include "platform/raster/Kernels.h"

namespace plush::gdi {

void FillClipped(const DrawTarget& d, const raster::Rect& rect, raster::Pixel value) {
    // Callers may pass a rectangle that came out empty; it ends here, before the clip list is
    // walked.
    if (rect.IsEmpty()) return;
    d.ForEachClip(rect, [&](const raster::Rect& clip) { raster::Fill(*d.surface, rect, value, clip); });
}

void RopClipped(const DrawTarget& d, const raster::Rect& rect, raster::RopOp op) {
    if (rect.IsEmpty()) return;
    d.ForEachClip(rect, [&](const raster::Rect& clip) { raster::RasterOp(*d.surface, rect, op, clip); });
}

raster::RopOp MixOf(const DeviceContext& dc, raster::Pixel value) {
    return {raster::RopFromMix(dc.attr.rop2), value};
}

bool BrushPixel(const DeviceContext& dc, const BrushObject& brush, raster::Pixel& out) {
    // The output stays unset for a hollow brush, so a caller must test the result before reading
    // the pixel.
    if (brush.logBrush.lbStyle == BS_NULL) return false;
    // A DC brush takes its colour from the DC at each call, so one handle can give different
    // pixels in two DCs.
    out = ColorPixel(brush.dcBrush ? dc.attr.dcBrushColor : brush.logBrush.lbColor);
    return true;
}

bool PenFor(const DeviceContext& dc, StrokePen& out) {
    const PenObject* pen = Find<PenObject>(dc.attr.pen);
    // A handle that finds no pen counts as a null pen.
    if (!pen || pen->logPen.lopnStyle == PS_NULL) return false;
    out.op = MixOf(dc, ColorPixel(pen->dcPen ? dc.attr.dcPenColor : pen->logPen.lopnColor));
    // Widths below 1 become 1, so Rectangle's test for a one-pixel pen also catches a pen of width
    // 0.
    out.width = pen->logPen.lopnWidth.x < 1 ? 1 : pen->logPen.lopnWidth.x;
    out.cap = pen->capJoin & PS_ENDCAP_MASK;
    out.join = pen->capJoin & PS_JOIN_MASK;
    return true;
}

} // namespace plush::gdi
