// Looking up the built-in resources.
#include "app/EmbeddedResources.h"

#include <array>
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

const EmbeddedResource* FindEmbeddedResource(std::string_view path, double scale) {
    return FindEmbeddedResource(ResourcePathInSet(path, ResourceSetFor(scale)));
}

std::optional<std::vector<std::uint8_t>> EmbeddedPictureAtScale(const std::string& path, double scale) {
    return vcl::ReadPictureAtScale(path, scale, [](const std::string& name) {
        const EmbeddedResource* r = FindEmbeddedResource(name);
        return r ? std::optional(std::vector<std::uint8_t>(r->Data, r->Data + r->Size)) : std::nullopt;
    });
}

std::string_view EmbeddedText(std::string_view path) {
    const EmbeddedResource* r = FindEmbeddedResource(path);
    return r ? std::string_view(reinterpret_cast<const char*>(r->Data), r->Size) : std::string_view();
}

void UseApplicationIcon() {
    const EmbeddedResource* icon = FindEmbeddedResource("MainIcon.ico");
    if (!icon) return;
    try {
        const auto images = raster::DecodeIco(std::span(icon->Data, icon->Size));
        const int size = GetSystemMetricsForDpi(SM_CXICON, GetDpiForSystem());
        const raster::Surface& best = vcl::BestIconImage(images, size, size).surface;
        user::CurrentDisplay().SetIcon(
            best.Width() > size || best.Height() > size ? vcl::ResizedIconImage(best, size, size) : best);
    } catch (const raster::ImageError& e) {
        std::fprintf(stderr, "plushdemo: the application icon is unusable: %s\n", e.what());
    }
}

} // namespace plush::app
