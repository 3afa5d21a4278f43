// The screen's density on X11: the Xft.dpi resource the X server holds as SDL connects, 96
// without it, and the program's choice over both; a change of the resource while the program
// runs comes as DpiChanged. Fails, naming the package, without Xvfb or xrdb.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/display/sdl/SdlDisplay.h"
#include "platform/display/sdl/SdlX11.h"
#include "tests/support/XvfbServer.h"

namespace plush::display {
namespace {

TEST(XftDpi, ReadFromAResourceString) {
    const struct {
        const char* resources;
        int dpi;
    } rows[] = {
        {"Xft.dpi:\t144\n", 144},
        {"Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", 192},
        {"Xft.dpi: 120.4\n", 120},
        {"Xft.dpi: 143.5\n", 144},
        {"*.dpi: 168\n", 168}, // a loose binding reaches Xft too
        {"Xft.antialias: 1\n", 0},
        {"Xft.dpi: many\n", 0},
        {"Xft.dpi: -96\n", 0},
        {"Xft.dpi: 5000\n", 0},
        {"Xft.dpi:\n", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SdlX11::DpiFromResources(row.resources), row.dpi)
            << (row.resources ? row.resources : "(none)");
}

class XftDpiOnXvfb : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(plush::test::HaveProgram("xrdb")) << "xrdb is missing: install x11-xserver-utils";
        std::string error;
        m_xvfb = plush::test::XvfbSession::Start(640, 480, error);
        ASSERT_TRUE(m_xvfb) << error;
    }
    void TearDown() override { m_xvfb.reset(); }

    static void Merge(const std::string& resources) {
        int status = 0;
        plush::test::RunCommand("printf '" + resources + "' | xrdb -merge", status);
        ASSERT_EQ(status, 0) << "xrdb -merge failed";
    }

    std::unique_ptr<plush::test::XvfbSession> m_xvfb;
};

TEST_F(XftDpiOnXvfb, TheResourceGivesTheDensityAndAChoiceOverridesIt) {
    std::string error;
    {
        auto plain = SdlDisplay::Open(error);
        ASSERT_TRUE(plain) << error;
        EXPECT_EQ(plain->Dpi(), 96) << "no Xft.dpi set";
    }
    Merge("Xft.dpi: 144\\n");
    auto display = SdlDisplay::Open(error);
    ASSERT_TRUE(display) << error;
    EXPECT_EQ(display->Dpi(), 144);
    EXPECT_EQ(display->WindowsMade(), 0u) << "reading the density shows no window";
    display->ChooseDpi(192);
    EXPECT_EQ(display->Dpi(), 192);
    display->ChooseDpi(0);
    EXPECT_EQ(display->Dpi(), 144);
}

// The events of the next while, the DpiChanged ones' densities.
std::vector<int> DensitiesSeen(Display& display, int ms) {
    std::vector<int> seen;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    Event e;
    while (std::chrono::steady_clock::now() < end)
        if (display.WaitEvent(e, 50) && e.type == EventType::DpiChanged) seen.push_back(e.dpi);
    return seen;
}

TEST_F(XftDpiOnXvfb, AChangedResourceComesAsADensityChange) {
    std::string error;
    auto display = SdlDisplay::Open(error);
    ASSERT_TRUE(display) << error;
    SurfaceDesc desc;
    desc.title = "density";
    desc.windowRect = {10, 10, 210, 110};
    desc.clientRect = {0, 0, 200, 100};
    const SurfaceId id = display->CreateSurface(desc);
    ASSERT_NE(id, 0u);
    display->ShowSurface(id, true);
    DensitiesSeen(*display, 200);
    Merge("Xft.dpi: 144\\n");
    EXPECT_EQ(DensitiesSeen(*display, 1500), std::vector<int>{144});
    EXPECT_EQ(display->Dpi(), 144);
    Merge("Xft.antialias: 1\\n");
    EXPECT_EQ(DensitiesSeen(*display, 500), std::vector<int>{}) << "the density did not change";
    display->ChooseDpi(192);
    Merge("Xft.dpi: 120\\n");
    EXPECT_EQ(DensitiesSeen(*display, 500), std::vector<int>{}) << "the program's choice stands";
    EXPECT_EQ(display->Dpi(), 192);
    display->DestroySurface(id);
}

} // namespace
} // namespace plush::display
