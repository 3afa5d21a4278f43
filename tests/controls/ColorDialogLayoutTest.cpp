// Where the colour dialog's values lie on the spectrum and the luminance bar,
// and its cells. Expectations worked out by hand.
#include <gtest/gtest.h>

#include "platform/controls/dialogs/ColorDialogLayout.h"

namespace plush::controls {
namespace {

// The spectrum: one column per hue from x = 245; 181 rows, saturation 240 at the top, 0 at the bottom.
TEST(ColorDialogLayout, SpectrumAndBarMapBothWays) {
    using L = ColorDialogLayout;
    EXPECT_EQ(L::HueAtX(245), 0);
    EXPECT_EQ(L::HueAtX(484), 239);
    EXPECT_EQ(L::HueAtX(100), 0) << "clamped left";
    EXPECT_EQ(L::HueAtX(900), 239) << "clamped right";
    EXPECT_EQ(L::SatAtY(27), 240);
    EXPECT_EQ(L::SatAtY(207), 0);
    EXPECT_EQ(L::SatAtY(28), 239);  // 179 · 4/3 = 238.67
    EXPECT_EQ(L::SatAtY(117), 120); // the middle row
    EXPECT_EQ(L::SatAtY(-40), 240) << "clamped above";
    EXPECT_EQ(L::LumAtY(207), 0);
    EXPECT_EQ((L::CrossAt({0, 240, 0})), (POINT{245, 27}));
    EXPECT_EQ((L::CrossAt({133, 240, 90})), (POINT{378, 27}));
    EXPECT_EQ((L::CrossAt({80, 120, 90})), (POINT{325, 117}));
    EXPECT_EQ((L::CrossAt({160, 0, 90})), (POINT{405, 207}));
    EXPECT_EQ(L::LumPointerY(240), 27);
    EXPECT_EQ(L::LumPointerY(90), 27 + 180 - 68); // 90 · 3/4 = 67.5, halves up
    EXPECT_EQ(L::LumPointerY(0), 207);
    for (int y = 27; y <= 207; ++y)
        EXPECT_EQ(L::LumPointerY(L::LumAtY(y)), y) << "every row of the bar is a luminance of its own";
}

TEST(ColorDialogLayout, CellsAndTheirHits) {
    using L = ColorDialogLayout;
    EXPECT_EQ(L::Cell(ColorGrid::Basic, 0), (RECT{11, 26, 35, 46}));
    EXPECT_EQ(L::Cell(ColorGrid::Basic, 9), (RECT{38, 49, 62, 69}));
    EXPECT_EQ(L::Cell(ColorGrid::Custom, 15), (RECT{200, 211, 224, 231}));
    EXPECT_EQ(L::CellAt(ColorGrid::Basic, {11, 26}), 0);
    EXPECT_EQ(L::CellAt(ColorGrid::Basic, {35, 26}), -1) << "the gap between cells";
    EXPECT_EQ(L::CellAt(ColorGrid::Basic, {223, 160}), 47);
    EXPECT_EQ(L::CellAt(ColorGrid::Custom, {223, 230}), 15);
    EXPECT_EQ(BasicColors()[13], RGB(0, 128, 192));
    EXPECT_EQ(BasicColors()[47], RGB(255, 255, 255));
}

} // namespace
} // namespace plush::controls
