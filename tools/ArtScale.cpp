// Names of the denser twins of the generated files.
#include "tools/ArtScale.h"

#include <cstdio>

namespace plush::tools {

std::string ArtScale::Suffix() const {
    if (factor == 1) return "";
    char text[16];
    std::snprintf(text, sizeof text, "@%gx", static_cast<double>(factor));
    return text;
}

std::string ScaledPath(const std::string& path, ArtScale scale) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::size_t at = hasExtension ? dot : path.size();
    return path.substr(0, at) + scale.Suffix() + path.substr(at);
}

} // namespace plush::tools
