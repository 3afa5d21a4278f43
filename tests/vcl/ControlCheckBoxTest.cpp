// TCheckBox on the BUTTON window: check state both ways, clicks by the user and
// in code, no click while a form is read.
#include "ControlTestSupport.h"

#include "platform/user/User.h"
#include "platform/vcl/core/Classes.h"
#include "platform/vcl/streaming/FormWriter.h"
#include "platform/win32/Controls.h"

namespace plush::test {
namespace {

// Drives a check box through its window and through its properties and compares the two sides.
// Box() builds the control for the tests that do not read a form; its click handler appends the
// state it finds to the inherited events list, so one vector comparison checks the number and
// order of clicks. The tests that read a form build their box from text instead, and those that
// write one look only at the text from the box's own object line on.
class ControlCheckBoxTest : public ControlTest {
  protected:
    TCheckBox* Box() {
        auto* box = Make<TCheckBox>(8, 62, 82, 17);
        box->SetCaption("Small icons -");
        // The state is read when the handler is called, so "Click on" also proves that the new
        // state is in place before the click is reported.
        box->FOnClick = [this, box](TObject*) {
            events.push_back(box->Checked() ? "Click on" : "Click off");
        };
        return box;
    }
};

TEST_F(ControlCheckBoxTest, StateReachesTheWindowAndBack) {
    TCheckBox* box = Box();
    HWND window = box->Handle();
    // The low style bits hold one button kind as a number, not as separate flags, so they are
    // masked out and compared whole.
    EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK, static_cast<LONG_PTR>(BS_AUTOCHECKBOX));
    box->SetChecked(true);
    EXPECT_EQ(SendMessageA(window, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
    EXPECT_EQ(box->State(), cbChecked);
    box->SetState(cbGrayed); // not allowed: unchecked
    EXPECT_EQ(box->State(), cbUnchecked);
    // The refused grey state still took the box from checked to unchecked, hence the second click.
    EXPECT_EQ(events, (std::vector<std::string>{"Click on", "Click off"}));
}

TEST_F(ControlCheckBoxTest, UserClickTogglesAndClicksOnce) {
    TCheckBox* box = Box();
    HWND window = box->Handle();
    // Both messages are needed: the press at (4, 4) arms the button, and the release inside its
    // area toggles it.
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    EXPECT_TRUE(box->Checked());
    box->SetFocus();
    SendMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageA(window, WM_KEYUP, VK_SPACE, 0);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(events, (std::vector<std::string>{"Click on", "Click off"}));
}

TEST_F(ControlCheckBoxTest, StateReadFromAFormIsNoClick) {
    ReadFormText(Form(),
                 "object TestForm: TForm\n"
                 "  object CheckBox1: TCheckBox\n"
                 "    Left = 8\n    Top = 62\n    Width = 82\n    Height = 17\n"
                 "    Caption = 'Small icons -'\n"
                 "    Checked = True\n    State = cbChecked\n"
                 "    TabOrder = 0\n"
                 "  end\n"
                 "end\n",
                 "check.dfm");
    auto* box = dynamic_cast<TCheckBox*>(Form()->FindComponent("CheckBox1"));
    ASSERT_NE(box, nullptr);
    box->FOnClick = [this](TObject*) { events.push_back("Click"); };
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(SendMessageA(box->Handle(), BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
    EXPECT_EQ(box->Caption(), "Small icons -");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(box->Font()->Name(), Form()->Font()->Name()) << "its font is the form's";
}

TEST_F(ControlCheckBoxTest, LeftAlignmentPutsTheCaptionBeforeTheBox) {
    TCheckBox* box = Box();
    // Kept to show that a change of alignment makes a new window; a handle fetched before
    // SetAlignment must not be used after it.
    HWND before = box->Handle();
    // Set before the window is replaced, so the last two checks show that the state was carried
    // over, in the control and in the new window.
    box->SetChecked(true);
    box->SetAlignment(taLeftJustify);
    EXPECT_NE(box->Handle(), before);
    EXPECT_TRUE(GetWindowLongA(box->Handle(), GWL_STYLE) & BS_LEFTTEXT);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(SendMessageA(box->Handle(), BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
}

// Font and colour that follow the form are the form's to store; once the box has its
// own, it stores them.
TEST_F(ControlCheckBoxTest, StoresFontAndColorOnlyWhenItsOwn) {
    TCheckBox* box = Box();
    box->SetName("Box");
    // With the form's colour followed, the text holds this flag in place of a colour.
    box->SetParentColor(true);
    const auto written = [this] { return WriteFormText(Form()); };
    // Cuts at the box's object line, because the form's own Font and Color lines stand before it
    // and would be found first.
    const auto boxPart = [](const std::string& text) { return text.substr(text.find("object Box")); };
    std::string part = boxPart(written());
    EXPECT_EQ(part.find("Font."), std::string::npos) << part;
    // The leading space keeps "ParentColor =" from matching, since there a letter stands before
    // Color.
    EXPECT_EQ(part.find(" Color ="), std::string::npos) << part;
    EXPECT_NE(part.find("ParentColor = True"), std::string::npos) << part;
    // A size is stored as Font.Height, so the change is looked for under that name below.
    box->Font()->SetSize(14);
    box->SetColor(clRed);
    part = boxPart(written());
    EXPECT_NE(part.find("Font.Height"), std::string::npos) << part;
    EXPECT_NE(part.find("Color = clRed"), std::string::npos) << part;
    // Nothing here turned ParentFont off; giving the box a size of its own did.
    EXPECT_NE(part.find("ParentFont = False"), std::string::npos) << part;
}

TEST_F(ControlCheckBoxTest, AReadBoxFollowingTheFormWritesNoFontOrColor) {
    // The box's entry has neither a font nor a colour value, so the teal and Tahoma found below
    // can only have come from the form.
    ReadFormText(Form(),
                 "object TestForm: TForm\n"
                 "  Color = clTeal\n"
                 "  Font.Name = 'Tahoma'\n"
                 "  Font.Height = -13\n"
                 "  object CheckBox1: TCheckBox\n"
                 "    Left = 8\n    Top = 62\n    Width = 82\n    Height = 17\n"
                 "    ParentColor = True\n"
                 "  end\n"
                 "end\n",
                 "check.dfm");
    auto* box = dynamic_cast<TCheckBox*>(Form()->FindComponent("CheckBox1"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Color(), clTeal);
    EXPECT_EQ(box->Font()->Name(), "Tahoma");
    const std::string text = WriteFormText(Form());
    const std::string part = text.substr(text.find("object CheckBox1"));
    EXPECT_EQ(part.find("Font."), std::string::npos) << part;
    EXPECT_EQ(part.find(" Color ="), std::string::npos) << part;
}

} // namespace
} // namespace plush::test
