// The blending row loops: four pixels at a time in SSE2 (part of every x86-64), eight in
// AVX2 where the processor has it; spans under four pixels, and every span on other
// processors, two channels at a time in one 32-bit word (B and R, then G and A).
#include <cstring>

#include "platform/raster/KernelTable.h"
#include "platform/raster/KernelsInternal.h"
#include "platform/raster/KernelsSimdInternal.h"

#if defined(PLUSH_RASTER_SIMD)
#include <immintrin.h>
#endif

namespace plush::raster::detail {

namespace {

constexpr std::uint32_t kLaneMask = 0x00FF00FF;

// Div255 on two 16-bit lanes of a word; every lane value stays below 65536 so no carry crosses lanes.
constexpr std::uint32_t Div255Lanes(std::uint32_t t) {
    const std::uint32_t x = t + 0x00800080;
    return ((x + ((x >> 8) & kLaneMask)) >> 8) & kLaneMask;
}

// Lanes of up to 510 clamp to 255.
constexpr std::uint32_t SaturateLanes(std::uint32_t sum) {
    const std::uint32_t over = sum & 0x01000100;
    return (sum | (over - (over >> 8))) & kLaneMask;
}

// d255(p * f) per channel.
constexpr Pixel Scale(Pixel p, std::uint32_t f) {
    return Div255Lanes((p & kLaneMask) * f) | (Div255Lanes(((p >> 8) & kLaneMask) * f) << 8);
}

Pixel OverPixel(Pixel s, Pixel d) {
    const std::uint32_t inverse = 255 - (s >> 24);
    const std::uint32_t low = SaturateLanes((s & kLaneMask) + Div255Lanes((d & kLaneMask) * inverse));
    const std::uint32_t high =
        SaturateLanes(((s >> 8) & kLaneMask) + Div255Lanes(((d >> 8) & kLaneMask) * inverse));
    return low | (high << 8);
}

Pixel MixPixel(Pixel s, Pixel d, std::uint32_t f) {
    const std::uint32_t g = 255 - f;
    const std::uint32_t low = Div255Lanes((s & kLaneMask) * f + (d & kLaneMask) * g);
    const std::uint32_t high = Div255Lanes(((s >> 8) & kLaneMask) * f + ((d >> 8) & kLaneMask) * g);
    return low | (high << 8);
}

void PerPixelSpanPortable(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha) {
    for (int i = 0; i < n; ++i)
        dst[i] = OverPixel(constantAlpha == 255 ? src[i] : Scale(src[i], constantAlpha), dst[i]);
}

void OverRowsPortable(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src, std::ptrdiff_t srcPitch, int n,
                      int rows) {
    for (int j = 0; j < rows; ++j, dst += dstPitch, src += srcPitch)
        PerPixelSpanPortable(dst, src, n, 255);
}

void ConstantSpanPortable(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha) {
    for (int i = 0; i < n; ++i)
        dst[i] = MixPixel(src[i], dst[i], constantAlpha);
}

void CoverageSpanPortable(Pixel* dst, const std::uint8_t* coverage, int n, Pixel color) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t c = coverage[i];
        if (c != 0) dst[i] = c == 255 ? color : MixPixel(color, dst[i], c);
    }
}

#if defined(PLUSH_RASTER_SIMD)

// The vector loops take a 16-byte aligned dst and return how many pixels they did.
// sA = 255 leaves nothing of d, s = 0 leaves d as it is: four pixels at a time skip the arithmetic.
enum class SourceScale { None, ByConstant };

template <SourceScale kScale>
int BlendPerPixelLoop(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha) {
    const __m128i factor = _mm_set1_epi16(constantAlpha);
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi8(-1);
    int i = 0;
    // Eight pixels a step: the two blocks' arithmetic interleaves, and one test of each
    // kind covers both (Over gives the same result for opaque and empty pixels anyway).
    for (; i + 8 <= n; i += 8) {
        __m128i s0 = simd::Load(src + i);
        __m128i s1 = simd::Load(src + i + 4);
        if constexpr (kScale == SourceScale::ByConstant) {
            s0 = simd::Scale(s0, factor);
            s1 = simd::Scale(s1, factor);
        }
        const __m128i alphaOnes = _mm_and_si128(_mm_cmpeq_epi8(s0, ones), _mm_cmpeq_epi8(s1, ones));
        if ((_mm_movemask_epi8(alphaOnes) & 0x8888) == 0x8888) {
            simd::StoreAligned(dst + i, s0);
            simd::StoreAligned(dst + i + 4, s1);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(s0, s1), zero)) == 0xFFFF) continue;
        simd::StoreAligned(dst + i, simd::Over(s0, simd::LoadAligned(dst + i)));
        simd::StoreAligned(dst + i + 4, simd::Over(s1, simd::LoadAligned(dst + i + 4)));
    }
    for (; i + 4 <= n; i += 4) {
        __m128i s = simd::Load(src + i);
        if constexpr (kScale == SourceScale::ByConstant) s = simd::Scale(s, factor);
        simd::StoreAligned(dst + i, simd::Over(s, simd::LoadAligned(dst + i)));
    }
    return i;
}

