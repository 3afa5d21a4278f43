// The program's resources (the form description, skins, pictures, icon), built
// into the executable from resources/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/graphics/PictureScaling.h"

namespace plush::app {

struct EmbeddedResource {
    const char* Path; // relative to resources/, with '/'
    const unsigned char* Data;
    std::size_t Size;
};

const std::vector<EmbeddedResource>& EmbeddedResources();
// Null when no resource has that path.
const EmbeddedResource* FindEmbeddedResource(std::string_view path);
std::string_view EmbeddedText(std::string_view path); // empty when there is none

// The built-in skins and pictures come drawn at every set of pictures (PictureScaling.h).
using vcl::ResourcePathInSet;
using vcl::ResourceSet;
using vcl::ResourceSetFor;
using vcl::ResourceSets;
// `path` from the set for `scale`; null when that set has no such file (only the skins
// and pictures have denser twins).
const EmbeddedResource* FindEmbeddedResource(std::string_view path, double scale);

// The bytes of the built-in picture `path` (a 1× name) for `scale`: its twin of that
// scale, else its nearest denser twin shrunk (PictureAtScale); null when there is no
// such resource.
std::optional<std::vector<std::uint8_t>> EmbeddedPictureAtScale(const std::string& path, double scale);

// Gives the current display the built-in application icon (MainIcon.ico) for the main
// window, its image that best fits the screen's large icon size (shrunk to it when
// larger); an unusable icon is reported on standard error and the window goes without.
void UseApplicationIcon();

} // namespace plush::app
