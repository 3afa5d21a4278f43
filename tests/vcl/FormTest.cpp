// TForm: its stored settings as window style, place and client size; reading its
// description by class name; tab and shift-tab through the tab order; closing.
#include "ControlTestSupport.h"

#include <new>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/User.h"
#include "platform/vcl/core/Classes.h"

namespace plush::test {
namespace {

// Checks how a form takes its settings, its errors and its tab order, with the headless display as
// screen and keyboard. Both form classes here read their description in the constructor, so it has
// to be registered under the class name before the form is made, and a failed read leaves through
// the constructor. FormTest deletes the form and removes the registration in TearDown, as the
// registration would otherwise outlast the test. The tabbing tests fill the fixture's own form and
// push keys into the display, so focus moves through the message loop as it would for a user.
class TSettingsForm : public TForm {
    PLUSH_CLASS(TSettingsForm)

  public:
    explicit TSettingsForm(TComponent* Owner) : TForm(Owner) { ReadDescription(); }
};

PLUSH_DEFINE_CLASS(TSettingsForm, TForm)

// A form whose property asks for more memory than there is.
class THungryForm : public TForm {
    PLUSH_CLASS(THungryForm)

  public:
    explicit THungryForm(TComponent* Owner) : TForm(Owner) { ReadDescription(); }
    int Appetite() const { return 0; }
    // Throws what a failed allocation throws, so the reader meets bad_alloc in the middle of
    // setting a property.
    void SetAppetite(int) { throw std::bad_alloc(); }
};

// Publishing Appetite is what lets a description name it; without this entry the read would stop
// at an unknown property and never call the setter.
PLUSH_DEFINE_CLASS(THungryForm, TForm,
                   {.Properties = {PublishInteger<THungryForm>("Appetite", &THungryForm::Appetite,
                                                               &THungryForm::SetAppetite, 0)}})

const char* const kBorderFirst = "object SettingsForm: TSettingsForm\n"
                                 "  Left = 190\n  Top = 111\n"
                                 "  BorderIcons = [biSystemMenu, biMinimize]\n  BorderStyle = bsSingle\n"
                                 "  Caption = 'TPlushComboBox Example'\n"
                                 "  ClientHeight = 137\n  ClientWidth = 377\n"
                                 "  Color = clBtnFace\n  OldCreateOrder = False\n"
                                 "  PixelsPerInch = 96\n  TextHeight = 13\nend\n";
// The same settings with the client size read before the border that frames it.
const char* const kClientFirst = "object SettingsForm: TSettingsForm\n"
                                 "  ClientHeight = 137\n  ClientWidth = 377\n"
                                 "  Left = 190\n  Top = 111\n"
                                 "  BorderStyle = bsSingle\n  BorderIcons = [biSystemMenu, biMinimize]\n"
                                 "  Caption = 'TPlushComboBox Example'\nend\n";

class FormTest : public ControlTest {
  protected:
    // The form goes before the base class takes its set-up down. The pointer is null when a test
    // made no form or the constructor threw, and delete accepts that. The name is removed even for
    // tests that never registered it.
    void TearDown() override {
        delete form;
        UnRegisterFormResource("TSettingsForm");
        ControlTest::TearDown();
    }
    display::HeadlessDisplay& Screen() {
        // A cast to a reference throws if the display is of another kind, so no test goes on with
        // a null display.
        return dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
    }
    TSettingsForm* form = nullptr;
};

class FormSettings : public FormTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FormSettings, BecomeAFixedFrameAtTheStoredPlace) {
    RegisterFormResource("TSettingsForm", GetParam(), "settings.dfm");
    form = new TSettingsForm(nullptr);
    form->Show();
    HWND window = form->Handle();
    RECT r{}, client{};
    GetWindowRect(window, &r);
    GetClientRect(window, &client);
    EXPECT_EQ(r.left, 190);
    EXPECT_EQ(r.top, 111);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height. The
    // stored size is that of the client area, while the stored place is that of the outer window.
    EXPECT_EQ(client.right, 377);
    EXPECT_EQ(client.bottom, 137);
    EXPECT_EQ(form->ClientWidth(), 377);
    // BorderIcons lists the system menu and minimize but not maximize, so two of the bits must be
    // set and the third clear. The single border is what rules out the sizing frame.
    const LONG_PTR style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the user cannot resize it";
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    char title[64] = {};
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ(title, "TPlushComboBox Example");
    const std::vector<display::SurfaceId> surfaces = Screen().ZOrder();
    ASSERT_FALSE(surfaces.empty());
    EXPECT_EQ(Screen().Title(surfaces.front()), "TPlushComboBox Example")
        << "the caption reached the display";