// The plain per-pixel blend eight pixels a step on processors that have AVX2 (the table
// picks it at run time; the rest of the build stays baseline x86-64). The arithmetic is the SSE2
// one on both 128-bit halves at once: unpacking and packing stay within each half, so
// pixels keep their places. Returns how many pixels it did (a multiple of eight).
__attribute__((target("avx2"))) inline __m256i Div255Avx2(__m256i t) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(t, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

__attribute__((target("avx2"))) int BlendOverAvx2(Pixel* dst, const Pixel* src, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ones = _mm256_set1_epi8(-1);
    const __m256i c255 = _mm256_set1_epi16(255);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        __m256i* d = reinterpret_cast<__m256i*>(dst + i);
        const std::uint32_t opaque =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(s, ones)));
        if ((opaque & 0x88888888u) == 0x88888888u) {
            _mm256_storeu_si256(d, s);
            continue;
        }
        if (_mm256_testz_si256(s, s)) continue;
        const __m256i dv = _mm256_loadu_si256(d);
        const __m256i alpha = _mm256_srli_epi32(s, 24);
        const __m256i inverse = _mm256_sub_epi16(c255, _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16)));
        const __m256i low = Div255Avx2(
            _mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), _mm256_unpacklo_epi32(inverse, inverse)));
        const __m256i high = Div255Avx2(
            _mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), _mm256_unpackhi_epi32(inverse, inverse)));
        _mm256_storeu_si256(d, _mm256_adds_epu8(s, _mm256_packus_epi16(low, high)));
    }
    return i;
}

// Source-over of eight pixels, every lane by the arithmetic (exact for opaque and clear ones too).
__attribute__((target("avx2"))) inline __m256i Over8(__m256i s, __m256i dv) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_srli_epi32(s, 24);
    const __m256i inverse =
        _mm256_sub_epi16(_mm256_set1_epi16(255), _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16)));
    const __m256i low = Div255Avx2(
        _mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), _mm256_unpacklo_epi32(inverse, inverse)));
    const __m256i high = Div255Avx2(
        _mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), _mm256_unpackhi_epi32(inverse, inverse)));
    return _mm256_adds_epu8(s, _mm256_packus_epi16(low, high));
}

// A narrow span of eight or more pixels, eight at a time from its first pixel; the last eight
// (overlapping the block before them) are worked out before anything is written.
__attribute__((target("avx2"))) void OverNarrowAvx2(Pixel* dst, const Pixel* src, int n) {
    const __m256i ones = _mm256_set1_epi8(-1);
    const __m256i last = Over8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + n - 8)),
                               _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + n - 8)));
    for (int i = 0; i < n - 8; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        __m256i* d = reinterpret_cast<__m256i*>(dst + i);
        const auto opaque = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(s, ones)));
        if ((opaque & 0x88888888u) == 0x88888888u) {
            _mm256_storeu_si256(d, s);
        } else if (!_mm256_testz_si256(s, s)) {
            _mm256_storeu_si256(d, Over8(s, _mm256_loadu_si256(d)));
        }
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + n - 8), last);
}

// A narrow span of four or more pixels, four at a time from its first pixel, as OverNarrowAvx2.
void OverNarrowSse2(Pixel* dst, const Pixel* src, int n) {
    const __m128i ones = _mm_set1_epi8(-1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i last = simd::Over(simd::Load(src + n - 4), simd::Load(dst + n - 4));
    for (int i = 0; i < n - 4; i += 4) {
        const __m128i s = simd::Load(src + i);
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(s, ones)) & 0x8888) == 0x8888) {
            simd::Store(dst + i, s);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) != 0xFFFF) {
            simd::Store(dst + i, simd::Over(s, simd::Load(dst + i)));
        }
    }
    simd::Store(dst + n - 4, last);
}

