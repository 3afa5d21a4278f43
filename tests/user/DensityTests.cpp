// The screen's density: the display reports it, the window system and drawing answer it, and
// the system metrics and stock font grow with it, exactly as they were at 96 pixels per inch.
#include <memory>

#include <gtest/gtest.h>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

namespace plush::test {
namespace {

class Density : public ::testing::Test {
  protected:
    void SetUp() override { user::ResetForTests(); }
    void TearDown() override { user::ResetForTests(); }

    static void UseScreenAt(int dpi) {
        auto display = std::make_unique<display::HeadlessDisplay>(1024, 768);
        display->ChooseDpi(dpi);
        user::SetDisplay(std::move(display));
    }
};

struct MetricRow {
    int index;
    const char* name;
    int at96, at144, at192; // worked out by hand: MulDiv(at96, dpi, 96), halves upwards
};

const MetricRow kMetrics[] = {
    {SM_CXVSCROLL, "SM_CXVSCROLL", 17, 26, 34},
    {SM_CYHSCROLL, "SM_CYHSCROLL", 17, 26, 34},
    {SM_CYVTHUMB, "SM_CYVTHUMB", 17, 26, 34},
    {SM_CYCAPTION, "SM_CYCAPTION", 23, 35, 46},
    {SM_CYSMCAPTION, "SM_CYSMCAPTION", 17, 26, 34},
    {SM_CXFRAME, "SM_CXFRAME", 3, 5, 6},
    {SM_CYFIXEDFRAME, "SM_CYFIXEDFRAME", 3, 5, 6},
    {SM_CXEDGE, "SM_CXEDGE", 2, 3, 4},
    {SM_CXBORDER, "SM_CXBORDER", 1, 1, 1},
    {SM_CXICON, "SM_CXICON", 32, 48, 64},
    {SM_CYICON, "SM_CYICON", 32, 48, 64},
    {SM_CXSMICON, "SM_CXSMICON", 16, 24, 32},
    {SM_CYSMICON, "SM_CYSMICON", 16, 24, 32},
    {SM_CXMENUCHECK, "SM_CXMENUCHECK", 13, 20, 26},
    {SM_CYMENU, "SM_CYMENU", 20, 30, 40},
    {SM_CXSIZE, "SM_CXSIZE", 18, 27, 36},
    {SM_CXMINTRACK, "SM_CXMINTRACK", 112, 168, 224},
    {SM_CYMINTRACK, "SM_CYMINTRACK", 27, 41, 54},
    {SM_CXDOUBLECLK, "SM_CXDOUBLECLK", 4, 4, 4},
    {SM_CXSCREEN, "SM_CXSCREEN", 1024, 1024, 1024},
    {SM_CYFULLSCREEN, "SM_CYFULLSCREEN", 745, 733, 722},
    {SM_CXMAXIMIZED, "SM_CXMAXIMIZED", 1030, 1034, 1036},
};

TEST_F(Density, MetricsFollowTheDensityAndStayClassicAt96) {
    user::UseHeadlessDisplay();
    for (const MetricRow& m : kMetrics) {
        EXPECT_EQ(GetSystemMetricsForDpi(m.index, 96), m.at96) << m.name;
        EXPECT_EQ(GetSystemMetricsForDpi(m.index, 144), m.at144) << m.name;
        EXPECT_EQ(GetSystemMetricsForDpi(m.index, 192), m.at192) << m.name;
        EXPECT_EQ(GetSystemMetrics(m.index), m.at96) << m.name; // the screen is at 96
    }
    EXPECT_EQ(GetSystemMetricsForDpi(SM_CXVSCROLL, 0), 0);
}

TEST_F(Density, TheInstalledDisplaysDensityIsAnsweredEverywhere) {
    const struct {
        int dpi, clientWidth, clientHeight; // 300 x 200 less the frames (3, 5, 6) and caption (23, 35, 46)
    } rows[] = {{96, 294, 171}, {144, 290, 155}, {192, 288, 142}};
    for (const auto& [dpi, clientWidth, clientHeight] : rows) {
        UseScreenAt(dpi);
        EXPECT_EQ(GetDpiForSystem(), static_cast<UINT>(dpi));
        for (const MetricRow& m : kMetrics)
            EXPECT_EQ(GetSystemMetrics(m.index), GetSystemMetricsForDpi(m.index, dpi))
                << m.name << " at " << dpi;
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "PlushDensityTest";
        ASSERT_TRUE(RegisterClassA(&wc));
        HWND w = CreateWindowExA(0, "PlushDensityTest", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(GetDpiForWindow(w), static_cast<UINT>(dpi));
        RECT client{};
        GetClientRect(w, &client);
        EXPECT_EQ(client.right, clientWidth) << "the frame follows the density";
        EXPECT_EQ(client.bottom, clientHeight) << "the caption follows the density";
        HDC dc = GetDC(w);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), dpi);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), dpi);
        ReleaseDC(w, dc);
        HDC memory = CreateCompatibleDC(nullptr);
        EXPECT_EQ(GetDeviceCaps(memory, LOGPIXELSY), dpi);
        DeleteDC(memory);
        DestroyWindow(w);
        EXPECT_EQ(GetDpiForWindow(w), 0u) << "a destroyed window has no density";
        user::ResetForTests();
    }
    // Without a display drawing is back at the classic density.
    EXPECT_EQ(plush::gdi::ScreenDpi(), 96);
}

TEST_F(Density, TheStockFontGrowsWithTheScreenAndComesBack) {
    const struct { int dpi, height; } rows[] = {{144, -17}, {192, -22}, {120, -14}, {96, -11}};
    for (const auto& row : rows) {
        UseScreenAt(row.dpi);
        for (int stock : {DEFAULT_GUI_FONT, SYSTEM_FONT}) {
            LOGFONTA lf{};
            ASSERT_EQ(GetObjectA(GetStockObject(stock), sizeof lf, &lf), static_cast<int>(sizeof lf));
            EXPECT_EQ(lf.lfHeight, row.height) << "at " << row.dpi;
        }
        // Text is measured at the new size, not at the one opened before.
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(dc, &tm));
        EXPECT_GE(tm.tmHeight, -row.height) << "at " << row.dpi;
        EXPECT_LE(tm.tmHeight, -row.height * 3 / 2 + 1) << "at " << row.dpi;
        DeleteDC(dc);
    }
}

TEST_F(Density, ADensityNoScreenHasIsTakenAsTheClassicOne) {
    for (int dpi : {0, -96, 5, 100000}) {
        plush::gdi::SetScreenDpi(dpi);
        EXPECT_EQ(plush::gdi::ScreenDpi(), 96) << dpi;
    }
}

} // namespace
} // namespace plush::test
