// plushdemo in a real window with a form that does not read: the error box shows the
// reader's message on the screen, and once it is answered the program ends with 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/TestOutput.h"
#include "tests/support/XvfbServer.h"

namespace {

std::string ReadText(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

TEST(ProgramErrorBox, AFormThatDoesNotReadIsShownInTheBoxAndTheProgramEndsWithZero) {
    std::string error;
    auto xvfb = plush::test::XvfbSession::Start(1024, 768, error);
    ASSERT_TRUE(xvfb) << error;
    const std::string folder = plush::test::ScratchPath("error-box");
    std::filesystem::create_directories(folder);
    const std::string form = folder + "/Broken.dfm", err = folder + "/stderr.txt", rc = folder + "/rc.txt";
    std::ofstream(form) << "object Form1: TForm1\n  Colour = clRed\nend\n";
    std::filesystem::remove(rc);
    // In the background, its exit code written once it ends.
    const std::string command = "(LSAN_OPTIONS=print_suppressions=0 " + std::string(PLUSHDEMO_PATH) +
                                " --form " + form + " 2> " + err + "; echo $? > " + rc + ".part; mv " + rc +
                                ".part " + rc + ") &";
    ASSERT_EQ(std::system(command.c_str()), 0);

    int status = 0;
    const std::string box = plush::test::RunCommand("xdotool search --sync --name '^plushdemo$'", status);
    ASSERT_EQ(status, 0) << "no error box came up: " << ReadText(err);
    const std::string id = box.substr(0, box.find('\n'));
    EXPECT_FALSE(std::filesystem::exists(rc)) << "the program ended with the box still to answer";
    plush::test::RunCommand("xdotool windowfocus --sync " + id + " key Return", status);
    EXPECT_EQ(status, 0);

    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(rc) && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(rc)) << "the program did not end once the box was answered";
    EXPECT_EQ(ReadText(rc), "0\n");
    // A person read the box: nothing goes to standard error.
    EXPECT_EQ(ReadText(err), "");
}

} // namespace
