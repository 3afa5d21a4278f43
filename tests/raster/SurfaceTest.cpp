// A surface's size and its pixels change together: a move leaves an empty surface, and
// memory that cannot be had raises NotEnoughMemory with the surface as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "platform/raster/Surface.h"
#include "tests/support/MemoryLimit.h"

namespace plush::raster {
namespace {

Surface Numbered(int width, int height) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.Set(x, y, static_cast<Pixel>(y * 16 + x));
    return s;
}

TEST(Surface, AMovedFromSurfaceIsEmpty) {
    Surface a = Numbered(3, 2);
    Surface b = std::move(a);
    EXPECT_TRUE(a.IsEmpty()); // NOLINT(bugprone-use-after-move): the state left is the point
    EXPECT_EQ(a.Width(), 0);
    EXPECT_EQ(a.At(0, 0), 0u);
    EXPECT_EQ(b.At(2, 1), 0x12u);
    Surface c;
    c = std::move(b);
    EXPECT_EQ(b.Width(), 0); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(b.Height(), 0);
    EXPECT_EQ(c.Width(), 3);
    EXPECT_EQ(c.At(2, 1), 0x12u);
}

// Only where the sanitizer does not hold the address space (see MemoryLimit.h).
#if !PLUSH_ADDRESS_SANITIZER
TEST(Surface, PixelsThatCannotBeHadRaiseAndLeaveTheSurfaceAsItWas) {
    const auto run = test::RunWithAddressSpaceLimit(test::AddressSpaceInUse() + (100u << 20), [] {
        Surface s = Numbered(3, 2);
        const Surface large(4096, 4096); // 64 MB of the 100 MB left
        int failed = 0;
        for (auto resize : {&Surface::Reset, &Surface::Reshape}) {
            try {
                (s.*resize)(8192, 8192);
                failed = 1;
            } catch (const NotEnoughMemory& e) {
                std::fprintf(stderr, "%s\n", e.what());
            }
            if (s.Width() != 3 || s.Height() != 2 || s.At(2, 1) != 0x12u) failed = 2;
        }
        // A copy assigned that cannot be had (64 MB more) leaves the target as it was too.
        try {
            s = large;
            failed = 3;
        } catch (const std::bad_alloc&) {
        }
        if (s.Width() != 3 || s.Height() != 2 || s.At(2, 1) != 0x12u) failed = 4;
        return failed;
    });
    ASSERT_TRUE(run.exited) << "signal " << run.signal << ": " << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "not enough memory for a surface of 8192 \u00D7 8192\n"
                       "not enough memory for a surface of 8192 \u00D7 8192\n");
}
#endif

} // namespace
} // namespace plush::raster
