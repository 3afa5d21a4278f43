// plushdemo headless, the edit menu of PlushComboBox2 driven by a script: opened by a right
// click (a picture shows it at the pointer), Cut from it by its access key empties the field,
// Paste from it by the menu key puts the text back.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/raster/Codecs.h"
#include "tests/support/TestOutput.h"

namespace {

using plush::test::OutputPath;

plush::raster::Surface Read(const std::string& path) {
    return plush::raster::DecodePng(plush::raster::ReadFileBytes(path));
}

// PlushComboBox2's text area (inside its 14/6 margins, left of its 24-pixel button).
int FieldChanges(const plush::raster::Surface& a, const plush::raster::Surface& b) {
    int changed = 0;
    for (int y = 16 + 6; y < 16 + 21; ++y)
        for (int x = 160 + 14; x < 160 + 145 - 24; ++x)
            changed += a.At(x, y) != b.At(x, y);
    return changed;
}

TEST(DemoEditMenu, CutAndPasteFromTheMenuByScript) {
    const std::string before = OutputPath("demo-edit-menu-0-before.png");
    const std::string open = OutputPath("demo-edit-menu-1-open.png");
    const std::string cut = OutputPath("demo-edit-menu-2-cut.png");
    const std::string pasted = OutputPath("demo-edit-menu-3-pasted.png");
    const std::string script = OutputPath("demo-edit-menu.script");
    std::ofstream(script) << "click 200 29\nkey Ctrl+A\nclientshot " << before << "\n"
                          << "click 200 29 right\nshot " << open << "\ntype t\nclientshot " << cut << "\n"
                          << "key Menu\ntype p\nkey Ctrl+A\nclientshot " << pasted << "\n";
    const std::string command = "LSAN_OPTIONS=print_suppressions=0 " + std::string(PLUSHDEMO_PATH) +
                                " --headless --drives c=System,d=Data --script " + script;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // The client area's corner on the screen: where the first row of the client picture is.
    const auto screen = Read(open);
    const auto client = Read(before);
    int ox = -1, oy = -1;
    for (int sy = 0; sy + client.Height() <= screen.Height() && ox < 0; ++sy)
        for (int sx = 0; sx + client.Width() <= screen.Width() && ox < 0; ++sx) {
            int i = 0;
            while (i < client.Width() && screen.At(sx + i, sy) == client.At(i, 0) &&
                   screen.At(sx + i, sy + 5) == client.At(i, 5))
                ++i;
            if (i == client.Width()) ox = sx, oy = sy;
        }
    ASSERT_GE(ox, 0) << "the window is not on the screen";
    // The menu at the pointer: its ring, then its white face.
    EXPECT_NE(screen.At(ox + 200, oy + 40) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(screen.At(ox + 205, oy + 40) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(screen.At(ox + 310, oy + 140) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_GT(FieldChanges(client, Read(cut)), 20) << "the field was emptied";
    EXPECT_EQ(FieldChanges(client, Read(pasted)), 0) << "the text came back, selected whole";
}

} // namespace
