// Pictures at the screen's density: of a picture file and its denser twins
// (button.bmp, button@1.5x.bmp, button@2x.bmp ...), the bytes to show at a scale.
// Nothing is enlarged where a denser twin exists: the twin of the scale is taken as
// it is, else the nearest denser one is shrunk with the smoothing filter; only a
// picture with no twin dense enough is stretched up, smoothed likewise.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/raster/Codecs.h"

namespace plush::app {

// A 1× length at `scale`, halves rounded up, as the generators of the built-in
// pictures round: floor(n · scale + 0.5).
int ScaledLength(int length, double scale);

struct PictureTwin {
    double scale = 1;
    std::string name; // for the errors
    std::vector<std::uint8_t> bytes;
};

struct PictureFiles {
    std::string name; // the 1× file's, for the errors
    std::vector<std::uint8_t> base;
    std::vector<PictureTwin> twins; // those that exist, any order
};

// The bytes to load for `scale` (1 gives the 1× file as it is):
// - a bitmap (BMP, PNG) comes out ScaledLength(width) wide; a strip of stacked frames
//   (a skin) is scaled frame by frame, each ScaledLength(frame height) high, so frames
//   stay whole rows. The frame count is the smallest that every twin's height agrees
//   with (one when none does or there is no twin);
// - an icon (ICO) comes out as one image of ScaledLength(size of the 1× file's largest
//   image), made from the best-fitting image of all the files (BestIconImage).
// A twin that does not decode raises EInvalidGraphic naming it; a 1× file that does not
// decode is given back as it is, for its loader to report.
std::vector<std::uint8_t> PictureAtScale(const PictureFiles& files, double scale);

// Of an icon's images, the smallest (by area) at least width × height, else the largest;
// the first of equal ones. `images` is not empty.
const raster::IconImage& BestIconImage(std::span<const raster::IconImage> images, int width, int height);

// `image` (straight alpha) at width × height, by the smoothing filter in premultiplied
// alpha; the image itself when it has that size.
raster::Surface ResizedIconImage(const raster::Surface& image, int width, int height);

} // namespace plush::app
