// What assistive technology is told of the demo form, read in process on the virtual screen:
// the tree's roles, names, values and states; actions, selection and text; the accessibility
// events the window layer raises in the order a screen reader reads them; and the bridge
// staying off without a session bus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Accessibility.h"
#include "platform/access/AccessibleTree.h"
#include "platform/access/Bridge.h"
#include "platform/display/ScriptEvents.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/shell/Drives.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

using access::Node;
using access::Role;
using access::State;

constexpr const char* kDrives = "c=System,d=Data,e=USB STICK:removable,f=DVD:optical,n=Share:network";

class DemoAccessibility : public DemoForm {
  protected:
    void SetUp() override {
        shell::SetDriveTable(shell::ParseDriveTable(kDrives));
        app::NameControlsForAccessibility();
        DemoForm::SetUp();
    }
    void TearDown() override {
        access::SetNameSource(nullptr);
        DemoForm::TearDown();
        shell::UseMachineDrives();
    }

    Node Frame() { return Node{Form()->Handle()}; }
    Node ListOfCombo(TWinControl* combo) { return Node{access::ListOf(Node{combo->Handle()})}; }
};

std::string StatesText(access::StateSet s) {
    std::string out;
    for (State st : access::AllStates())
        if (s.Has(st)) out += std::string(out.empty() ? "" : ", ") + access::StateName(st);
    return out;
}

TEST_F(DemoAccessibility, TheSixControlsHaveTheirRolesNamesValuesAndStates) {
    ASSERT_EQ(access::ParentOf(Frame()), Node{});
    ASSERT_EQ(access::RoleOf(Frame()), Role::Frame);
    EXPECT_EQ(access::NameOf(Frame()), "TPlushComboBox Example");
    EXPECT_TRUE(access::StatesOf(Frame()).Has(State::Active));

    struct Row {
        TWinControl* control;
        Role role;
        std::string name;
        std::string value;
        std::vector<State> has;
        std::vector<State> hasNot;
    };
    TForm1* f = Form();
    const Row rows[] = {
        {f->PlushComboBox1,
         Role::ComboBox,
         "PlushComboBox1",
         "Item 2",
         {State::Focused, State::Expandable, State::Collapsed, State::HasPopup},
         {State::Editable, State::Expanded}},
        {f->PlushComboBox2,
         Role::ComboBox,
         "PlushComboBox2",
         "Item 4",
         {State::Editable, State::Focusable},
         {State::Focused}},
        {f->PlushIComboBox1,
         Role::ComboBox,
         "PlushIComboBox1",
         "PlushItem 3",
         {State::Collapsed},
         {State::Editable}},
        {f->PlushDComboBox1,
         Role::ComboBox,
         "PlushDComboBox1",
         "Data (D:)",
         {State::Enabled, State::Showing},
         {}},
        {f->PlushCComboBox1,
         Role::ComboBox,
         "PlushCComboBox1",
         "custom",
         {State::Visible, State::Sensitive},
         {}},
        {f->CheckBox1,
         Role::CheckBox,
         "Small icons -",
         "",
         {State::Checkable, State::Checked, State::Focusable},
         {State::Focused}},
    };
    ASSERT_EQ(access::ChildCount(Frame()), 6);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Node n{r.control->Handle()};
        EXPECT_EQ(access::RoleOf(n), r.role);
        EXPECT_EQ(access::NameOf(n), r.name);
        EXPECT_EQ(access::ValueOf(n), r.value);
        EXPECT_EQ(access::ParentOf(n), Frame());
        access::StateSet s = access::StatesOf(n);
        for (State st : r.has)
            EXPECT_TRUE(s.Has(st)) << access::StateName(st) << " missing from " << StatesText(s);
        for (State st : r.hasNot)
            EXPECT_FALSE(s.Has(st)) << access::StateName(st) << " in " << StatesText(s);
    }
    // The tree's children in the order the form made them.
    std::vector<Node> children = access::ChildrenOf(Frame());
    ASSERT_EQ(children.size(), 6U);
    EXPECT_EQ(children.front(), Node{f->PlushComboBox1->Handle()});
}

