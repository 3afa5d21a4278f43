// Looking up the built-in resources.
#include "app/EmbeddedResources.h"

namespace plush::app {

const EmbeddedResource* FindEmbeddedResource(std::string_view path) {
    for (const EmbeddedResource& r : EmbeddedResources())
        if (path == r.Path) return &r;
    return nullptr;
}

std::string_view EmbeddedText(std::string_view path) {
    const EmbeddedResource* r = FindEmbeddedResource(path);
    return r ? std::string_view(reinterpret_cast<const char*>(r->Data), r->Size) : std::string_view();
}

} // namespace plush::app
