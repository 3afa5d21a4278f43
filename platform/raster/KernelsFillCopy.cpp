// Fill and unscaled Copy: one row operation per scan line, whole-surface spans in one go.
#include <algorithm>
#include <cstring>
#include <cwchar>

#include "platform/raster/KernelTable.h"
#include "platform/raster/KernelsInternal.h"
#include "platform/raster/KernelsSimdInternal.h"

#if defined(PLUSH_RASTER_SIMD)
#include <immintrin.h>
#endif

namespace plush::raster {

namespace detail {

namespace {

// wchar_t is 32 bits here: the C library's wmemset (tuned stores for the machine it runs on)
// fills pixels, faster than our loop past a few dozen of them.
static_assert(sizeof(wchar_t) == sizeof(Pixel));
constexpr std::size_t kLibraryFillFrom = 64;

void FillRow(Pixel* p, std::size_t n, Pixel value) {
    if (n >= kLibraryFillFrom) {
        std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(value), n);
        return;
    }
    std::size_t i = 0;
#if defined(PLUSH_RASTER_SIMD)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 16 <= n; i += 16) {
        simd::Store(p + i, four);
        simd::Store(p + i + 4, four);
        simd::Store(p + i + 8, four);
        simd::Store(p + i + 12, four);
    }
    for (; i + 4 <= n; i += 4)
        simd::Store(p + i, four);
#endif
    for (; i < n; ++i)
        p[i] = value;
}

void StreamRow(Pixel* dst, const Pixel* src, std::size_t n) {
    std::size_t i = 0;
#if defined(PLUSH_RASTER_SIMD)
    for (; i < n && (reinterpret_cast<std::uintptr_t>(dst + i) & 15) != 0; ++i)
        dst[i] = src[i];
    for (; i + 16 <= n; i += 16) {
        const __m128i a = simd::Load(src + i);
        const __m128i b = simd::Load(src + i + 4);
        const __m128i c = simd::Load(src + i + 8);
        const __m128i d = simd::Load(src + i + 12);
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), a);
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 4), b);
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 8), c);
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 12), d);
    }
#endif
    for (; i < n; ++i)
        dst[i] = src[i];
}

#if defined(PLUSH_RASTER_SIMD)
// The first and the last k blocks of four pixels of a row of 4k … 8k pixels: every pixel in one
// or two of them. Written out, not as a loop, which the compiler would turn into a call to memcpy.
template <int k> void CopyEnds(Pixel* __restrict dst, const Pixel* __restrict src, int n) {
    __m128i head[k];
    __m128i tail[k];
    for (int b = 0; b < k; ++b) {
        head[b] = simd::Load(src + 4 * b);
        tail[b] = simd::Load(src + n - 4 * (k - b));
    }
    for (int b = 0; b < k; ++b) {
        simd::Store(dst + 4 * b, head[b]);
        simd::Store(dst + n - 4 * (k - b), tail[b]);
    }
}

// A row of 4 … 63 pixels.
void CopyNarrowRow(Pixel* __restrict dst, const Pixel* __restrict src, int n) {
    if (n <= 8) {
        CopyEnds<1>(dst, src, n);
    } else if (n <= 16) {
        CopyEnds<2>(dst, src, n);
    } else if (n <= 32) {
        CopyEnds<4>(dst, src, n);
    } else {
        CopyEnds<8>(dst, src, n);
    }
}
// A row of eight or more pixels, 32-byte blocks stored at aligned addresses from the first
// boundary on; the ragged ends are one unaligned block each, overlapping their neighbours.
__attribute__((target("avx2"))) void CopyRowAvx2(Pixel* __restrict dst, const Pixel* __restrict src,
                                                 std::size_t n) {
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    const __m256i last = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + n - 8));
    std::size_t i = ((32 - (reinterpret_cast<std::uintptr_t>(dst) & 31)) & 31) / sizeof(Pixel);
    for (; i + 32 <= n; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 8));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 16));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 24));
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i), a);
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i + 8), b);
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i + 16), c);
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i + 24), d);
    }
    for (; i + 8 <= n; i += 8)
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i),
                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), first);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + n - 8), last);
}

