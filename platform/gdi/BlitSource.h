// The source side of a copy or blend: a DC's surface and the source extent in
// its coordinates, with a snapshot for copies within one surface.
#pragma once

#include "platform/raster/Kernels.h"
#include "platform/raster/Surface.h"
#include "platform/win32/Types.h"

namespace plush::gdi {

struct BlitSource {
    const raster::Surface* surface = nullptr;
    raster::Extent extent; // surface coordinates of the source DC

    // Replaces the source with a copy of the part the extent covers, so that a
    // copy onto the same surface reads the pixels as they were before it.
    void Detach();
};

// Resolves a source DC; false when the handle is bad or holds no surface.
bool OpenSource(HDC src, int x, int y, int width, int height, BlitSource& out);

} // namespace plush::gdi
