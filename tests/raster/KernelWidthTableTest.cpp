// The row loops at every narrow width and start position, with each set of loops (AVX2, SSE2, plain):
// blends, text coverage, copies and nearest-pixel stretches against the naive reference, pixel for pixel.
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/raster/KernelTable.h"
#include "platform/raster/Kernels.h"
#include "tests/raster/KernelRandomCases.h"
#include "tests/support/PixelAsserts.h"
#include "tests/support/ReferenceKernels.h"

namespace plush::raster {
namespace {

using test::SameSurface;

constexpr Rect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// Widths 1 … 17 cover every ragged end of four- and eight-pixel blocks; the others sit at
// the narrow loops' limit and beyond it.
std::vector<int> Widths() {
    std::vector<int> widths;
    for (int w = 1; w <= 17; ++w)
        widths.push_back(w);
    for (int w : {20, 24, 31, 32, 33, 63, 64, 65, 107, 145})
        widths.push_back(w);
    return widths;
}

// Runs of opaque, clear and translucent pixels, as a skin has them, so that blocks of every
// kind (and mixed ones) land at every position.
Surface SkinRuns(test::CaseRandom& random, int width, int height) {
    Surface s(width, height);
    int left = 0;
    int kind = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (left-- <= 0) {
                left = random.Between(0, 9);
                kind = random.Between(0, 2);
            }
            const int a = kind == 0 ? 255 : (kind == 1 ? 0 : random.Between(1, 254));
            const auto channel = [&] { return static_cast<std::uint8_t>(random.Between(0, a)); };
            s.Set(x, y, MakePixel(channel(), channel(), channel(), static_cast<std::uint8_t>(a)));
        }
    }
    return s;
}

// Runs the body once with each set of loops this processor runs: AVX2, SSE2 and plain C++.
template <typename Body> void EveryKernelSet(Body body) {
    for (detail::KernelIsa isa :
         {detail::KernelIsa::Avx2, detail::KernelIsa::Sse2, detail::KernelIsa::Portable}) {
        const detail::ScopedKernelTable loops(detail::KernelTableFor(isa, detail::Kernels().streamingBytes));
        body(detail::KernelIsaName(detail::Kernels().isa));
    }
}

// Runs the body once with the cache-friendly stores and once with streaming stores for every block.
template <typename Body> void BothStores(Body body) {
    for (std::size_t threshold : {detail::Kernels().streamingBytes, std::size_t{0}}) {
        detail::KernelTable table = detail::Kernels();
        table.streamingBytes = threshold;
        const detail::ScopedKernelTable stores(table);
        body(threshold == 0 ? "streaming" : "cached");
    }
}

// A destination wider than the block, so the block starts at `offset` and pixels around it show strays.
constexpr int kSlack = 5;

TEST(KernelWidthTable, BlendsMatchTheReferenceAtEveryWidthAndStart) {
    const BlendOp ops[] = {{255, true}, {200, true}, {160, false}};
    EveryKernelSet([&](const char* loops) {
        test::CaseRandom random(17);
        for (int width : Widths()) {
            for (int offset = 0; offset < 4; ++offset) {
                for (const BlendOp& op : ops) {
                    const Surface src = SkinRuns(random, width + kSlack, 3);
                    const Surface start = random.Surface(width + kSlack, 4, [&] { return random.Bits(); });
                    const int srcOffset = (offset + 1) % 4;
                    const Extent dstExt{offset, 1, width, 3};
                    const Extent srcExt{srcOffset, 0, width, 3};
                    Surface actual = start;
                    Surface expected = start;
                    Blend(actual, dstExt, src, srcExt, op, kNoClip);
                    test::RefBlend(expected, dstExt, src, srcExt, op, kNoClip);
                    ASSERT_TRUE(SameSurface(actual, expected))
                        << loops << " width " << width << " offset " << offset << " alpha "
                        << int{op.constantAlpha} << (op.perPixelAlpha ? " per pixel" : " constant");
                }
            }
        }
    });
}

// Text coverage in runs of none, full and partial, so that eight-pixel blocks of every kind land
// at every position.
TEST(KernelWidthTable, CoverageMatchesTheReferenceAtEveryWidthAndStart) {
    EveryKernelSet([](const char* loops) {
        test::CaseRandom random(19);
        for (int width : Widths()) {
            for (int offset = 0; offset < 4; ++offset) {
                constexpr int kRows = 3;
                std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * kRows);
                int left = 0;
                int kind = 0;
                for (std::uint8_t& m : mask) {
                    if (left-- <= 0) {
                        left = random.Between(0, 11);
                        kind = random.Between(0, 2);
                    }
                    m = static_cast<std::uint8_t>(kind == 0 ? 0 : (kind == 1 ? 255 : random.Between(1, 254)));
                }
                const Pixel color = MakePixel(static_cast<std::uint8_t>(random.Between(0, 255)),
                                              static_cast<std::uint8_t>(random.Between(0, 255)),
                                              static_cast<std::uint8_t>(random.Between(0, 255)), 255);
                const Surface start =
                    random.Surface(width + kSlack, kRows + 2, [&] { return random.Bits(); });
                Surface actual = start;
                Surface expected = start;
                BlendCoverage(actual, offset, 1, mask.data(), width, kRows, width, color, kNoClip);
                test::RefBlendCoverage(expected, offset, 1, mask.data(), width, kRows, width, color, kNoClip);
                ASSERT_TRUE(SameSurface(actual, expected))
                    << loops << " width " << width << " offset " << offset;
            }
        }
    });
}

