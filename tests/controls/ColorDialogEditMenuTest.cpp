// The colour dialog's fields are edit fields with the edit menu: a right click in the
// #RRGGBB field opens it inside the dialog's loop, and Select All from it selects the field.
#include <gtest/gtest.h>

#include "platform/controls/menu/Menu.h"
#include "tests/controls/ColorDialogFixture.h"

namespace plush::test {
namespace {

TEST_F(ColorDialogTest, AFieldsEditMenuWorksInsideTheDialog) {
    CHOOSECOLORA cc = Record(parent, RGB(0x12, 0x34, 0x56));
    HWND menu = nullptr;
    std::pair<DWORD, DWORD> selection{};
    Run(cc, {[&](const Dialog& d) {
                 SendMessageA(d.Field(controls::kHtmlField), EM_SETSEL, 0, 0);
                 PushClick({5, 5}, d.Field(controls::kHtmlField), display::MouseButton::Right);
             },
             [&](const Dialog&) {
                 menu = controls::TrackedMenuWindow();
                 PushText("a"); // Select All
             },
             [&](const Dialog& d) { selection = Sel(d.Field(controls::kHtmlField)); }});
    EXPECT_NE(menu, nullptr);
    EXPECT_EQ(selection, (std::pair<DWORD, DWORD>{0, 7})) << "#123456 selected whole";
}

} // namespace
} // namespace plush::test
