// TColorDialog: what Execute hands the platform's dialog (flags, the colour as RGB,
// the custom colours read from their lines, the owner's form), what it takes back
// when the user confirms, and that cancelling leaves Color and CustomColors alone.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Dialogs.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/win32/VirtualKeys.h"
#include "tests/vcl/ControlTestSupport.h"
#include "tests/vcl/ScopedChooseColor.h"

namespace plush::test {
namespace {

// What the platform call was given, and what it answers.
struct Seen {
    DWORD flags = 0;
    HWND owner = nullptr;
    COLORREF color = 0;
    std::array<COLORREF, 16> custom{};
    int calls = 0;
};

class ColorDialogTest : public ControlTest {
  protected:
    // The feeder set by WhenShown captures this fixture, so it is taken out before the base class
    // tears down and nothing can call it after the fixture is gone.
    void TearDown() override {
        user::SetIdleFeeder(nullptr);
        ControlTest::TearDown();
    }

    // A platform dialog that records what it got, then (on confirming) answers `result`
    // and rewrites the custom colours as `custom`.
    TColorDialog::TChooseColorCall Recorder(BOOL answer, COLORREF result = 0,
                                            const std::vector<COLORREF>& custom = {}) {
        return [this, answer, result, custom](CHOOSECOLORA* cc) {
            ++seen.calls;
            seen.flags = cc->Flags;
            seen.owner = cc->hwndOwner;
            seen.color = cc->rgbResult;
            for (size_t i = 0; i < 16; ++i)
                seen.custom[i] = cc->lpCustColors[i];
            // Written on cancelling too, where Execute must not take them.
            cc->rgbResult = result;
            for (size_t i = 0; i < custom.size(); ++i)
                cc->lpCustColors[i] = custom[i];
            return answer;
        };
    }

    display::HeadlessDisplay& Headless() {
        // Casting to a reference throws std::bad_cast if the current display is not the headless
        // one, so a wrong setup stops the test at once.
        return dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
    }

    // Queues the keys the first time the dialog's loop has nothing to do.
    void WhenShown(const std::vector<int>& keys) {
        m_fed = false;
        user::SetIdleFeeder([this, keys]() {
            if (m_fed) return false;
            m_fed = true;
            for (int vk : keys) {
                display::Event e;
                e.type = display::EventType::KeyDown;
                e.virtualKey = vk;
                Headless().PushEvent(e);
                e.type = display::EventType::KeyUp;
                Headless().PushEvent(e);
            }
            return true;
        });
    }

    Seen seen;
    bool m_fed = false;
};

TEST_F(ColorDialogTest, GivesTheColorAsRgbWithFullOpenOverTheOwnersForm) {
    struct Case {
        TColor color;
        COLORREF expected;
    } cases[] = {
        {clRed, 0x0000FF},
        {0x00C0FFEE, 0xC0FFEE},
        {clBtnFace, GetSysColor(COLOR_BTNFACE)},
        {clWindowText, GetSysColor(COLOR_WINDOWTEXT)},
    };
    auto* owner = Make<TComboBox>();
    ScopedChooseColor stub(Recorder(FALSE));
    for (auto [color, expected] : cases) {
        TColorDialog dialog(owner);
        dialog.SetColor(color);
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(seen.color, expected) << std::hex << color;
        EXPECT_EQ(seen.flags, DWORD(CC_RGBINIT | CC_FULLOPEN));
        EXPECT_EQ(seen.owner, Form()->Handle());
    }
}

TEST_F(ColorDialogTest, WithoutAControlOwnerItOpensOverTheActiveWindow) {
    Form();
    Pump();
    ScopedChooseColor stub(Recorder(FALSE));
    TColorDialog dialog(nullptr);
    dialog.Execute();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.owner, GetActiveWindow());
    // Without this check the comparison above would also pass if both handles were null.
    EXPECT_NE(seen.owner, nullptr);
}

TEST_F(ColorDialogTest, CustomColorsAreReadFromTheirLinesAndBadOnesShowWhite) {
    TColorDialog dialog(nullptr);
    dialog.CustomColors()->SetText("ColorA=00C0C0C0\n"
                                   "ColorB=FF\n"
                                   "ColorC=zz\n"        // not hexadecimal
                                   "ColorD=1FFFFFFFF\n" // more than 32 bits
                                   "colore=123456\n"    // names are not case-sensitive
                                   "ColorF= 0000FF \n"
                                   "ColorG=\n"
                                   "ColorH=-1\n"
                                   "ColorP=FF123456\n" // the top byte is not part of an RGB value
                                   "Other=00000000\n");
    ScopedChooseColor stub(Recorder(FALSE));
    dialog.Execute();
    const std::array<COLORREF, 16> expected = {0xC0C0C0, 0x0000FF, 0xFFFFFF, 0xFFFFFF, 0x123456, 0x0000FF,
                                               0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                               0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x123456};
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(seen.custom[i], expected[i]) << "Color" << char('A' + i);
}

TEST_F(ColorDialogTest, ConfirmingTakesTheColorAndWritesAllSixteenCustomColorsBack) {
    TColorDialog dialog(nullptr);
    dialog.SetColor(clBtnFace);
    dialog.CustomColors()->SetText("Other=kept\nColorA=00C0C0C0");
    ScopedChooseColor stub(Recorder(TRUE, 0x00336699, {0x0000FF, 0x00FF00}));
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), 0x00336699);
    TStrings& lines = *dialog.CustomColors();
    EXPECT_EQ(lines.Strings(0), "Other=kept");
    EXPECT_EQ(lines.Values("ColorA"), "000000FF");
    EXPECT_EQ(lines.Values("ColorB"), "0000FF00");
    EXPECT_EQ(lines.Values("ColorC"), "00FFFFFF");
    EXPECT_EQ(lines.Values("ColorP"), "00FFFFFF");
    EXPECT_EQ(lines.Count(), 17);
}

