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

    // A rectangle that meets or touches another along a whole side joins it, since their union
    // is exactly their pixels: the bands of one paint present as one. Many small draws
    // collapse into their bounding box, which presents faster than a long list.
    void AddDirty(const raster::Rect& r) {
        raster::Rect c = raster::Intersect(r, pixels.Bounds());
        if (c.IsEmpty()) return;
        for (const raster::Rect& d : dirty)
            if (c.left >= d.left && c.top >= d.top && c.right <= d.right && c.bottom <= d.bottom) return;
        for (std::size_t i = 0; i < dirty.size();) {
            if (!JoinExactly(c, dirty[i])) {
                ++i;
                continue;
            }
            // The joined rectangle may now join one met before: look again from the start.
            dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        }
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

  private:
    // Grows `into` by `other` when the two share a side's whole extent and meet or touch.
    static bool JoinExactly(raster::Rect& into, const raster::Rect& other) {
        if (into.top == other.top && into.bottom == other.bottom && into.left <= other.right &&
            other.left <= into.right) {
            into.left = std::min(into.left, other.left);
            into.right = std::max(into.right, other.right);
            return true;
        }
        if (into.left == other.left && into.right == other.right && into.top <= other.bottom &&
            other.top <= into.bottom) {
            into.top = std::min(into.top, other.top);
            into.bottom = std::max(into.bottom, other.bottom);
            return true;
        }
        return false;
    }
};

} // namespace plush::user
