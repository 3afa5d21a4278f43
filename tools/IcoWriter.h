// Writes icon files with one image each, as a DIB payload with its AND mask.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/Surface.h"
#include "tools/SkinArt.h"

namespace plush::tools {

// 4 bits per pixel with a 16-colour palette; masked pixels store index 0.
std::vector<std::uint8_t> EncodeIco4(const IndexedImage& image);
// 32 bits per pixel in straight alpha; the AND mask marks the fully transparent pixels.
std::vector<std::uint8_t> EncodeIco32(const raster::Surface& straight);

} // namespace plush::tools
