// The demo's picture combo in real windows under Xvfb: its list opens where the combo
// says, as tall as its rows, with the pictures and the highlighted row on the real
// screen, and a click picks the tall row.
#include <gtest/gtest.h>

#include "platform/vcl/graphics/TIcon.h"
#include "tests/e2e/DemoFormFixture.h"
#include "tests/e2e/DemoXvfbFixture.h"

namespace plush::e2e::test {
namespace {

using PictureComboInXvfb = DemoWindow;

TEST_F(PictureComboInXvfb, OpensItsRowsAtTheirHeightsAndPicksTheTallOne) {
    TPlushIComboBox* c = Form()->PlushIComboBox1;
    ASSERT_NE(c, nullptr);
    PointerTo(349, 109);
    EXPECT_TRUE(PumpUntil([&] { return c->ButtonState() == btsHot; }));
    PointerTo(349, 109, "click 1");
    ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown() && c->ListWindow() != nullptr; }));
    PumpUntil(nullptr, std::chrono::milliseconds(200)); // the list's window is mapped and painted
    const Placed list{236, 120, 117, 192};
    EXPECT_EQ(PlacedFrom(c->ListWindow(), Origin()), list);

    // Beside the list's right border: the row tops are 0, 20, 58, 78, 100 and 120.
    const raster::Surface screen = Screen("picture-combo-open");
    const POINT o = Origin();
    auto rowEnd = [&](int rowTop) {
        return screen.At(o.x + list.x + list.cx - 3, o.y + list.y + 1 + rowTop + 10) & 0xFFFFFF;
    };
    EXPECT_EQ(rowEnd(0), 0xDFECF4u);
    EXPECT_EQ(rowEnd(20), 0xFFFFFFu);
    EXPECT_EQ(rowEnd(58), OpaqueSkinPixel("item.bmp", 15, 10)) << "PlushItem 3, highlighted";
    EXPECT_EQ(rowEnd(78), 0xFFFFFFu);
    EXPECT_EQ(rowEnd(100), 0xDFECF4u);
    EXPECT_EQ(rowEnd(120), 0xFFFFFFu);
    // The folder's centre, 3 in and 3 down in the second row.
    const auto* folder = dynamic_cast<TIcon*>(c->PlushItems()->GetItem(1)->Picture()->Graphic());
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(screen.At(o.x + list.x + 1 + 3 + 16, o.y + list.y + 1 + 20 + 3 + 16) & 0xFFFFFF,
              folder->Image().At(16, 16) & 0xFFFFFF);

    PointerTo(300, 275); // "Big", rows 120 to 189 of the list
    PumpUntil(nullptr, std::chrono::milliseconds(100));
    PointerTo(300, 275, "click 1");
    EXPECT_TRUE(PumpUntil([&] { return !c->DroppedDown(); }));
    EXPECT_EQ(c->ItemIndex(), 5);
    EXPECT_EQ(c->Text(), "Big");
    Screen("picture-combo-chosen");
}

} // namespace
} // namespace plush::e2e::test
