// The colour dialog opened from the open colour list leaves no list open: the dialog's opening
// ends the list's mode, as it ends the mode of whatever holds the mouse.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoFormFixture.h"
#include "tests/vcl/ScopedChooseColor.h"

namespace plush::e2e::test {
namespace {

using plush::test::ScopedChooseColor;

// What the colour combo and its list look like while the dialog runs, read from a timer of the
// dialog's own loop.
struct DuringDialog {
    HWND combo = nullptr;
    bool read = false;
    bool dropped = true;
    bool listShown = true;
    HWND capture = nullptr;
};
DuringDialog gDuring;

void ReadDuringDialog(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(gDuring.combo, &info);
    gDuring.read = true;
    gDuring.dropped = SendMessageA(gDuring.combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
    gDuring.listShown = IsWindowVisible(info.hwndList) != FALSE;
    gDuring.capture = GetCapture();
}

using CancelMode = DemoForm;

TEST_F(CancelMode, ColorDialogOpenedFromTheOpenListLeavesNoListOpen) {
    TPlushCComboBox* c = Form()->PlushCComboBox1;
    gDuring = DuringDialog{};
    gDuring.combo = c->Handle();
    ScopedChooseColor dialog([](CHOOSECOLORA* cc) {
        SetTimer(nullptr, 0, 10, ReadDuringDialog);
        return ChooseColorA(cc);
    });
    // Opened by its button; Down then Up on the open list comes back to "custom", which opens
    // the dialog at once. A shot inside the dialog, then Escape for Cancel.
    const int buttonX = c->Left() + c->Width() - 12, y = c->Top() + 13;
    Run("click " + std::to_string(buttonX) + " " + std::to_string(y) + "\nkey Down\n");
    ASSERT_TRUE(c->DroppedDown());
    Run("key Up\nwait 50\nkey Escape");
    ASSERT_TRUE(gDuring.read) << "the dialog ran its loop";
    EXPECT_FALSE(gDuring.dropped);
    EXPECT_FALSE(gDuring.listShown);
    EXPECT_EQ(gDuring.capture, nullptr);
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_FALSE(IsWindowVisible(c->ListWindow()));
    EXPECT_EQ(c->ItemIndex(), 0) << "custom stays chosen";
}

} // namespace
} // namespace plush::e2e::test
