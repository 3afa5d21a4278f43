// What the demo loads before its first frame in a real window: no more than that frame
// shows. Glyphs are loaded for the characters drawn, font faces once each, one SDL window
// for the one window shown (the lists' popups wait until they open), one drive icon.
// Fails, naming the package, when Xvfb is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <set>
#include <string>

#include "app/Unit1.h"
#include "platform/controls/imagelist/ImageList.h"
#include "platform/display/sdl/SdlDisplay.h"
#include "platform/shell/Drives.h"
#include "platform/shell/IconTheme.h"
#include "platform/shell/SystemImageLists.h"
#include "platform/text/FontCounts.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "tests/support/RealWindows.h"

namespace plush::e2e::test {
namespace {

// Each window's text counted once per distinct character: an upper bound of the glyphs
// its font must draw, as two windows may share a font.
BOOL AddDistinctCharacters(HWND window, LPARAM total) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    *reinterpret_cast<std::size_t*>(total) += std::set<char>(text, text + std::strlen(text)).size();
    return TRUE;
}

TEST(DemoFirstFrame, LoadsNoMoreThanItShows) {
    user::ResetForTests();
    std::string error;
    auto real = plush::test::RealWindows::Start(1024, 768, error);
    ASSERT_TRUE(real) << error;
    RegisterStandardControlClasses();
    // Drives of every kind, the second (selected) one removable: its icon is on the face.
    shell::SetDriveTable(shell::ParseDriveTable("c=System,d=USB STICK:removable,e=DVD:optical,f=Data"));
    shell::SetIconThemeSource(shell::IconTheme::DefaultBaseDirs(), shell::IconTheme::kDefaultTheme);
    const text::FontCounts before = text::FontCountsNow();
    auto* sdl = dynamic_cast<display::SdlDisplay*>(&user::CurrentDisplay());
    ASSERT_NE(sdl, nullptr);
    const std::size_t windowsBefore = sdl->WindowsMade();

    auto* form = new TForm1(nullptr);
    form->Show();
    real->PumpUntil(nullptr, std::chrono::milliseconds(300));

    const text::FontCounts after = text::FontCountsNow();
    std::size_t shownCharacters = 0;
    EnumChildWindows(form->Handle(), AddDistinctCharacters, reinterpret_cast<LPARAM>(&shownCharacters));
    ASSERT_GT(shownCharacters, 20u);
    // Each glyph drawn is loaded once; a few more may be asked for by text that measures
    // without drawing (a space, an ellipsis).
    EXPECT_LE(after.glyphLoads - before.glyphLoads, shownCharacters + 8);
    // The files of the form's and the controls' fonts, each opened once: the stand-in for
    // the classic faces, DejaVu Sans Condensed (fonts-dejavu-extra), and its bold.
    EXPECT_LE(after.facesOpened - before.facesOpened, 2u);
    EXPECT_EQ(sdl->WindowsMade() - windowsBefore, 1u) << "only the main window is shown";
    // The drive combo's face shows one drive's icon; the others are read when the list shows them.
    EXPECT_LE(
        controls::ImageListMadeCount(shell::SystemImageList(form->PlushDComboBox1->IconStyle() == isSmall)),
        1);
    delete form;
}

} // namespace
} // namespace plush::e2e::test