// The loops of a set on a 16-byte aligned dst: the AVX2 set runs its eight-pixel loop
// first and leaves the last few pixels to the SSE2 one.
template <KernelIsa kIsa>
int BlendPerPixelAligned(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha) {
    if (constantAlpha != 255) return BlendPerPixelLoop<SourceScale::ByConstant>(dst, src, n, constantAlpha);
    int done = 0;
    if constexpr (kIsa == KernelIsa::Avx2) done = BlendOverAvx2(dst, src, n);
    return done + BlendPerPixelLoop<SourceScale::None>(dst + done, src + done, n - done, constantAlpha);
}

// The constant blend eight pixels a step, the SSE2 arithmetic on both halves at once.
// Returns how many pixels it did (a multiple of eight).
__attribute__((target("avx2"))) int BlendConstantAvx2(Pixel* dst, const Pixel* src, int n,
                                                      std::uint8_t constantAlpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i f = _mm256_set1_epi16(constantAlpha);
    const __m256i g = _mm256_set1_epi16(static_cast<short>(255 - constantAlpha));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        __m256i* d = reinterpret_cast<__m256i*>(dst + i);
        const __m256i dv = _mm256_loadu_si256(d);
        const __m256i low =
            Div255Avx2(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(sv, zero), f),
                                        _mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), g)));
        const __m256i high =
            Div255Avx2(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(sv, zero), f),
                                        _mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), g)));
        _mm256_storeu_si256(d, _mm256_packus_epi16(low, high));
    }
    return i;
}

template <KernelIsa kIsa>
int BlendConstantAligned(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha) {
    const __m128i f = _mm_set1_epi16(constantAlpha);
    const __m128i g = _mm_set1_epi16(static_cast<short>(255 - constantAlpha));
    int i = 0;
    if constexpr (kIsa == KernelIsa::Avx2) i = BlendConstantAvx2(dst, src, n, constantAlpha);
    for (; i + 4 <= n; i += 4)
        simd::StoreAligned(dst + i, simd::Mix(simd::Load(src + i), simd::LoadAligned(dst + i), f, f, g, g));
    return i;
}

// d255(color · c + d · (255 − c)) with c from four coverage bytes.
__m128i CoverageMix(__m128i colors, __m128i d, std::uint32_t four) {
    const __m128i bytes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), _mm_setzero_si128());
    const __m128i perPixel = _mm_unpacklo_epi16(bytes, bytes); // c0 c0 c1 c1 c2 c2 c3 c3
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), perPixel);
    return simd::Mix(colors, d, simd::SpreadLow(perPixel), simd::SpreadHigh(perPixel),
                     simd::SpreadLow(inverse), simd::SpreadHigh(inverse));
}

std::uint32_t FourBytes(const std::uint8_t* p) {
    std::uint32_t four;
    std::memcpy(&four, p, sizeof four);
    return four;
}

// Eight pixels of text coverage: d255(color · c + d · (255 − c)), the SSE2 mix on both halves
// at once.
__attribute__((target("avx2"))) inline __m256i CoverageMix8(__m256i colors, __m256i dv, std::uint64_t eight) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c255 = _mm256_set1_epi16(255);
    // One coverage per 32-bit lane, then doubled into both 16-bit halves: c c | c c ...
    const __m256i per = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(eight)));
    const __m256i pairs = _mm256_or_si256(per, _mm256_slli_epi32(per, 16));
    const __m256i fLow = _mm256_unpacklo_epi32(pairs, pairs);
    const __m256i fHigh = _mm256_unpackhi_epi32(pairs, pairs);
    const __m256i low = Div255Avx2(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(colors, zero), fLow),
                         _mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), _mm256_sub_epi16(c255, fLow))));
    const __m256i high = Div255Avx2(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(colors, zero), fHigh),
                         _mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), _mm256_sub_epi16(c255, fHigh))));
    return _mm256_packus_epi16(low, high);
}

// Blocks with no coverage are left alone and fully covered ones stored as the colour.
__attribute__((target("avx2"))) inline void CoverageBlock8(Pixel* dst, const std::uint8_t* coverage,
                                                           __m256i colors) {
    std::uint64_t eight;
    std::memcpy(&eight, coverage, sizeof eight);
    if (eight == 0) return;
    auto* d = reinterpret_cast<__m256i*>(dst);
    _mm256_storeu_si256(d, eight == ~std::uint64_t{0} ? colors
                                                      : CoverageMix8(colors, _mm256_loadu_si256(d), eight));
}

