// The colour dialog at a density: its geometry grown with its font (the same
// as the 96-dpi layout at 96), the spectrum's and bar's mapping at device
// pixels, and the dialog opened on a 2x screen: twice as large, its children
// in place, its spectrum and bar computed at that size, clicks landing where
// they are drawn. Expectations worked out by hand.
#include <set>
#include <tuple>
#include <vector>

#include "platform/controls/dialogs/ColorDialogGeometry.h"
#include "platform/controls/theme/Theme.h"
#include "platform/user/UserGuards.h"
#include "tests/controls/ColorDialogFixture.h"

namespace plush::test {
namespace {

using controls::ColorDialogGeometry;
using controls::ColorGrid;
using L = controls::ColorDialogLayout;

TEST(ColorDialogGeometry, At96ItIsTheLayoutItself) {
    ColorDialogGeometry g(96);
    EXPECT_EQ(g.Client().cx, L::kClient.cx);
    EXPECT_EQ(g.Client().cy, L::kClient.cy);
    EXPECT_EQ(g.Spectrum(), L::kSpectrum);
    EXPECT_EQ(g.LumBar(), L::kLumBar);
    EXPECT_EQ(g.Stroke(), 1);
    for (int i = 0; i < L::kBasicCount; ++i)
        EXPECT_EQ(g.Cell(ColorGrid::Basic, i), L::Cell(ColorGrid::Basic, i)) << i;
    for (int x = L::kSpectrum.left - 3; x < L::kSpectrum.right + 3; ++x) {
        EXPECT_EQ(g.HueAtX(x), L::HueAtX(x)) << x;
        if (x >= L::kSpectrum.left && x < L::kSpectrum.right) {
            EXPECT_EQ(g.HueAtColumn(x), static_cast<double>(L::HueAtX(x))) << "whole hues, one a column";
        }
    }
    for (int y = L::kSpectrum.top - 3; y < L::kSpectrum.bottom + 3; ++y) {
        EXPECT_EQ(g.SatAtY(y), L::SatAtY(y)) << y;
        EXPECT_EQ(g.LumAtY(y), L::LumAtY(y)) << y;
    }
    for (int v = 0; v <= 240; v += 7) {
        EXPECT_EQ(g.CrossAt({v % 240, v, 120}), L::CrossAt({v % 240, v, 120})) << v;
        EXPECT_EQ(g.LumPointerY(v), L::LumPointerY(v)) << v;
    }
}

TEST(ColorDialogGeometry, GrowsWithTheDialogFont) {
    struct Row {
        UINT dpi;
        int font;
        SIZE client;
        RECT spectrum, okButton, basic9;
        int stroke;
    };
    // 529 x 359, spectrum {245, 27, 485, 208}, OK {361, 325, 436, 348}, basic cell 9 {38, 49, 62, 69}.
    const Row rows[] = {
        {120, 15, {661, 449}, {306, 34, 606, 260}, {451, 406, 545, 435}, {48, 61, 78, 86}, 1},
        {144, 18, {794, 539}, {368, 41, 728, 312}, {542, 488, 654, 522}, {57, 74, 93, 104}, 1},
        {192, 24, {1058, 718}, {490, 54, 970, 416}, {722, 650, 872, 696}, {76, 98, 124, 138}, 2},
        {288, 36, {1587, 1077}, {735, 81, 1455, 624}, {1083, 975, 1308, 1044}, {114, 147, 186, 207}, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dpi);
        ColorDialogGeometry g(r.dpi);
        EXPECT_EQ(ColorDialogGeometry::FontHeight(r.dpi), r.font);
        EXPECT_EQ(g.Client().cx, r.client.cx);
        EXPECT_EQ(g.Client().cy, r.client.cy);
        EXPECT_EQ(g.Spectrum(), r.spectrum);
        EXPECT_EQ(g.Scaled(L::kOkButton), r.okButton);
        EXPECT_EQ(g.Cell(ColorGrid::Basic, 9), r.basic9);
        EXPECT_EQ(g.Stroke(), r.stroke);
    }
}

// At 2x the spectrum is 480 x 362: two columns a hue, each row its own saturation.
TEST(ColorDialogGeometry, MapsDevicePixelsAt2x) {
    ColorDialogGeometry g(192);
    EXPECT_EQ(g.HueAtX(490), 0);
    EXPECT_EQ(g.HueAtX(491), 0);
    EXPECT_EQ(g.HueAtX(492), 1);
    EXPECT_EQ(g.HueAtX(969), 239);
    EXPECT_EQ(g.HueAtX(2000), 239) << "clamped right";
    EXPECT_EQ(g.HueAtColumn(490), 0.0) << "-0.25 clamped";
    EXPECT_EQ(g.HueAtColumn(491), 0.25);
    EXPECT_EQ(g.HueAtColumn(492), 0.75);
    EXPECT_EQ(g.SatAtY(54), 240);
    EXPECT_EQ(g.SatAtY(55), 239); // 360 / 361 of 240 = 239.33
    EXPECT_EQ(g.SatAtY(415), 0);
    EXPECT_EQ(g.SatAtY(235), 120); // 180 / 361 of 240 = 119.67
    EXPECT_EQ((g.CrossAt({0, 240, 0})), (POINT{491, 54}));
    EXPECT_EQ((g.CrossAt({133, 120, 0})), (POINT{490 + 267, 234})); // 120 / 240 of 361 = 180.5, halves up
    for (int v = 0; v <= 240; ++v) {
        EXPECT_EQ(g.SatAtY(g.CrossAt({0, v, 0}).y), v) << "every saturation has a row of its own";
        EXPECT_EQ(g.LumAtY(g.LumPointerY(v)), v) << "every luminance has a row of its own";
        if (v < 240) {
            EXPECT_EQ(g.HueAtX(g.CrossAt({v, 0, 0}).x), v) << "the cross stands on its hue";
        }
    }
}

class ColorDialogAt2xTest : public ColorDialogTest {
  public:
    ColorDialogAt2xTest() { screenDpi = 192; }
    void SetUp() override {
        ColorDialogTest::SetUp();
        MoveWindow(parent, 100, 100, 1200, 900, TRUE);
        user::PumpUntilIdle();
    }
    static COLORREF ClientPixel(HWND h, int x, int y) {
        ScopedWindowDC dc(h, DcArea::Client);
        return GetPixel(dc, x, y);
    }
    // A child's rectangle in the dialog's client coordinates.
    static RECT ChildRect(HWND dialog, int id) {
        RECT r{};
        GetWindowRect(GetDlgItem(dialog, id), &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
};

void ExpectDoubled(const RECT& at2, const RECT& at1, const char* what) {
    EXPECT_LE(std::abs(at2.left - 2 * at1.left), 1) << what;
    EXPECT_LE(std::abs(at2.top - 2 * at1.top), 1) << what;
    EXPECT_LE(std::abs(at2.right - 2 * at1.right), 1) << what;
    EXPECT_LE(std::abs(at2.bottom - 2 * at1.bottom), 1) << what;
}

TEST_F(ColorDialogAt2xTest, IsTwiceAsLargeWithItsChildrenInPlace) {
    CHOOSECOLORA cc = Record(parent, RGB(200, 100, 50));
    Run(cc, {[&](const Dialog& d) {
            RECT client{};
            GetClientRect(d.Window(), &client);
            EXPECT_EQ(client.right, 2 * L::kClient.cx);
            EXPECT_EQ(client.bottom, 2 * L::kClient.cy);
            ExpectDoubled(ChildRect(d.Window(), IDOK), L::kOkButton, "OK");
            ExpectDoubled(ChildRect(d.Window(), IDCANCEL), L::kCancelButton, "Cancel");
            ExpectDoubled(ChildRect(d.Window(), controls::kColorAddId), L::kAddButton, "Add");
            ExpectDoubled(ChildRect(d.Window(), controls::kColorHtmlId), L::kHtmlField, "HTML field");
            ExpectDoubled(ChildRect(d.Window(), controls::kColorRedId), L::NumberField(controls::kRedField),
                          "Red field");
            LOGFONTA lf{};
            HFONT font =
                reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(d.Window(), IDOK), WM_GETFONT, 0, 0));
            ASSERT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
            EXPECT_EQ(lf.lfHeight, -24) << "the dialog font at twice its 12 pixels";
        }});
}

// Each column of the spectrum and each row of the bar computed at 2x: more distinct colours than
// the 96-dpi picture has, which no enlargement of it can show.
TEST_F(ColorDialogAt2xTest, SpectrumAndBarAreComputedAtDeviceSize) {
    CHOOSECOLORA cc = Record(parent, RGB(200, 100, 50));
    Run(cc, {[&](const Dialog& d) {
            const RECT s = d.Geometry().Spectrum(), b = d.Geometry().LumBar();
            ASSERT_EQ(s.right - s.left, 480);
            const controls::Hsl hsl = d.CurrentHsl();
            const int hue = d.Geometry().HueAtX(s.left + 100);
            std::set<COLORREF> column1x, bar1x; // what the 96-dpi spectrum and bar show
            for (int y = L::kSpectrum.top; y < L::kSpectrum.bottom; ++y) {
                column1x.insert(controls::HslToRgb({hue, L::SatAtY(y), controls::kLumMax / 2}));
                bar1x.insert(controls::HslToRgb({hsl.hue, hsl.sat, L::LumAtY(y)}));
            }
            ScopedWindowDC dc(d.Window(), DcArea::Client);
            std::set<COLORREF> across, down, bar;
            for (int x = s.left; x < s.right; ++x)
                across.insert(GetPixel(dc, x, s.top + 2));
            for (int y = s.top; y < s.bottom; ++y)
                down.insert(GetPixel(dc, s.left + 100, y));
            for (int y = b.top; y < b.bottom; ++y)
                bar.insert(GetPixel(dc, b.left + 3, y));
            EXPECT_GT(across.size(), 240u) << "a hue a column would give at most 240";
            EXPECT_GT(down.size(), column1x.size());
            EXPECT_GT(bar.size(), bar1x.size());
            // The border a stroke (two pixels) wide, the face beyond it.
            const COLORREF border = controls::ThemeColor(controls::ThemeColorRole::FieldBorder);
            EXPECT_EQ(GetPixel(dc, s.left - 1, s.top + 50), border);
            EXPECT_EQ(GetPixel(dc, s.left - 2, s.top + 50), border);
            EXPECT_NE(GetPixel(dc, s.left - 3, s.top + 50), border);
        }});
}

// A click lands on what is drawn there: a basic cell's colour, a hue from its column.
TEST_F(ColorDialogAt2xTest, ClicksLandWhereThingsAreDrawn) {
    CHOOSECOLORA cc = Record(parent, RGB(200, 100, 50));
    EXPECT_TRUE(Run(cc, {[&](const Dialog& d) { PushClickCentre(d.Geometry().Cell(ColorGrid::Basic, 13)); },
                         [&](const Dialog& d) {
                             EXPECT_EQ(d.Color(), controls::BasicColors()[13]);
                             // Hue 100 spans columns 200 and 201 of the spectrum, saturation 240 its top row.
                             const RECT s = d.Geometry().Spectrum();
                             PushClick({s.left + 201, s.top});
                         },
                         [&](const Dialog& d) {
                             EXPECT_EQ(d.CurrentHsl().hue, 100);
                             EXPECT_EQ(d.CurrentHsl().sat, 240);
                             PushKey(VK_RETURN);
                         }}));
}

// What the dialog shows of its layout: the client size, a field, a button and the font.
struct DialogLayout {
    SIZE client{0, 0};
    RECT html{}, red{}, ok{};
    LONG fontHeight = 0;
};

DialogLayout MeasureDialog(HWND dialog) {
    DialogLayout l;
    RECT client{};
    GetClientRect(dialog, &client);
    l.client = {client.right, client.bottom};
    l.html = ColorDialogAt2xTest::ChildRect(dialog, controls::kColorHtmlId);
    l.red = ColorDialogAt2xTest::ChildRect(dialog, controls::kColorRedId);
    l.ok = ColorDialogAt2xTest::ChildRect(dialog, IDOK);
    LOGFONTA lf{};
    auto font =
        reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(dialog, controls::kColorHtmlId), WM_GETFONT, 0, 0));
    if (GetObjectA(font, sizeof lf, &lf) == static_cast<int>(sizeof lf)) l.fontHeight = lf.lfHeight;
    return l;
}

