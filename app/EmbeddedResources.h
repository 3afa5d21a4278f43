// The program's resources (the form description, skins, pictures, icon), built
// into the executable from resources/.
#pragma once

#include <cstddef>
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

// Gives the current display the built-in application icon (MainIcon.ico) for the main
// window; an unusable icon is reported on standard error and the window goes without.
void UseApplicationIcon();

} // namespace plush::app
