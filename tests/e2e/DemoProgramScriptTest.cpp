// plushdemo itself replaying a script headless: hovering, opening and picking a row
// in each text combo, with a picture after every step and the final client area; and
// "custom" chosen in the colour combo, its dialog answered by typing and by Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "platform/raster/Codecs.h"
#include "tests/support/TestOutput.h"

namespace {

using plush::test::OutputPath;

// The text area of a face (inside its 14/6 margins, left of its 24-pixel button) in a client picture.
int FaceTextChanges(const plush::raster::Surface& a, const plush::raster::Surface& b, int left, int width,
                    int top = 16) {
    int changed = 0;
    for (int y = top + 6; y < top + 21; ++y)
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

// Leaving the window straight from PlushComboBox2's edit field, the program's client area is drawn
// as it was before the hover, as the window on screen is.
TEST(DemoProgram, LeavingFromAnEditFieldEndsTheHover) {
    const std::string before = OutputPath("demo-program-leave-0-before.png");
    const std::string hover = OutputPath("demo-program-leave-1-hover.png");
    const std::string after = OutputPath("demo-program-leave-2-after.png");
    const std::string scriptFile = OutputPath("demo-program-leave.script");
    std::ofstream(scriptFile) << "clientshot " << before << "\nmove 200 29\nclientshot " << hover
                              << "\nmove 200 -200\nwait 1000\nclientshot " << after << "\n";
    for (const std::string& shot : {before, hover, after})
        std::remove(shot.c_str());
    const std::string command = "LSAN_OPTIONS=print_suppressions=0 " + std::string(PLUSHDEMO_PATH) +
                                " --headless --drives c=System,d=Data --script " + scriptFile;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const auto read = [](const std::string& path) {
        return plush::raster::DecodePng(plush::raster::ReadFileBytes(path));
    };
    const auto start = read(before);
    const auto hot = read(hover);
    const auto end = read(after);
    ASSERT_EQ(end.Width(), start.Width());
    ASSERT_EQ(end.Height(), start.Height());
    const auto differing = [&](const plush::raster::Surface& other) {
        int changed = 0;
        for (int y = 0; y < start.Height(); ++y)
            for (int x = 0; x < start.Width(); ++x)
                changed += other.At(x, y) != start.At(x, y);
        return changed;
    };
    EXPECT_GT(differing(hot), 0) << "the frame turns active";
    EXPECT_EQ(differing(end), 0);
}

// The colour combo's face swatch, (14, 7) to (26, 19) in the combo at (24, 96), in a client picture.
plush::raster::Pixel FaceSwatch(const plush::raster::Surface& client) {
    return client.At(24 + 20, 96 + 13) & 0xFFFFFF;
}

// "Black", then "custom" with the colour typed into the dialog's HTML field (eleven tabs from
// the basic colours) and Return; then "Black" and "custom" again, and Escape.
TEST(DemoProgram, ScriptChoosesACustomColorInTheDialogAndCancelsIt) {
    const std::string confirmed = OutputPath("demo-program-custom-1-confirmed.png");
    const std::string blackShot = OutputPath("demo-program-custom-2-black.png");
    const std::string end = OutputPath("demo-program-custom-4-cancelled.png");
    const std::string scriptFile = OutputPath("demo-program-custom.script");
    // The list opens on the selected row: a wheel notch over it first brings its top row in view.
    const std::string black = "click 157 109\nwheel 76 140 1\nclick 76 151\n",
                      custom = "click 157 109\nwheel 76 140 1\nclick 76 131\n";
    std::ofstream script(scriptFile);
    script << black << custom << "shot " << OutputPath("demo-program-custom-0-dialog.png") << "\n";
    for (int i = 0; i < 11; ++i)
        script << "key Tab\n";
    script << "key ctrl+a\ntype #996633\nkey Return\nclientshot " << confirmed << "\n"
           << black << "clientshot " << blackShot << "\n"
           << custom << "shot " << OutputPath("demo-program-custom-3-dialog-again.png") << "\n"
           << "key Escape\n";
    script.close();
    for (const std::string& shot : {confirmed, blackShot, end})
        std::remove(shot.c_str());
    const std::string command = "LSAN_OPTIONS=print_suppressions=0 " + std::string(PLUSHDEMO_PATH) +
                                " --headless --script " + scriptFile + " --clientshot " + end;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const auto chosen = plush::raster::DecodePng(plush::raster::ReadFileBytes(confirmed));
    const auto blackFace = plush::raster::DecodePng(plush::raster::ReadFileBytes(blackShot));
    const auto after = plush::raster::DecodePng(plush::raster::ReadFileBytes(end));
    EXPECT_EQ(FaceSwatch(blackFace), 0u);
    EXPECT_GT(FaceTextChanges(blackFace, after, 24, 145, 96), 20) << "the face left \"Black\"";
    EXPECT_EQ(FaceSwatch(chosen), 0x996633u) << "the typed colour on the face";
    EXPECT_EQ(FaceSwatch(after), 0x996633u) << "cancelled: the face keeps it";
    EXPECT_EQ(FaceTextChanges(chosen, after, 24, 145, 96), 0) << "cancelled: the face still reads custom";
}

// At 2x the virtual screen has twice the pixels of a plain one, as a real 2x screen has, so the
// colour dialog (over 1058 pixels wide there) opened by script lies wholly on it: everything drawn
// fits in the screen's pixels.
TEST(DemoProgram, At2xTheColourDialogLiesWhollyOnTheScreen) {
    const std::string shot = OutputPath("demo-program-2x-dialog.png");
    const std::string scriptFile = OutputPath("demo-program-2x-dialog.script");
    // "Black", then "custom", at the main window's client points doubled.
    std::ofstream(scriptFile) << "click 314 218\nwheel 152 280 1\nclick 152 302\n"
                              << "click 314 218\nwheel 152 280 1\nclick 152 262\nshot " << shot << "\n";
    std::remove(shot.c_str());
    const std::string command = "LSAN_OPTIONS=print_suppressions=0 " + std::string(PLUSHDEMO_PATH) +
                                " --headless --scale 2 --script " + scriptFile;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const auto screen = plush::raster::DecodePng(plush::raster::ReadFileBytes(shot));
    ASSERT_EQ(screen.Width(), 2048);
    ASSERT_EQ(screen.Height(), 1536);
    const plush::raster::Pixel desktop = screen.At(0, 0);
    int left = screen.Width(), top = screen.Height(), right = 0, bottom = 0;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x)
            if (screen.At(x, y) != desktop) {
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
            }
    // The dialog's client area alone is 1058 x 718 at 2x; its frame and caption come on top.
    EXPECT_GT(right - left, 1058) << "the dialog is cut at the side";
    EXPECT_GT(bottom - top, 718) << "the dialog is cut at the bottom";
}

} // namespace
