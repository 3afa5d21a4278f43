// The whole demo form driven by scripts on the virtual screen: each of the five combos
// turns hot under the pointer and is opened and picked from with the keyboard alone; the
// tab key walks the six controls in their stored order; the space bar toggles the check
// box; the drive combo picks a row by mouse; the platform's colour dialog, reached by
// choosing "custom", confirms a colour by OK and keeps the old one by Cancel.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/ScriptEvents.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/shell/Drives.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Window.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

constexpr const char* kDrives = "c=System,d=Data,e=USB STICK:removable,f=DVD:optical,n=Share:network";

// Every form here lists the same drives, so the drive combo's rows are known.
class WholeForm : public DemoForm {
  protected:
    void SetUp() override {
        shell::SetDriveTable(shell::ParseDriveTable(kDrives));
        DemoForm::SetUp();
    }
    void TearDown() override {
        DemoForm::TearDown();
        shell::UseMachineDrives();
    }

    // The control that holds the focus, itself or through its edit child.
    static bool HasFocus(TWinControl* control) {
        HWND focus = GetFocus();
        return focus && (focus == control->Handle() || IsChild(control->Handle(), focus));
    }
};

struct KeyedCombo {
    const char* name;
    TCustomPlushComboBox* (*combo)(TForm1*);
    POINT button; // client coordinates
    int start;    // the index after start-up
    int downs;    // Down presses in the open list
    const char* text;
};

const KeyedCombo kKeyed[] = {
    {"PlushComboBox1",
     [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushComboBox1; },
     {125, 29},
     1,
     3,
     "Item 5"},
    {"PlushComboBox2",
     [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushComboBox2; },
     {309, 29},
     3,
     2,
     "Item 6"},
    {"PlushIComboBox1",
     [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushIComboBox1; },
     {349, 109},
     2,
     3,
     "Big"},
    {"PlushDComboBox1",
     [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushDComboBox1; },
     {270, 70},
     1,
     2,
     "DVD (F:)"},
    {"PlushCComboBox1",
     [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushCComboBox1; },
     {157, 109},
     0,
     2,
     "Maroon"},
};

class EveryCombo : public WholeForm, public ::testing::WithParamInterface<KeyedCombo> {};

TEST_P(EveryCombo, TurnsHotUnderThePointerAndPicksByKeyboard) {
    const KeyedCombo& k = GetParam();
    TCustomPlushComboBox* c = k.combo(Form());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->ItemIndex(), k.start);

    Run("move " + std::to_string(k.button.x) + " " + std::to_string(k.button.y));
    EXPECT_EQ(c->ButtonState(), btsHot);
    Run("move 2 2");
    EXPECT_EQ(c->ButtonState(), btsNormal) << "the pointer left";

    // Reached as a user does: the form starts on the first control, Tab goes on from there.
    ASSERT_TRUE(HasFocus(Form()->PlushComboBox1));
    for (int i = 0; i < c->TabOrder(); ++i)
        Keys("key Tab");
    ASSERT_TRUE(HasFocus(c));
    Keys("key Alt+Down");
    ASSERT_TRUE(c->DroppedDown());
    Shot("open");
    std::string downs;
    for (int i = 0; i < k.downs; ++i)
        downs += "key Down\n";
    Keys(downs);
    EXPECT_TRUE(c->DroppedDown()) << "moving in the list keeps it open";
    EXPECT_EQ(c->ItemIndex(), k.start + k.downs) << "the arrows move the selection at once";
    Keys("key Return");
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), k.start + k.downs);
    EXPECT_EQ(c->Text(), k.text);
    EXPECT_TRUE(HasFocus(c));
    Shot("picked");

    // Opened again and closed by Escape: nothing changes.
    Keys("key Alt+Down");
    EXPECT_TRUE(c->DroppedDown());
    Keys("key Escape");
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), k.start + k.downs);
    EXPECT_EQ(c->Text(), k.text);
}

