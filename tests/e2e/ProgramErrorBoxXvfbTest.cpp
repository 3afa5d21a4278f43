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

#include "tests/support/MemoryLimit.h"
#include "tests/support/TestOutput.h"
#include "tests/support/XvfbServer.h"

namespace {

std::string ReadText(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

struct BoxRun {
    bool boxCameUp = false;
    bool endedBeforeAnswer = false;
    std::string exitLine; // "0\n" once the program ended with 0
    std::string err;
    std::string screen; // a picture of the screen with the box up
};

// Runs the windowed program on the form (in a shell that runs `before` first), waits for the
// error box, answers it with Return and waits for the program to end.
BoxRun RunUntilTheBoxIsAnswered(const std::string& name, const std::string& formText,
                                const std::string& before) {
    BoxRun result;
    std::string error;
    auto xvfb = plush::test::XvfbSession::Start(1024, 768, error);
    EXPECT_TRUE(xvfb) << error;
    if (!xvfb) return result;
    const std::string folder = plush::test::ScratchPath("error-box-" + name);
    std::filesystem::create_directories(folder);
    const std::string form = folder + "/Form.dfm", err = folder + "/stderr.txt", rc = folder + "/rc.txt";
    std::ofstream(form) << formText;
    std::filesystem::remove(rc);
    // In the background, its exit code written once it ends.
    const std::string command = "(" + before + "LSAN_OPTIONS=print_suppressions=0 " +
                                std::string(PLUSHDEMO_PATH) + " --form " + form + " 2> " + err +
                                "; echo $? > " + rc + ".part; mv " + rc + ".part " + rc + ") &";
    EXPECT_EQ(std::system(command.c_str()), 0);

    int status = 0;
    const std::string box = plush::test::RunCommand("xdotool search --sync --name '^plushdemo$'", status);
    result.boxCameUp = status == 0;
    if (result.boxCameUp) {
        result.endedBeforeAnswer = std::filesystem::exists(rc);
        result.screen = plush::test::OutputPath("error-box-" + name + ".png");
        plush::test::RunCommand("import -window root " + result.screen, status);
        const std::string id = box.substr(0, box.find('\n'));
        plush::test::RunCommand("xdotool windowfocus --sync " + id + " key Return", status);
        EXPECT_EQ(status, 0);
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(rc) && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    result.exitLine = ReadText(rc);
    result.err = ReadText(err);
    return result;
}

TEST(ProgramErrorBox, AFormThatDoesNotReadIsShownInTheBoxAndTheProgramEndsWithZero) {
    const BoxRun run =
        RunUntilTheBoxIsAnswered("broken", "object Form1: TForm1\n  Colour = clRed\nend\n", "");
    ASSERT_TRUE(run.boxCameUp) << run.err;
    EXPECT_FALSE(run.endedBeforeAnswer) << "the program ended with the box still to answer";
    EXPECT_EQ(run.exitLine, "0\n") << "the program did not end with 0 once the box was answered";
    // A person read the box: nothing goes to standard error.
    EXPECT_EQ(run.err, "");
}

// Only where the sanitizer does not hold the address space (see MemoryLimit.h).
#if !PLUSH_ADDRESS_SANITIZER
// 8192 x 8192 is within a form's bounds; under 300 MB of address space its pixels are there
// for the window's backing but not for the display's own copy of them.
TEST(ProgramErrorBox, AFormTheMemoryCannotHoldIsShownInTheBoxAndTheProgramEndsWithZero) {
    const BoxRun run = RunUntilTheBoxIsAnswered(
        "memory",
        "object Form1: TForm1\n  BorderStyle = bsSingle\n  ClientWidth = 8192\n  ClientHeight = 8192\nend\n",
        "ulimit -v 300000; ");
    ASSERT_TRUE(run.boxCameUp) << run.err;
    EXPECT_FALSE(run.endedBeforeAnswer);
    EXPECT_EQ(run.exitLine, "0\n") << run.err;
    EXPECT_EQ(run.err, "");
}
#endif

} // namespace
