// Pictures at the screen's density: of a picture file and its denser twins
// (button.bmp, button@1.5x.bmp, button@2x.bmp ...), the bytes to show at a scale.
// Every picture reader chooses here: the default one of the resources, and a
// program's own (a table built in, a form's folder).
// Nothing is enlarged where a denser twin exists: the twin of the scale is taken as
// it is, else the nearest denser one is shrunk with the smoothing filter; only a
// picture with no twin dense enough is stretched up, smoothed likewise.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raster/Codecs.h"

namespace plush::vcl {

// A 1× length at `scale`, halves rounded up, as the generators of the built-in
// pictures round: floor(n · scale + 0.5).
int ScaledLength(int length, double scale);

// The densities pictures are drawn at: 1×, 1.5×, 2× and 3×; a denser set's files sit
// beside the 1× ones with the scale in the name (skins/button@2x.bmp).
struct ResourceSet {
    double Scale;
    const char* Suffix; // "" for 1×, then "@1.5x", "@2x", "@3x"
};
// Every set, 1× first.
std::span<const ResourceSet> ResourceSets();
// The set for a display scale: the exact one where there is one, else the nearest
// denser set (which is shrunk to fit, never enlarged); the densest above 3, and 1× below
// 1 or for a scale that is no number.
const ResourceSet& ResourceSetFor(double scale);
// `path`'s twin in `set`: the suffix before the file's extension.
std::string ResourcePathInSet(std::string_view path, const ResourceSet& set);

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

// Reads a picture's file by name: its bytes, or nothing when there is no such file
// (other failures raise).
using PictureFileReader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& name)>;

// The picture `name` (a 1× name) for `scale`: the 1× file read with `read`, and where the
// scale is not 1× its twins of every denser set too, given to PictureAtScale. Nothing when
// the 1× file is not there.
std::optional<std::vector<std::uint8_t>> ReadPictureAtScale(const std::string& name, double scale,
                                                            const PictureFileReader& read);

// The screen's scale, which pictures are chosen for as a form is read: its pixels per inch
// over 96.
double ScreenPictureScale();

// Of an icon's images, the smallest (by area) at least width × height, else the largest;
// the first of equal ones. `images` is not empty.
const raster::IconImage& BestIconImage(std::span<const raster::IconImage> images, int width, int height);

// `image` (straight alpha) at width × height, by the smoothing filter in premultiplied
// alpha; the image itself when it has that size.
raster::Surface ResizedIconImage(const raster::Surface& image, int width, int height);

} // namespace plush::vcl
