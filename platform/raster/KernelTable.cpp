// The choice of the row loops from the processor's features and its cache.
#include "platform/raster/KernelTable.h"

#include <algorithm>
#include <unistd.h>

#include "platform/raster/KernelsSimdInternal.h"

namespace plush::raster::detail {

const char* KernelIsaName(KernelIsa isa) {
    switch (isa) {
    case KernelIsa::Portable:
        return "portable";
    case KernelIsa::Sse2:
        return "SSE2";
    case KernelIsa::Avx2:
        return "AVX2";
    }
    return "unknown";
}

KernelIsa DetectedIsa() {
#if defined(PLUSH_RASTER_SIMD)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? KernelIsa::Avx2 : KernelIsa::Sse2;
#else
    return KernelIsa::Portable;
#endif
}

std::size_t DetectedStreamingBytes() {
    const long cache = sysconf(_SC_LEVEL3_CACHE_SIZE);
    const long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    constexpr std::size_t kAtLeast = std::size_t{4} << 20;
    if (cache <= 0 || cpus <= 0) return kAtLeast;
    return std::max(kAtLeast, static_cast<std::size_t>(cache / cpus) * 3 / 4);
}

KernelTable KernelTableFor(KernelIsa isa, std::size_t streamingBytes) {
    const KernelIsa runnable = std::min(isa, DetectedIsa());
    return {runnable, BlendKernelsFor(runnable), CopyKernelsFor(runnable), streamingBytes};
}

// Priority 101 is the first one open to programs: the table is there for any kernel that another
// file's static constructor runs.
__attribute__((init_priority(101))) KernelTable g_kernelTable =
    KernelTableFor(DetectedIsa(), DetectedStreamingBytes());

ScopedKernelTable::ScopedKernelTable(const KernelTable& table) : m_previous(g_kernelTable) {
    g_kernelTable = table;
}

ScopedKernelTable::~ScopedKernelTable() {
    g_kernelTable = m_previous;
}

} // namespace plush::raster::detail
