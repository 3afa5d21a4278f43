// Which SDL video driver the display asks for: x11 where an X server (XWayland included) is
// there, the user's own choice left alone, and a clear reason where there is nothing to open.
#include <gtest/gtest.h>

#include "platform/display/sdl/SdlDisplay.h"

namespace plush::display {
namespace {

TEST(SdlVideoDriver, X11UnlessTheUserChose) {
    struct Case {
        const char* name;
        const char* display;
        const char* wayland;
        const char* driver;
        const char* expectedDriver;
        const char* errorStart;
    };
    const Case cases[] = {
        {"an X session", ":0", nullptr, nullptr, "x11", ""},
        {"Wayland with XWayland", ":0", "wayland-0", nullptr, "x11", ""},
        {"the user's driver", ":0", "wayland-0", "wayland", "", ""},
        {"the user's driver without any display", nullptr, nullptr, "offscreen", "", ""},
        {"an empty driver is no choice", ":0", nullptr, "", "x11", ""},
        {"Wayland without XWayland", nullptr, "wayland-0", nullptr, "", "a Wayland session without XWayland"},
        {"an empty DISPLAY", "", "wayland-0", nullptr, "", "a Wayland session without XWayland"},
        {"nothing", nullptr, nullptr, nullptr, "", "no display to open"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        const VideoDriverChoice c = ChooseVideoDriver(t.display, t.wayland, t.driver);
        EXPECT_EQ(c.driver, t.expectedDriver);
        EXPECT_EQ(c.error.substr(0, std::string(t.errorStart).size()), t.errorStart);
        EXPECT_EQ(c.error.empty(), std::string(t.errorStart).empty());
    }
}

} // namespace
} // namespace plush::display