// Text coverage eight pixels a step. Returns how many pixels it did (a multiple of eight).
__attribute__((target("avx2"))) int BlendCoverageAvx2(Pixel* dst, const std::uint8_t* coverage, int n,
                                                      Pixel color) {
    const __m256i colors = _mm256_set1_epi32(static_cast<int>(color));
    int i = 0;
    for (; i + 8 <= n; i += 8)
        CoverageBlock8(dst + i, coverage + i, colors);
    return i;
}

// A glyph run's row of eight or more pixels, eight at a time from its first pixel; the last
// eight (overlapping the block before them) are worked out before anything is written.
__attribute__((target("avx2"))) void CoverageNarrowAvx2(Pixel* dst, const std::uint8_t* coverage, int n,
                                                        Pixel color) {
    const __m256i colors = _mm256_set1_epi32(static_cast<int>(color));
    std::uint64_t eight;
    std::memcpy(&eight, coverage + n - 8, sizeof eight);
    auto* lastDst = reinterpret_cast<__m256i*>(dst + n - 8);
    const __m256i last = CoverageMix8(colors, _mm256_loadu_si256(lastDst), eight);
    for (int i = 0; i < n - 8; i += 8)
        CoverageBlock8(dst + i, coverage + i, colors);
    _mm256_storeu_si256(lastDst, last);
}

template <KernelIsa kIsa>
int BlendCoverageAligned(Pixel* dst, const std::uint8_t* coverage, int n, Pixel color) {
    const __m128i colors = _mm_set1_epi32(static_cast<int>(color));
    int i = 0;
    if constexpr (kIsa == KernelIsa::Avx2) i = BlendCoverageAvx2(dst, coverage, n, color);
    for (; i + 4 <= n; i += 4) {
        const std::uint32_t four = FourBytes(coverage + i);
        if (four == 0) continue;
        if (four == 0xFFFFFFFFu) {
            simd::StoreAligned(dst + i, colors);
            continue;
        }
        simd::StoreAligned(dst + i, CoverageMix(colors, simd::LoadAligned(dst + i), four));
    }
    return i;
}

// Pixels before dst reaches a 16-byte boundary, so that the loops above never split a
// destination block across cache lines.
int UnalignedHead(const Pixel* dst) {
    return static_cast<int>((16 - (reinterpret_cast<std::uintptr_t>(dst) & 15)) & 15) / 4;
}

// A span of four or more pixels: the loop runs on aligned blocks from the first boundary,
// and the ragged ends become one block at the very start and one at the very end. Those two
// are worked out from the original pixels before anything is written, so the pixels they
// share with the loop receive the same value twice.
template <typename Block, typename Loop> void VectorSpan(Pixel* dst, int n, Block block, Loop loop) {
    const __m128i first = block(0);
    const __m128i last = block(n - 4);
    const int head = UnalignedHead(dst);
    loop(head, n - head);
    simd::Store(dst, first);
    simd::Store(dst + n - 4, last);
}

// The table's entries of the two vector sets.
void OverNarrowRowsSse2(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src, std::ptrdiff_t srcPitch, int n,
                        int rows) {
    for (int j = 0; j < rows; ++j, dst += dstPitch, src += srcPitch)
        OverNarrowSse2(dst, src, n);
}

// Compiled for AVX2 whole, so that the block loop joins the row loop; spans under eight pixels
// take the SSE2 blocks.
__attribute__((target("avx2"))) void OverNarrowRowsAvx2(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src,
                                                        std::ptrdiff_t srcPitch, int n, int rows) {
    if (n < 8) {
        OverNarrowRowsSse2(dst, dstPitch, src, srcPitch, n, rows);
        return;
    }
    for (int j = 0; j < rows; ++j, dst += dstPitch, src += srcPitch)
        OverNarrowAvx2(dst, src, n);
}

template <KernelIsa kIsa> void PerPixelSpan(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha) {
    const __m128i factor = _mm_set1_epi16(constantAlpha);
    VectorSpan(
        dst, n,
        [&](int i) {
            __m128i s = simd::Load(src + i);
            if (constantAlpha != 255) s = simd::Scale(s, factor);
            return simd::Over(s, simd::Load(dst + i));
        },
        [&](int from, int count) {
            BlendPerPixelAligned<kIsa>(dst + from, src + from, count, constantAlpha);
        });
}

