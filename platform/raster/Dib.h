// Device-independent bitmaps: an info header, an optional palette and rows of pixels,
// as BMP files and icon images hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/raster/Surface.h"

namespace plush::raster {

// Icon images carry a 1-bit AND mask after the colour rows and give the height of both.
enum class DibLayout { Plain, IconWithMask };

struct DibImage {
    Surface surface; // B, G, R, A as stored; 255 where the format has no alpha
    int bitsPerPixel = 0;
};

// `dib` starts at the info header. `pixelOffset` is where the rows start, counted from
// the info header; without it they follow the palette. Errors begin with `context`.
DibImage DecodeDib(std::span<const std::uint8_t> dib, std::optional<std::uint64_t> pixelOffset,
                   DibLayout layout, const std::string& context);

} // namespace plush::raster
