// What a top-level window owns on the display: its surface there, the backing
// pixels of the whole window (frame included) and the parts not yet presented.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/display/Display.h"
#include "platform/raster/Surface.h"

namespace plush::user {

struct TopLevelSurface {
    display::SurfaceId id = 0;
    raster::Surface pixels;
    std::vector<raster::Rect> dirty; // window coordinates
    bool shown = false;

    // Many small draws collapse into their bounding box, which presents faster than a long list.
    void AddDirty(const raster::Rect& r) {
        raster::Rect c = raster::Intersect(r, pixels.Bounds());
        if (c.IsEmpty()) return;
        for (const raster::Rect& d : dirty)
            if (c.left >= d.left && c.top >= d.top && c.right <= d.right && c.bottom <= d.bottom) return;
        dirty.push_back(c);
        if (dirty.size() > kMaxDirty) {
            raster::Rect box = dirty.front();
            for (const raster::Rect& d : dirty)
                box = {std::min(box.left, d.left), std::min(box.top, d.top), std::max(box.right, d.right),
                       std::max(box.bottom, d.bottom)};
            dirty.assign(1, box);
        }
    }

    static constexpr std::size_t kMaxDirty = 16;
};

} // namespace plush::user
