// Drive icons of our own drawing, for kinds no installed theme has an icon for.
#pragma once

#include "platform/raster/Surface.h"
#include "platform/shell/Drives.h"

namespace plush::shell {

// A premultiplied size × size icon of the kind, smooth-edged at any size.
raster::Surface DrawnDriveIcon(DriveKind kind, int size);

} // namespace plush::shell