TEST_F(ColorDialogTest, CancellingChangesNothing) {
    TColorDialog dialog(nullptr);
    dialog.SetColor(clBtnFace);
    dialog.CustomColors()->SetText("ColorA=00C0C0C0\r\n");
    ScopedChooseColor stub(Recorder(FALSE, 0x00336699, {0x0000FF}));
    EXPECT_FALSE(dialog.Execute());
    // Color must still be the symbolic clBtnFace, not the RGB value it was turned into for the
    // call.
    EXPECT_EQ(dialog.Color(), clBtnFace);
    EXPECT_EQ(dialog.CustomColors()->Text(), "ColorA=00C0C0C0\r\n");
}

TEST_F(ColorDialogTest, ReplacingTheCallAndPuttingChooseColorBack) {
    int calls = 0;
    // The replacement holds the local `calls` by reference, so it has to be taken out again before
    // this test returns.
    TColorDialog::TChooseColorCall previous = TColorDialog::ReplaceChooseColor([&](CHOOSECOLORA*) {
        ++calls;
        return FALSE;
    });
    EXPECT_FALSE(previous) << "ChooseColorA is in place by default";
    TColorDialog dialog(nullptr);
    dialog.Execute();
    EXPECT_EQ(calls, 1);
    TColorDialog::ReplaceChooseColor(nullptr);
    // This Execute reaches the platform's own dialog. No feeder is set, so its input runs out and
    // it cancels instead of waiting; the count staying at 1 shows the replacement is gone.
    dialog.Execute();
    EXPECT_EQ(calls, 1);
}

// The platform's dialog on the headless display: Escape, or input that runs out, cancels.
TEST_F(ColorDialogTest, PlatformDialogCancelledByEscapeOrWhenTheInputRunsOut) {
    Form();
    Pump();
    for (const std::vector<int>& keys : {std::vector<int>{VK_ESCAPE}, std::vector<int>{}}) {
        TColorDialog dialog(Form());
        dialog.SetColor(0x00123456);
        dialog.CustomColors()->SetText("ColorA=00123456\r\n");
        WhenShown(keys);
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(dialog.Color(), 0x00123456);
        EXPECT_EQ(dialog.CustomColors()->Text(), "ColorA=00123456\r\n");
        EXPECT_TRUE(IsWindowEnabled(Form()->Handle())) << "the owner is enabled again";
        user::SetIdleFeeder(nullptr);
    }
}

// The platform's dialog: Return confirms the colour it started on, as RGB.
TEST_F(ColorDialogTest, PlatformDialogConfirmedByReturnGivesTheColorBackAsRgb) {
    Form();
    Pump();
    TColorDialog dialog(Form());
    dialog.SetColor(clBtnFace);
    dialog.CustomColors()->SetText("ColorA=00C0C0C0");
    WhenShown({VK_RETURN});
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), static_cast<TColor>(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(dialog.CustomColors()->Values("ColorA"), "00C0C0C0");
    EXPECT_EQ(dialog.CustomColors()->Values("ColorB"), "00FFFFFF");
}

TEST(ColorDialogClass, PublishesColorAndCustomColors) {
    const TMetaClass& meta = TColorDialog::StaticClass();
    const TPropInfo* color = meta.FindProperty("Color");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->OrdDefault, clBlack);
    const TPropInfo* custom = meta.FindProperty("CustomColors");
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->Kind, TPropKind::Strings);
}

} // namespace
} // namespace plush::test