    // Painting waits in the queue, so it has to be drained before the screen is composed, or the
    // pixel would be read too early.
    user::PumpUntilIdle();
    // Half of the 377 by 137 client area, rounded down, which is well away from the frame.
    POINT middle{188, 68};
    ClientToScreen(window, &middle);
    const raster::Surface screen = Screen().ComposeScreen();
    // Just the first of the two descriptions sets Color; the other one has to reach the same grey,
    // 240, by default.
    EXPECT_EQ(screen.Row(middle.y)[middle.x], raster::MakePixel(240, 240, 240, 255))
        << "button-face background";
}

// In the second order the border changes after the client size was set. The client area must still
// end up at 377 by 137, so the outer size has to give way.
INSTANTIATE_TEST_SUITE_P(Orders, FormSettings, ::testing::Values(kBorderFirst, kClientFirst));

TEST_F(FormTest, FormClassWithoutDescriptionIsAnError) {
    try {
        // The constructor throws before the assignment, so the field stays null and TearDown has
        // nothing to delete.
        form = new TSettingsForm(nullptr);
        FAIL() << "no error";
    } catch (const EResNotFound& e) {
        // The class name is put in capitals in this message.
        EXPECT_EQ(e.Message(), "Resource TSETTINGSFORM not found");
    }
}

TEST_F(FormTest, DescriptionFromAFileReplacesTheBuiltInOne) {
    const std::string path = ::testing::TempDir() + "settings-file.dfm";
    {
        // The inner block writes and closes the file before the form is made, so the reader finds
        // the whole text.
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("object SettingsForm: TSettingsForm\n  Caption = 'From a file'\nend\n", f);
        std::fclose(f);
    }
    RegisterFormResource("TSettingsForm", kBorderFirst, "settings.dfm");
    // Both sources are set for the same class, and the caption shows which one was read: the file
    // wins over the registered text.
    OverrideFormResource("TSettingsForm", path);
    form = new TSettingsForm(nullptr);
    EXPECT_EQ(form->Caption(), "From a file");
}

TEST_F(FormTest, BrokenDescriptionNamesFileAndLine) {
    RegisterFormResource("TSettingsForm", "object SettingsForm: TSettingsForm\n  Colour = clRed\nend\n",
                         "broken.dfm");
    try {
        form = new TSettingsForm(nullptr);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "broken.dfm:2: unknown property 'Colour' of TSettingsForm");
    }
}

