// TPlushCComboBox's custom entry: choosing it runs the colour dialog after OnClick and
// before OnSelect or OnChange, on the entry's colour as RGB (also preset as the first
// custom colour); confirming recolours the entry, cancelling changes nothing, and the
// dialog goes on every path. The platform's dialog is stood in for where its window is not needed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/Dialogs.h"
#include "platform/win32/Controls.h"
#include "platform/win32/VirtualKeys.h"
#include "tests/components/PlushCComboBoxSupport.h"
#include "tests/vcl/ScopedChooseColor.h"

namespace plush::components::test {
namespace {

using plush::test::ScopedChooseColor;

// An entry keeps its colour in the item's object slot, as an integer in place of a pointer.
// Nothing is allocated, and the result must not be dereferenced.
TObject* AsObject(TColor c) {
    return IntToObject(static_cast<std::intptr_t>(c));
}

class ColorDialogRuns : public PlushColorTest {
  protected:
    // The idle feeder captures this fixture, so it is removed before the base class tears down;
    // left in place, it could run on a destroyed object.
    void TearDown() override {
        user::SetIdleFeeder(nullptr);
        PlushColorTest::TearDown();
    }

    TExposedColor* MakeWithEvents() {
        TExposedColor* c = MakeColor();
        c->SetStyle(kAllStyles);
        c->FOnClick = [this](TObject*) { events.push_back("click"); };
        c->FOnSelect = [this](TObject*) { events.push_back("select"); };
        c->FOnChange = [this](TObject*) { events.push_back("change"); };
        return c;
    }

    // The user's choice as the window tells it: the new selection, then CBN_SELCHANGE.
    void Choose(TExposedColor* c, int index) {
        // Moving the selection from code adds no event; the notification sent next is what sets
        // off click, dialog and select.
        c->SetItemIndex(index);
        c->Perform(CN_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c->Handle()));
    }

    // A dialog that notes its run among the events and what it was given, then answers.
    TColorDialog::TChooseColorCall Dialog(TExposedColor* c, BOOL answer, COLORREF chosen = 0) {
        return [this, c, answer, chosen](CHOOSECOLORA* cc) {
            events.push_back("dialog");
            given = cc->rgbResult;
            firstCustom = cc->lpCustColors[0];
            // The dialog is expected to be the control's newest component while it runs, hence the
            // last index. If it had another owner, the cast would not find it and owned would stay
            // false.
            auto* dialog = dynamic_cast<TColorDialog*>(c->Components(c->ComponentCount() - 1));
            owned = dialog != nullptr;
            // The text is copied now because the dialog is gone by the time the test can look.
            if (dialog) customText = dialog->CustomColors()->Text();
            // The chosen colour is written even when the answer is FALSE, so a cancel test also
            // shows that the result is then ignored.
            cc->rgbResult = chosen;
            return answer;
        };
    }

    display::HeadlessDisplay& Headless() {
        // Casting to a reference throws std::bad_cast on a display of another kind, so a wrong
        // setup fails here and not later on a null pointer.
        return dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
    }

    void WhenShown(int vk) {
        m_fed = false;
        user::SetIdleFeeder([this, vk]() {
            // The key is fed once. Returning false afterwards reports that there is no more input,
            // which ends a dialog that is still open.
            if (m_fed) return false;
            m_fed = true;
            display::Event e;
            e.type = display::EventType::KeyDown;
            e.virtualKey = vk;
            Headless().PushEvent(e);
            e.type = display::EventType::KeyUp;
            Headless().PushEvent(e);
            return true;
        });
    }

    std::vector<std::string> events;
    COLORREF given = 0, firstCustom = 0;
    bool owned = false;
    std::string customText;
    bool m_fed = false;
};

TEST_F(ColorDialogRuns, ChoosingCustomOpensTheDialogAfterOnClickAndBeforeOnSelect) {
    TExposedColor* c = MakeWithEvents();
    ScopedChooseColor stub(Dialog(c, TRUE, 0x00336699));
    Choose(c, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "dialog", "select"}));
    EXPECT_EQ(c->Colors(0), 0x00336699);
    EXPECT_EQ(c->Selected(), 0x00336699);
    EXPECT_EQ(c->ItemIndex(), 0);
    // The entry takes the new colour but keeps its name.
    EXPECT_EQ(c->Text(), "custom");
}

TEST_F(ColorDialogRuns, WithoutOnSelectTheDialogComesBeforeOnChange) {
    TExposedColor* c = MakeWithEvents();
    c->FOnSelect = nullptr;
    ScopedChooseColor stub(Dialog(c, FALSE));
    Choose(c, 0);
    // OnChange stands in for OnSelect when that has no handler; with both set, the other tests see
    // select alone. The dialog comes first even when it is cancelled.
    EXPECT_EQ(events, (std::vector<std::string>{"click", "dialog", "change"}));
}

