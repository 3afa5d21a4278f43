// The folder of libX11's compiled compose table.
#include "platform/display/sdl/ComposeCache.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace plush::display {

std::string ComposeCacheFolder(const char* xdgCacheHome, const char* home) {
    if (xdgCacheHome && xdgCacheHome[0] == '/') return std::string(xdgCacheHome) + "/plush/compose";
    if (home && home[0] == '/') return std::string(home) + "/.cache/plush/compose";
    return {};
}

std::string PrepareComposeCache() {
    if (const char* named = std::getenv("XCOMPOSECACHE"); named && *named) return {};
    std::string folder = ComposeCacheFolder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
    if (folder.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // libX11 writes only into a folder of the user's own that no one else may write to.
    if (error || chmod(folder.c_str(), 0700) != 0) return {};
    setenv("XCOMPOSECACHE", folder.c_str(), 1);
    return folder;
}

} // namespace plush::display
