// Small painting steps shared by the fill, outline and text calls.
#pragma once

#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/GdiObjects.h"

namespace plush::gdi {

// Fills a surface rectangle with a pixel, clipped.
void FillClipped(const DrawTarget& d, const raster::Rect& surfaceRect, raster::Pixel value);

// XORs the colour bits of a surface rectangle, clipped.
void InvertClipped(const DrawTarget& d, const raster::Rect& surfaceRect, raster::Pixel mask);

// The pixel a brush paints with in this DC; false for a hollow brush.
bool BrushPixel(const DeviceContext& dc, const BrushObject& brush, raster::Pixel& out);

// The pixel the DC's pen draws with; false for a null pen.
bool PenPixel(const DeviceContext& dc, raster::Pixel& out, int* width = nullptr);

} // namespace plush::gdi
