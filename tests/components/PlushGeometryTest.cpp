// The one owner of the combo box's geometry: the face's copies against the worked
// demo layout, the hot and click zones, the edit child and the list rectangle.
#include <gtest/gtest.h>

#include "components/PlushGeometry.h"

namespace {

using namespace plush::components;

// Demo skins: edit frame 20 wide and 27 high, button 24 wide, margins 14 and 6.
FaceMetrics Demo(int width, int height) {
    // The order is positional: frame width and height, button width, horizontal and vertical
    // margin, then the control's own size, the only part that differs between tests.
    return {20, 27, 24, 14, 6, width, height};
}

// The buffer holds the frame and button side by side, 20 + 24 = 44, so the button's source starts
// at column 20. The middle spans 121 - 24 - 14 = 83 columns, filled from the frame's remaining 20
// - 14 = 6. A FaceCopy lists destination then source as x, y, width, height, whereas the RECT
// holds edges: right 121 - 24 = 97, bottom 27 - 6 = 21.
TEST(FaceLayout, SelectionOnlyFace121x27) {
    FaceMetrics m = Demo(121, 27);
    EXPECT_EQ(BufferWidth(m), 44);
    EXPECT_EQ(LeftBand(m), (FaceCopy{{0, 0, 14, 27}, {0, 0, 14, 27}}));
    EXPECT_EQ(Middle(m), (FaceCopy{{14, 0, 83, 27}, {14, 0, 6, 27}}));
    EXPECT_EQ(FaceTextRect(m, 0), (RECT{14, 6, 97, 21}));
    EXPECT_EQ(Button(m), (FaceCopy{{97, 0, 24, 27}, {20, 0, 24, 27}}));
}

// With an edit child inside, only bands 6 high are painted above and below it, each 145 - 24 - 14
// = 107 wide.
TEST(FaceLayout, EditableFace145x27) {
    FaceMetrics m = Demo(145, 27);
    EXPECT_EQ(LeftBand(m), (FaceCopy{{0, 0, 14, 27}, {0, 0, 14, 27}}));
    EXPECT_EQ(TopBand(m), (FaceCopy{{14, 0, 107, 6}, {14, 0, 6, 6}}));
    EXPECT_EQ(BottomBand(m), (FaceCopy{{14, 21, 107, 6}, {14, 21, 6, 6}}));
    EXPECT_EQ(Button(m), (FaceCopy{{121, 0, 24, 27}, {20, 0, 24, 27}}));
}

// At height 40 the bottom band lands at 40 - 6 = 34 but is still taken from source row 21. The
// left band and button keep their height of 27.
TEST(FaceLayout, TallerFaceStretchesOnlyTheMiddleAndMovesTheBottomBand) {
    FaceMetrics m = Demo(145, 40);
    EXPECT_EQ(LeftBand(m).dst, (Placement{0, 0, 14, 27}));
    EXPECT_EQ(Middle(m), (FaceCopy{{14, 0, 107, 40}, {14, 0, 6, 27}}));
    EXPECT_EQ(BottomBand(m), (FaceCopy{{14, 34, 107, 6}, {14, 21, 6, 6}}));
    EXPECT_EQ(Button(m).dst, (Placement{121, 0, 24, 27}));
}

// An 18-pixel icon shifts only the left edge, 14 + 18 = 32.
TEST(FaceLayout, TextRectangleMovesPastTheIcon) {
    EXPECT_EQ(FaceTextRect(Demo(121, 27), 18), (RECT{32, 6, 97, 21}));
}

struct ZoneCase {
    int x;
    bool hot, click;
};

class Zones : public ::testing::TestWithParam<ZoneCase> {};

// A 145-pixel control with a 24-pixel button: the button area starts at column 121.
TEST_P(Zones, HotFromTheButtonsFirstColumnClickFromTheNext) {
    const ZoneCase& c = GetParam();
    EXPECT_EQ(InHotZone(c.x, 145, 24), c.hot) << "x = " << c.x;
    EXPECT_EQ(InClickZone(c.x, 145, 24), c.click) << "x = " << c.x;
}

INSTANTIATE_TEST_SUITE_P(Demo, Zones,
                         ::testing::Values(ZoneCase{0, false, false}, ZoneCase{120, false, false},
                                           ZoneCase{121, true, false}, ZoneCase{122, true, true},
                                           ZoneCase{144, true, true}));

// With width 0 the hot zone starts at 145 - 0 = 145, one past the last column, 144.
TEST(Zones, WithoutALoadedButtonWidthNoPointInsideReachesThem) {
    EXPECT_FALSE(InHotZone(144, 145, 0));
    EXPECT_FALSE(InClickZone(144, 145, 0));
    EXPECT_TRUE(InHotZone(145, 145, 0)); // the first column outside
}

// Width is what margin, icon and button leave: 145 - 24 - 14 = 107, or 186 - 24 - 32 = 130 with
// the icon. Height loses the margin twice, 27 - 12 = 15.
TEST(EditChild, SitsBetweenMarginsIconAndButton) {
    EXPECT_EQ(EditChildPlacement(145, 27, 14, 6, 24, 0), (Placement{14, 6, 107, 15}));
    EXPECT_EQ(EditChildPlacement(186, 27, 14, 6, 24, 18), (Placement{32, 6, 130, 15}));
}

// The native rectangle gives only the origin: 300 + 12 and 227 - 3. The size is 121 - 20 = 101 by
// 160 + 2 = 162, so zero rows still leave a height of 2.
TEST(List, MovedByTheListPointAndSizedByListWidthAndRows) {
    // Where the native control put it: below a 121-wide control, 121 wide.
    RECT native{300, 227, 421, 400};
    EXPECT_EQ(ListPlacement(native, POINT{12, -3}, 121, -20, 160), (Placement{312, 224, 101, 162}));
    EXPECT_EQ(ListPlacement(native, POINT{0, 0}, 121, 0, 0), (Placement{300, 227, 121, 2}));
}

// Above the control, the list's bottom edge is what counts. With offset -3 it lies at 200 + 3 =
// 203, so the top is 203 - 162 = 41. With no offset the top is 200 - 162 = 38. The native height
// of 160 is not used.
TEST(List, OpenedAboveTheControlTheVerticalOffsetIsMirrored) {
    const RECT control{300, 200, 421, 227};
    struct Case {
        const char* name;
        RECT native;
        POINT listPoint;
        Placement expected;
    };
    const Case cases[] = {
        {"below: moved by the offset", {300, 227, 421, 400}, {12, -3}, {312, 224, 101, 162}},
        {"above: its bottom 3 rows into the face", {300, 40, 421, 200}, {12, -3}, {312, 41, 101, 162}},
        {"above, no offset: flush with the top", {300, 40, 421, 200}, {0, 0}, {300, 38, 101, 162}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListPlacement(c.native, control, c.listPoint, 121, -20, 160), c.expected);
    }
}

} // namespace
