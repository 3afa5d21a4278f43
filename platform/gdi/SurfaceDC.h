// Device contexts that draw onto a surface owned by someone else (a top-level
// window's backing surface), with an origin, a visible region and damage reports.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/raster/Region.h"
#include "platform/raster/Surface.h"
#include "platform/win32/Types.h"

namespace plush::gdi {

using DamageFn = std::function<void(const raster::Rect& surfaceRect)>;

// A DC drawing on `target` (not owned) with logical (0,0) at `origin` in surface
// coordinates, limited to `visible` (surface coordinates). Every drawing call
// reports the surface rectangles it may have touched through `onDamage` (may be empty).
HDC CreateSurfaceDC(raster::Surface* target, POINT origin, const raster::Region& visible, DamageFn onDamage);
// Re-aims a surface DC after its window moved, was resized or had its surface re-made.
bool RetargetSurfaceDC(HDC dc, raster::Surface* target, POINT origin, const raster::Region& visible);
// The surface a DC draws on: a surface DC's target, a memory DC's selected bitmap.
raster::Surface* SurfaceOfDC(HDC dc);
// GDI objects alive now, stock objects and system-colour brushes not counted.
std::size_t LiveObjectCount();

} // namespace plush::gdi
