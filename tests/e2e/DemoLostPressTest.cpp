// A press on the check box that the window never sees released (the pointer gone out of the
// window and the keyboard given to another program) does not hold on to the mouse: the next
// click on another control does what it always does.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

using LostPress = DemoForm;

TEST_F(LostPress, PressOnTheCheckBoxLostWithTheKeyboardLeavesTheNextClickWorking) {
    TCheckBox* box = Form()->CheckBox1;
    TPlushComboBox* first = Form()->PlushComboBox1;
    const bool checked = box->Checked();
    const std::string onBox = std::to_string(box->Left() + 6) + " " + std::to_string(box->Top() + 8);
    // Pressed on the box, the pointer out of the window, and another program takes the keyboard.
    Run("down " + onBox + "\nmove -300 -300");
    dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay()).PushFocusLoss();
    Pump();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(box->Checked(), checked);
    EXPECT_EQ(SendMessageA(box->Handle(), BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    // The release happened where the window never saw it; the next click on the first combo opens
    // its list.
    Run("click " + std::to_string(first->Left() + 40) + " " + std::to_string(first->Top() + 13));
    EXPECT_EQ(GetActiveWindow(), Form()->Handle());
    EXPECT_TRUE(first->DroppedDown());
    EXPECT_EQ(box->Checked(), checked) << "the lost press never clicked the box";
    Run("key Escape");
}

} // namespace
} // namespace plush::e2e::test
