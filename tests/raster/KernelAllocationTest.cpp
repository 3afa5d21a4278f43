// After a kernel has seen a size once, calling it again allocates nothing: its tables and lines
// come from the thread's scratch pool, and the table-free paths need none.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "platform/raster/Kernels.h"
#include "tests/raster/KernelRandomCases.h"
#include "tests/support/AllocationCount.h"

namespace plush::raster {
namespace {

// Edges, not a size: INT_MAX - INT_MIN does not fit an int, so this rectangle can be intersected
// by comparing edges but its width must not be computed in int.
constexpr Rect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// The count the tests below rely on sees allocations at all.
TEST(KernelAllocation, TheCountSeesAnAllocation) {
    const long before = plush::test::AllocationsSoFar();
    // One allocation is for the vector object and one for its three elements, hence the lower
    // bound of 2.
    auto held = std::make_unique<std::vector<int>>(3);
    const long after = plush::test::AllocationsSoFar();
    EXPECT_EQ(held->size(), 3u); // used, so the allocations cannot be left out
    EXPECT_GE(after - before, 2);
}

TEST(KernelAllocation, ASecondCallOfTheSameSizeAllocatesNothing) {
    test::CaseRandom random(31);
    // Large enough for the biggest source used below, 290 x 54, and the destination likewise holds
    // the 300 x 60 fill placed at (1, 1).
    const Surface skin = random.Surface(300, 60, [&] { return random.PremultipliedPixel(); });
    Surface dst = random.Surface(320, 70, [&] { return random.Bits(); });
    const std::vector<std::uint8_t> mask(20 * 27, 128);
    struct Call {
        const char* name;
        // Building a std::function may allocate, which does no harm here because the whole table
        // exists before the first count is taken.
        std::function<void()> run;
    };
    // Copy takes its source as edges, so {1, 1, 15, 28} is 14 x 27, while Blend and Stretch take
    // origin and size. The mirrored case starts at column 99 and runs 100 columns to the left,
    // ending at column 0. Further cases cover equal sizes, halving, doubling, uneven scaling and
    // filtering.
    const Call calls[] = {
        {"copy 14 x 27",
         [&] {
             Copy(dst, 3, 2, skin, {1, 1, 15, 28}, kNoClip);
         }},
        {"copy 145 x 27",
         [&] {
             Copy(dst, 3, 2, skin, {1, 1, 146, 28}, kNoClip);
         }},
        {"blend 20 x 27",
         [&] {
             Blend(dst, {1, 1, 20, 27}, skin, {2, 0, 20, 27}, {255, true}, kNoClip);
         }},
        {"blend scaled",
         [&] {
             Blend(dst, {1, 1, 107, 6}, skin, {2, 0, 6, 6}, {200, true}, kNoClip);
         }},
        {"blend constant",
         [&] {
             Blend(dst, {0, 0, 145, 27}, skin, {0, 0, 145, 27}, {90, false}, kNoClip);
         }},
        {"stretch 6 x 6 to 107 x 6",
         [&] {
             Stretch(dst, {0, 0, 107, 6}, skin, {0, 0, 6, 6}, StretchMode::DeleteScans, kNoClip);
         }},
        {"stretch halving",
         [&] {
             Stretch(dst, {0, 0, 145, 27}, skin, {0, 0, 290, 54}, StretchMode::DeleteScans, kNoClip);
         }},
        {"stretch doubling",
         [&] {
             Stretch(dst, {0, 0, 290, 54}, skin, {0, 0, 145, 27}, StretchMode::DeleteScans, kNoClip);
         }},
        {"stretch shrinking by ANDing",
         [&] {
             Stretch(dst, {0, 0, 100, 20}, skin, {0, 0, 290, 54}, StretchMode::AndPixels, kNoClip);
         }},
        {"stretch mirrored",
         [&] {
             Stretch(dst, {99, 0, -100, 20}, skin, {0, 0, 290, 54}, StretchMode::DeleteScans, kNoClip);
         }},
        {"filtered",
         [&] {
             Stretch(dst, {0, 0, 100, 20}, skin, {0, 0, 290, 54}, StretchMode::Bilinear, kNoClip);
         }},
        {"stretched operation",
         [&] {
             StretchRop(dst, {0, 0, 100, 20}, skin, {0, 0, 29, 54}, StretchMode::OrPixels, {0x66, 0},
                        kNoClip);
         }},
        {"coverage", [&] { BlendCoverage(dst, 4, 4, mask.data(), 20, 27, 20, 0xFF102030, kNoClip); }},
        {"fill",
         [&] {
             Fill(dst, {1, 1, 300, 60}, 0xFF00FF00, kNoClip);
         }},
    };
    for (const Call& call : calls) {
        // The warm-up call may grow the scratch pool. The count is read only after it, so just the
        // repeat is measured, and each case warms itself up whatever ran before it.
        call.run();
        const long before = plush::test::AllocationsSoFar();
        call.run();
        EXPECT_EQ(plush::test::AllocationsSoFar() - before, 0) << call.name;
    }
}

} // namespace
} // namespace plush::raster
