// BlendCoverage: a solid colour drawn through an 8-bit coverage mask (glyphs, anti-aliased shapes).
#include <algorithm>

#include "platform/raster/KernelsInternal.h"

namespace plush::raster {

// Cuts the mask's rectangle to the surface and the clip, then gives each remaining row to
// detail::BlendSpanCoverage as one span. Edges are worked out in 64 bits because x + width can
// exceed int.
void BlendCoverage(Surface& dst, int x, int y, const std::uint8_t* coverage, int width, int height,
                   std::ptrdiff_t pitch, Pixel color, const Rect& clip) {
    if (coverage == nullptr || width <= 0 || height <= 0) return;
    const Rect area = detail::ClipToSurface(dst, clip);
    if (area.IsEmpty()) return;
    const std::int64_t left = std::max<std::int64_t>(x, area.left);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + width, area.right);
    const std::int64_t top = std::max<std::int64_t>(y, area.top);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + height, area.bottom);
    if (left >= right || top >= bottom) return;
    const int n = static_cast<int>(right - left);
    for (std::int64_t row = top; row < bottom; ++row) {
        // The pitch is counted in mask bytes. Columns cut off on the left are skipped: x = -3 with
        // left = 0 starts at byte 3.
        const std::uint8_t* mask = coverage + (row - y) * pitch + (left - x);
        detail::BlendSpanCoverage(dst.Row(static_cast<int>(row)) + left, mask, n, color);
    }
}

} // namespace plush::raster