TEST(KernelWidthTable, CopiesMatchTheReferenceAtEveryWidthAndStart) {
    EveryKernelSet([](const char* loops) {
        BothStores([&](const char* stores) {
            test::CaseRandom random(18);
            for (int width : Widths()) {
                for (int offset = 0; offset < 4; ++offset) {
                    const Surface src = random.Surface(width + kSlack, 5, [&] { return random.Bits(); });
                    const Surface start = random.Surface(width + kSlack, 6, [&] { return random.Bits(); });
                    const int srcOffset = (offset + 3) % 4;
                    const Rect srcRect{srcOffset, 1, srcOffset + width, 5};
                    Surface actual = start;
                    Surface expected = start;
                    Copy(actual, offset, 2, src, srcRect, kNoClip);
                    test::RefCopy(expected, offset, 2, src, srcRect, kNoClip);
                    ASSERT_TRUE(SameSurface(actual, expected))
                        << loops << ", " << stores << " width " << width << " offset " << offset;
                }
            }
        });
    });
}

// Enlarging and shrinking by whole and uneven factors, mirrored too, at every narrow width.
TEST(KernelWidthTable, NearestStretchesMatchTheReferenceAtEveryWidthAndStart) {
    struct Scale {
        int numerator;
        int denominator;
    };
    const Scale scales[] = {{2, 1}, {3, 1}, {18, 1}, {5, 3}, {1, 2}, {1, 3}, {2, 5}, {1, 1}};
    BothStores([&](const char* stores) {
        test::CaseRandom random(19);
        for (int width : Widths()) {
            for (const Scale& scale : scales) {
                for (int offset = 0; offset < 4; ++offset) {
                    const int from = std::max(1, width * scale.denominator / scale.numerator);
                    const int fromRows = 2 * scale.denominator;
                    const int rows = 2 * scale.numerator;
                    const Surface src =
                        random.Surface(from + offset + kSlack, fromRows + 1, [&] { return random.Bits(); });
                    const Surface start =
                        random.Surface(width + offset + kSlack, rows + 2, [&] { return random.Bits(); });
                    const bool mirrored = offset == 3;
                    const Extent dstExt = mirrored ? Extent{offset + width - 1, 1, -width, rows}
                                                   : Extent{offset, 1, width, rows};
                    const Extent srcExt{(offset + 1) % 4, 1, from, fromRows};
                    for (StretchMode mode : {StretchMode::DeleteScans, StretchMode::AndPixels}) {
                        Surface actual = start;
                        Surface expected = start;
                        Stretch(actual, dstExt, src, srcExt, mode, kNoClip);
                        test::RefStretch(expected, dstExt, src, srcExt, mode, kNoClip);
                        ASSERT_TRUE(SameSurface(actual, expected))
                            << "width " << width << " from " << from << " x " << fromRows << " to " << rows
                            << " rows, offset " << offset << " mode " << static_cast<int>(mode) << ", "
                            << stores;
                    }
                }
            }
        }
    });
}

// Halving where the source ends inside the last group (on either axis, at either end): those
// groups show their pixels inside the source, or nothing when none is.
TEST(KernelWidthTable, HalvingWithGroupsCutByTheSourceEdges) {
    test::CaseRandom random(20);
    const Surface src = random.Surface(15, 9, [&] { return random.Bits(); });
    const Extent cases[] = {{0, 0, 16, 8}, {-1, 0, 16, 8}, {0, 0, 16, 10}, {0, -1, 14, 10}, {-2, -2, 18, 12}};
    for (const Extent& srcExt : cases) {
        const Surface start = random.Surface(10, 7, [&] { return random.Bits(); });
        const Extent dstExt{1, 1, srcExt.width / 2, srcExt.height / 2};
        Surface actual = start;
        Surface expected = start;
        Stretch(actual, dstExt, src, srcExt, StretchMode::DeleteScans, kNoClip);
        test::RefStretch(expected, dstExt, src, srcExt, StretchMode::DeleteScans, kNoClip);
        ASSERT_TRUE(SameSurface(actual, expected)) << test::Describe(srcExt);
    }
}

// Wide enlarging where the source rectangle runs past the source's edges, or the clip cuts
// runs: columns outside the source leave their destination pixels as they were.
TEST(KernelWidthTable, EnlargingRunsCutByTheSourceEdgesAndTheClip) {
    test::CaseRandom random(21);
    const Surface src = random.Surface(5, 3, [&] { return random.Bits(); });
    const Extent srcCases[] = {{0, 0, 5, 3}, {-2, 0, 7, 3}, {2, 0, 6, 3}, {-1, -1, 8, 5}, {4, 1, 3, 1}};
    const Rect clips[] = {kNoClip, {3, 0, 40, 9}, {0, 2, 17, 5}};
    for (const Extent& srcExt : srcCases) {
        for (const Rect& clip : clips) {
            for (StretchMode mode : {StretchMode::DeleteScans, StretchMode::OrPixels}) {
                const Surface start = random.Surface(60, 12, [&] { return random.Bits(); });
                const Extent dstExt{1, 1, srcExt.width * 7 + 2, srcExt.height * 2};
                Surface actual = start;
                Surface expected = start;
                Stretch(actual, dstExt, src, srcExt, mode, clip);
                test::RefStretch(expected, dstExt, src, srcExt, mode, clip);
                ASSERT_TRUE(SameSurface(actual, expected))
                    << test::Describe(srcExt) << " clip " << test::Describe(clip) << " mode "
                    << static_cast<int>(mode);
            }
        }
    }
}

} // namespace
} // namespace plush::raster