TEST_F(DemoAccessibility, ListsAndRowsHangUnderTheirCombos) {
    Node list = ListOfCombo(Form()->PlushDComboBox1);
    ASSERT_EQ(access::RoleOf(list), Role::List);
    EXPECT_EQ(access::ParentOf(list), Node{Form()->PlushDComboBox1->Handle()});
    EXPECT_EQ(access::NameOf(list), "PlushDComboBox1");
    EXPECT_FALSE(access::StatesOf(list).Has(State::Showing)); // closed
    ASSERT_EQ(access::ChildCount(list), 5);
    const char* drives[] = {"System (C:)", "Data (D:)", "USB STICK (E:)", "DVD (F:)", "Share (N:)"};
    for (int row = 0; row < 5; ++row) {
        Node item{list.hwnd, row};
        EXPECT_EQ(access::RoleOf(item), Role::ListItem);
        EXPECT_EQ(access::NameOf(item), drives[row]);
        EXPECT_EQ(access::ParentOf(item), list);
        EXPECT_EQ(access::IndexInParent(item), row);
        EXPECT_EQ(access::StatesOf(item).Has(State::Selected), row == 1) << row;
    }
    EXPECT_EQ(access::NameOf(Node{ListOfCombo(Form()->PlushCComboBox1).hwnd, 1}), "Black");
    // Every node of the tree is found again from its parent at its index.
    std::vector<Node> todo = {Node{}};
    for (std::size_t i = 0; i < todo.size(); ++i) {
        std::vector<Node> children = access::ChildrenOf(todo[i]);
        for (std::size_t k = 0; k < children.size(); ++k) {
            EXPECT_EQ(access::ParentOf(children[k]), todo[i]);
            EXPECT_EQ(access::IndexInParent(children[k]), static_cast<int>(k));
            todo.push_back(children[k]);
        }
    }
    EXPECT_GT(todo.size(), 90U);
}

TEST_F(DemoAccessibility, NodesThatAreGoneOrWrongAreSafe) {
    Node list = ListOfCombo(Form()->PlushComboBox1);
    const Node bad[] = {Node{reinterpret_cast<HWND>(std::uintptr_t{0x7fff0001})}, Node{list.hwnd, 7},
                        Node{list.hwnd, 1 << 30}, Node{Form()->CheckBox1->Handle(), 0}};
    for (const Node& n : bad) {
        EXPECT_FALSE(access::Exists(n));
        EXPECT_EQ(access::RoleOf(n), Role::Invalid);
        EXPECT_TRUE(access::ChildrenOf(n).empty());
        EXPECT_EQ(access::IndexInParent(n), -1);
        EXPECT_FALSE(access::DoAction(n, 0));
        EXPECT_FALSE(access::SelectRow(n, 0));
        EXPECT_FALSE(access::SetTextSelection(n, 0, 1));
    }
    EXPECT_FALSE(access::SelectRow(list, 7));
    EXPECT_FALSE(access::SelectRow(list, -1));
    EXPECT_FALSE(access::DoAction(Node{Form()->PlushComboBox1->Handle()}, 1));
}

