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

// The built-in skins and pictures come drawn at 1×, 1.5×, 2× and 3×; a denser set's
// files sit beside the 1× ones with the scale in the name (skins/button@2x.bmp).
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
