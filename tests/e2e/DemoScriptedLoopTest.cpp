// Scripts on the virtual screen meet the application's own loop: Tab and Shift+Tab
// go round the six controls in tab order, and the pointer leaving the main window
// ends the hover of the combo it left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/User.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

using ScriptedLoop = DemoForm;

// The control whose window, or edit child, has the keyboard focus.
TWinControl* Focused(const std::vector<TWinControl*>& controls) {
    HWND focus = GetFocus();
    for (TWinControl* c : controls)
        if (focus && (focus == c->Handle() || IsChild(c->Handle(), focus))) return c;
    return nullptr;
}

TEST_F(ScriptedLoop, TabAndShiftTabGoRoundTheControlsInTabOrder) {
    TForm1* f = Form();
    const std::vector<TWinControl*> order = {f->PlushComboBox1,  f->PlushComboBox2, f->PlushIComboBox1,
                                             f->PlushDComboBox1, f->CheckBox1,      f->PlushCComboBox1};
    ASSERT_EQ(Focused(order), order[0]) << "the first in tab order has the focus when the form shows";
    const auto n = static_cast<int>(order.size());
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE("Tab " + std::to_string(i));
        Run("key Tab");
        EXPECT_EQ(Focused(order), order[i % n]);
        EXPECT_EQ(Form()->ActiveControl(), order[i % n]);
    }
    for (int i = n - 1; i >= 0; --i) {
        SCOPED_TRACE("Shift+Tab to " + std::to_string(i));
        Run("key Shift+Tab");
        EXPECT_EQ(Focused(order), order[i]);
    }
    // The focused skinned face shows its active frame; the text combo left behind, its normal one.
    Run("key Tab");
    EXPECT_EQ(f->PlushComboBox2->EditState(), edsActive);
    EXPECT_EQ(f->PlushComboBox1->EditState(), edsNormal);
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