TEST_F(DemoAccessibility, NameIsCaptionElseLabelElseHintElseComponentName) {
    struct Case {
        std::string caption, label, hint, name, want;
    };
    const Case cases[] = {
        {"Caption", "Label", "Hint", "Name", "Caption"},
        {"", "Label", "Hint", "Name", "Label"},
        {"", "", "Hint", "Name", "Hint"},
        {"", "", "", "Name", "Name"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(access::ChooseName(c.caption, {c.label, c.hint, c.name}), c.want);
    // A hint names a control without a caption, and becomes no description then.
    Form()->PlushComboBox1->SetHint("Pick an item");
    EXPECT_EQ(access::NameOf(Node{Form()->PlushComboBox1->Handle()}), "Pick an item");
    EXPECT_EQ(access::DescriptionOf(Node{Form()->PlushComboBox1->Handle()}), "");
    // A captioned control keeps its caption and tells the hint as its description.
    Form()->CheckBox1->SetHint("Icon size");
    EXPECT_EQ(access::NameOf(Node{Form()->CheckBox1->Handle()}), "Small icons -");
    EXPECT_EQ(access::DescriptionOf(Node{Form()->CheckBox1->Handle()}), "Icon size");
}

TEST_F(DemoAccessibility, ActionsOpenCloseAndClickAndSelectionChoosesARow) {
    Node combo{Form()->PlushIComboBox1->Handle()};
    ASSERT_EQ(access::ActionsOf(combo).size(), 1U);
    ASSERT_TRUE(access::DoAction(combo, 0));
    EXPECT_TRUE(access::StatesOf(combo).Has(State::Expanded));
    EXPECT_TRUE(access::StatesOf(ListOfCombo(Form()->PlushIComboBox1)).Has(State::Showing));
    ASSERT_TRUE(access::DoAction(combo, 0));
    EXPECT_TRUE(access::StatesOf(combo).Has(State::Collapsed));

    Node check{Form()->CheckBox1->Handle()};
    ASSERT_TRUE(access::DoAction(check, 0));
    EXPECT_FALSE(access::StatesOf(check).Has(State::Checked));
    EXPECT_FALSE(Form()->CheckBox1->Checked());

    // Chosen through the list as by a person: the combo's change event runs.
    int changes = 0;
    Form()->PlushComboBox1->FOnChange = [&](TObject*) { ++changes; };
    Node list = ListOfCombo(Form()->PlushComboBox1);
    ASSERT_TRUE(access::SelectRow(list, 4));
    EXPECT_EQ(access::SelectedRow(list), 4);
    EXPECT_EQ(access::ValueOf(Node{Form()->PlushComboBox1->Handle()}), "Item 5");
    EXPECT_EQ(Form()->PlushComboBox1->ItemIndex(), 4);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(access::SelectRow(list, 4)); // already chosen: no second change
    EXPECT_EQ(changes, 1);
}

TEST_F(DemoAccessibility, EditFieldTextCaretSelectionAndPlaces) {
    Node edit = access::ChildrenOf(Node{Form()->PlushComboBox2->Handle()}).front();
    ASSERT_EQ(access::RoleOf(edit), Role::Text);
    ASSERT_TRUE(access::IsEditableText(edit));
    EXPECT_EQ(access::TextOf(edit), "Item 4");
    ASSERT_TRUE(access::SetTextSelection(edit, 1, 3));
    int a = 0, b = 0;
    access::SelectionOf(edit, &a, &b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_FALSE(access::SetTextSelection(edit, 0, 99));
    ASSERT_TRUE(access::ReplaceText(edit, 5, 6, "7 and \xc3\xa9"));
    EXPECT_EQ(access::TextOf(edit), "Item 7 and \xc3\xa9");
    EXPECT_EQ(access::CharacterCount(access::TextOf(edit)), 12);
    EXPECT_EQ(access::CaretOf(edit), 12); // after the replacement, in characters
    EXPECT_EQ(access::ValueOf(Node{Form()->PlushComboBox2->Handle()}), "Item 7 and \xc3\xa9");
    // Each character's box lies in the field, left to right, and points back at its character.
    RECT field = access::ExtentsOf(edit);
    RECT first = access::CharacterExtents(edit, 0), second = access::CharacterExtents(edit, 1);
    EXPECT_GE(first.left, field.left);
    EXPECT_GT(second.left, first.left);
    EXPECT_EQ(access::OffsetAtPoint(edit, POINT{second.left + 1, (second.top + second.bottom) / 2}), 1);
    EXPECT_EQ(access::CharacterExtents(edit, 12).right, 0); // past the end: none
}

TEST_F(DemoAccessibility, HitTestFindsTheControlAndTheOpenListsRow) {
    Node combo{Form()->PlushComboBox1->Handle()};
    RECT r = access::ExtentsOf(combo);
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    EXPECT_EQ(access::NodeAtPoint(Node{}, centre), combo);
    ASSERT_TRUE(access::DoAction(combo, 0));
    Node list = ListOfCombo(Form()->PlushComboBox1);
    RECT row = access::ExtentsOf(Node{list.hwnd, 2});
    ASSERT_GT(row.bottom, row.top);
    EXPECT_EQ(access::NodeAtPoint(Node{}, POINT{row.left + 2, row.top + 1}), (Node{list.hwnd, 2}));
    EXPECT_EQ(access::NodeAtPoint(Frame(), POINT{-500, -500}), Node{});
}

// The window layer's accessibility events for the keys a screen reader's user presses.
struct Seen {
    DWORD event;
    HWND hwnd;
    LONG child;
};
std::vector<Seen>* g_seen = nullptr;
void Record(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG, LONG child, DWORD, DWORD) {
    if (g_seen) g_seen->push_back({event, hwnd, child});
}

TEST_F(DemoAccessibility, KeysRaiseFocusExpandSelectionAndValueEventsInOrder) {
    std::vector<Seen> seen;
    g_seen = &seen;
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Record, 0, 0, WINEVENT_INCONTEXT);
    ASSERT_TRUE(hook);
    HWND combo = Form()->PlushIComboBox1->Handle();
    HWND list = access::ListOf(Node{combo});
    // Tab twice: from the first combo to the picture combo (the second holds its edit field).
    Keys("key Tab\nkey Tab\nkey F4\nkey Down\nkey Return\nkey F4\nkey Escape");
    ASSERT_TRUE(UnhookWinEvent(hook));
    EXPECT_FALSE(UnhookWinEvent(hook));
    g_seen = nullptr;

    auto find = [&](std::size_t from, DWORD event, HWND hwnd) {
        for (std::size_t i = from; i < seen.size(); ++i)
            if (seen[i].event == event && seen[i].hwnd == hwnd) return i;
        return seen.size();
    };
    std::size_t focus = find(0, EVENT_OBJECT_FOCUS, combo);
    std::size_t open = find(focus, EVENT_OBJECT_STATECHANGE, combo);
    std::size_t select = find(open, EVENT_OBJECT_SELECTION, list);
    std::size_t value = find(select, EVENT_OBJECT_VALUECHANGE, combo);
    std::size_t close = find(value, EVENT_OBJECT_STATECHANGE, combo);
    std::size_t reopen = find(close + 1, EVENT_OBJECT_STATECHANGE, combo);
    std::size_t cancel = find(reopen + 1, EVENT_OBJECT_STATECHANGE, combo);
    ASSERT_LT(cancel, seen.size()) << "focus " << focus << ", open " << open << ", select " << select
                                   << ", value " << value << ", close " << close << ", reopen " << reopen
                                   << " of " << seen.size();
    EXPECT_EQ(seen[select].child, 3 + 1); // the row of PlushItem 4, after PlushItem 3's
    // The list shows before the combo says it is expanded, and hides before it says it closed.
    EXPECT_LT(find(focus, EVENT_OBJECT_SHOW, list), open);
    EXPECT_LT(find(value, EVENT_OBJECT_HIDE, list), close);
    EXPECT_EQ(access::ValueOf(Node{combo}), "PlushItem 4");
}

TEST_F(DemoAccessibility, CaptionsWindowsAndRowsRaiseTheirEvents) {
    std::vector<Seen> seen;
    g_seen = &seen;
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_NAMECHANGE, nullptr, Record, 0, 0, 0);
    Form()->SetCaption("Renamed");
    HWND form = Form()->Handle();
    auto checkBox = std::make_unique<TCheckBox>(Form());
    checkBox->SetParent(Form());
    HWND made = checkBox->Handle();
    checkBox.reset();
    HWND list = access::ListOf(Node{Form()->PlushComboBox1->Handle()});
    Form()->PlushComboBox1->Items()->Add("Item 8");
    UnhookWinEvent(hook);
    g_seen = nullptr;
    auto has = [&](DWORD event, HWND hwnd) {
        return std::any_of(seen.begin(), seen.end(),
                           [&](const Seen& s) { return s.event == event && s.hwnd == hwnd; });
    };
    EXPECT_TRUE(has(EVENT_OBJECT_NAMECHANGE, form));
    EXPECT_TRUE(has(EVENT_OBJECT_CREATE, made));
    EXPECT_TRUE(has(EVENT_OBJECT_DESTROY, made));
    EXPECT_TRUE(has(EVENT_OBJECT_REORDER, list)); // the list's children changed
    EXPECT_EQ(access::ChildCount(Node{list}), 8);
    EXPECT_FALSE(has(EVENT_SYSTEM_FOREGROUND, form)); // out of the hook's range
}

TEST(AccessBridge, StaysOffWithoutASessionBusAndWithABusThatIsNotThere) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string keep = saved ? saved : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    access::StartBridge();
    EXPECT_FALSE(access::BridgeConnected());
    access::StopBridge();
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/plush-no-bus", 1);
    access::StartBridge();
    EXPECT_FALSE(access::BridgeConnected());
    access::StopBridge();
    if (saved)
        setenv("DBUS_SESSION_BUS_ADDRESS", keep.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace
} // namespace plush::e2e::test
