// The process-wide FreeType library.
#include "platform/text/FreeTypeLibrary.h"

namespace plush::text {

std::mutex& FreeTypeMutex() {
    // Never destroyed: fonts held by other static objects close their faces
    // under this lock while the process exits.
    static auto* mutex = new std::mutex;
    return *mutex;
}

FT_Library FreeTypeLibrary() {
    // Kept for the life of the process: fonts shared through the registry may
    // outlive any scope that could close it.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return library;
}

FontCounts& FontCounters() {
    static FontCounts counts;
    return counts;
}

FontCounts FontCountsNow() {
    std::lock_guard lock(FreeTypeMutex());
    return FontCounters();
}

} // namespace plush::text
