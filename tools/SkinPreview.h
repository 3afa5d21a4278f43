// Enlarged previews of the skins for a person to look at: every frame over the form's
// colour, and the closed faces the skinned combos compose from them.
#pragma once

#include "platform/raster/Surface.h"

namespace plush::tools {

// The strips side by side, each pixel blown up to `scale` x `scale`.
raster::Surface PreviewStrips(int scale);
// One row per state (normal, active/hot, dropped down, disabled): faces 121 and 145 wide
// with edit skin A and B, as the drop-down-list and the editable style show them; below
// them a dropped list with its highlighted row cut from the item skin.
raster::Surface PreviewFaces(int scale);

} // namespace plush::tools
