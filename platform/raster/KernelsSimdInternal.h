// SSE2 building blocks of the row loops (SSE2 is part of every x86-64 processor).
// Each works on four pixels, or on eight 16-bit channel values.
#pragma once

// The one condition for the vector loops: x86-64, where SSE2 is always there, with a compiler
// that builds AVX2 functions by target attribute (the rest of the build stays baseline x86-64).
#if defined(__GNUC__) && defined(__x86_64__)
#define PLUSH_RASTER_SIMD 1
#endif

#if defined(PLUSH_RASTER_SIMD)

#include <emmintrin.h>

#include "platform/raster/Surface.h"

namespace plush::raster::detail::simd {

// (t + 127) / 255 per 16-bit lane: floor((t + 128) · 257 / 65536), exact for every t ≤ 65407.
inline __m128i Div255(__m128i t) {
    return _mm_mulhi_epu16(_mm_add_epi16(t, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

inline __m128i Load(const Pixel* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(Pixel* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
// The same on a 16-byte aligned address.
inline __m128i LoadAligned(const Pixel* p) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(p));
}
inline void StoreAligned(Pixel* p, __m128i v) {
    _mm_store_si128(reinterpret_cast<__m128i*>(p), v);
}

// Per-pixel factors (one 16-bit value per pixel in each 32-bit lane, twice) spread over
// the channels of pixels 0–1 and 2–3.
inline __m128i SpreadLow(__m128i perPixel) {
    return _mm_unpacklo_epi32(perPixel, perPixel);
}
inline __m128i SpreadHigh(__m128i perPixel) {
    return _mm_unpackhi_epi32(perPixel, perPixel);
}

// d255(p · f) per channel; f holds one factor in every 16-bit lane.
inline __m128i Scale(__m128i p, __m128i f) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), f));
    const __m128i high = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), f));
    return _mm_packus_epi16(low, high);
}

// s + d255(d · (255 − sA)) per channel, saturated.
inline __m128i Over(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i inverse =
        _mm_sub_epi16(_mm_set1_epi16(255), _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16)));
    const __m128i low = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), SpreadLow(inverse)));
    const __m128i high = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), SpreadHigh(inverse)));
    return _mm_adds_epu8(s, _mm_packus_epi16(low, high));
}

// d255(s · f + d · g) per channel; f and g already spread over the channels of each half.
inline __m128i Mix(__m128i s, __m128i d, __m128i fLow, __m128i fHigh, __m128i gLow, __m128i gHigh) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), fLow),
                                             _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), gLow)));
    const __m128i high = Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), fHigh),
                                              _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), gHigh)));
    return _mm_packus_epi16(low, high);
}

} // namespace plush::raster::detail::simd

#endif
