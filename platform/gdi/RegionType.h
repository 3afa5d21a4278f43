// The region-result value that describes a region's shape.
#pragma once

#include "platform/raster/Region.h"
#include "platform/win32/Gdi.h"

namespace plush::gdi {

inline int RegionType(const raster::Region& r) {
    return r.IsEmpty() ? NULLREGION : r.IsSimple() ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace plush::gdi
