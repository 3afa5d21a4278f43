// Pieces shared by the pixel kernels: exact division by 255, clipping in 64-bit
// and the per-axis source tables that Stretch and Blend walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/Kernels.h"
#include "platform/raster/Surface.h"

namespace plush::raster::detail {

// (t + 127) / 255 without a division; bit-exact for every t in 0 … 65535
// (the tests check all of them), which covers every product of two bytes.
constexpr std::uint32_t Div255(std::uint32_t t) {
    const std::uint32_t x = t + 128;
    return (x + (x >> 8)) >> 8;
}

extern ScaledCopyWatcher g_scaledCopyWatcher;
// Tells the watcher, if any, of a copy whose extents differ.
inline void NoteScaledCopy(const Surface& src, const Extent& srcExt, const Extent& dstExt) {
    if (g_scaledCopyWatcher && (srcExt.width != dstExt.width || srcExt.height != dstExt.height))
        g_scaledCopyWatcher({src.Width(), src.Height(), srcExt, dstExt});
}

// A half-open interval of positions on one axis, wide enough for any int start plus any int extent.
struct Span64 {
    std::int64_t begin = 0;
    std::int64_t end = 0;
    bool IsEmpty() const { return end <= begin; }
};

// The destination rectangle of a kernel clipped to the destination surface and the clip rectangle.
Rect ClipToSurface(const Surface& dst, const Rect& clip);

// An unscaled copy after clipping: the source block at (srcLeft, srcTop) lands at (dstLeft, dstTop).
struct UnscaledArea {
    int dstLeft = 0;
    int dstTop = 0;
    int srcLeft = 0;
    int srcTop = 0;
    int width = 0;
    int height = 0;
};

// Source positions srcX × srcY, moved so that srcX.begin, srcY.begin land at dstX, dstY,
// cut to both surfaces and the clip; false when nothing is left.
bool ClipUnscaled(const Surface& dst, std::int64_t dstX, std::int64_t dstY, const Surface& src, Span64 srcX,
                  Span64 srcY, const Rect& clip, UnscaledArea& out);

// Copies a clipped block; dst and src may be the same surface, overlapping.
void CopyBlock(Surface& dst, const Surface& src, const UnscaledArea& area);

// The positions an Extent axis covers: p … p+n−1, or p+n+1 … p for a negative n.
constexpr Span64 Covered(std::int64_t start, std::int64_t extent) {
    return extent > 0 ? Span64{start, start + extent} : Span64{start + extent + 1, start + 1};
}

// One axis of a scaled copy: the rectangles as start and signed extent, and the
// allowed range of destination positions (surface ∩ clip) and source positions.
struct AxisGeometry {
    std::int64_t dstStart = 0;
    std::int64_t dstExtent = 0;
    std::int64_t srcStart = 0;
    std::int64_t srcExtent = 0;
    int dstLow = 0;  // first destination position that may be written
    int dstHigh = 0; // one past the last
    int srcSize = 0; // source positions 0 … srcSize−1 exist
};

// For each destination position dstBegin … dstEnd−1, the group of source
// positions that meets there, already cut to the positions inside the source.
// `first` and `last` are the group's ends in rectangle order (so, mirrored,
// `first` can be the larger position). Positions whose group lies wholly
// outside the source are not in the table; they always sit at its ends.
// The tables' memory comes from and goes back to the thread's scratch pool.
struct AxisMap {
    AxisMap() = default;
    AxisMap(const AxisMap&) = default;
    AxisMap(AxisMap&&) = default;
    AxisMap& operator=(const AxisMap&) = default;
    AxisMap& operator=(AxisMap&&) = default;
    ~AxisMap();

    int dstBegin = 0;
    std::vector<int> first;
    std::vector<int> last;
    bool singles = true; // every group is one pixel (enlarging or same size)

    int Size() const { return static_cast<int>(first.size()); }
    bool IsEmpty() const { return first.empty(); }
    // True when `pick` steps by +1 from its first entry: a row can be copied whole.
    static bool IsStraight(const std::vector<int>& pick);
};

AxisMap MapAxis(const AxisGeometry& layout);

// Both axes of a scaled copy, from Extent pairs; empty when nothing is drawn.
struct PlaneMap {
    AxisMap x;
    AxisMap y;
    bool IsEmpty() const { return x.IsEmpty() || y.IsEmpty(); }
};
PlaneMap MapPlane(const Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt,
                  const Rect& clip);

// StretchMode::Bilinear: a separable filter, bilinear when enlarging and an
// area average when shrinking; src and dst are distinct surfaces.
void StretchFiltered(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt,
                     const Rect& clip);

// Blends n source pixels over n destination pixels.
void BlendSpanPerPixel(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha);
// BlendSpanPerPixel on `rows` rows, each `pitch` pixels below the one before.
void BlendRowsPerPixel(Pixel* dst, std::ptrdiff_t dstPitch, const Pixel* src, std::ptrdiff_t srcPitch, int n,
                       int rows, std::uint8_t constantAlpha);
void BlendSpanConstant(Pixel* dst, const Pixel* src, int n, std::uint8_t constantAlpha);
// dst = d255(color * c + dst * (255 - c)) with c from the coverage bytes.
void BlendSpanCoverage(Pixel* dst, const std::uint8_t* coverage, int n, Pixel color);

} // namespace plush::raster::detail