TEST_F(ColorDialogRuns, OtherEntriesOrNoCustomFlagOpenNoDialog) {
    TExposedColor* c = MakeWithEvents();
    ScopedChooseColor stub(Dialog(c, TRUE, 0x00336699));
    Choose(c, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "select"}));
    // Without the custom flag, index 0 is the first standard colour, black. Choosing the same
    // index must then neither open a dialog nor recolour the entry.
    c->SetStyle({cbStandardColors});
    events.clear();
    Choose(c, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "select"}));
    EXPECT_EQ(c->Colors(0), clBlack);
}

TEST_F(ColorDialogRuns, TheDialogStartsOnTheEntrysColorAsRgbPresetAsColorA) {
    struct Case {
        TColor entry;
        COLORREF rgb;
        const char* text;
    } cases[] = {
        {0x00C0C0C0, 0xC0C0C0, "ColorA=00C0C0C0\r\n"},
        {0x00000001, 0x000001, "ColorA=00000001\r\n"},
        {clBtnFace, GetSysColor(COLOR_BTNFACE), nullptr},
    };
    TExposedColor* c = MakeWithEvents();
    ScopedChooseColor stub(Dialog(c, FALSE));
    for (const Case& k : cases) {
        c->Items()->SetObjects(0, AsObject(k.entry));
        const int before = c->ComponentCount();
        EXPECT_FALSE(c->PickCustomColor());
        EXPECT_EQ(given, k.rgb);
        EXPECT_EQ(firstCustom, k.rgb);
        EXPECT_TRUE(owned) << "the dialog is owned by the control";
        const std::string expected = k.text ? k.text : Format("ColorA=%.8x\r\n", k.rgb);
        EXPECT_EQ(customText, expected);
        EXPECT_EQ(c->ComponentCount(), before) << "the dialog is released";
        EXPECT_EQ(c->Colors(0), k.entry) << "cancelled: the entry keeps its colour";
    }
}

TEST_F(ColorDialogRuns, CancellingChangesNothing) {
    TExposedColor* c = MakeWithEvents();
    // The colour lands in the custom entry at index 0. It differs from the one the dialog writes
    // back, so taking over a cancelled result would show.
    c->SetSelected(0x00ABCDEF);
    ScopedChooseColor stub(Dialog(c, FALSE, 0x00336699));
    Choose(c, 0);
    EXPECT_EQ(c->Colors(0), 0x00ABCDEF);
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(c->ComponentCount(), 0);
}

TEST_F(ColorDialogRuns, TheDialogIsReleasedWhenItsRunFails) {
    TExposedColor* c = MakeWithEvents();
    ScopedChooseColor stub([](CHOOSECOLORA*) -> BOOL { throw std::runtime_error("no dialog"); });
    // The exception must reach the caller, and the dialog must still be released on the way out,
    // leaving no component and the entry's colour at 0.
    EXPECT_THROW(c->PickCustomColor(), std::runtime_error);
    EXPECT_EQ(c->ComponentCount(), 0);
    EXPECT_EQ(c->Colors(0), 0);
}

// The platform's own dialog on the headless display: Escape, or input that runs out, cancels.
TEST_F(ColorDialogRuns, PlatformDialogCancelledLeavesEverythingAsItWas) {
    TExposedColor* c = MakeWithEvents();
    c->SetSelected(0x00ABCDEF);
    for (int vk : {VK_ESCAPE, 0}) {
        // For 0 no feeder is installed, so the dialog finds no input at all.
        if (vk) WhenShown(vk);
        events.clear();
        Choose(c, 0);
        EXPECT_EQ(events, (std::vector<std::string>{"click", "select"}));
        EXPECT_EQ(c->Colors(0), 0x00ABCDEF);
        EXPECT_EQ(c->ItemIndex(), 0);
        EXPECT_EQ(c->ComponentCount(), 0);
        user::SetIdleFeeder(nullptr);
        // Handles messages left over from this round, so that they do not reach the next dialog.
        Pump();
    }
}

// The platform's dialog: Return confirms the colour it started on, so the custom entry's
// system colour comes back as its RGB value.
TEST_F(ColorDialogRuns, PlatformDialogConfirmedRecolorsTheCustomEntry) {
    TExposedColor* c = MakeWithEvents();
    c->Items()->SetObjects(0, AsObject(clBtnFace));
    WhenShown(VK_RETURN);
    Choose(c, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "select"}));
    EXPECT_EQ(c->Colors(0), static_cast<TColor>(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(c->ComponentCount(), 0);
}

} // namespace
} // namespace plush::components::test