INSTANTIATE_TEST_SUITE_P(Demo, EveryCombo, ::testing::ValuesIn(kKeyed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeForm, TabWalksTheControlsInTheirStoredOrderAndShiftTabBack) {
    TWinControl* const order[] = {Form()->PlushComboBox1,  Form()->PlushComboBox2, Form()->PlushIComboBox1,
                                  Form()->PlushDComboBox1, Form()->CheckBox1,      Form()->PlushCComboBox1};
    Form()->PlushComboBox1->SetFocus();
    Pump();
    ASSERT_TRUE(HasFocus(order[0]));
    for (int i = 1; i <= 6; ++i) {
        Keys("key Tab");
        EXPECT_TRUE(HasFocus(order[i % 6])) << "Tab " << i << " should reach " << order[i % 6]->Name();
    }
    for (int i = 5; i >= 0; --i) {
        Keys("key Shift+Tab");
        EXPECT_TRUE(HasFocus(order[i])) << "Shift+Tab should reach " << order[i]->Name();
    }
    // Walking the form opens nothing and changes no selection.
    EXPECT_EQ(Form()->PlushComboBox1->ItemIndex(), 1);
    EXPECT_EQ(Form()->PlushDComboBox1->ItemIndex(), 1);
    EXPECT_TRUE(Form()->CheckBox1->Checked());
}

TEST_F(WholeForm, SpaceOnTheCheckBoxTogglesTheDriveIconsKeepingTheDrive) {
    TCheckBox* box = Form()->CheckBox1;
    TPlushDComboBox* drives = Form()->PlushDComboBox1;
    box->SetFocus();
    Pump();
    ASSERT_TRUE(HasFocus(box));
    Keys("key Space");
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(drives->IconStyle(), isLarge);
    EXPECT_EQ(drives->ItemIndex(), 1);
    Shot("large");
    Keys("key Space");
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(drives->IconStyle(), isSmall);
    EXPECT_EQ(drives->ItemIndex(), 1);
    EXPECT_TRUE(HasFocus(box));
}

// 186 wide at (96, 57): the list 20 narrower, 12 right and 3 up of (96, 84), five rows of 22.
TEST_F(WholeForm, DriveComboPicksARowByMouse) {
    TPlushDComboBox* c = Form()->PlushDComboBox1;
    Run("move 270 70\nclick 270 70");
    ASSERT_TRUE(c->DroppedDown());
    EXPECT_EQ(PlacedFrom(c->ListWindow(), Origin()), (Placed{108, 81, 166, 112}));
    Run("move 150 137");
    Shot("row-hot");
    Run("click 150 137");
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), 2);
    EXPECT_EQ(c->Text(), "USB STICK (E:)");
}

struct DialogCase {
    const char* name;
    bool confirm;
};

class PlatformColorDialog : public WholeForm, public ::testing::WithParamInterface<DialogCase> {
  protected:
    // A point of the colour dialog, which opens at (115, 0) on the screen, as a script's.
    std::string DialogPoint(int screenX, int screenY) {
        const POINT o = Origin();
        return std::to_string(screenX - o.x) + " " + std::to_string(screenY - o.y);
    }
};

TEST_P(PlatformColorDialog, OkTakesTheChosenColorAndCancelKeepsTheOld) {
    const DialogCase& k = GetParam();
    TPlushCComboBox* c = Form()->PlushCComboBox1;
    c->SetSelected(0x00ABCDEF); // the custom entry holds a colour not listed
    ASSERT_EQ(c->ItemIndex(), 0);
    // "Black", then "custom" again: choosing the custom entry anew runs the dialog, and the
    // script goes on inside it: the basic colour red, then OK or Cancel.
    const std::string red = DialogPoint(140, 85);
    const std::string button = k.confirm ? DialogPoint(515, 362) : DialogPoint(597, 362);
    // The list opens on the selected row: a wheel notch brings "custom", its first row, back in view.
    Run("click 157 109\nclick 76 151\nclick 157 109\nwheel 76 140 1\nclick 76 131\n"
        "move " +
        red + "\nclick " + red + "\nmove " + button + "\nclick " + button);
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(c->Text(), "custom");
    EXPECT_EQ(c->Colors(0), k.confirm ? 0x000000FF : 0x00ABCDEF);
    EXPECT_EQ(c->Selected(), c->Colors(0));
    // The face's swatch shows it: (14, 7) to (26, 19) in the control, red first on the screen.
    const raster::Surface after = Shot("after");
    const POINT o = Origin();
    EXPECT_EQ(after.At(o.x + c->Left() + 20, o.y + c->Top() + 13) & 0xFFFFFF,
              k.confirm ? 0xFF0000u : 0xEFCDABu);
}

INSTANTIATE_TEST_SUITE_P(Demo, PlatformColorDialog,
                         ::testing::Values(DialogCase{"Confirmed", true}, DialogCase{"Cancelled", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plush::e2e::test
