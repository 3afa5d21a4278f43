// The demo's images, drawn in code: the item skin, the edit and button strips, the
// application icon and the item pictures. Strips come back premultiplied. The skins and
// pictures draw at any ArtScale; the sizes below are 1×, each a length ArtScale::Px
// scales (a strip's frames one by one, so its height stays a whole number of frames).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster/Surface.h"
#include "tools/ArtScale.h"

namespace plush::tools {

enum class EditSkin { A, B };

raster::Surface DrawItemSkin(ArtScale scale = {});                // 17 x 20, opaque
raster::Surface DrawEditSkin(EditSkin skin, ArtScale scale = {}); // 20 x 3*27: normal, active, disabled
raster::Surface DrawButtonSkin(ArtScale scale = {}); // 24 x 4*27: normal, hot, dropped down, disabled

// A 16-colour image: one palette index per pixel and a transparency mask.
struct IndexedImage {
    int width = 0, height = 0;
    std::array<std::uint32_t, 16> palette{}; // 0x00RRGGBB
    std::vector<std::uint8_t> indices;       // row-major, top row first
    std::vector<bool> transparent;
};
IndexedImage DrawAppIcon(); // 32 x 32

// The picture items' icons, in straight alpha.
raster::Surface DrawFolderPicture(ArtScale scale = {}); // 32 x 32: a folder holding documents and pictures
raster::Surface DrawBooksPicture(ArtScale scale = {});  // 16 x 16: a stack of coloured books
raster::Surface
DrawComputerPicture(ArtScale scale = {}); // 64 x 64: a monitor with a blue screen beside a tower

} // namespace plush::tools
