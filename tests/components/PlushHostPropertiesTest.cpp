// The host's properties re-published by the skinned base: their order and defaults,
// a stored form with every one of them read, written and read back, and a context
// request reaching the control's handler through the replaced window procedure.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/user/User.h"
#include "platform/vcl/controls/TPopupMenu.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/streaming/FormReader.h"
#include "platform/vcl/streaming/FormWriter.h"
#include "tests/components/PlushControlSupport.h"

namespace plush::components::test {

// Checks the host properties in three ways: against the metadata of TCustomPlushComboBox, through
// a form read from text, written and read again, and through a live context menu message.
// THostPlush adds nothing to TTestPlush but a class name for the form text. THostForm supplies the
// methods that the text's event lines name, and records context requests in a list that the last
// test reads. The fixture registers both classes around each form test; the metadata test needs
// neither and runs without it.
class THostPlush : public TTestPlush {
    PLUSH_CLASS(THostPlush)

  public:
    using TTestPlush::TTestPlush;
};

// A form whose published methods the drag, dock and context events bind to.
class THostForm : public TForm {
    PLUSH_CLASS(THostForm)

  public:
    using TForm::TForm;
    // Logs the point exactly as it arrives, so a test can tell which coordinate system the caller
    // used, and sets handled to report that the request was dealt with.
    void ContextPopup(TObject*, TPoint at, bool& handled) {
        seen.push_back("context " + std::to_string(at.x) + "," + std::to_string(at.y));
        handled = true;
    }
    // These four are empty because the tests check only that the events get bound, not that they
    // fire. DragDrop also serves OnEndDock and OnEndDrag, whose handlers take the same parameters.
    void DragDrop(TObject*, TObject*, int, int) {}
    void DragOver(TObject*, TObject*, int, int, TDragState, bool&) {}
    void StartDock(TObject*, TDragDockObject*&) {}
    void StartDrag(TObject*, TDragObject*&) {}
    // One entry per context request, in order of arrival, so a request delivered twice would show
    // up as a second entry.
    std::vector<std::string> seen;
};

} // namespace plush::components::test

using plush::components::test::THostForm;
using plush::components::test::THostPlush;
using plush::components::test::TTestPlush;
// The class definitions stand at global scope, which is why the using declarations above bring the
// names in. The method table for THostForm pairs each handler with the name by which the form text
// refers to it, so the string must match the text's spelling.
PLUSH_DEFINE_CLASS(THostPlush, TTestPlush)
PLUSH_DEFINE_CLASS(THostForm, TForm,
                   {.Methods = {PublishMethod<THostForm>("ContextPopup", &THostForm::ContextPopup),
                                PublishMethod<THostForm>("DragDrop", &THostForm::DragDrop),
                                PublishMethod<THostForm>("DragOver", &THostForm::DragOver),
                                PublishMethod<THostForm>("StartDock", &THostForm::StartDock),
                                PublishMethod<THostForm>("StartDrag", &THostForm::StartDrag)}})

