// plushdemo in a real window whose X server goes away: the program ends at once with 1 and
// says why, instead of hanging in its clean-up on the dead connection.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/BackgroundProgram.h"
#include "tests/support/TestOutput.h"
#include "tests/support/XvfbServer.h"

namespace {

std::string ReadText(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

TEST(ProgramLostDisplay, TheProgramEndsWithOneWhenTheServerGoes) {
    std::string error;
    auto xvfb = plush::test::XvfbSession::Start(1024, 768, error);
    ASSERT_TRUE(xvfb) << error;
    const std::string folder = plush::test::ScratchPath("lost-display");
    std::filesystem::create_directories(folder);
    const std::string err = folder + "/stderr.txt", rc = folder + "/rc.txt";
    std::filesystem::remove(rc);
    const std::string command = "(LSAN_OPTIONS=detect_leaks=0 " + std::string(PLUSHDEMO_PATH) + " 2> " + err +
                                "; echo $? > " + rc + ".part; mv " + rc + ".part " + rc + ") &";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_FALSE(plush::test::WaitForWindowNamed("TPlushComboBox Example", 10).empty());

    kill(xvfb->Server().Pid(), SIGTERM);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(rc) && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(rc)) << "the program outlived its X server";
    EXPECT_EQ(ReadText(rc), "1\n");
    EXPECT_EQ(ReadText(err), "plushdemo: lost the connection to the X server\n");
}

} // namespace
