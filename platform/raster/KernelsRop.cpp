// Raster operations: every ternary operation by one table-driven row loop, with
// plain loops for the common ones. Scaled copies stretch into a scratch block
// first and combine it with the destination afterwards.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/raster/KernelsInternal.h"
#include "platform/raster/KernelsSimdInternal.h"

namespace plush::raster {

namespace {

#if defined(PLUSH_RASTER_SIMD)
using Vec = __m128i;
inline Vec Splat(Pixel v) {
    return _mm_set1_epi32(static_cast<int>(v));
}
#endif

// Any operation, as two nested selects: the destination bit picks between two
// results for each source bit, and the source bit picks between those. The four
// results per (S, D) already have the pattern's bits folded in.
struct TableOp {
    Pixel low = 0;  // result for S = 0, D = 0
    Pixel lowX = 0; // low ^ result for S = 0, D = 1
    Pixel high = 0; // result for S = 1, D = 0
    Pixel highX = 0;
#if defined(PLUSH_RASTER_SIMD)
    Vec vLow, vLowX, vHigh, vHighX;
#endif

    TableOp(std::uint8_t code, Pixel pattern) {
        auto result = [&](int s, int d) {
            const int withP = 4 + 2 * s + d, withoutP = 2 * s + d;
            return (((code >> withP) & 1) ? pattern : 0u) | (((code >> withoutP) & 1) ? ~pattern : 0u);
        };
        low = result(0, 0);
        lowX = low ^ result(0, 1);
        high = result(1, 0);
        highX = high ^ result(1, 1);
#if defined(PLUSH_RASTER_SIMD)
        vLow = Splat(low), vLowX = Splat(lowX), vHigh = Splat(high), vHighX = Splat(highX);
#endif
    }
    Pixel operator()(Pixel s, Pixel d) const {
        const Pixel l = low ^ (lowX & d), h = high ^ (highX & d);
        return l ^ ((h ^ l) & s);
    }
#if defined(PLUSH_RASTER_SIMD)
    Vec operator()(Vec s, Vec d) const {
        const Vec l = _mm_xor_si128(vLow, _mm_and_si128(vLowX, d));
        const Vec h = _mm_xor_si128(vHigh, _mm_and_si128(vHighX, d));
        return _mm_xor_si128(l, _mm_and_si128(_mm_xor_si128(h, l), s));
    }
#endif
};

// The common operations as single instructions.
struct AndOp {
    Pixel operator()(Pixel s, Pixel d) const { return s & d; }
#if defined(PLUSH_RASTER_SIMD)
    Vec operator()(Vec s, Vec d) const {
        return _mm_and_si128(s, d);
    }
#endif
};
struct OrOp {
    Pixel operator()(Pixel s, Pixel d) const { return s | d; }
#if defined(PLUSH_RASTER_SIMD)
    Vec operator()(Vec s, Vec d) const {
        return _mm_or_si128(s, d);
    }
#endif
};
struct XorOp {
    Pixel operator()(Pixel s, Pixel d) const { return s ^ d; }
#if defined(PLUSH_RASTER_SIMD)
    Vec operator()(Vec s, Vec d) const {
        return _mm_xor_si128(s, d);
    }
#endif
};

// d = op(s, d) over n pixels; s and d do not overlap.
template <class Op>
void CombineRow(Pixel* __restrict d, const Pixel* __restrict s, std::size_t n, const Op& shared) {
    const Op op = shared; // a local copy: stores through d cannot change it, so its values stay in registers
    std::size_t i = 0;
#if defined(PLUSH_RASTER_SIMD)
    for (; i + 8 <= n; i += 8) {
        const Vec a = op(detail::simd::Load(s + i), detail::simd::Load(d + i));
        const Vec b = op(detail::simd::Load(s + i + 4), detail::simd::Load(d + i + 4));
        detail::simd::Store(d + i, a);
        detail::simd::Store(d + i + 4, b);
    }
    for (; i + 4 <= n; i += 4)
        detail::simd::Store(d + i, op(detail::simd::Load(s + i), detail::simd::Load(d + i)));
#endif
    for (; i < n; ++i)
        d[i] = op(s[i], d[i]);
}

// A block of rows combined with `op`: source row srcTop + j lands on dstTop + j.
template <class Op>
void CombineBlock(Surface& dst, int dstLeft, int dstTop, const Surface& src, int srcLeft, int srcTop,
                  int width, int height, const Op& op) {
    for (int j = 0; j < height; ++j)
        CombineRow(dst.Row(dstTop + j) + dstLeft, src.Row(srcTop + j) + srcLeft,
                   static_cast<std::size_t>(width), op);
}

void CombineAny(Surface& dst, int dstLeft, int dstTop, const Surface& src, int srcLeft, int srcTop, int width,
                int height, RopOp op) {
    switch (op.code) {
    case 0xCC: // SRCCOPY
        for (int j = 0; j < height; ++j)
            std::memcpy(dst.Row(dstTop + j) + dstLeft, src.Row(srcTop + j) + srcLeft,
                        static_cast<std::size_t>(width) * sizeof(Pixel));
        return;
    case 0x88: // SRCAND
        return CombineBlock(dst, dstLeft, dstTop, src, srcLeft, srcTop, width, height, AndOp{});
    case 0xEE: // SRCPAINT
        return CombineBlock(dst, dstLeft, dstTop, src, srcLeft, srcTop, width, height, OrOp{});
    case 0x66: // SRCINVERT
        return CombineBlock(dst, dstLeft, dstTop, src, srcLeft, srcTop, width, height, XorOp{});
    default:
        return CombineBlock(dst, dstLeft, dstTop, src, srcLeft, srcTop, width, height,
                            TableOp(op.code, op.pattern));
    }
}

// d = op(d) over n pixels for an operation of pattern and destination only.
template <class Op> void DestinationRow(Pixel* d, std::size_t n, const Op& shared) {
    const Op op = shared;
    std::size_t i = 0;
#if defined(PLUSH_RASTER_SIMD)
    const Vec zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4)
        detail::simd::Store(d + i, op(zero, detail::simd::Load(d + i)));
#endif
    for (; i < n; ++i)
        d[i] = op(0u, d[i]);
}

} // namespace

