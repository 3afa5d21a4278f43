// What the fonts have asked of FreeType in this process, so that a test can hold what
// start-up loads against what it shows.
#pragma once

#include <cstddef>

namespace plush::text {

struct FontCounts {
    std::size_t facesOpened = 0; // font files opened as faces
    std::size_t glyphLoads = 0;  // glyphs loaded, to be rendered or for an advance
};

FontCounts FontCountsNow();

} // namespace plush::text