template <KernelIsa kIsa> void ConstantSpan(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha) {
    const __m128i f = _mm_set1_epi16(constantAlpha);
    const __m128i g = _mm_set1_epi16(static_cast<short>(255 - constantAlpha));
    VectorSpan(
        dst, n, [&](int i) { return simd::Mix(simd::Load(src + i), simd::Load(dst + i), f, f, g, g); },
        [&](int from, int count) {
            BlendConstantAligned<kIsa>(dst + from, src + from, count, constantAlpha);
        });
}

template <KernelIsa kIsa> void CoverageSpan(Pixel* dst, const std::uint8_t* coverage, int n, Pixel color) {
    const __m128i colors = _mm_set1_epi32(static_cast<int>(color));
    VectorSpan(
        dst, n, [&](int i) { return CoverageMix(colors, simd::Load(dst + i), FourBytes(coverage + i)); },
        [&](int from, int count) { BlendCoverageAligned<kIsa>(dst + from, coverage + from, count, color); });
}

// As OverNarrowRowsAvx2: one function for AVX2, the SSE2 blocks under eight pixels.
__attribute__((target("avx2"))) void CoverageNarrowSpanAvx2(Pixel* dst, const std::uint8_t* coverage, int n,
                                                            Pixel color) {
    if (n < 8) {
        CoverageSpan<KernelIsa::Sse2>(dst, coverage, n, color);
        return;
    }
    CoverageNarrowAvx2(dst, coverage, n, color);
}

constexpr BlendKernels kAvx2BlendKernels{OverNarrowRowsAvx2, PerPixelSpan<KernelIsa::Avx2>,
                                         ConstantSpan<KernelIsa::Avx2>, CoverageNarrowSpanAvx2,
                                         CoverageSpan<KernelIsa::Avx2>};
constexpr BlendKernels kSse2BlendKernels{OverNarrowRowsSse2, PerPixelSpan<KernelIsa::Sse2>,
                                         ConstantSpan<KernelIsa::Sse2>, CoverageSpan<KernelIsa::Sse2>,
                                         CoverageSpan<KernelIsa::Sse2>};

#endif

constexpr BlendKernels kPortableBlendKernels{OverRowsPortable, PerPixelSpanPortable, ConstantSpanPortable,
                                             CoverageSpanPortable, CoverageSpanPortable};

} // namespace

BlendKernels BlendKernelsFor(KernelIsa isa) {
    switch (isa) {
#if defined(PLUSH_RASTER_SIMD)
    case KernelIsa::Avx2:
        return kAvx2BlendKernels;
    case KernelIsa::Sse2:
        return kSse2BlendKernels;
#endif
    default:
        return kPortableBlendKernels;
    }
}

// Spans under four pixels take the word-wide loops in every set: a vector block would not fit.
void BlendSpanPerPixel(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha) {
    const BlendKernels& k = Kernels().blend;
    if (n >= 4 && n < kNarrowSpan && constantAlpha == 255) {
        k.overNarrowRows(dst, 0, src, 0, n, 1);
    } else if (n >= 4) {
        k.perPixelSpan(dst, src, n, constantAlpha);
    } else {
        PerPixelSpanPortable(dst, src, n, constantAlpha);
    }
}

void BlendRowsPerPixel(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src, std::ptrdiff_t srcPitch, int n,
                       int rows, std::uint8_t constantAlpha) {
    // Narrow blocks take their loop once for all rows: at such widths the choice costs as much as a block.
    if (n >= 4 && n < kNarrowSpan && constantAlpha == 255) {
        Kernels().blend.overNarrowRows(dst, dstPitch, src, srcPitch, n, rows);
        return;
    }
    for (int j = 0; j < rows; ++j, dst += dstPitch, src += srcPitch)
        BlendSpanPerPixel(dst, src, n, constantAlpha);
}

void BlendSpanConstant(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha) {
    if (n >= 4) {
        Kernels().blend.constantSpan(dst, src, n, constantAlpha);
    } else {
        ConstantSpanPortable(dst, src, n, constantAlpha);
    }
}

void BlendSpanCoverage(Pixel* dst, const std::uint8_t* coverage, int n, Pixel color) {
    const BlendKernels& k = Kernels().blend;
    if (n >= 4 && n < kNarrowSpan) {
        k.coverageNarrowSpan(dst, coverage, n, color);
    } else if (n >= 4) {
        k.coverageSpan(dst, coverage, n, color);
    } else {
        CoverageSpanPortable(dst, coverage, n, color);
    }
}

} // namespace plush::raster::detail
