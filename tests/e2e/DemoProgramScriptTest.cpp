// plushdemo itself replaying a script headless: hovering, opening and picking a row
// in each text combo, with a picture after every step and the final client area.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "platform/raster/Codecs.h"
#include "tests/support/TestOutput.h"

namespace {

using plush::test::OutputPath;

// The text area of a face (inside its 14/6 margins, left of its 24-pixel button) in a client picture.
int FaceTextChanges(const plush::raster::Surface& a, const plush::raster::Surface& b, int left, int width) {
    int changed = 0;
    for (int y = 16 + 6; y < 16 + 21; ++y)
        for (int x = left + 14; x < left + width - 24; ++x)
            changed += a.At(x, y) != b.At(x, y);
    return changed;
}

TEST(DemoProgram, ScriptHoversOpensAndPicksInBothTextCombos) {
    const std::string start = OutputPath("demo-program-0-start.png");
    const std::string end = OutputPath("demo-program-9-end.png");
    const std::string scriptFile = OutputPath("demo-program.script");
    std::ofstream(scriptFile) << "clientshot " << start << "\n"
                              << "move 125 29\nshot " << OutputPath("demo-program-1-hot.png") << "\n"
                              << "click 125 29\nshot " << OutputPath("demo-program-2-open.png") << "\n"
                              << "move 58 91\nclick 58 91\n"
                              << "move 309 29\nclick 309 29\nshot " << OutputPath("demo-program-3-open.png")
                              << "\n"
                              << "move 218 171\nclick 218 171\n";
    std::remove(end.c_str());
    const std::string command = "LSAN_OPTIONS=print_suppressions=0 " + std::string(PLUSHDEMO_PATH) +
                                " --headless --script " + scriptFile + " --clientshot " + end;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const auto before = plush::raster::DecodePng(plush::raster::ReadFileBytes(start));
    const auto after = plush::raster::DecodePng(plush::raster::ReadFileBytes(end));
    ASSERT_EQ(after.Width(), 377);
    ASSERT_EQ(after.Height(), 137);
    EXPECT_GT(FaceTextChanges(before, after, 16, 121), 20) << "PlushComboBox1 shows the picked row";
}

} // namespace