void ExpectSameLayout(const DialogLayout& changed, const DialogLayout& opened) {
    EXPECT_NEAR(changed.client.cx, opened.client.cx, 1);
    EXPECT_NEAR(changed.client.cy, opened.client.cy, 1);
    for (auto [a, b, what] :
         {std::tuple{changed.html, opened.html, "HTML field"},
          std::tuple{changed.red, opened.red, "Red field"}, std::tuple{changed.ok, opened.ok, "OK"}}) {
        EXPECT_NEAR(a.left, b.left, 1) << what;
        EXPECT_NEAR(a.top, b.top, 1) << what;
        EXPECT_NEAR(a.right, b.right, 1) << what;
        EXPECT_NEAR(a.bottom, b.bottom, 1) << what;
    }
    EXPECT_EQ(changed.fontHeight, opened.fontHeight);
}

// The density changes while the dialog is open (to 2x, then 1.5x): each time it lays itself out
// again as a dialog opened at that density is, where it stood, and a click lands on what is drawn.
TEST_F(ColorDialogTest, ADensityChangeLaysTheOpenDialogOutAgain) {
    const UINT densities[] = {192, 144};
    std::vector<DialogLayout> changed;
    std::vector<POINT> corners;
    CHOOSECOLORA cc = Record(parent, RGB(200, 100, 50));
    std::vector<Step> steps;
    const auto corner = [&](const Dialog& d) {
        RECT r{};
        GetWindowRect(d.Window(), &r);
        corners.push_back({r.left, r.top});
    };
    for (UINT dpi : densities) {
        // What the script's `scale` does.
        steps.push_back([&, dpi](const Dialog& d) {
            corner(d);
            Headless().ChangeDpi(static_cast<int>(dpi));
        });
        steps.push_back([&](const Dialog& d) {
            corner(d);
            changed.push_back(MeasureDialog(d.Window()));
        });
    }
    steps.push_back([&](const Dialog& d) { PushClickCentre(d.Geometry().Cell(ColorGrid::Basic, 13)); });
    steps.push_back([&](const Dialog& d) {
        EXPECT_EQ(d.Color(), controls::BasicColors()[13]) << "hit-testing at the new density";
        PushKey(VK_ESCAPE);
    });
    Run(cc, steps);
    ASSERT_EQ(changed.size(), 2u);
    for (std::size_t i = 1; i < corners.size(); ++i)
        EXPECT_EQ(corners[i], corners[0]) << "the dialog stays where it stood";
    // Dialogs opened at those densities, the screen at each in turn.
    for (std::size_t i = 0; i < std::size(densities); ++i) {
        SCOPED_TRACE(densities[i]);
        Headless().ChangeDpi(static_cast<int>(densities[i]));
        user::PumpUntilIdle();
        DialogLayout opened;
        CHOOSECOLORA again = Record(parent, RGB(200, 100, 50));
        Run(again, {[&](const Dialog& d) {
                opened = MeasureDialog(d.Window());
                PushKey(VK_ESCAPE);
            }});
        EXPECT_EQ(opened.fontHeight, -ColorDialogGeometry::FontHeight(densities[i]));
        ExpectSameLayout(changed[i], opened);
    }
}

} // namespace
} // namespace plush::test
