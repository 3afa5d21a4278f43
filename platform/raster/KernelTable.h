// The row loops that come in more than one form, chosen once at start: the AVX2 forms where
// the processor has AVX2, the baseline x86-64 (SSE2) forms elsewhere on x86-64, plain C++ on
// other processors; and the size from which copies write around the cache.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/raster/Surface.h"

namespace plush::raster::detail {

// Ordered: each set needs the processor features of the sets before it.
enum class KernelIsa { Portable, Sse2, Avx2 };

const char* KernelIsaName(KernelIsa isa);

// Blending loops by the width class the callers pick them for. Each narrow entry takes
// 4 … kNarrowSpan−1 pixels, the others 4 or more.
struct BlendKernels {
    // Source-over at constant alpha 255 of `rows` rows, each `pitch` pixels below the one before.
    void (*overNarrowRows)(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src, std::ptrdiff_t srcPitch,
                           int n, int rows);
    // Per-pixel source-over of one span at any constant alpha.
    void (*perPixelSpan)(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha);
    void (*constantSpan)(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha);
    // dst = d255(color · c + dst · (255 − c)) with c from the coverage bytes.
    void (*coverageNarrowSpan)(Pixel* dst, const std::uint8_t* coverage, int n, Pixel color);
    void (*coverageSpan)(Pixel* dst, const std::uint8_t* coverage, int n, Pixel color);
};

// Unscaled copies between distinct surfaces below the streaming size, `rows` rows at a time.
struct CopyKernels {
    void (*narrowRows)(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src, std::ptrdiff_t srcPitch, int n,
                       int rows); // 4 … 63 pixels
    void (*rows)(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src, std::ptrdiff_t srcPitch, int n,
                 int rows); // 64 or more
};

struct KernelTable {
    KernelIsa isa = KernelIsa::Portable;
    BlendKernels blend{};
    CopyKernels copy{};
    // Writes at least this large go around the cache with streaming stores: no read of the
    // destination lines before they are overwritten.
    std::size_t streamingBytes = 0;
};

// Spans narrower than this (skin parts, borders) take the narrow entries, which go block by
// block from the first pixel: aligning the destination first would cost more than the few
// split blocks it saves.
constexpr int kNarrowSpan = 64;

// Each file of loops gives its entries for a set (defined beside the loops).
BlendKernels BlendKernelsFor(KernelIsa isa);
CopyKernels CopyKernelsFor(KernelIsa isa);

// The best set this processor runs.
KernelIsa DetectedIsa();
// The share of the last-level cache that one processor can count on (as glibc's memcpy reckons
// it), and no less than 4 MiB: below it, writing through the cache is faster.
std::size_t DetectedStreamingBytes();

// The table for `isa`, or for the best set below it that this processor runs.
KernelTable KernelTableFor(KernelIsa isa, std::size_t streamingBytes);

// The table in use: KernelTableFor(DetectedIsa(), DetectedStreamingBytes()), made at start
// before the program's other static objects. A plain object, so that a kernel reaches its
// entry with one load: no guard and no call.
extern KernelTable g_kernelTable;
inline const KernelTable& Kernels() {
    return g_kernelTable;
}

// Puts another table in use for its lifetime, so that tests can run every set on one machine.
class ScopedKernelTable {
  public:
    explicit ScopedKernelTable(const KernelTable& table);
    ~ScopedKernelTable();
    ScopedKernelTable(const ScopedKernelTable&) = delete;
    ScopedKernelTable& operator=(const ScopedKernelTable&) = delete;

  private:
    KernelTable m_previous;
};

} // namespace plush::raster::detail
