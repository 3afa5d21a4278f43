// Naive pixel kernels: every destination pixel asks which source pixels reach it.
#include "tests/support/ReferenceKernels.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace plush::test {

using raster::MakePixel;
using raster::PixelA;
using raster::PixelB;
using raster::PixelG;
using raster::PixelR;

namespace {

// Works out fills, copies, stretches and blends in the plainest way, as results to hold faster
// kernels against. Most kernels walk the whole destination, skip what the clip excludes and
// compute which source pixels belong to each position. Stretching and blending share SourcesOf,
// which treats the two axes separately and returns a list of columns and one of rows. Kernels with
// a source surface copy it first, so drawing a surface onto itself reads the old pixels. Blends
// work byte by byte and round through RefDiv255.
bool InClip(const Surface& dst, const Rect& clip, int x, int y) {
    return dst.Bounds().Contains(x, y) && clip.Contains(x, y);
}

// Channel c is bits 8c to 8c + 7: 0 is blue and 3 is alpha, the order FromChannels takes.
std::uint8_t Channel(Pixel p, int c) {
    return static_cast<std::uint8_t>(p >> (8 * c));
}

// The casts keep the low 8 bits only, so callers must bring each value down to 255 or less first.
Pixel FromChannels(const std::uint32_t (&c)[4]) {
    return MakePixel(static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                     static_cast<std::uint8_t>(c[2]), static_cast<std::uint8_t>(c[3]));
}

// Index of position `pos` in the rectangle that starts at `start` with signed `extent`
// (start is index 0; a negative extent runs towards lower positions).
std::optional<std::int64_t> IndexIn(std::int64_t start, std::int64_t extent, std::int64_t pos) {
    // Start 5 with extent -2 gives position 5 index 0 and position 4 index 1. An extent of 0 has
    // size 0, so no position is inside.
    const std::int64_t i = extent > 0 ? pos - start : start - pos;
    const std::int64_t size = extent > 0 ? extent : -extent;
    if (i < 0 || i >= size) return std::nullopt;
    return i;
}

// Does source index k take part in destination index i (sizes S and D)?
bool InGroup(std::int64_t i, std::int64_t k, std::int64_t d, std::int64_t s) {
    // When enlarging, each destination index takes the one source index under its centre. Two onto
    // four gives 0, 0, 1, 1.
    if (d >= s) return k == ((2 * i + 1) * s - 1) / (2 * d);
    // When shrinking, the roles swap and each source index goes to one destination index, so none
    // is lost. Six onto two sends 0 to 2 to index 0 and 3 to 5 to index 1.
    return i == ((2 * k + 1) * d - 1) / (2 * s);
}

// Source positions reaching destination position `pos` on one axis, in rectangle index order.
std::vector<int> SourcesOnAxis(std::int64_t dstStart, std::int64_t dstExtent, std::int64_t srcStart,
                               std::int64_t srcExtent, int srcSize, int pos) {
    std::vector<int> result;
    const auto i = IndexIn(dstStart, dstExtent, pos);
    if (!i) return result;
    const std::int64_t d = dstExtent > 0 ? dstExtent : -dstExtent;
    const std::int64_t s = srcExtent > 0 ? srcExtent : -srcExtent;
    std::vector<std::pair<std::int64_t, int>> found;
    // Only positions that exist in the bitmap are tried, so parts of the source rectangle outside
    // it contribute nothing.
    for (int sp = 0; sp < srcSize; ++sp) {
        const auto k = IndexIn(srcStart, srcExtent, sp);
        if (k && InGroup(*i, *k, d, s)) found.push_back({*k, sp});
    }
    // Sorted by index in the rectangle, not by position. For a mirrored source the two orders are
    // opposite, and callers that take the first or last entry depend on this one.
    std::sort(found.begin(), found.end());
    for (const auto& f : found)
        result.push_back(f.second);
    return result;
}

struct Sources {
    std::vector<int> columns; // rectangle order
    std::vector<int> rows;
};

// If either list is empty the pixel has no source, and callers leave it as it was.
Sources SourcesOf(const Extent& dstExt, const Surface& src, const Extent& srcExt, int x, int y) {
    return {SourcesOnAxis(dstExt.x, dstExt.width, srcExt.x, srcExt.width, src.Width(), x),
            SourcesOnAxis(dstExt.y, dstExt.height, srcExt.y, srcExt.height, src.Height(), y)};
}

} // namespace

