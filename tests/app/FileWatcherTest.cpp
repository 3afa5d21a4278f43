// FileWatcher: which changes count (the watched names, in folders that may not exist
// yet, and the targets of links) and which do not (other files, reading).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/FileWatcher.h"
#include "tests/support/TestOutput.h"

namespace {

namespace fs = std::filesystem;
using plush::app::FileWatcher;

constexpr std::chrono::seconds kLimit{20}; // only reached when a change that counts was missed

void Write(const std::string& path) {
    std::ofstream(path) << "x";
}

TEST(FileWatcher, CountsTheWatchedFilesOnly) {
    const std::string folder = plush::test::ScratchPath("watcher");
    const std::string elsewhere = plush::test::ScratchPath("watcher-elsewhere");
    fs::remove_all(folder);
    fs::remove_all(elsewhere);
    fs::create_directories(folder);
    fs::create_directories(elsewhere);
    Write(folder + "/form.dfm");
    Write(elsewhere + "/target.bmp");
    fs::create_symlink(elsewhere + "/target.bmp", folder + "/link.bmp");

    FileWatcher watcher;
    watcher.Watch({folder + "/form.dfm", folder + "/pictures/a.bmp", folder + "/link.bmp"});
    // The kernel queues events as the calls are made, so these are there to be read now.
    Write(folder + "/other.dfm");
    std::ifstream(folder + "/form.dfm").get();
    EXPECT_FALSE(watcher.Poll()) << "another file, and reading, are no change";

    Write(folder + "/form.dfm");
    EXPECT_TRUE(watcher.WaitForChange(kLimit)) << "the form written in place";
    Write(folder + "/form.dfm.new");
    fs::rename(folder + "/form.dfm.new", folder + "/form.dfm");
    EXPECT_TRUE(watcher.WaitForChange(kLimit)) << "the form replaced by a rename";

    fs::create_directories(folder + "/pictures");
    EXPECT_TRUE(watcher.WaitForChange(kLimit)) << "the folder of a picture made";
    watcher.Watch({folder + "/form.dfm", folder + "/pictures/a.bmp", folder + "/link.bmp"});
    Write(folder + "/pictures/b.bmp");
    EXPECT_FALSE(watcher.Poll());
    Write(folder + "/pictures/a.bmp");
    EXPECT_TRUE(watcher.WaitForChange(kLimit)) << "a picture in the new folder";

    Write(elsewhere + "/target.bmp");
    EXPECT_TRUE(watcher.WaitForChange(kLimit)) << "the file a link leads to";

    // A burst counts once.
    for (int i = 0; i < 5; ++i)
        Write(folder + "/form.dfm");
    EXPECT_TRUE(watcher.WaitForChange(kLimit));
    EXPECT_FALSE(watcher.Poll());
}

} // namespace