void RasterOp(Surface& dst, const Rect& rect, RopOp op, const Rect& clip) {
    const Rect area = Intersect(rect, detail::ClipToSurface(dst, clip));
    if (area.IsEmpty() || op.code == 0xAA) return; // 0xAA leaves the destination as it is
    if (!RopUsesDestination(op.code)) {
        // A fill with the result for D = 0 (pattern bits folded in): BLACKNESS, WHITENESS, PATCOPY …
        Fill(dst, area, RopPixel(op.code, op.pattern, 0, 0), area);
        return;
    }
    const TableOp table(op.code, op.pattern);
    const std::size_t n = static_cast<std::size_t>(area.Width());
    for (int y = area.top; y < area.bottom; ++y)
        DestinationRow(dst.Row(y) + area.left, n, table);
}

void StretchRop(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt,
                StretchMode mode, RopOp op, const Rect& clip) {
    if (!RopUsesSource(op.code)) {
        if (dstExt.width == 0 || dstExt.height == 0) return;
        const detail::Span64 xs = detail::Covered(dstExt.x, dstExt.width);
        const detail::Span64 ys = detail::Covered(dstExt.y, dstExt.height);
        const Rect area = Intersect(detail::ClipToSurface(dst, clip),
                                    {static_cast<int>(std::max<std::int64_t>(xs.begin, INT32_MIN)),
                                     static_cast<int>(std::max<std::int64_t>(ys.begin, INT32_MIN)),
                                     static_cast<int>(std::min<std::int64_t>(xs.end, INT32_MAX)),
                                     static_cast<int>(std::min<std::int64_t>(ys.end, INT32_MAX))});
        RasterOp(dst, area, op, area);
        return;
    }
    if (op.code == 0xCC) {
        Stretch(dst, dstExt, src, srcExt, mode, clip);
        return;
    }
    if (&dst == &src) {
        // The source is read while the destination changes; work from a snapshot.
        const Surface snapshot = src; // NOLINT(performance-unnecessary-copy-initialization): dst aliases it
        StretchRop(dst, dstExt, snapshot, srcExt, mode, op, clip);
        return;
    }
    if (dstExt.width == srcExt.width && dstExt.height == srcExt.height) {
        detail::UnscaledArea a;
        if (detail::ClipUnscaled(dst, detail::Covered(dstExt.x, dstExt.width).begin,
                                 detail::Covered(dstExt.y, dstExt.height).begin, src,
                                 detail::Covered(srcExt.x, srcExt.width),
                                 detail::Covered(srcExt.y, srcExt.height), clip, a))
            CombineAny(dst, a.dstLeft, a.dstTop, src, a.srcLeft, a.srcTop, a.width, a.height, op);
        return;
    }
    // Scaled: the part of the destination that shows source pixels is stretched into a
    // block of its own (a scaled copy the watcher sees), then combined. The block starts at
    // that part's corner, or at the surface's edge when moving the extent there would overflow.
    const detail::PlaneMap plane = detail::MapPlane(dst, dstExt, src, srcExt, clip);
    if (plane.IsEmpty()) return;
    const auto origin = [](int start, int first) {
        return static_cast<std::int64_t>(start) - first < INT32_MIN ? 0 : first;
    };
    const int left = origin(dstExt.x, plane.x.dstBegin), top = origin(dstExt.y, plane.y.dstBegin);
    const int skipX = plane.x.dstBegin - left, skipY = plane.y.dstBegin - top;
    // The block's memory stays with the thread for the next call, up to a size worth keeping.
    constexpr std::int64_t kKeptPixels = std::int64_t{1} << 20;
    thread_local Surface kept;
    Surface local;
    const int blockWidth = skipX + plane.x.Size(), blockHeight = skipY + plane.y.Size();
    Surface& block = std::int64_t{blockWidth} * blockHeight <= kKeptPixels ? kept : local;
    block.Reset(blockWidth, blockHeight);
    const Extent shifted{dstExt.x - left, dstExt.y - top, dstExt.width, dstExt.height};
    Stretch(block, shifted, src, srcExt, mode, block.Bounds());
    CombineAny(dst, plane.x.dstBegin, plane.y.dstBegin, block, skipX, skipY, plane.x.Size(), plane.y.Size(),
               op);
}

} // namespace plush::raster
