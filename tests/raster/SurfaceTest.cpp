// A surface's size and its pixels change together: a move leaves an empty surface, and
// memory that cannot be had raises NotEnoughMemory with the surface as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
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

bool AllZero(const Surface& s) {
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.At(x, y) != 0) return false;
    return true;
}

// Fresh memory comes zeroed from the allocator and memory reused is cleared: every way a
// surface gets its size reads zero where the caller did not write, whatever the memory held.
TEST(Surface, NewAndReusedPixelsReadZero) {
    struct Case {
        const char* name;
        int fromW, fromH, toW, toH;
    };
    for (const Case& c : {Case{"smaller", 64, 64, 16, 8}, Case{"same", 32, 32, 32, 32},
                          Case{"larger", 16, 16, 600, 400}, Case{"shrunk then grown", 64, 64, 8, 8}}) {
        Surface reset = Numbered(c.fromW, c.fromH);
        reset.Reset(c.toW, c.toH);
        EXPECT_TRUE(AllZero(reset)) << c.name;
        // Reshape keeps what it holds and zeroes only what it gains.
        Surface reshaped = Numbered(c.fromW, c.fromH);
        reshaped.Reshape(c.toW, c.toH);
        if (std::string(c.name) == "shrunk then grown") reshaped.Reshape(c.fromW, c.fromH);
        const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(c.fromW) * c.fromH,
                                                       static_cast<std::size_t>(c.toW) * c.toH);
        const std::size_t all = static_cast<std::size_t>(reshaped.Width()) * reshaped.Height();
        for (std::size_t i = kept; i < all; ++i)
            ASSERT_EQ(reshaped.Data()[i], 0u) << c.name << " pixel " << i;
        for (std::size_t i = 0; i < kept; ++i)
            ASSERT_EQ(reshaped.Data()[i], static_cast<Pixel>((i / c.fromW) * 16 + i % c.fromW)) << c.name;
    }
    // Many surfaces made and dropped: the allocator hands back memory that held pixels.
    for (int round = 0; round < 50; ++round) {
        { Surface dirty = Numbered(100 + round, 90); }
        const Surface fresh(100 + round, 90);
        ASSERT_TRUE(AllZero(fresh)) << round;
        Surface copy = fresh;
        ASSERT_TRUE(AllZero(copy)) << round;
        copy.Set(0, 0, 1); // a copy has pixels of its own
        ASSERT_TRUE(AllZero(fresh)) << round;
    }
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
