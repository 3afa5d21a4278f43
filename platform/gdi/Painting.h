// Small painting steps shared by the fill, outline and text calls.
#pragma once

#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Stroke.h"
#include "platform/raster/Kernels.h"

namespace plush::gdi {

// Fills a surface rectangle with a pixel, clipped.
void FillClipped(const DrawTarget& d, const raster::Rect& surfaceRect, raster::Pixel value);

// Applies a raster operation without source to a surface rectangle, clipped.
void RopClipped(const DrawTarget& d, const raster::Rect& surfaceRect, raster::RopOp op);

// The DC's mix (SetROP2) for a pen or brush pixel.
raster::RopOp MixOf(const DeviceContext& dc, raster::Pixel value);

// The pixel a brush paints with in this DC; false for a hollow brush.
bool BrushPixel(const DeviceContext& dc, const BrushObject& brush, raster::Pixel& out);

// How the DC's pen draws: its width, cap and join, and its pixel under the
// DC's mix; false for a null pen.
bool PenFor(const DeviceContext& dc, StrokePen& out);

} // namespace plush::gdi