// The first and the last k blocks of eight pixels of a row of 8k … 16k pixels, as CopyEnds.
template <int k>
__attribute__((target("avx2"))) void CopyEndsAvx2(Pixel* __restrict dst, const Pixel* __restrict src, int n) {
    __m256i head[k];
    __m256i tail[k];
    for (int b = 0; b < k; ++b) {
        head[b] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 8 * b));
        tail[b] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + n - 8 * (k - b)));
    }
    for (int b = 0; b < k; ++b) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 8 * b), head[b]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + n - 8 * (k - b)), tail[b]);
    }
}

// Rows of 4 … 63 pixels: under eight, the SSE2 blocks.
__attribute__((target("avx2"))) void CopyNarrowRowsAvx2(Pixel* __restrict dst, std::ptrdiff_t dstPitch,
                                                        const Pixel* __restrict src, std::ptrdiff_t srcPitch,
                                                        int n, int rows) {
    if (n < 8) {
        for (int j = 0; j < rows; ++j, dst += dstPitch, src += srcPitch)
            CopyNarrowRow(dst, src, n);
        return;
    }
    for (int j = 0; j < rows; ++j, dst += dstPitch, src += srcPitch) {
        if (n <= 16) {
            CopyEndsAvx2<1>(dst, src, n);
        } else if (n <= 32) {
            CopyEndsAvx2<2>(dst, src, n);
        } else {
            CopyEndsAvx2<4>(dst, src, n);
        }
    }
}
#endif

void RowsPortable(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src, std::ptrdiff_t srcPitch, int n,
                  int rows) {
    for (int j = 0; j < rows; ++j, dst += dstPitch, src += srcPitch)
        std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(Pixel));
}

#if defined(PLUSH_RASTER_SIMD)
// The table's entries of the two vector sets; the SSE2 set copies rows of 64 pixels or more
// with memcpy.
void NarrowRowsSse2(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src, std::ptrdiff_t srcPitch, int n,
                    int rows) {
    for (int j = 0; j < rows; ++j, dst += dstPitch, src += srcPitch)
        CopyNarrowRow(dst, src, n);
}

__attribute__((target("avx2"))) void RowsAvx2(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src,
                                              std::ptrdiff_t srcPitch, int n, int rows) {
    for (int j = 0; j < rows; ++j, dst += dstPitch, src += srcPitch)
        CopyRowAvx2(dst, src, static_cast<std::size_t>(n));
}
#endif

// One axis: source positions [src.begin, src.end) move by `offset`; the destination
// range that survives the source size and the allowed destination range.
Span64 ClipAxis(Span64 src, std::int64_t offset, int srcSize, int dstLow, int dstHigh) {
    // The source is cut before the move, the destination after it. Positions 0 to 10 with offset
    // -3, srcSize 8 and dstLow 0 become 0 to 8, then -3 to 5, then 0 to 5. If nothing survives,
    // the end is not above the begin, which IsEmpty() reports.
    src.begin = std::max<std::int64_t>(src.begin, 0);
    src.end = std::min<std::int64_t>(src.end, srcSize);
    return {std::max<std::int64_t>(src.begin + offset, dstLow),
            std::min<std::int64_t>(src.end + offset, dstHigh)};
}

} // namespace

CopyKernels CopyKernelsFor(KernelIsa isa) {
    switch (isa) {
#if defined(PLUSH_RASTER_SIMD)
    case KernelIsa::Avx2:
        return {CopyNarrowRowsAvx2, RowsAvx2};
    case KernelIsa::Sse2:
        return {NarrowRowsSse2, RowsPortable};
#endif
    default:
        return {RowsPortable, RowsPortable};
    }
}

bool ClipUnscaled(const Surface& dst, std::int64_t dstX, std::int64_t dstY, const Surface& src, Span64 srcX,
                  Span64 srcY, const Rect& clip, UnscaledArea& out) {
    const Rect area = ClipToSurface(dst, clip);
    if (area.IsEmpty() || srcX.IsEmpty() || srcY.IsEmpty()) return false;
    // Taken from the uncut source begin, so clipping later never shifts the picture.
    const std::int64_t dx = dstX - srcX.begin;
    const std::int64_t dy = dstY - srcY.begin;
    const Span64 xs = ClipAxis(srcX, dx, src.Width(), area.left, area.right);
    const Span64 ys = ClipAxis(srcY, dy, src.Height(), area.top, area.bottom);
    if (xs.IsEmpty() || ys.IsEmpty()) return false;
    out.dstLeft = static_cast<int>(xs.begin);
    out.dstTop = static_cast<int>(ys.begin);
    // Undoes the move to find the matching source pixel. With dstX = -5 and srcX.begin = 10, dx is
    // -15; a left edge cut to 0 then reads from source column 15.
    out.srcLeft = static_cast<int>(xs.begin - dx);
    out.srcTop = static_cast<int>(ys.begin - dy);
    out.width = static_cast<int>(xs.end - xs.begin);
    out.height = static_cast<int>(ys.end - ys.begin);
    return true;
}

