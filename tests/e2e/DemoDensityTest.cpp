// The demo window on denser screens: made at 1.5x and 2x its controls stand where the 1x ones
// do, times the scale; a density change by script after start gives the same window as the
// density given at start, and closes an open list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FormPictures.h"
#include "app/Unit1.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/ScriptRunner.h"
#include "platform/user/User.h"
#include "platform/vcl/graphics/PictureResources.h"
#include "tests/e2e/DemoFormFixture.h"
#include "tests/support/HeadlessFormTest.h"
#include "tests/support/PixelAsserts.h"

namespace plush::e2e::test {
namespace {

// Every control's window, relative to the client origin, and what the form says of itself.
struct Layout {
    std::vector<Placed> controls;
    std::vector<int> fontHeights;
    int clientWidth = 0, clientHeight = 0;
    std::vector<int> frameHeights; // the closed combos': their skin frame's height
};

class DemoDensity : public plush::test::HeadlessFormTest {
  protected:
    // The demo's own pictures: the built-in ones, at the density of the screen.
    void SetUp() override {
        HeadlessFormTest::SetUp();
        app::UseEmbeddedPictures();
    }
    void TearDown() override {
        HeadlessFormTest::TearDown();
        SetPictureResourceReader({});
    }
    // The demo form on a fresh screen of this density.
    TForm1* Build(int dpi) {
        Adopt(nullptr); // the last form goes with the screen it was made on
        auto screen = std::make_unique<display::HeadlessDisplay>(1024, 768);
        screen->ChooseDpi(dpi);
        m_screen = screen.get();
        user::SetDisplay(std::move(screen));
        m_form = new TForm1(nullptr);
        Adopt(m_form);
        m_form->Show();
        Pump();
        return m_form;
    }
    void Run(const std::string& script) {
        user::RunScript(display::ParseScript(script, "density.script"), m_form->Handle(), "density.script");
    }
    std::vector<TWinControl*> Controls() const {
        return {m_form->PlushComboBox1,  m_form->PlushComboBox2, m_form->PlushIComboBox1,
                m_form->PlushDComboBox1, m_form->CheckBox1,      m_form->PlushCComboBox1};
    }
    Layout Measure() {
        Layout l;
        POINT origin{0, 0};
        ClientToScreen(m_form->Handle(), &origin);
        for (TWinControl* c : Controls()) {
            l.controls.push_back(PlacedFrom(c->Handle(), origin));
            l.fontHeights.push_back(c->Font()->Height());
            if (auto* combo = dynamic_cast<TCustomPlushComboBox*>(c))
                l.frameHeights.push_back(combo->FrameHeight());
        }
        l.clientWidth = m_form->ClientWidth();
        l.clientHeight = m_form->ClientHeight();
        return l;
    }
    TForm1* m_form = nullptr;
    display::HeadlessDisplay* m_screen = nullptr;
};

// Each edge at the scale as MulDiv rounds it, within a pixel.
void ExpectScaled(const Layout& at1, const Layout& scaled, int dpi) {
    ASSERT_EQ(at1.controls.size(), scaled.controls.size());
    std::size_t combo = 0;
    for (std::size_t i = 0; i < at1.controls.size(); ++i) {
        const Placed& a = at1.controls[i];
        const Placed& s = scaled.controls[i];
        SCOPED_TRACE("control " + std::to_string(i));
        EXPECT_NEAR(s.x, MulDiv(a.x, dpi, 96), 1);
        EXPECT_NEAR(s.y, MulDiv(a.y, dpi, 96), 1);
        EXPECT_NEAR(s.cx, MulDiv(a.cx, dpi, 96), 1);
        // A closed combo is as tall as its skin's frame, which the skins of the density give.
        EXPECT_NEAR(s.cy, MulDiv(a.cy, dpi, 96), 1);
        if (i != 4) {
            EXPECT_EQ(s.cy, scaled.frameHeights[combo++]);
        }
        EXPECT_EQ(scaled.fontHeights[i], MulDiv(at1.fontHeights[i], dpi, 96));
    }
    EXPECT_EQ(scaled.clientWidth, MulDiv(at1.clientWidth, dpi, 96));
    EXPECT_EQ(scaled.clientHeight, MulDiv(at1.clientHeight, dpi, 96));
}

TEST_F(DemoDensity, ControlsStandWhereTheyDoAt1xTimesTheScale) {
    Build(96);
    const Layout at1 = Measure();
    EXPECT_EQ(at1.controls[4], (Placed{8, 62, 82, 17})) << "the check box as stored";
    for (int dpi : {144, 192}) {
        SCOPED_TRACE(dpi);
        Build(dpi);
        ExpectScaled(at1, Measure(), dpi);
    }
}

TEST_F(DemoDensity, ScaleByScriptGivesTheWindowOfTheScaleAtStart) {
    for (const auto& [scale, dpi] : {std::pair{"2", 192}, std::pair{"1.5", 144}}) {
        SCOPED_TRACE(scale);
        Build(dpi);
        const Layout atStart = Measure();
        const raster::Surface startScreen = m_screen->ComposeScreen();
        RECT startWindow{};
        GetWindowRect(m_form->Handle(), &startWindow);
        Build(96);
        Run(std::string("scale ") + scale);
        const Layout changed = Measure();
        EXPECT_EQ(changed.controls, atStart.controls);
        EXPECT_EQ(changed.fontHeights, atStart.fontHeights);
        EXPECT_EQ(changed.clientWidth, atStart.clientWidth);
        EXPECT_EQ(changed.clientHeight, atStart.clientHeight);
        RECT window{};
        GetWindowRect(m_form->Handle(), &window);
        EXPECT_EQ(window.left, startWindow.left) << "the window stays where it stood";
        EXPECT_EQ(window.right - window.left, startWindow.right - startWindow.left);
        EXPECT_EQ(window.bottom - window.top, startWindow.bottom - startWindow.top);
        EXPECT_EQ(m_form->PixelsPerInch(), dpi);
        EXPECT_EQ(static_cast<int>(GetDpiForWindow(m_form->Handle())), dpi);
        Pump();
        EXPECT_TRUE(plush::test::SameSurface(m_screen->ComposeScreen(), startScreen))
            << "the skins, pictures and glyphs are the ones of the density at start";
        EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), MulDiv(16, dpi, 96)) << "the metrics follow";
    }
}

