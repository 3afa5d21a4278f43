// Stretch: scaled copies by the nearest-pixel rule, shrinking groups combined by AND, OR or by
// keeping one scan line and column. The tables come from MapPlane, once per call.
//
// A group cut by the source's edges combines only its pixels inside the source
// (ANDed, ORed, or its last inside column and first inside row); a destination
// pixel whose group lies wholly outside the source is left unchanged.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/raster/KernelTable.h"
#include "platform/raster/KernelsInternal.h"
#include "platform/raster/KernelsScratch.h"
#include "platform/raster/KernelsSimdInternal.h"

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

// One axis of a nearest-pixel shrink by a whole factor: destination positions dstBegin …
// dstBegin+count−1 show the source positions pick, pick+step, …, with no table.
struct SteppedAxis {
    int dstBegin = 0;
    int count = 0;
    int pick = 0;
    int step = 1;
};

// The axis when it shrinks by a whole factor (or keeps its size), not mirrored, and every group it
// draws lies wholly inside the source: each group is then step source positions and shows its
// last one (`last`) or its first. False otherwise; the tables take those cases.
bool SteppedAxisOf(const detail::AxisGeometry& a, bool last, SteppedAxis& out) {
    if (a.dstExtent <= 0 || a.srcExtent <= 0 || a.srcExtent % a.dstExtent != 0) return false;
    const std::int64_t step = a.srcExtent / a.dstExtent;
    const std::int64_t low = std::max<std::int64_t>(a.dstStart, a.dstLow);
    const std::int64_t high = std::min<std::int64_t>(a.dstStart + a.dstExtent, a.dstHigh);
    if (low >= high) return false;
    // Group i is the source positions srcStart + step·i … srcStart + step·(i+1) − 1.
    const std::int64_t firstGroup = a.srcStart + step * (low - a.dstStart);
    const std::int64_t pastLastGroup = a.srcStart + step * (high - a.dstStart);
    if (firstGroup < 0 || pastLastGroup > a.srcSize) return false;
    out.dstBegin = static_cast<int>(low);
    out.count = static_cast<int>(high - low);
    out.pick = static_cast<int>(firstGroup + (last ? step - 1 : 0));
    out.step = static_cast<int>(step);
    return true;
}

#if defined(PLUSH_RASTER_SIMD)
// Large destinations are written around the cache: nothing reads them back soon.
struct StreamStore {
    static void Put(Pixel* p, __m128i v) { _mm_stream_si128(reinterpret_cast<__m128i*>(p), v); }
};
struct CachedStore {
    static void Put(Pixel* p, __m128i v) { detail::simd::StoreAligned(p, v); }
};

// Every second pixel from src[1] on, the second of each pair: two unaligned loads and one
// shuffle per four pixels. dst is 16-byte aligned.
template <typename Store> int GatherOddAligned(Pixel* __restrict dst, const Pixel* __restrict src, int n) {
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        const __m128 a = _mm_loadu_ps(reinterpret_cast<const float*>(src + 2 * k));
        const __m128 b = _mm_loadu_ps(reinterpret_cast<const float*>(src + 2 * k + 4));
        const __m128 c = _mm_loadu_ps(reinterpret_cast<const float*>(src + 2 * k + 8));
        const __m128 d = _mm_loadu_ps(reinterpret_cast<const float*>(src + 2 * k + 12));
        Store::Put(dst + k, _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))));
        Store::Put(dst + k + 4, _mm_castps_si128(_mm_shuffle_ps(c, d, _MM_SHUFFLE(3, 1, 3, 1))));
    }
    for (; k + 4 <= n; k += 4) {
        const __m128 a = _mm_loadu_ps(reinterpret_cast<const float*>(src + 2 * k));
        const __m128 b = _mm_loadu_ps(reinterpret_cast<const float*>(src + 2 * k + 4));
        Store::Put(dst + k, _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))));
    }
    return k;
}
#endif

// dst[k] = pairs[2k + 1]: halving a row, the last column of each pair.
template <bool kStream> void GatherOdd(Pixel* __restrict dst, const Pixel* __restrict pairs, int n) {
    int k = 0;
#if defined(PLUSH_RASTER_SIMD)
    for (; k < n && (reinterpret_cast<std::uintptr_t>(dst + k) & 15) != 0; ++k)
        dst[k] = pairs[2 * k + 1];
    if constexpr (kStream) {
        k += GatherOddAligned<StreamStore>(dst + k, pairs + 2 * k, n - k);
    } else {
        k += GatherOddAligned<CachedStore>(dst + k, pairs + 2 * k, n - k);
    }
#endif
    for (; k < n; ++k)
        dst[k] = pairs[2 * k + 1];
}

