// The process's one FreeType library and the lock every FreeType call is made under.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "platform/text/FontCounts.h"

namespace plush::text {

// FreeType objects are not safe to use from several threads at once, so
// opening faces, loading and rendering glyphs all hold this lock.
std::mutex& FreeTypeMutex();

// Initialised on first use; nullptr when FreeType cannot start. Call with the lock held.
FT_Library FreeTypeLibrary();

// The counts FontCountsNow reports; call with the lock held.
FontCounts& FontCounters();

} // namespace plush::text
