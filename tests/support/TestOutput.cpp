/*
 * Builds paths for files written by tests, creating the folder on each call; scratch paths nest a
 * per-process folder inside the output folder.
 */
#include "tests/support/TestOutput.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace plush::test {

std::string OutputPath(const std::string& name) {
    // An empty variable counts as unset, so both fall back to the temp folder.
    const char* dir = std::getenv("PLUSH_TEST_OUT");
    std::filesystem::path base =
        dir && *dir ? dir : std::filesystem::temp_directory_path() / "plush-test-out";
    std::filesystem::create_directories(base);
    return (base / name).string();
}

std::string ScratchPath(const std::string& name) {
    const std::filesystem::path dir = OutputPath("scratch-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

} // namespace plush::test