TEST_F(FormTest, SizesBeyondTheLimitsAreRefusedNamingTheLimit) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"ClientWidth = 100000",
         "big.dfm:2: bad value for property 'ClientWidth' of TSettingsForm: 100000 is out of "
         "range (0 to 8192)"},
        {"ClientHeight = -1",
         "big.dfm:2: bad value for property 'ClientHeight' of TSettingsForm: -1 is out of range "
         "(0 to 8192)"},
        {"Width = 2147483647",
         "big.dfm:2: bad value for property 'Width' of TSettingsForm: 2147483647 is out of "
         "range (0 to 8192)"},
        {"Left = -2147483648",
         "big.dfm:2: bad value for property 'Left' of TSettingsForm: -2147483648 is out of "
         "range (-536870912 to 536870912)"},
    };
    for (const auto& c : cases) {
        // The name is registered again in each pass without being removed, so the newest text has
        // to replace the one before.
        RegisterFormResource("TSettingsForm",
                             std::string("object SettingsForm: TSettingsForm\n  ") + c.line + "\nend\n",
                             "big.dfm");
        try {
            form = new TSettingsForm(nullptr);
            ADD_FAILURE() << c.line << ": no error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // The largest form still reads.
    RegisterFormResource("TSettingsForm", "object SettingsForm: TSettingsForm\n  ClientWidth = 8192\nend\n",
                         "big.dfm");
    form = new TSettingsForm(nullptr);
    // The upper limit itself is allowed: 8192 is read, not refused.
    EXPECT_EQ(form->ClientWidth(), 8192);
}

TEST_F(FormTest, RunningOutOfMemoryIsAnErrorWithItsReason) {
    RegisterFormResource("THungryForm", "object HungryForm: THungryForm\n  Appetite = 1\nend\n",
                         "hungry.dfm");
    try {
        // The delete is reached only if no exception comes. When the constructor throws, the
        // language itself destroys the base part and frees the memory.
        delete new THungryForm(nullptr);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        // The reader turns bad_alloc into an EReadError, so the file, line and property are still
        // known to the caller.
        EXPECT_EQ(e.Message(), "hungry.dfm:2: out of memory while setting 'Appetite'");
    }
    // TearDown removes only TSettingsForm, so this name has to be removed here.
    UnRegisterFormResource("THungryForm");
}

TEST_F(FormTest, StandardControlsReadWriteReadAlike) {
    // The combo's ItemIndex comes before the Items it selects from, so the value must be kept
    // until the list is filled; otherwise it would be missing from the written text.
    ReadFormText(
        Form(),
        "object TestForm: TForm\n"
        "  Caption = 'Round trip'\n"
        "  object Combo: TComboBox\n"
        "    Left = 16\n    Top = 16\n    Width = 121\n    Height = 21\n"
        "    Style = csDropDownList\n    ItemIndex = 1\n    TabOrder = 1\n"
        "    Items.Strings = (\n      'Item 1'\n      'Item 2')\n"
        "  end\n"
        "  object Check: TCheckBox\n"
        "    Left = 8\n    Top = 62\n    Width = 82\n    Height = 17\n"
        "    Caption = 'Small icons -'\n    Checked = True\n    State = cbChecked\n    TabOrder = 0\n"
        "  end\n"
        "end\n",
        "trip.dfm");
    const std::string written = WriteFormText(Form());
    // ClientWidth is not in the text above, so the writer has to take it from the form itself.
    for (const char* stored : {"Style = csDropDownList", "ItemIndex = 1", "'Item 2'", "Checked = True",
                               "Caption = 'Round trip'", "ClientWidth = "})
        EXPECT_NE(written.find(stored), std::string::npos) << stored << " missing from\n" << written;
    // Properties left at their defaults must not be written.
    for (const char* defaulted : {"DropDownCount", "AutoComplete", "ParentFont", "Sorted",
                                  "Font.Name = 'MS Sans Serif'\n    Font.Style = []\n    ItemIndex"})
        EXPECT_EQ(written.find(defaulted), std::string::npos) << defaulted << " stored in\n" << written;
    auto* again = new TForm(nullptr);
    ReadFormText(again, written, "written.dfm");
    // Reading the written text into a new form and writing that must give the same text, so
    // nothing is lost or added on the way. EXPECT lets the test go on to the delete if they
    // differ.
    EXPECT_EQ(WriteFormText(again), written);
    delete again;
}

class FormTabbing : public FormTest {
  protected:
    // Three combos and a check box, their tab order not their creation order.
    void Build() {
        // Names and orders are paired by index, so the controls are created as C, A, Check, B but
        // the tab order is A, B, C, Check.
        const char* names[] = {"C", "A", "Check", "B"};
        const int orders[] = {2, 0, 3, 1};
        for (int i = 0; i < 4; ++i) {
            // Both branches of the conditional need one common type, hence the casts to the base
            // class.
            TWinControl* c = i == 2 ? static_cast<TWinControl*>(new TCheckBox(Form()))
                                    : static_cast<TWinControl*>(new TComboBox(Form()));
            c->SetName(names[i]);
            c->SetParent(Form());
            c->SetBounds(10, 10 + 30 * i, 100, 21);
            // An order can be higher than the number of controls so far: C asks for 2 while it is
            // alone. The final order must still come out right once the others are in.
            c->SetTabOrder(orders[i]);
            c->FOnEnter = [this](TObject* s) { events.push_back(static_cast<TComponent*>(s)->Name()); };
        }
    }
    void Key(int vk, unsigned modifiers = 0) {
        // Pushes the key down and then up, both with the same modifiers. ProcessMessages then
        // handles them before returning, so a caller can check the events right after Key.
        display::Event e;
        e.type = display::EventType::KeyDown;
        e.virtualKey = vk;
        e.modifiers = modifiers;
        Screen().PushEvent(e);
        e.type = display::EventType::KeyUp;
        Screen().PushEvent(e);
        Application->ProcessMessages();
    }
};

TEST_F(FormTabbing, TabAndShiftTabFollowTheTabOrder) {
    Build();
    events.clear();
    // With no control to start from, the search begins at the front of the tab order, which gives
    // the first "A" before any key is pressed.
    Form()->SelectNext(nullptr, true, true);
    Key(VK_TAB);
    Key(VK_TAB);
    Key(VK_TAB);
    Key(VK_TAB); // round to the first again
    EXPECT_EQ(events, (std::vector<std::string>{"A", "B", "C", "Check", "A"}));
    events.clear();
    // Shift is pressed once and not released, so it stays down for both tabs, which also carry the
    // modifier.
    display::Event shift;
    shift.type = display::EventType::KeyDown;
    shift.virtualKey = VK_SHIFT;
    Screen().PushEvent(shift);
    Key(VK_TAB, display::kModShift);
    Key(VK_TAB, display::kModShift);
    // Focus was back on A, so going backwards wraps to the last control, Check, and then reaches
    // C.
    EXPECT_EQ(events, (std::vector<std::string>{"Check", "C"}));
}

TEST_F(FormTabbing, DisabledAndNonStopControlsAreSkipped) {
    Build();
    dynamic_cast<TWinControl*>(Form()->FindComponent("B"))->SetEnabled(false);
    dynamic_cast<TWinControl*>(Form()->FindComponent("C"))->SetTabStop(false);
    events.clear();
    Form()->SelectNext(nullptr, true, true);
    Key(VK_TAB);
    // From A, order 0, the tab passes over B at 1, which is disabled, and C at 2, which is no tab
    // stop, and lands on Check at 3.
    EXPECT_EQ(events, (std::vector<std::string>{"A", "Check"}));
}

// A windowed control that is deleted leaves its parent's tab order with it.
TEST_F(FormTabbing, ADeletedControlLeavesTheTabOrder) {
    Build();
    // The form owns B and holds it in its tab order too, so a stale entry there would leave a
    // pointer to a deleted control.
    delete Form()->FindComponent("B");
    std::vector<TWinControl*> order;
    Form()->GetTabOrderList(order);
    std::vector<std::string> names;
    for (TWinControl* c : order)
        names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "Check"}));
    events.clear();
    Form()->SelectNext(nullptr, true, true);
    Key(VK_TAB);
    // B used to stand between these two, so one tab from A now goes straight to C.
    EXPECT_EQ(events, (std::vector<std::string>{"A", "C"}));
}

TEST_F(FormTest, ShowFocusesTheFirstControlInTabOrder) {
    auto* form2 = new TForm(nullptr);
    auto* second = new TComboBox(form2);
    auto* first = new TComboBox(form2);
    second->SetParent(form2);
    first->SetParent(form2);
    // The other combo got its parent earlier and would come first; order 0 puts this one ahead of
    // it, so the result can't come from creation order.
    first->SetTabOrder(0);
    form2->Show();
    EXPECT_EQ(form2->ActiveControl(), first);
    EXPECT_TRUE(first->Focused());
    // Both combos are owned by this form and are deleted with it.
    delete form2;
}

} // namespace
} // namespace plush::test
