// The program's own resources beside its form: the manifest that asks for the version 6
// common controls, and the application icon that the main window shows.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "app/EmbeddedResources.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/raster/Codecs.h"
#include "platform/user/User.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

// Each fragment is searched for on its own, so the order of the attributes and the white space
// between them are free to change, but the spelling and quotes inside a fragment are not.
TEST(DemoResources, ManifestAsksForTheVersion6CommonControls) {
    const std::string manifest(app::EmbeddedText("plushdemo.manifest"));
    ASSERT_FALSE(manifest.empty()) << "resources/plushdemo.manifest is not built in";
    // With a start position of 0, rfind can match only at offset 0, which makes this a prefix
    // test: even a blank line before the XML declaration fails it.
    EXPECT_EQ(manifest.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
    for (const char* part :
         {"manifestVersion=\"1.0\"", "<description>Windows Forms Common Control manifest</description>",
          "type=\"win32\"", "name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
          "processorArchitecture=\"X86\"", "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\""})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    // The first and the last match share an offset only if the tag does not repeat.
    EXPECT_EQ(manifest.find("<dependentAssembly>"), manifest.rfind("<dependentAssembly>"))
        << "one dependency";
}

using DemoIcon = DemoForm;

// The icon's one image is 32 × 32: at every density the window gets it as it is, shrunk on
// no screen and enlarged on none (there is no larger image to take).
TEST_F(DemoIcon, TheMainWindowShowsTheApplicationIcon) {
    for (int dpi : {96, 144, 192, 288}) {
        SCOPED_TRACE(dpi);
        gdi::SetScreenDpi(dpi);
        app::UseApplicationIcon();
        gdi::SetScreenDpi(96);
        auto* screen = dynamic_cast<display::HeadlessDisplay*>(&user::CurrentDisplay());
        ASSERT_NE(screen, nullptr);
        const app::EmbeddedResource* icon = app::FindEmbeddedResource("MainIcon.ico");
        ASSERT_NE(icon, nullptr);
        const auto images = raster::DecodeIco(std::span(icon->Data, icon->Size));
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].bitsPerPixel, 4);
        const raster::Surface& shown = screen->Icon();
        ASSERT_EQ(shown.Width(), 32);
        ASSERT_EQ(shown.Height(), 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(shown.At(x, y), images[0].surface.At(x, y)) << x << "," << y;
    }
}

} // namespace
} // namespace plush::e2e::test
