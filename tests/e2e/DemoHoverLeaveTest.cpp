// The pointer leaving the main window ends the hover wherever it leaves from: a combo's face,
// its button, its edit field or its open list, for each kind of control on the demo form. A
// script moves the pointer onto the zone and then straight out over the top of the window, as
// the window on screen sees it leave, and lets a second pass before the states are read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/User.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

std::string Point(int x, int y) {
    return std::to_string(x) + " " + std::to_string(y);
}

class HoverLeave : public DemoForm {
  protected:
    void SetUp() override {
        DemoForm::SetUp();
        // The check box holds the focus, so that every combo's frame follows the pointer alone.
        Form()->CheckBox1->SetFocus();
        Pump();
    }

    // Onto the zone at (x, y) of the control, out over the top of the window, and a second later.
    void HoverAndLeave(const std::string& before, int x, int y) {
        Run(before + "move " + Point(x, y) + "\nmove " + Point(x, -200) + "\nwait 1000\n");
    }
};

enum class Zone { Face, Button, Edit, List };

TEST_F(HoverLeave, EveryZoneOfEveryComboEndsTheHover) {
    TForm1& f = *Form();
    struct Row {
        const char* name;
        TCustomPlushComboBox* combo;
        Zone zone;
        int x = 0; // in the control, for the face and the edit field
    };
    const Row rows[] = {
        {"text combo, choose-only: face", f.PlushComboBox1, Zone::Face, 40},
        {"text combo, choose-only: button", f.PlushComboBox1, Zone::Button},
        {"text combo, choose-only: list", f.PlushComboBox1, Zone::List},
        {"text combo, editable: left margin", f.PlushComboBox2, Zone::Face, 5},
        {"text combo, editable: edit field", f.PlushComboBox2, Zone::Edit, 40},
        {"text combo, editable: button", f.PlushComboBox2, Zone::Button},
        {"text combo, editable: list", f.PlushComboBox2, Zone::List},
        {"picture combo: face", f.PlushIComboBox1, Zone::Face, 40},
        {"picture combo: button", f.PlushIComboBox1, Zone::Button},
        {"picture combo: list", f.PlushIComboBox1, Zone::List},
        {"drive combo: icon", f.PlushDComboBox1, Zone::Face, 20},
        {"drive combo: edit field", f.PlushDComboBox1, Zone::Edit, 80},
        {"drive combo: button", f.PlushDComboBox1, Zone::Button},
        {"drive combo: list", f.PlushDComboBox1, Zone::List},
        {"colour combo: swatch", f.PlushCComboBox1, Zone::Face, 20},
        {"colour combo: edit field", f.PlushCComboBox1, Zone::Edit, 60},
        {"colour combo: button", f.PlushCComboBox1, Zone::Button},
        {"colour combo: list", f.PlushCComboBox1, Zone::List},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TCustomPlushComboBox* c = r.combo;
        Run("move 2 2"); // from the form's own background, clear of every control
        const int y = c->Top() + c->Height() / 2;
        const int buttonX = c->Left() + c->Width() - 10;
        HWND edit = GetWindow(c->Handle(), GW_CHILD);
        if (r.zone == Zone::Edit) {
            // The point lies on the edit child, not on the combo around it.
            POINT p{c->Left() + r.x, y};
            ClientToScreen(Form()->Handle(), &p);
            ASSERT_NE(edit, nullptr);
            ASSERT_EQ(WindowFromPoint(p), edit);
        }
        if (r.zone == Zone::List) {
            // Opened by its button (which focuses it), then the pointer over its first rows.
            HoverAndLeave("click " + Point(buttonX, y) + "\n", c->Left() + 40, c->Top() + c->Height() + 12);
            ASSERT_TRUE(c->DroppedDown()) << "the list holds the mouse while the pointer is away";
            EXPECT_EQ(c->EditState(), edsActive) << "focused: the frame stays active";
            EXPECT_EQ(c->ButtonState(), btsNormal);
            Run("key Escape");
            Form()->CheckBox1->SetFocus();
            Pump();
            continue;
        }
        const int x = r.zone == Zone::Button ? buttonX : c->Left() + r.x;
        Run("move " + Point(x, y));
        EXPECT_EQ(c->EditState(), edsActive) << "the hover shows first";
        HoverAndLeave("", x, y);
        EXPECT_EQ(c->EditState(), edsNormal);
        EXPECT_EQ(c->ButtonState(), btsNormal);
    }
}

// The check box lights up under the pointer and is drawn as before once the pointer has left.
TEST_F(HoverLeave, TheCheckBoxEndsItsHover) {
    TCheckBox* box = Form()->CheckBox1;
    const POINT o = Origin();
    const auto boxPixels = [&](const raster::Surface& shot) {
        std::vector<raster::Pixel> pixels;
        for (int row = box->Top(); row < box->Top() + box->Height(); ++row)
            for (int col = box->Left(); col < box->Left() + box->Width(); ++col)
                pixels.push_back(shot.Row(o.y + row)[o.x + col]);
        return pixels;
    };
    const auto before = boxPixels(Shot("before"));
    const int x = box->Left() + 6, y = box->Top() + box->Height() / 2;
    Run("move " + Point(x, y));
    EXPECT_NE(boxPixels(Shot("hot")), before);
    HoverAndLeave("", x, y);
    EXPECT_EQ(boxPixels(Shot("after")), before);
}

} // namespace
} // namespace plush::e2e::test
