// The process's one FreeType library and the lock every FreeType call is made under.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <mutex>

namespace plush::text {

// FreeType objects are not safe to use from several threads at once, so
// opening faces, loading and rendering glyphs all hold this lock.
std::mutex& FreeTypeMutex();

// Initialised on first use; nullptr when FreeType cannot start. Call with the lock held.
FT_Library FreeTypeLibrary();

// What FreeType has been asked to do in this process: a test can hold what start-up
// loads against what it shows.
struct FreeTypeCounts {
    std::size_t facesOpened = 0; // faces opened for fonts
    std::size_t glyphLoads = 0;  // glyphs loaded, for an advance or to be rendered
};

// The counts themselves; call with the lock held.
FreeTypeCounts& FreeTypeCounters();
// A copy of the counts, taken under the lock.
FreeTypeCounts FreeTypeCountsNow();

} // namespace plush::text
