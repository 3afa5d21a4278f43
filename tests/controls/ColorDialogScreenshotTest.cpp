// Headless pictures of the colour dialog for a person to look at: a colour
// from the basic colours, the custom colours partly filled, the focus on the
// basic colours as it opens, then on the spectrum.
#include <iostream>

#include "platform/controls/dialogs/ColorDialogLayout.h"
#include "platform/controls/theme/Theme.h"
#include "platform/user/UserGuards.h"
#include "tests/controls/ColorDialogFixture.h"
#include "tests/support/TestOutput.h"

namespace plush::test {
namespace {

TEST_F(ColorDialogTest, Screenshot) {
    COLORREF custom[16];
    for (COLORREF& c : custom)
        c = RGB(255, 255, 255);
    custom[0] = RGB(0x55, 0xBB, 0xFF);
    custom[1] = RGB(0x09, 0xFF, 0xBB);
    custom[2] = RGB(192, 192, 192);
    CHOOSECOLORA cc = Record(parent, RGB(0, 128, 192), custom);
    std::string path = OutputPath("controls-color-dialog.png");
    std::string start = OutputPath("controls-color-dialog-start.png");
    EXPECT_FALSE(Run(
        cc, {[&](const Dialog&) {
                 Headless().WriteSurfaceShot(Headless().FocusedSurface(), display::ShotArea::Window, start);
                 PushKey(VK_TAB);
             },
             [&](const Dialog&) {
                 PushKey(VK_TAB);
                 PushKey(VK_TAB);
             },
             [&](const Dialog& d) {
                 EXPECT_EQ(d.FocusedPart(), controls::ColorDialogPart::Spectrum);
                 // Its focus rectangle, dotted round it from its top-left corner outside the
                 // border.
                 ScopedWindowDC dc(d.Window(), DcArea::Client);
                 const RECT& s = controls::ColorDialogLayout::kSpectrum;
                 COLORREF face = controls::ThemeColor(controls::ThemeColorRole::Face);
                 EXPECT_EQ(GetPixel(dc, s.left - 3, s.top - 3), face ^ 0xFFFFFF);
                 EXPECT_EQ(GetPixel(dc, s.left - 2, s.top - 3), face);
                 Headless().WriteSurfaceShot(Headless().FocusedSurface(), display::ShotArea::Window, path);
             }}));
    std::cout << "wrote " << start << " and " << path << "\n";
}

} // namespace
} // namespace plush::test