namespace plush::components::test {
namespace {

TEST(PlushPublished, HostPropertiesInOrderWithTheirDefaults) {
    // An empty def means that the property must have no ordinal default at all, which is different
    // from a default of 0. Strings, objects, components and events are listed that way.
    struct Expect {
        const char* name;
        TPropKind kind;
        std::optional<std::int64_t> def;
    };
    using K = TPropKind;
    // The table follows declaration order, because the loop below checks position as well as kind
    // and default. A set's default is a bit mask: akLeft and akTop each contribute the bit at
    // their own ordinal. The colour constant has its top bit set, so the cast turns it into a
    // negative 32-bit value before it is widened to 64 bits; without the cast it would be a large
    // positive number and would not compare equal.
    const Expect expected[] = {
        {"Align", K::Enumeration, alNone},
        {"AutoComplete", K::Bool, 1},
        {"AutoDropDown", K::Bool, 0},
        {"Anchors", K::Set, (1 << akLeft) | (1 << akTop)},
        {"BiDiMode", K::Enumeration, bdLeftToRight},
        {"CharCase", K::Enumeration, 0},
        {"Color", K::IdentInteger, static_cast<std::int32_t>(0x80000005)},
        {"Constraints", K::Object, {}},
        {"DragCursor", K::IdentInteger, -12},
        {"DragKind", K::Enumeration, dkDrag},
        {"DragMode", K::Enumeration, dmManual},
        {"DropDownCount", K::Integer, 8},
        {"Font", K::Object, {}},
        {"ImeMode", K::Enumeration, imDontCare},
        {"ImeName", K::String, {}},
        {"ItemIndex", K::Integer, -1},
        {"MaxLength", K::Integer, 0},
        {"ParentBiDiMode", K::Bool, 1},
        {"ParentColor", K::Bool, 0},
        {"ParentFont", K::Bool, 1},
        {"ParentShowHint", K::Bool, 1},
        {"PopupMenu", K::Component, {}},
        {"ShowHint", K::Bool, 0},
        {"TabOrder", K::Integer, -1},
        {"TabStop", K::Bool, 1},
        {"Text", K::String, {}},
        {"Visible", K::Bool, 1},
        {"OnChange", K::Event, {}},
        {"OnClick", K::Event, {}},
        {"OnCloseUp", K::Event, {}},
        {"OnContextPopup", K::Event, {}},
        {"OnDblClick", K::Event, {}},
        {"OnDragDrop", K::Event, {}},
        {"OnDragOver", K::Event, {}},
        {"OnDropDown", K::Event, {}},
        {"OnEndDock", K::Event, {}},
        {"OnEndDrag", K::Event, {}},
        {"OnEnter", K::Event, {}},
        {"OnExit", K::Event, {}},
        {"OnKeyDown", K::Event, {}},
        {"OnKeyPress", K::Event, {}},
        {"OnKeyUp", K::Event, {}},
        {"OnSelect", K::Event, {}},
        {"OnStartDock", K::Event, {}},
        {"OnStartDrag", K::Event, {}},
    };
    const TMetaClass& meta = TCustomPlushComboBox::StaticClass();
    const std::vector<const TPropInfo*> all = meta.Properties();
    // Index of the previous listed property. Starting at -1 lets the first one sit at index 0.
    int last = -1;
    for (const Expect& e : expected) {
        const TPropInfo* p = meta.FindProperty(e.name);
        // Fatal, because the next lines dereference p.
        ASSERT_NE(p, nullptr) << e.name;
        EXPECT_EQ(p->Kind, e.kind) << e.name;
        EXPECT_EQ(p->OrdDefault, e.def) << e.name;
        if (e.kind == K::String) {
            // The string default must be present and empty; a property with no string default
            // would fail here.
            EXPECT_EQ(p->StrDefault, std::optional<std::string>("")) << e.name;
        }
        // Visible and the hints, redeclared, keep the control level's place.
        const std::string name = e.name;
        // Skipped entries leave last unchanged, so the next property is compared with the one
        // before them.
        if (name == "Visible" || name == "ShowHint" || name == "ParentShowHint") continue;
        // If the name is not in the list, at stays -1 and the comparison below fails, since last
        // is never less than -1.
        int at = -1;
        for (int i = 0; i < static_cast<int>(all.size()); ++i)
            if (all[i]->Name == name) at = i;
        // Only the relative order is fixed. Other properties may stand between two listed ones
        // without failing the test.
        EXPECT_GT(at, last) << e.name;
        last = at;
    }
    // Cannot be null here: PopupMenu is in the table, and the loop would already have ended the
    // test had the lookup failed.
    const TPropInfo* menu = meta.FindProperty("PopupMenu");
    EXPECT_EQ(menu->RefClass(), &TPopupMenu::StaticClass());
}

class PlushHostProperties : public PlushControlTest {
  protected:
    void SetUp() override {
        // The base fixture is set up before the classes are registered, and TearDown undoes the
        // two steps in reverse. Each test's forms are locals, so they are destroyed before the
        // classes are unregistered.
        PlushControlTest::SetUp();
        RegisterClasses({&THostPlush::StaticClass(), &THostForm::StaticClass()});
    }
    void TearDown() override {
        UnRegisterClass(&THostPlush::StaticClass());
        UnRegisterClass(&THostForm::StaticClass());
        PlushControlTest::TearDown();
    }
};

// Menu1 stands before Combo, which refers to it by name. Combo's values differ from the defaults
// in the table above, so a property that was not read would show up. Bar asks for a width of 50
// and Top 0, both of which alBottom has to override.
const char* const kHostForm = "object HostForm: THostForm\n"
                              "  ClientWidth = 300\n"
                              "  ClientHeight = 200\n"
                              "  object Menu1: TPopupMenu\n"
                              "    AutoPopup = False\n"
                              "  end\n"
                              "  object Combo: THostPlush\n"
                              "    Left = 10\n"
                              "    Top = 20\n"
                              "    Width = 145\n"
                              "    Anchors = [akLeft, akTop, akRight]\n"
                              "    BiDiMode = bdRightToLeft\n"
                              "    Constraints.MaxWidth = 400\n"
                              "    Constraints.MinWidth = 100\n"
                              "    DragCursor = crHandPoint\n"
                              "    DragKind = dkDock\n"
                              "    DragMode = dmAutomatic\n"
                              "    ImeMode = imOpen\n"
                              "    ImeName = 'Pinyin'\n"
                              "    ParentBiDiMode = False\n"
                              "    PopupMenu = Menu1\n"
                              "    ShowHint = True\n"
                              "    OnContextPopup = ContextPopup\n"
                              "    OnDragDrop = DragDrop\n"
                              "    OnDragOver = DragOver\n"
                              "    OnEndDock = DragDrop\n"
                              "    OnEndDrag = DragDrop\n"
                              "    OnStartDock = StartDock\n"
                              "    OnStartDrag = StartDrag\n"
                              "  end\n"
                              "  object Bar: THostPlush\n"
                              "    Left = 0\n"
                              "    Top = 0\n"
                              "    Width = 50\n"
                              "    Align = alBottom\n"
                              "  end\n"
                              "end\n";

TEST_F(PlushHostProperties, EveryHostPropertyIsReadAndWrittenBack) {
    THostForm form(nullptr);
    ReadFormText(&form, kHostForm, "host.dfm");
    auto* combo = dynamic_cast<THostPlush*>(form.FindComponent("Combo"));
    auto* bar = dynamic_cast<THostPlush*>(form.FindComponent("Bar"));
    ASSERT_TRUE(combo && bar);
    EXPECT_EQ(combo->Anchors(), (TAnchors{akLeft, akTop, akRight}));
    EXPECT_EQ(combo->BiDiMode(), bdRightToLeft);
    EXPECT_FALSE(combo->ParentBiDiMode());
    EXPECT_EQ(combo->Constraints()->MinWidth(), 100);
    EXPECT_EQ(combo->Constraints()->MaxWidth(), 400);
    // The stored identifier crHandPoint is turned into its cursor number on reading, and back into
    // the name on writing.
    EXPECT_EQ(combo->DragCursor(), -21);
    EXPECT_EQ(combo->DragKind(), dkDock);
    EXPECT_EQ(combo->DragMode(), dmAutomatic);
    EXPECT_EQ(combo->ImeMode(), imOpen);
    EXPECT_EQ(combo->ImeName(), "Pinyin");
    // The name Menu1 must resolve to the very component on this form, so pointers are compared.
    EXPECT_EQ(combo->PopupMenu(), form.FindComponent("Menu1"));
    EXPECT_TRUE(combo->ShowHint());
    // Each handler converts to true once it is bound to a method. OnContextPopup is left to the
    // test that sends a real message.
    for (bool bound : {bool(combo->FOnDragDrop), bool(combo->FOnDragOver), bool(combo->FOnEndDock),
                       bool(combo->FOnEndDrag), bool(combo->FOnStartDock), bool(combo->FOnStartDrag)})
        EXPECT_TRUE(bound);
    EXPECT_EQ(bar->Align(), alBottom);
    EXPECT_EQ(bar->Width(), 300) << "stretched along the form's bottom edge";
    // The form's client height is 200, so a bar aligned to the bottom must end exactly there,
    // whatever its own height.
    EXPECT_EQ(bar->Top() + bar->Height(), 200);

    // The written text is read into a fresh form and written again; equal texts mean that nothing
    // changed on the way. A property dropped by the writer would be missing from both texts, so
    // the searches below look for some of them by name.
    const std::string text = WriteFormText(&form);
    THostForm again(nullptr);
    ReadFormText(&again, text, "written.dfm");
    EXPECT_EQ(WriteFormText(&again), text);
    EXPECT_NE(text.find("PopupMenu = Menu1"), std::string::npos) << text;
    EXPECT_NE(text.find("OnStartDrag = StartDrag"), std::string::npos) << text;
    EXPECT_NE(text.find("DragCursor = crHandPoint"), std::string::npos) << text;
    // Combo stores imOpen, while Bar keeps the default, so the default's name must not appear
    // anywhere in the text.
    EXPECT_EQ(text.find("ImeMode = imDontCare"), std::string::npos) << "defaults are not written";
}

TEST_F(PlushHostProperties, APopupMenuReferenceMustNameAMenu) {
    // The reference names a component that exists but has the wrong class, so the read must fail
    // on the type and not on the lookup.
    THostForm form(nullptr);
    try {
        ReadFormText(&form,
                     "object HostForm: THostForm\n"
                     "  object Other: THostPlush\n"
                     "  end\n"
                     "  object Combo: THostPlush\n"
                     "    PopupMenu = Other\n"
                     "  end\n"
                     "end\n",
                     "menu.dfm");
        // Reached only if the read raises no exception.
        FAIL() << "read a combo as a menu";
    } catch (const Exception& e) {
        // The message starts with the name passed to the reader and the line of the offending
        // property, here the fifth line of the text. It then gives the property, its owner's
        // class, and both the actual and the expected class.
        EXPECT_EQ(e.Message(), "menu.dfm:5: bad value for property 'PopupMenu' of THostPlush: 'Other' is a "
                               "THostPlush, not a TPopupMenu");
    }
}

TEST_F(PlushHostProperties, AContextRequestOnTheEditReachesTheHandler) {
    THostForm form(nullptr);
    ReadFormText(&form, kHostForm, "host.dfm");
    auto* combo = dynamic_cast<THostPlush*>(form.FindComponent("Combo"));
    ASSERT_TRUE(combo);
    // The first child window of an editable combo is its edit control. Asking for the handle gives
    // the combo's window.
    HWND edit = GetWindow(combo->Handle(), GW_CHILD);
    ASSERT_NE(edit, nullptr);
    POINT at{30, 10};
    // The message carries screen coordinates, so the client point 30,10 is converted first, in
    // place.
    ClientToScreen(combo->Handle(), &at);
    // The edit child's own handling hands the request to the combo window.
    SendMessageA(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(at.x, at.y));
    // SendMessageA returns only after the message has been processed, so the list can be checked
    // at once. The handler must have run exactly once and received the point in the combo's client
    // coordinates again, 30,10, and not the screen position that was sent.
    EXPECT_EQ(form.seen, (std::vector<std::string>{"context 30,10"}));
}

} // namespace
} // namespace plush::components::test
