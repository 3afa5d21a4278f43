// The table of row loops: which set is in use, what asking for each set gives, and that the
// kernels reach their loops through the table, each width class through its own entry.
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/raster/KernelTable.h"
#include "platform/raster/Kernels.h"

namespace plush::raster {
namespace {

using detail::KernelIsa;
using detail::Kernels;
using detail::KernelTable;
using detail::KernelTableFor;
using detail::ScopedKernelTable;

constexpr Rect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
constexpr KernelIsa kEverySet[] = {KernelIsa::Portable, KernelIsa::Sse2, KernelIsa::Avx2};

TEST(KernelTable, TheTableInUseIsTheBestSetOfTheProcessor) {
    EXPECT_EQ(Kernels().isa, detail::DetectedIsa());
    EXPECT_EQ(Kernels().streamingBytes, detail::DetectedStreamingBytes());
    EXPECT_GE(detail::DetectedStreamingBytes(), std::size_t{4} << 20);
#if defined(__x86_64__)
    EXPECT_NE(detail::DetectedIsa(), KernelIsa::Portable) << "every x86-64 processor has SSE2";
#endif
}

// A set the processor lacks falls to the best one below it; the sets it runs are all different
// loops, so that running the kernels with each (as the width tables do) tests each.
TEST(KernelTable, EachSetTheProcessorRunsHasItsOwnLoops) {
    std::vector<KernelTable> runnable;
    for (KernelIsa isa : kEverySet) {
        const KernelTable t = KernelTableFor(isa, 1234);
        EXPECT_EQ(t.isa, std::min(isa, detail::DetectedIsa())) << detail::KernelIsaName(isa);
        EXPECT_EQ(t.streamingBytes, 1234u);
        for (const void* entry :
             {reinterpret_cast<const void*>(t.blend.overNarrowRows),
              reinterpret_cast<const void*>(t.blend.perPixelSpan),
              reinterpret_cast<const void*>(t.blend.constantSpan),
              reinterpret_cast<const void*>(t.blend.coverageNarrowSpan),
              reinterpret_cast<const void*>(t.blend.coverageSpan),
              reinterpret_cast<const void*>(t.copy.narrowRows), reinterpret_cast<const void*>(t.copy.rows)})
            EXPECT_NE(entry, nullptr) << detail::KernelIsaName(isa);
        if (t.isa == isa) runnable.push_back(t);
    }
    for (std::size_t a = 0; a < runnable.size(); ++a) {
        for (std::size_t b = a + 1; b < runnable.size(); ++b) {
            const char* names = detail::KernelIsaName(runnable[b].isa);
            EXPECT_NE(runnable[a].blend.overNarrowRows, runnable[b].blend.overNarrowRows) << names;
            EXPECT_NE(runnable[a].blend.perPixelSpan, runnable[b].blend.perPixelSpan) << names;
            EXPECT_NE(runnable[a].blend.constantSpan, runnable[b].blend.constantSpan) << names;
            EXPECT_NE(runnable[a].blend.coverageNarrowSpan, runnable[b].blend.coverageNarrowSpan) << names;
            EXPECT_NE(runnable[a].blend.coverageSpan, runnable[b].blend.coverageSpan) << names;
            EXPECT_NE(runnable[a].copy.narrowRows, runnable[b].copy.narrowRows) << names;
        }
    }
}

TEST(KernelTable, AScopedTableIsInUseUntilItsEnd) {
    const KernelTable before = Kernels();
    {
        const ScopedKernelTable outer(KernelTableFor(KernelIsa::Portable, 7));
        EXPECT_EQ(Kernels().isa, KernelIsa::Portable);
        {
            const ScopedKernelTable inner(KernelTableFor(KernelIsa::Sse2, 9));
            EXPECT_EQ(Kernels().streamingBytes, 9u);
        }
        EXPECT_EQ(Kernels().isa, KernelIsa::Portable);
        EXPECT_EQ(Kernels().streamingBytes, 7u);
    }
    EXPECT_EQ(Kernels().isa, before.isa);
    EXPECT_EQ(Kernels().streamingBytes, before.streamingBytes);
    EXPECT_EQ(Kernels().blend.overNarrowRows, before.blend.overNarrowRows);
}

// ---- Routing: a table of recording entries ------------------------------------------------

std::vector<std::string> g_calls;

void Record(const char* entry, int n, int rows) {
    g_calls.push_back(std::string(entry) + " " + std::to_string(n) + "x" + std::to_string(rows));
}
void OverNarrowRows(Pixel*, std::ptrdiff_t, const Pixel*, std::ptrdiff_t, int n, int rows) {
    Record("overNarrowRows", n, rows);
}
void PerPixelSpan(Pixel*, const Pixel*, int n, std::uint8_t) {
    Record("perPixelSpan", n, 1);
}
void ConstantSpan(Pixel*, const Pixel*, int n, std::uint8_t) {
    Record("constantSpan", n, 1);
}
void CoverageNarrowSpan(Pixel*, const std::uint8_t*, int n, Pixel) {
    Record("coverageNarrowSpan", n, 1);
}
void CoverageSpan(Pixel*, const std::uint8_t*, int n, Pixel) {
    Record("coverageSpan", n, 1);
}
void CopyNarrowRows(Pixel*, std::ptrdiff_t, const Pixel*, std::ptrdiff_t, int n, int rows) {
    Record("copy.narrowRows", n, rows);
}
void CopyRows(Pixel*, std::ptrdiff_t, const Pixel*, std::ptrdiff_t, int n, int rows) {
    Record("copy.rows", n, rows);
}

constexpr std::size_t kRecordingStreamingBytes = 4000; // 1000 pixels

KernelTable Recording() {
    return {KernelIsa::Portable,
            {OverNarrowRows, PerPixelSpan, ConstantSpan, CoverageNarrowSpan, CoverageSpan},
            {CopyNarrowRows, CopyRows},
            kRecordingStreamingBytes};
}

// Surfaces wider than any block drawn, so that no copy is one contiguous run.
constexpr int kWide = 160;

void BlendBlock(int width, int height, BlendOp op) {
    Surface dst(kWide, 10);
    const Surface src(kWide, 10);
    Blend(dst, {1, 1, width, height}, src, {0, 0, width, height}, op, kNoClip);
}

void CoverageBlock(int width, int height) {
    Surface dst(kWide, 10);
    const std::vector<std::uint8_t> mask(static_cast<std::size_t>(width * height), 128);
    BlendCoverage(dst, 1, 1, mask.data(), width, height, width, 0xFF102030u, kNoClip);
}

void CopyBlock(int width, int height) {
    Surface dst(kWide, 10);
    const Surface src(kWide, 10);
    Copy(dst, 1, 1, src, {0, 0, width, height}, kNoClip);
}

struct RouteCase {
    const char* name;
    void (*draw)();
    std::vector<std::string> calls;
};

const RouteCase kRoutes[] = {
    {"narrow opaque blend: one call for all rows",
     [] {
         BlendBlock(20, 3, {255, true});
     },
     {"overNarrowRows 20x3"}},
    {"wide opaque blend: row by row",
     [] {
         BlendBlock(64, 2, {255, true});
     },
     {"perPixelSpan 64x1", "perPixelSpan 64x1"}},
    {"translucent narrow blend: row by row",
     [] {
         BlendBlock(20, 2, {200, true});
     },
     {"perPixelSpan 20x1", "perPixelSpan 20x1"}},
    {"constant blend",
     [] {
         BlendBlock(9, 2, {160, false});
     },
     {"constantSpan 9x1", "constantSpan 9x1"}},
    {"blends under four pixels stay word-wide",
     [] {
         BlendBlock(3, 2, {255, true});
     },
     {}},
    {"a constant blend at 255 is a plain copy",
     [] {
         BlendBlock(20, 2, {255, false});
     },
     {}},
    {"enlarged opaque blend: a narrow call per row",
     [] {
         Surface dst(kWide, 10);
         const Surface src(kWide, 10);
         Blend(dst, {0, 0, 20, 2}, src, {0, 0, 10, 1}, {255, true}, kNoClip);
     },
     {"overNarrowRows 20x1", "overNarrowRows 20x1"}},
    {"narrow coverage", [] { CoverageBlock(63, 2); }, {"coverageNarrowSpan 63x1", "coverageNarrowSpan 63x1"}},
    {"wide coverage", [] { CoverageBlock(64, 1); }, {"coverageSpan 64x1"}},
    {"coverage under four pixels stays word-wide", [] { CoverageBlock(3, 1); }, {}},
    {"narrow copy: one call for all rows", [] { CopyBlock(4, 5); }, {"copy.narrowRows 4x5"}},
    {"wide copy: one call for all rows", [] { CopyBlock(150, 6); }, {"copy.rows 150x6"}},
    {"copies under four pixels go to memcpy", [] { CopyBlock(3, 2); }, {}},
    {"copies of the streaming size stream", [] { CopyBlock(125, 8); }, {}},
    {"copies of whole rows are one memcpy",
     [] {
         Surface dst(20, 4);
         const Surface src(20, 4);
         Copy(dst, 0, 0, src, {0, 0, 20, 4}, kNoClip);
     },
     {}},
    {"copies within one surface go to memmove",
     [] {
         Surface s(kWide, 8);
         Copy(s, 2, 2, s, {0, 0, 20, 4}, kNoClip);
     },
     {}},
};

TEST(KernelTable, EveryWidthClassReachesItsEntry) {
    const ScopedKernelTable recording(Recording());
    for (const RouteCase& c : kRoutes) {
        g_calls.clear();
        c.draw();
        EXPECT_EQ(g_calls, c.calls) << c.name;
    }
}

} // namespace
} // namespace plush::raster
