// Scripts on the virtual screen meet the application's own loop: Tab and Shift+Tab
// move the focus between the text combos, and the pointer leaving the main window
// ends the hover of the combo it left.
#include <gtest/gtest.h>

#include "platform/user/User.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

using ScriptedLoop = DemoForm;

// The combo whose window, or edit child, has the keyboard focus.
TPlushComboBox* Focused(TForm1* form) {
    HWND focus = GetFocus();
    for (TPlushComboBox* c : {form->PlushComboBox1, form->PlushComboBox2})
        if (focus && (focus == c->Handle() || IsChild(c->Handle(), focus))) return c;
    return nullptr;
}

TEST_F(ScriptedLoop, TabAndShiftTabMoveTheFocusBetweenTheTextCombos) {
    TPlushComboBox* first = Form()->PlushComboBox1;
    TPlushComboBox* second = Form()->PlushComboBox2;
    ASSERT_EQ(Focused(Form()), first) << "the first in tab order has the focus when the form shows";
    struct Step {
        const char* key;
        TPlushComboBox* focused;
    };
    const Step steps[] = {{"Tab", second}, {"Tab", first}, {"Shift+Tab", second}, {"Shift+Tab", first}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        Run(std::string("key ") + s.key);
        EXPECT_EQ(Focused(Form()), s.focused);
        EXPECT_EQ(Form()->ActiveControl(), s.focused);
        TPlushComboBox* other = s.focused == first ? second : first;
        EXPECT_EQ(s.focused->EditState(), edsActive) << "the focused face shows the active frame";
        EXPECT_EQ(other->EditState(), edsNormal);
    }
}

TEST_F(ScriptedLoop, LeavingTheWindowEndsTheHover) {
    TPlushComboBox* c = Form()->PlushComboBox2; // not focused: its frame follows the pointer alone
    const raster::Surface before = Shot("before");
    const int buttonX = c->Left() + c->Width() - 10, y = c->Top() + 10;
    Run("move " + std::to_string(buttonX) + " " + std::to_string(y));
    EXPECT_EQ(c->EditState(), edsActive);
    EXPECT_EQ(c->ButtonState(), btsHot);
    // Straight out over the top of the window, through nothing else of it.
    Run("move " + std::to_string(buttonX) + " -200");
    EXPECT_EQ(c->EditState(), edsNormal);
    EXPECT_EQ(c->ButtonState(), btsNormal);
    const raster::Surface after = Shot("after");
    const POINT o = Origin();
    int changed = 0;
    for (int row = c->Top(); row < c->Top() + c->Height(); ++row)
        for (int col = c->Left(); col < c->Left() + c->Width(); ++col)
            changed += before.Row(o.y + row)[o.x + col] != after.Row(o.y + row)[o.x + col];
    EXPECT_EQ(changed, 0) << "the face is back to its normal frames";
}

} // namespace
} // namespace plush::e2e::test
