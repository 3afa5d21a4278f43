// Looking up the built-in resources.
#include "app/EmbeddedResources.h"

#include <array>
#include <cstdio>
#include <span>

#include "app/PictureScaling.h"
#include "platform/display/Display.h"
#include "platform/raster/Codecs.h"
#include "platform/user/User.h"

namespace plush::app {

const EmbeddedResource* FindEmbeddedResource(std::string_view path) {
    for (const EmbeddedResource& r : EmbeddedResources())
        if (path == r.Path) return &r;
    return nullptr;
}

namespace {

constexpr std::array<ResourceSet, 4> kSets = {{{1, ""}, {1.5, "@1.5x"}, {2, "@2x"}, {3, "@3x"}}};

} // namespace

std::span<const ResourceSet> ResourceSets() {
    return kSets;
}

const ResourceSet& ResourceSetFor(double scale) {
    if (!(scale > kSets.front().Scale)) return kSets.front(); // NaN lands here too
    for (const ResourceSet& set : kSets)
        if (scale <= set.Scale) return set;
    return kSets.back();
}

std::string ResourcePathInSet(std::string_view path, const ResourceSet& set) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    const std::size_t at = hasExtension ? dot : path.size();
    std::string result(path.substr(0, at));
    result += set.Suffix;
    result += path.substr(at);
    return result;
}

const EmbeddedResource* FindEmbeddedResource(std::string_view path, double scale) {
    return FindEmbeddedResource(ResourcePathInSet(path, ResourceSetFor(scale)));
}

std::optional<std::vector<std::uint8_t>> EmbeddedPictureAtScale(const std::string& path, double scale) {
    const EmbeddedResource* base = FindEmbeddedResource(path);
    if (!base) return std::nullopt;
    PictureFiles files{path, {base->Data, base->Data + base->Size}, {}};
    if (ResourceSetFor(scale).Scale != 1)
        for (const ResourceSet& set : ResourceSets().subspan(1)) {
            const std::string twin = ResourcePathInSet(path, set);
            if (const EmbeddedResource* r = FindEmbeddedResource(twin))
                files.twins.push_back({set.Scale, twin, {r->Data, r->Data + r->Size}});
        }
    return PictureAtScale(files, scale);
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
        const raster::Surface& best = BestIconImage(images, size, size).surface;
        user::CurrentDisplay().SetIcon(
            best.Width() > size || best.Height() > size ? ResizedIconImage(best, size, size) : best);
    } catch (const raster::ImageError& e) {
        std::fprintf(stderr, "plushdemo: the application icon is unusable: %s\n", e.what());
    }
}

} // namespace plush::app
