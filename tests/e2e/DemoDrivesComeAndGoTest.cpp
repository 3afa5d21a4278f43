// plushdemo headless with a mount table of the test's that changes while the script runs:
// `waitdrives` waits for the change, and the drive list then is the one a run started with the
// new drives shows, the drives that stayed under their letters and the chosen one gone for c:.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/raster/Codecs.h"
#include "tests/support/TestOutput.h"

namespace {

using plush::test::OutputPath;

constexpr const char* kRoot = "28 1 8:2 / / rw - ext4 /dev/sda2 rw\n";
// Devices the machine does not have, so that its labels stay out.
constexpr const char* kData = "40 28 250:40 / /data rw - ext4 /dev/plushtest40 rw\n";
constexpr const char* kStick = "41 28 250:41 / /media/stick rw - vfat /dev/plushtest41 rw\n";
constexpr const char* kDvd = "42 28 250:42 / /media/dvd ro - iso9660 /dev/plushtest42 ro\n";

int RunDemo(const std::string& arguments) {
    const std::string command =
        "LSAN_OPTIONS=print_suppressions=0 " + std::string(PLUSHDEMO_PATH) + " --headless " + arguments;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Open the drive list from its button, pick its first row, open it again.
constexpr const char* kOpenPickOpen = "click 270 70\nclick 150 95\nclick 270 70\n";

TEST(DrivesComeAndGo, ComeAndGoWhileTheProgramRuns) {
    const std::string table = OutputPath("drives-come-and-go.mountinfo");
    const std::string before = OutputPath("drives-come-and-go-0-before.png");
    const std::string after = OutputPath("drives-come-and-go-1-after.png");
    const std::string script = OutputPath("drives-come-and-go.script");
    std::ofstream(table, std::ios::trunc) << kRoot << kData << kStick;
    std::ofstream(script) << "clientshot " << before << "\nwaitdrives\n"
                          << kOpenPickOpen << "shot " << after << "\n";
    std::remove(before.c_str());
    std::remove(after.c_str());

    // d: (Data, chosen at start) goes, e: stays, the DVD comes: as f:, e: being kept for the stick.
    std::thread change([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(before) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ofstream(table + ".new") << kRoot << kStick << kDvd;
        std::filesystem::rename(table + ".new", table);
    });
    const int code = RunDemo("--mountinfo " + table + " --script " + script);
    change.join();
    ASSERT_EQ(code, 0);

    const std::string expected = OutputPath("drives-come-and-go-2-expected.png");
    const std::string expectedScript = OutputPath("drives-come-and-go-expected.script");
    std::ofstream(expectedScript) << kOpenPickOpen << "shot " << expected << "\n";
    ASSERT_EQ(RunDemo("--drives 'c=System,e=stick:removable,f=dvd:optical' --script " + expectedScript), 0);

    const auto got = plush::raster::DecodePng(plush::raster::ReadFileBytes(after));
    const auto want = plush::raster::DecodePng(plush::raster::ReadFileBytes(expected));
    ASSERT_EQ(got.Width(), want.Width());
    ASSERT_EQ(got.Height(), want.Height());
    int differ = 0;
    for (int y = 0; y < got.Height(); ++y)
        for (int x = 0; x < got.Width(); ++x)
            differ += got.At(x, y) != want.At(x, y);
    EXPECT_EQ(differ, 0) << "compare " << after << " with " << expected;
}

// Without a watch (a drive table given) there is no change to wait for.
TEST(DrivesComeAndGo, WaitDrivesWithAGivenTableIsAnErrorOfTheScript) {
    const std::string script = OutputPath("drives-given.script");
    std::ofstream(script) << "waitdrives\n";
    EXPECT_EQ(RunDemo("--drives c=System --script " + script + " 2>/dev/null"), 1);
}

} // namespace