// Rounds to the nearest: 127 gives 0 and 128 gives 1. Exact halves cannot occur, as 255 is odd.
std::uint32_t RefDiv255(std::uint32_t t) {
    return (t + 127) / 255;
}

void RefFill(Surface& dst, const Rect& rect, Pixel value, const Rect& clip) {
    for (int y = 0; y < dst.Height(); ++y)
        for (int x = 0; x < dst.Width(); ++x)
            if (rect.Contains(x, y) && clip.Contains(x, y)) dst.Set(x, y, value);
}

void RefCopy(Surface& dst, int dstX, int dstY, const Surface& src, const Rect& srcRect, const Rect& clip) {
    // The source as it was, even when it is dst.
    const Surface before = src; // NOLINT(performance-unnecessary-copy-initialization)
    for (int y = 0; y < dst.Height(); ++y) {
        for (int x = 0; x < dst.Width(); ++x) {
            if (!clip.Contains(x, y)) continue;
            const std::int64_t sx = std::int64_t{srcRect.left} + (x - std::int64_t{dstX});
            const std::int64_t sy = std::int64_t{srcRect.top} + (y - std::int64_t{dstY});
            if (sx < srcRect.left || sx >= srcRect.right || sy < srcRect.top || sy >= srcRect.bottom)
                continue;
            if (sx < 0 || sy < 0 || sx >= before.Width() || sy >= before.Height()) continue;
            dst.Set(x, y, before.At(static_cast<int>(sx), static_cast<int>(sy)));
        }
    }
}

void RefStretch(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt,
                StretchMode mode, const Rect& clip) {
    const Surface before = src; // NOLINT(performance-unnecessary-copy-initialization): src may be dst
    for (int y = 0; y < dst.Height(); ++y) {
        for (int x = 0; x < dst.Width(); ++x) {
            if (!InClip(dst, clip, x, y)) continue;
            const Sources g = SourcesOf(dstExt, before, srcExt, x, y);
            if (g.columns.empty() || g.rows.empty()) continue;
            Pixel v = 0;
            if (mode == StretchMode::DeleteScans) {
                v = before.At(g.columns.back(), g.rows.front());
            } else {
                v = mode == StretchMode::AndPixels ? 0xFFFFFFFFu : 0u;
                for (int r : g.rows)
                    for (int c : g.columns)
                        v = mode == StretchMode::AndPixels ? (v & before.At(c, r)) : (v | before.At(c, r));
            }
            dst.Set(x, y, v);
        }
    }
}

// Expects a premultiplied source. It is scaled by the constant alpha first, and the scaled alpha
// then decides how much of the destination remains.
Pixel RefBlendPixelPerPixel(Pixel s, Pixel d, std::uint8_t constantAlpha) {
    std::uint32_t scaled[4];
    for (int c = 0; c < 4; ++c)
        scaled[c] = RefDiv255(Channel(s, c) * std::uint32_t{constantAlpha});
    std::uint32_t out[4];
    // The limit matters when a colour exceeds its alpha: 200 with alpha 128 over 255 would give
    // 200 + 127 = 327.
    for (int c = 0; c < 4; ++c)
        out[c] = std::min<std::uint32_t>(255, scaled[c] + RefDiv255(Channel(d, c) * (255 - scaled[3])));
    return FromChannels(out);
}

