// Stretch: scaled copies by the nearest-pixel rule, shrinking groups combined by AND, OR or by
// keeping one scan line and column. The tables come from MapPlane, once per call.
//
// A group cut by the source's edges combines only its pixels inside the source
// (ANDed, ORed, or its last inside column and first inside row); a destination
// pixel whose group lies wholly outside the source is left unchanged.
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/raster/KernelsInternal.h"
#include "platform/raster/KernelsScratch.h"

namespace plush::raster {

namespace {

using detail::AxisMap;
using detail::PlaneMap;

void GatherRow(Pixel* __restrict dst, const Pixel* __restrict src, const int* __restrict columns, int n) {
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const Pixel a = src[columns[k]];
        const Pixel b = src[columns[k + 1]];
        const Pixel c = src[columns[k + 2]];
        const Pixel d = src[columns[k + 3]];
        dst[k] = a;
        dst[k + 1] = b;
        dst[k + 2] = c;
        dst[k + 3] = d;
    }
    for (; k < n; ++k)
        dst[k] = src[columns[k]];
}

// One source pixel per destination pixel: the last column of each group and its first row.
void StretchNearest(Surface& dst, const Surface& src, const PlaneMap& plane) {
    const std::vector<int>& columns = plane.x.last;
    const std::vector<int>& rows = plane.y.first;
    const int n = plane.x.Size();
    const std::size_t rowBytes = static_cast<std::size_t>(n) * sizeof(Pixel);
    const bool straight = AxisMap::IsStraight(columns);
    const Pixel* previous = nullptr;
    for (int j = 0; j < plane.y.Size(); ++j) {
        Pixel* d = dst.Row(plane.y.dstBegin + j) + plane.x.dstBegin;
        if (previous != nullptr && rows[j] == rows[j - 1]) {
            // Enlarging repeats source rows; the finished row above is the same pixels.
            std::memcpy(d, previous, rowBytes);
        } else if (straight) {
            std::memcpy(d, src.Row(rows[j]) + columns[0], rowBytes);
        } else {
            GatherRow(d, src.Row(rows[j]), columns.data(), n);
        }
        previous = d;
    }
}

struct ColumnRange {
    int low = INT_MAX;
    int high = INT_MIN;
};

ColumnRange ColumnsUsed(const AxisMap& x) {
    ColumnRange range;
    for (int k = 0; k < x.Size(); ++k) {
        range.low = std::min({range.low, x.first[k], x.last[k]});
        range.high = std::max({range.high, x.first[k], x.last[k]});
    }
    return range;
}

// Groups of whole pixels combined by `op` (AND or OR): the group's rows first,
// into one line over the columns in use, then each destination pixel's columns.
template <typename Op> void StretchCombined(Surface& dst, const Surface& src, const PlaneMap& plane, Op op) {
    const AxisMap& xm = plane.x;
    const AxisMap& ym = plane.y;
    const ColumnRange used = ColumnsUsed(xm);
    const std::size_t width = static_cast<std::size_t>(used.high - used.low + 1);
    detail::ScratchVector<Pixel> combined(width);
    const Pixel* previous = nullptr;
    for (int j = 0; j < ym.Size(); ++j) {
        Pixel* d = dst.Row(ym.dstBegin + j) + xm.dstBegin;
        if (previous != nullptr && ym.first[j] == ym.first[j - 1] && ym.last[j] == ym.last[j - 1]) {
            std::memcpy(d, previous, static_cast<std::size_t>(xm.Size()) * sizeof(Pixel));
            continue;
        }
        const int y0 = std::min(ym.first[j], ym.last[j]);
        const int y1 = std::max(ym.first[j], ym.last[j]);
        const Pixel* line = src.Row(y0) + used.low;
        if (y1 > y0) {
            std::memcpy(combined.data(), line, width * sizeof(Pixel));
            for (int y = y0 + 1; y <= y1; ++y) {
                const Pixel* s = src.Row(y) + used.low;
                for (std::size_t c = 0; c < width; ++c)
                    combined[c] = op(combined[c], s[c]);
            }
            line = combined.data();
        }
        for (int k = 0; k < xm.Size(); ++k) {
            const int c0 = std::min(xm.first[k], xm.last[k]) - used.low;
            const int c1 = std::max(xm.first[k], xm.last[k]) - used.low;
            Pixel v = line[c0];
            for (int c = c0 + 1; c <= c1; ++c)
                v = op(v, line[c]);
            d[k] = v;
        }
        previous = d;
    }
}

} // namespace

void Stretch(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt, StretchMode mode,
             const Rect& clip) {
    if (dstExt.width == srcExt.width && dstExt.height == srcExt.height) {
        // Equal extents map pixel to pixel in every mode (mirrored or not, both sides alike).
        detail::UnscaledArea area;
        const detail::Span64 xs = detail::Covered(srcExt.x, srcExt.width);
        const detail::Span64 ys = detail::Covered(srcExt.y, srcExt.height);
        if (detail::ClipUnscaled(dst, detail::Covered(dstExt.x, dstExt.width).begin,
                                 detail::Covered(dstExt.y, dstExt.height).begin, src, xs, ys, clip, area))
            detail::CopyBlock(dst, src, area);
        return;
    }
    if (&dst == &src) {
        // Reading pixels that this call has already written would smear them; work from a snapshot.
        const Surface snapshot = src;
        Stretch(dst, dstExt, snapshot, srcExt, mode, clip);
        return;
    }
    if (mode == StretchMode::Bilinear) {
        detail::StretchFiltered(dst, dstExt, src, srcExt, clip);
        return;
    }
    const PlaneMap plane = detail::MapPlane(dst, dstExt, src, srcExt, clip);
    if (plane.IsEmpty()) return;
    if (mode == StretchMode::DeleteScans || (plane.x.singles && plane.y.singles)) {
        StretchNearest(dst, src, plane);
    } else if (mode == StretchMode::AndPixels) {
        StretchCombined(dst, src, plane, [](Pixel a, Pixel b) { return a & b; });
    } else {
        StretchCombined(dst, src, plane, [](Pixel a, Pixel b) { return a | b; });
    }
}

} // namespace plush::raster
