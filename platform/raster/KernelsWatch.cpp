// The watcher of scaled copies, for tests that check how pictures are drawn.
#include <cstdlib>

#include "platform/raster/KernelsInternal.h"

namespace plush::raster {

namespace detail {
ScaledCopyWatcher g_scaledCopyWatcher = nullptr;
} // namespace detail

bool EnlargesWholeSource(const ScaledCopy& copy) {
    const auto covers = [](int start, int extent, int size) {
        // A negative extent runs from start down to start + extent + 1.
        const long long low = extent >= 0 ? start : 1ll * start + extent + 1;
        return low <= 0 && low + std::llabs(extent) >= size;
    };
    const bool whole = covers(copy.src.x, copy.src.width, copy.sourceWidth) &&
                       covers(copy.src.y, copy.src.height, copy.sourceHeight);
    return whole && std::llabs(copy.dst.width) > std::llabs(copy.src.width) &&
           std::llabs(copy.dst.height) > std::llabs(copy.src.height);
}

void WatchScaledCopies(ScaledCopyWatcher watcher) {
    detail::g_scaledCopyWatcher = watcher;
}

} // namespace plush::raster