// The two weights add up to 255, so the sum needs no limit, and it is rounded once. 200 over 100
// at alpha 51 is (10200 + 20400) / 255 = 120. The source's own alpha is blended like any other
// channel.
Pixel RefBlendPixelConstant(Pixel s, Pixel d, std::uint8_t constantAlpha) {
    std::uint32_t out[4];
    for (int c = 0; c < 4; ++c)
        out[c] =
            RefDiv255(Channel(s, c) * std::uint32_t{constantAlpha} + Channel(d, c) * (255u - constantAlpha));
    return FromChannels(out);
}

void RefBlend(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt, BlendOp op,
              const Rect& clip) {
    if (dstExt.width <= 0 || dstExt.height <= 0 || srcExt.width <= 0 || srcExt.height <= 0) return;
    const Surface before = src; // NOLINT(performance-unnecessary-copy-initialization): src may be dst
    for (int y = 0; y < dst.Height(); ++y) {
        for (int x = 0; x < dst.Width(); ++x) {
            if (!InClip(dst, clip, x, y)) continue;
            const Sources g = SourcesOf(dstExt, before, srcExt, x, y);
            if (g.columns.empty() || g.rows.empty()) continue;
            const Pixel s = before.At(g.columns.back(), g.rows.front());
            const Pixel d = dst.At(x, y);
            dst.Set(x, y,
                    op.perPixelAlpha ? RefBlendPixelPerPixel(s, d, op.constantAlpha)
                                     : RefBlendPixelConstant(s, d, op.constantAlpha));
        }
    }
}

// Coverage 0 leaves the destination as it was and 255 replaces it with the colour, alpha included.
// Rows are `pitch` bytes apart, which may be more than `width`.
void RefBlendCoverage(Surface& dst, int x, int y, const std::uint8_t* coverage, int width, int height,
                      std::ptrdiff_t pitch, Pixel color, const Rect& clip) {
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const std::int64_t px = std::int64_t{x} + col;
            const std::int64_t py = std::int64_t{y} + row;
            // Tested in 64 bits before the casts to int and the read of the surface.
            if (px < 0 || py < 0 || px >= dst.Width() || py >= dst.Height()) continue;
            if (!clip.Contains(static_cast<int>(px), static_cast<int>(py))) continue;
            const std::uint32_t c = coverage[row * pitch + col];
            const Pixel d = dst.At(static_cast<int>(px), static_cast<int>(py));
            std::uint32_t out[4];
            for (int ch = 0; ch < 4; ++ch)
                out[ch] = RefDiv255(Channel(color, ch) * c + Channel(d, ch) * (255 - c));
            dst.Set(static_cast<int>(px), static_cast<int>(py), FromChannels(out));
        }
    }
}

// Colour 200 at alpha 128 becomes 25600 / 255, rounded to 100. Alpha itself is kept.
void RefPremultiply(Surface& surface) {
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const Pixel p = surface.At(x, y);
            const std::uint32_t a = PixelA(p);
            const std::uint32_t out[4] = {RefDiv255(PixelB(p) * a), RefDiv255(PixelG(p) * a),
                                          RefDiv255(PixelR(p) * a), a};
            surface.Set(x, y, FromChannels(out));
        }
    }
}

void RefUnpremultiply(Surface& surface) {
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const Pixel p = surface.At(x, y);
            const std::uint32_t a = PixelA(p);
            // At alpha 0 the colour cannot be recovered and the division below would be by zero,
            // so the pixel becomes 0.
            if (a == 0) {
                surface.Set(x, y, 0);
                continue;
            }
            std::uint32_t out[4] = {0, 0, 0, a};
            for (int c = 0; c < 3; ++c) {
                // round(c * 255 / a), by exact rational comparison: the nearest integer, halves up.
                const std::uint32_t twice = 2 * Channel(p, c) * 255 + a;
                // Colour 100 at alpha 128 gives 51128 / 256 = 199, so the 200 it came from is not
                // quite restored. A colour above its alpha would pass 255 and is held there.
                out[c] = std::min<std::uint32_t>(255, twice / (2 * a));
            }
            surface.Set(x, y, FromChannels(out));
        }
    }
}

} // namespace plush::test
