// Blend: source-over with per-pixel or constant alpha, scaled by the nearest-pixel
// rule (the last column and first row of a shrinking group).
#include <algorithm>
#include <cstddef>

#include "platform/raster/KernelsInternal.h"
#include "platform/raster/KernelsScratch.h"

namespace plush::raster {

namespace {

// Both blends leave the destination as it is at constant alpha 0, and the
// constant blend is a plain copy at 255.
enum class Work { Nothing, CopyRows, BlendRows };

Work WorkFor(BlendOp op) {
    if (op.constantAlpha == 0) return Work::Nothing;
    if (!op.perPixelAlpha && op.constantAlpha == 255) return Work::CopyRows;
    return Work::BlendRows;
}

void BlendRow(Pixel* d, const Pixel* s, int n, BlendOp op, Work work) {
    if (work == Work::CopyRows) {
        std::copy_n(s, n, d);
    } else if (op.perPixelAlpha) {
        detail::BlendSpanPerPixel(d, s, n, op.constantAlpha);
    } else {
        detail::BlendSpanConstant(d, s, n, op.constantAlpha);
    }
}

} // namespace

void Blend(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt, BlendOp op,
           const Rect& clip) {
    if (dstExt.width <= 0 || dstExt.height <= 0 || srcExt.width <= 0 || srcExt.height <= 0) return;
    const Work work = WorkFor(op);
    if (work == Work::Nothing) return;
    if (&dst == &src) {
        // Blending a surface into itself must read the pixels as they were before the call.
        const Surface snapshot = src; // NOLINT(performance-unnecessary-copy-initialization)
        Blend(dst, dstExt, snapshot, srcExt, op, clip);
        return;
    }
    detail::NoteScaledCopy(src, srcExt, dstExt);
    if (dstExt.width == srcExt.width && dstExt.height == srcExt.height) {
        detail::UnscaledArea a;
        if (!detail::ClipUnscaled(dst, dstExt.x, dstExt.y, src, detail::Covered(srcExt.x, srcExt.width),
                                  detail::Covered(srcExt.y, srcExt.height), clip, a))
            return;
        Pixel* d = dst.Row(a.dstTop) + a.dstLeft;
        const Pixel* s = src.Row(a.srcTop) + a.srcLeft;
        const std::ptrdiff_t dstPitch = dst.Width();
        const std::ptrdiff_t srcPitch = src.Width();
        if (work == Work::BlendRows && op.perPixelAlpha) {
            detail::BlendRowsPerPixel(d, dstPitch, s, srcPitch, a.width, a.height, op.constantAlpha);
            return;
        }
        for (int j = 0; j < a.height; ++j, d += dstPitch, s += srcPitch)
            BlendRow(d, s, a.width, op, work);
        return;
    }
    const detail::PlaneMap plane = detail::MapPlane(dst, dstExt, src, srcExt, clip);
    if (plane.IsEmpty()) return;
    const std::vector<int>& columns = plane.x.last;
    const std::vector<int>& rows = plane.y.first;
    const int n = plane.x.Size();
    const bool straight = detail::AxisMap::IsStraight(columns);
    detail::ScratchVector<Pixel> gathered(straight ? 0 : static_cast<std::size_t>(n));
    for (int j = 0; j < plane.y.Size(); ++j) {
        const Pixel* s = src.Row(rows[j]);
        if (straight) {
            s += columns[0];
        } else {
            if (j == 0 || rows[j] != rows[j - 1])
                for (int k = 0; k < n; ++k)
                    gathered[static_cast<std::size_t>(k)] = s[columns[k]];
            s = gathered.data();
        }
        BlendRow(dst.Row(plane.y.dstBegin + j) + plane.x.dstBegin, s, n, op, work);
    }
}

} // namespace plush::raster