// Nearest-pixel shrinking by whole factors on both axes: rows between the ones shown are never read.
void StretchStepped(Surface& dst, const Surface& src, const SteppedAxis& x, const SteppedAxis& y) {
    const std::size_t bytes =
        static_cast<std::size_t>(x.count) * static_cast<std::size_t>(y.count) * sizeof(Pixel);
    const bool stream = bytes >= detail::Kernels().streamingBytes;
    Pixel* d = dst.Row(y.dstBegin) + x.dstBegin;
    const std::ptrdiff_t dstPitch = dst.Width();
    for (int j = 0; j < y.count; ++j, d += dstPitch) {
        const Pixel* s = src.Row(y.pick + j * y.step) + x.pick;
        if (x.step == 2) {
            if (stream) {
                GatherOdd<true>(d, s - 1, x.count);
            } else {
                GatherOdd<false>(d, s - 1, x.count);
            }
        } else if (x.step == 1) {
            std::memcpy(d, s, static_cast<std::size_t>(x.count) * sizeof(Pixel));
        } else {
            for (int k = 0; k < x.count; ++k)
                d[k] = s[static_cast<std::ptrdiff_t>(k) * x.step];
        }
    }
#if defined(PLUSH_RASTER_SIMD)
    if (stream) _mm_sfence();
#endif
}

// A run of destination pixels that all show one source column.
struct Run {
    int count = 0;
    int column = 0;
};

// Runs this long or longer are filled, not gathered pixel by pixel.
constexpr std::int64_t kShortestRun = 4;

// The destination columns of an axis that enlarges at least kShortestRun times, not mirrored,
// as runs from dstBegin on. Index i shows k = floor(((2i+1)·S − 1) / (2D)), so the first
// index that shows k is floor((2kD + S) / (2S)). False for other axes, and when nothing is drawn.
bool RunsOf(const detail::AxisGeometry& a, int& dstBegin, detail::ScratchVector<Run>& runs, int& runCount) {
    const std::int64_t d = a.dstExtent;
    const std::int64_t s = a.srcExtent;
    if (d <= 0 || s <= 0 || d < kShortestRun * s) return false;
    const std::int64_t low = std::max<std::int64_t>(a.dstStart, a.dstLow);
    const std::int64_t high = std::min<std::int64_t>(a.dstStart + d, a.dstHigh);
    if (low >= high) return false;
    const std::int64_t iLow = low - a.dstStart;
    const std::int64_t iHigh = high - a.dstStart;
    const std::int64_t kMin = std::max<std::int64_t>(0, -a.srcStart);
    const std::int64_t kMax = std::min<std::int64_t>(s - 1, a.srcSize - 1 - a.srcStart);
    const std::int64_t kFirst = std::max(kMin, ((2 * iLow + 1) * s - 1) / (2 * d));
    const std::int64_t kLast = std::min(kMax, ((2 * iHigh - 1) * s - 1) / (2 * d));
    if (kFirst > kLast) return false;
    const auto firstIndex = [&](std::int64_t k) {
        return std::clamp((2 * k * d + s) / (2 * s), iLow, iHigh);
    };
    runs.resize(static_cast<std::size_t>(kLast - kFirst + 1));
    runCount = 0;
    std::int64_t begin = firstIndex(kFirst);
    dstBegin = static_cast<int>(a.dstStart + begin);
    for (std::int64_t k = kFirst; k <= kLast; ++k) {
        const std::int64_t end = firstIndex(k + 1);
        runs[static_cast<std::size_t>(runCount++)] = {static_cast<int>(end - begin),
                                                      static_cast<int>(a.srcStart + k)};
        begin = end;
    }
    return true;
}

void FillRuns(Pixel* d, const Pixel* row, const Run* runs, int runCount) {
    for (int r = 0; r < runCount; ++r) {
        const Pixel value = row[runs[r].column];
        const int n = runs[r].count;
        int i = 0;
#if defined(PLUSH_RASTER_SIMD)
        if (n >= 4) {
            const __m128i four = _mm_set1_epi32(static_cast<int>(value));
            for (; i + 4 <= n; i += 4)
                detail::simd::Store(d + i, four);
            // The ragged end as one more block that overlaps the last: the same value either way.
            detail::simd::Store(d + n - 4, four);
            i = n;
        }
#endif
        for (; i < n; ++i)
            d[i] = value;
        d += n;
    }
}