void CopyBlock(Surface& dst, const Surface& src, const UnscaledArea& a) {
    const std::size_t rowBytes = static_cast<std::size_t>(a.width) * sizeof(Pixel);
    if (&dst != &src) {
        if (a.width == dst.Width() && a.width == src.Width()) {
            std::memcpy(dst.Row(a.dstTop), src.Row(a.srcTop), rowBytes * static_cast<std::size_t>(a.height));
            return;
        }
        const KernelTable& kernels = Kernels();
        if (rowBytes * static_cast<std::size_t>(a.height) >= kernels.streamingBytes) {
            for (int j = 0; j < a.height; ++j)
                StreamRow(dst.Row(a.dstTop + j) + a.dstLeft, src.Row(a.srcTop + j) + a.srcLeft,
                          static_cast<std::size_t>(a.width));
#if defined(PLUSH_RASTER_SIMD)
            _mm_sfence();
#endif
            return;
        }
        Pixel* d = dst.Row(a.dstTop) + a.dstLeft;
        const Pixel* s = src.Row(a.srcTop) + a.srcLeft;
        const std::ptrdiff_t dstPitch = dst.Width();
        const std::ptrdiff_t srcPitch = src.Width();
        if (a.width >= 4 && a.width < kNarrowSpan) {
            kernels.copy.narrowRows(d, dstPitch, s, srcPitch, a.width, a.height);
        } else if (a.width >= kNarrowSpan) {
            kernels.copy.rows(d, dstPitch, s, srcPitch, a.width, a.height);
        } else {
            RowsPortable(d, dstPitch, s, srcPitch, a.width, a.height);
        }
        return;
    }
    // Same surface: rows go in the order that reads each source row before it is
    // overwritten, and memmove takes care of overlap within a row.
    if (a.dstTop <= a.srcTop) {
        for (int j = 0; j < a.height; ++j)
            std::memmove(dst.Row(a.dstTop + j) + a.dstLeft, dst.Row(a.srcTop + j) + a.srcLeft, rowBytes);
    } else {
        for (int j = a.height - 1; j >= 0; --j)
            std::memmove(dst.Row(a.dstTop + j) + a.dstLeft, dst.Row(a.srcTop + j) + a.srcLeft, rowBytes);
    }
}

} // namespace detail

void Fill(Surface& dst, const Rect& rect, Pixel value, const Rect& clip) {
    const Rect area = Intersect(rect, detail::ClipToSurface(dst, clip));
    if (area.IsEmpty()) return;
    const std::size_t width = static_cast<std::size_t>(area.Width());
    // The area lies inside the surface, so full width also means area.left is 0.
    if (width == static_cast<std::size_t>(dst.Width())) {
        // Whole rows are one contiguous run.
        detail::FillRow(dst.Row(area.top), width * static_cast<std::size_t>(area.Height()), value);
        return;
    }
    for (int y = area.top; y < area.bottom; ++y)
        detail::FillRow(dst.Row(y) + area.left, width, value);
}

// Parts of srcRect outside src are dropped and the rest keeps its place relative to (dstX, dstY).
// src may be dst itself, even with overlapping rectangles.
void Copy(Surface& dst, int dstX, int dstY, const Surface& src, const Rect& srcRect, const Rect& clip) {
    detail::UnscaledArea area;
    if (!detail::ClipUnscaled(dst, dstX, dstY, src, {srcRect.left, srcRect.right},
                              {srcRect.top, srcRect.bottom}, clip, area))
        return;
    detail::CopyBlock(dst, src, area);
}

} // namespace plush::raster
