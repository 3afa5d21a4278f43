// Resolving the source DC of a copy or blend.
#include "platform/gdi/BlitSource.h"

#include <algorithm>

#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/ObjectTable.h"

namespace plush::gdi {

bool OpenSource(HDC src, int x, int y, int width, int height, BlitSource& out) {
    DeviceContext* dc = FindDc(src);
    if (!dc) return false;
    const raster::Surface* surface = TargetSurface(*dc);
    if (!surface) return false;
    out.surface = surface;
    out.extent = {Saturate(x + dc->OffsetX()), Saturate(y + dc->OffsetY()), Saturate(width),
                  Saturate(height)};
    return true;
}

void BlitSource::Detach() {
    // One scratch surface is reused: overlapping copies of one size allocate once.
    static raster::Surface scratch;
    raster::Rect area = ExtentRect(extent.x, extent.y, extent.width, extent.height);
    raster::Rect part = raster::Intersect(area, surface->Bounds());
    if (part.IsEmpty()) return;
    // Exactly the part's size, so pixels outside it still count as outside the source.
    if (scratch.Width() != part.Width() || scratch.Height() != part.Height())
        scratch.Reset(part.Width(), part.Height());
    for (int y = part.top; y < part.bottom; ++y) {
        const raster::Pixel* row = surface->Row(y) + part.left;
        std::copy(row, row + part.Width(), scratch.Row(y - part.top));
    }
    surface = &scratch;
    extent.x -= part.left;
    extent.y -= part.top;
}

} // namespace plush::gdi