// Enlarging columns by kShortestRun or more: each source pixel fills its run; the rows come
// from the table of the other axis, repeated rows copied from the row above.
void StretchRuns(Surface& dst, const Surface& src, int dstLeft, const Run* runs, int runCount, int width,
                 const AxisMap& y) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Pixel);
    const Pixel* previous = nullptr;
    for (int j = 0; j < y.Size(); ++j) {
        Pixel* d = dst.Row(y.dstBegin + j) + dstLeft;
        if (previous != nullptr && y.first[j] == y.first[j - 1]) {
            std::memcpy(d, previous, rowBytes);
        } else {
            FillRuns(d, src.Row(y.first[j]), runs, runCount);
        }
        previous = d;
    }
}

// The same with rows one to one: destination rows top … top+count−1 show source rows
// srcTop … srcTop+count−1, all inside the source.
void StretchRunsStraight(Surface& dst, const Surface& src, int dstLeft, const Run* runs, int runCount,
                         int top, int srcTop, int count) {
    for (int j = 0; j < count; ++j)
        FillRuns(dst.Row(top + j) + dstLeft, src.Row(srcTop + j), runs, runCount);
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
    const std::size_t width = static_cast<std::size_t>(used.high - used.low) + 1;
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
        const Surface snapshot = src; // NOLINT(performance-unnecessary-copy-initialization)
        Stretch(dst, dstExt, snapshot, srcExt, mode, clip);
        return;
    }
    detail::NoteScaledCopy(src, srcExt, dstExt);
    if (mode == StretchMode::Bilinear) {
        detail::StretchFiltered(dst, dstExt, src, srcExt, clip);
        return;
    }
    if (mode == StretchMode::DeleteScans && !src.IsEmpty()) {
        // Shrinking by whole factors (the common halving of images) needs no tables: the last
        // column of each group and its first row are at a constant step.
        const Rect area = detail::ClipToSurface(dst, clip);
        SteppedAxis x;
        SteppedAxis y;
        if (!area.IsEmpty() &&
            SteppedAxisOf(
                {dstExt.x, dstExt.width, srcExt.x, srcExt.width, area.left, area.right, src.Width()}, true,
                x) &&
            SteppedAxisOf(
                {dstExt.y, dstExt.height, srcExt.y, srcExt.height, area.top, area.bottom, src.Height()},
                false, y)) {
            StretchStepped(dst, src, x, y);
            return;
        }
    }
    {
        // Widely enlarged columns (a skin's edge drawn along a face) fill runs with no column table.
        const Rect area = detail::ClipToSurface(dst, clip);
        if (!area.IsEmpty() && !src.IsEmpty()) {
            int dstLeft = 0;
            int runCount = 0;
            detail::ScratchVector<Run> runs(0);
            const bool rowsSingle =
                std::abs(std::int64_t{dstExt.height}) >= std::abs(std::int64_t{srcExt.height});
            if ((mode == StretchMode::DeleteScans || rowsSingle) &&
                RunsOf({dstExt.x, dstExt.width, srcExt.x, srcExt.width, area.left, area.right, src.Width()},
                       dstLeft, runs, runCount)) {
                if (dstExt.height == srcExt.height && dstExt.height > 0) {
                    // Rows one to one (a skin's band stretched only along): no row table. Rows
                    // whose source row lies outside the source stay unchanged.
                    const std::int64_t shift = std::int64_t{srcExt.y} - dstExt.y;
                    const std::int64_t top =
                        std::max<std::int64_t>({std::int64_t{dstExt.y}, area.top, -shift});
                    const std::int64_t bottom = std::min<std::int64_t>(
                        {std::int64_t{dstExt.y} + dstExt.height, area.bottom, src.Height() - shift});
                    if (top < bottom)
                        StretchRunsStraight(dst, src, dstLeft, runs.data(), runCount, static_cast<int>(top),
                                            static_cast<int>(top + shift), static_cast<int>(bottom - top));
                    return;
                }
                const AxisMap y = detail::MapAxis(
                    {dstExt.y, dstExt.height, srcExt.y, srcExt.height, area.top, area.bottom, src.Height()});
                int width = 0;
                for (int r = 0; r < runCount; ++r)
                    width += runs[static_cast<std::size_t>(r)].count;
                if (!y.IsEmpty()) StretchRuns(dst, src, dstLeft, runs.data(), runCount, width, y);
                return;
            }
        }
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