TEST_F(DemoDensity, ScaleBackToOneGivesTheWindowOfOne) {
    Build(96);
    const Layout at1 = Measure();
    Run("scale 2\nscale 1");
    EXPECT_EQ(Measure().controls, at1.controls);
    EXPECT_EQ(m_form->PlushComboBox1->EditMargin()->CX(), 14);
}

TEST_F(DemoDensity, AnOpenListClosesWhenTheDensityChanges) {
    Build(96);
    Run("click 125 29");
    ASSERT_TRUE(m_form->PlushComboBox1->DroppedDown());
    HWND list = m_form->PlushComboBox1->ListWindow();
    Run("scale 1.5");
    EXPECT_FALSE(m_form->PlushComboBox1->DroppedDown());
    EXPECT_FALSE(IsWindowVisible(list));
    // It opens again at the new density: 20 narrower than the control, from 1.5 x 12 right of it.
    Run("click 188 44");
    ASSERT_TRUE(m_form->PlushComboBox1->DroppedDown());
    RECT r{}, control{};
    GetWindowRect(m_form->PlushComboBox1->ListWindow(), &r);
    GetWindowRect(m_form->PlushComboBox1->Handle(), &control);
    EXPECT_EQ(r.left - control.left, 18);
    EXPECT_EQ(r.right - r.left, m_form->PlushComboBox1->Width() - 30);
}

TEST_F(DemoDensity, AFormThatKeepsItsPixelsKeepsItsClientArea) {
    Build(96);
    m_form->SetScaled(false);
    RECT before{};
    GetClientRect(m_form->Handle(), &before);
    Run("scale 2");
    RECT after{};
    GetClientRect(m_form->Handle(), &after);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
    EXPECT_EQ(m_form->PlushComboBox1->Left(), 16);
}

} // namespace
} // namespace plush::e2e::test
