// Naive pixel kernels for tests: one loop per destination pixel, written straight
// from the drawing rules, so the fast kernels can be checked against them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/raster/Kernels.h"
#include "platform/raster/Surface.h"

namespace plush::test {

using raster::BlendOp;
using raster::Extent;
using raster::Pixel;
using raster::Rect;
using raster::StretchMode;
using raster::Surface;

// (t + 127) / 255, by division.
std::uint32_t RefDiv255(std::uint32_t t);

void RefFill(Surface& dst, const Rect& rect, Pixel value, const Rect& clip);
void RefCopy(Surface& dst, int dstX, int dstY, const Surface& src, const Rect& srcRect, const Rect& clip);
// AndPixels, OrPixels or DeleteScans (the filter has no exact reference).
void RefStretch(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt,
                StretchMode mode, const Rect& clip);
void RefBlend(Surface& dst, const Extent& dstExt, const Surface& src, const Extent& srcExt, BlendOp op,
              const Rect& clip);
void RefBlendCoverage(Surface& dst, int x, int y, const std::uint8_t* coverage, int width, int height,
                      std::ptrdiff_t pitch, Pixel color, const Rect& clip);

// One pixel of each blend, per channel.
Pixel RefBlendPixelPerPixel(Pixel s, Pixel d, std::uint8_t constantAlpha);
Pixel RefBlendPixelConstant(Pixel s, Pixel d, std::uint8_t constantAlpha);

void RefPremultiply(Surface& surface);
void RefUnpremultiply(Surface& surface);

} // namespace plush::test
