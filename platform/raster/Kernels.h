// Pixel kernels on surfaces. Every kernel clips to its source, its destination
// and the given clip rectangle (destination coordinates), so no position or
// extent can reach memory outside a surface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/raster/Surface.h"

namespace plush::raster {

// A rectangle given by a start pixel and signed extents, as copy calls take them:
// on each axis a start p with extent n covers p … p+n−1 when n > 0 and
// p+n+1 … p when n < 0; the start pixel is always pixel 0 of the rectangle.
struct Extent {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// How source pixels that meet in one destination pixel are combined when shrinking.
enum class StretchMode {
    AndPixels,   // the whole 32-bit pixels are ANDed
    OrPixels,    // the whole 32-bit pixels are ORed
    DeleteScans, // the last column of the group and its first row are kept
    Bilinear,    // a smoothing filter
};

// Writes `value` into every pixel of `rect`.
void Fill(Surface& dst, const Rect& rect, Pixel value, const Rect& clip);

// Copies srcRect (positive extents) so that its top-left lands at (dstX, dstY).
void Copy(Surface& dst, int dstX, int dstY, const Surface& src, const Rect& srcRect, const Rect& clip);

// Scaled copy with centre sampling, mirroring when the extents' signs differ.
// Zero extents draw nothing. The mapping is worked out on the unclipped
// rectangles; destination pixels that would show pixels outside the source stay unchanged.
void Stretch(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt, StretchMode mode,
             const Rect& clip);

// A ternary raster operation: bit 4·P + 2·S + D of `code` is the result for the
// pattern, source and destination bits P, S and D, applied to all 32 bits of a
// pixel (the alpha byte like any other). SRCCOPY is 0xCC, SRCAND 0x88, DSTINVERT 0x55.
struct RopOp {
    std::uint8_t code = 0xCC;
    Pixel pattern = 0; // the brush pixel standing for P
};

constexpr bool RopUsesPattern(std::uint8_t code) {
    return (code >> 4) != (code & 0x0F);
}
constexpr bool RopUsesSource(std::uint8_t code) {
    return ((code >> 2) & 0x33) != (code & 0x33);
}
constexpr bool RopUsesDestination(std::uint8_t code) {
    return ((code >> 1) & 0x55) != (code & 0x55);
}

// The ternary operation on one pixel.
constexpr Pixel RopPixel(std::uint8_t code, Pixel p, Pixel s, Pixel d) {
    Pixel out = 0;
    for (int i = 0; i < 8; ++i)
        if ((code >> i) & 1) out |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    return out;
}

// The ternary code of a binary pen operation (SetROP2's R2_BLACK = 1 … R2_WHITE = 16):
// bit 2·P + D of mix − 1 is the result for pen bit P and destination bit D.
constexpr std::uint8_t RopFromMix(int mix) {
    const int table = (mix - 1) & 0x0F;
    std::uint8_t code = 0;
    for (int i = 0; i < 8; ++i)
        if ((table >> (((i >> 2) << 1) | (i & 1))) & 1) code = static_cast<std::uint8_t>(code | (1 << i));
    return code;
}

// Applies an operation that takes no source to every pixel of `rect`.
void RasterOp(Surface& dst, const Rect& rect, RopOp op, const Rect& clip);

// Stretch (same mapping, modes and clipping) with each destination pixel
// replaced by op(pattern, stretched source, destination) in place of the source
// itself: the operation is applied after the stretch, at any size. Pixels of
// dst that would show pixels outside the source stay unchanged.
void StretchRop(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt,
                StretchMode mode, RopOp op, const Rect& clip);

struct BlendOp {
    std::uint8_t constantAlpha = 255;
    bool perPixelAlpha = true; // the source is premultiplied and its alpha takes part
};

// Source-over blending (positive extents; scaling picks the nearest pixel as
// StretchMode::DeleteScans does). With d255(t) = (t + 127) / 255:
//   per-pixel: s' = d255(s * ca) per channel, out = s' + d255(d * (255 - s'A)), saturated
//   constant:  out = d255(s * ca + d * (255 - ca))
void Blend(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt, BlendOp op,
           const Rect& clip);

// Blends `color` (premultiplied) into dst through an 8-bit coverage mask whose
// top-left lands at (x, y): out = d255(color * c + d * (255 - c)) per channel.
void BlendCoverage(Surface& dst, int x, int y, const std::uint8_t* coverage, int width, int height,
                   std::ptrdiff_t pitch, Pixel color, const Rect& clip);

// A copy between extents of different sizes (Stretch, StretchRop, Blend), as the kernels
// are asked for it, before clipping: the source surface's size tells a whole picture
// from a slice of one.
struct ScaledCopy {
    int sourceWidth = 0;
    int sourceHeight = 0;
    Extent src;
    Extent dst;
};
// Whether a copy draws a whole source surface larger than it is on both axes: a picture
// enlarged, as opposed to a slice of a skin stretched along it.
bool EnlargesWholeSource(const ScaledCopy& copy);
// Tests watch how pictures are drawn through this: the watcher sees every scaled copy
// until it is cleared with null. One watcher at a time.
using ScaledCopyWatcher = void (*)(const ScaledCopy& copy);
void WatchScaledCopies(ScaledCopyWatcher watcher);

// Straight ↔ premultiplied alpha, in place.
void Premultiply(Surface& surface);
void Unpremultiply(Surface& surface);

} // namespace plush::raster
