// Looking up the built-in resources.
#include "app/EmbeddedResources.h"

#include <cstdio>
#include <span>

#include "platform/display/Display.h"
#include "platform/raster/Codecs.h"
#include "platform/user/User.h"

namespace plush::app {

// Finds built-in resources by exact path and hands out pointers or views into their own data,
// without copying. The text lookup and the icon set-up both go through this search.
const EmbeddedResource* FindEmbeddedResource(std::string_view path) {
    for (const EmbeddedResource& r : EmbeddedResources())
        if (path == r.Path) return &r;
    return nullptr;
}

std::string_view EmbeddedText(std::string_view path) {
    const EmbeddedResource* r = FindEmbeddedResource(path);
    return r ? std::string_view(reinterpret_cast<const char*>(r->Data), r->Size) : std::string_view();
}

void UseApplicationIcon() {
    const EmbeddedResource* icon = FindEmbeddedResource("MainIcon.ico");
    if (!icon) return;
    try {
        // Decoding may raise ImageError, caught below so that start-up continues.
        const auto images = raster::DecodeIco(std::span(icon->Data, icon->Size));
        // Only the first decoded image is used, and a display must already be set.
        if (!images.empty()) user::CurrentDisplay().SetIcon(images.front().surface);
    } catch (const raster::ImageError& e) {
        std::fprintf(stderr, "plushdemo: the application icon is unusable: %s\n", e.what());
    }
}

} // namespace plush::app
