// Wide pens: lines and rectangle outlines drawn as the union of discs, bands,
// squares and bevel corners, one clipped scan line at a time, so the cost
// follows the rows the clip shows and never the size of the shape.
#pragma once

#include "platform/gdi/DrawTarget.h"
#include "platform/raster/Kernels.h"

namespace plush::gdi {

struct StrokePen {
    int width = 1;
    DWORD cap = PS_ENDCAP_ROUND;
    DWORD join = PS_JOIN_ROUND;
    raster::RopOp op; // the pen's pixel combined by the DC's mix
};

struct SurfacePoint {
    int x = 0;
    int y = 0;
};

// A line from a to b, both ends included and finished with the pen's cap; a
// line of length 0 is its cap alone (nothing for a flat cap).
void StrokeLine(const DrawTarget& d, SurfacePoint a, SurfacePoint b, const StrokePen& pen);

// The closed outline through the corners of `ring` (l, t), (r−1, t), (r−1, b−1)
// and (l, b−1), the corners finished with the pen's join.
void StrokeRing(const DrawTarget& d, const raster::Rect& ring, const StrokePen& pen);

} // namespace plush::gdi
