// TCustomComboBox's window-backed Items: the list operations and their errors,
// update brackets, entries surviving re-creation, ItemIndex read from a form.
#include "ControlTestSupport.h"

#include <functional>

#include "platform/user/User.h"
#include "platform/vcl/core/Classes.h"
#include "platform/win32/Controls.h"

namespace plush::test {
namespace {

// Checks that a combo box's Items work directly on the window's own list, and that entries,
// objects, selection and text outlive that window. Combo fills a box with numbered objects so that
// each entry can be recognised after it moves. Tests then change the list through Items and look
// at the result both there and through CB_ messages. Several setters destroy the window and make
// another, so handles are fetched again after them. The last tests read a box from form text,
// where the stored index and text arrive before the entries.
class ComboBoxItemsTest : public ControlTest {
  protected:
    TRecordingCombo* Combo(std::initializer_list<const char*> items = {"zero", "one", "two"}) {
        auto* combo = Make<TRecordingCombo>();
        // Objects count up from 10 in the order of insertion, so by default "zero" carries 10,
        // "one" 11 and "two" 12.
        std::intptr_t object = 10;
        for (const char* s : items)
            combo->Items()->AddObject(s, IntToObject(object++));
        return combo;
    }
};

TEST_F(ComboBoxItemsTest, ListOperationsGoToTheWindow) {
    TRecordingCombo* combo = Combo();
    HWND window = combo->Handle();
    TStrings* items = combo->Items();
    EXPECT_EQ(SendMessageA(window, CB_GETCOUNT, 0, 0), 3);
    // Inserting at 1 gives zero, half, one, two; deleting entry 0 leaves half, one, two with the
    // objects 99, 11 and 12. Item data 12 at index 2 shows that the window itself holds the
    // object.
    items->InsertObject(1, "half", IntToObject(99));
    items->Delete(0);
    EXPECT_EQ(items->ToVector(), (std::vector<std::string>{"half", "one", "two"}));
    EXPECT_EQ(ObjectToInt(items->Objects(0)), 99);
    EXPECT_EQ(SendMessageA(window, CB_GETITEMDATA, 2, 0), 12);
    EXPECT_EQ(items->IndexOfObject(IntToObject(11)), 1);
    EXPECT_EQ(items->IndexOfObject(IntToObject(77)), -1);
    // The search ignores case, so "TWO" finds "two".
    EXPECT_EQ(items->IndexOf("TWO"), 2);
    items->Clear();
    EXPECT_EQ(items->Count(), 0);
    EXPECT_EQ(SendMessageA(window, CB_GETCOUNT, 0, 0), 0);
}

struct ItemErrorCase {
    const char* name;
    std::function<void(TStrings&)> call;
    const char* message;
};

class ItemErrors : public ComboBoxItemsTest, public ::testing::WithParamInterface<ItemErrorCase> {};

TEST_P(ItemErrors, RaiseTheListErrorTexts) {
    TRecordingCombo* combo = Combo();
    try {
        GetParam().call(*combo->Items());
        // FAIL returns from the test, so the count below is checked only after the expected error.
        // An exception of another type is not caught here and fails the test as well.
        FAIL() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), GetParam().message);
    }
    // A refused call must leave the three entries as they were.
    EXPECT_EQ(combo->Items()->Count(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemErrors,
    ::testing::Values(
        ItemErrorCase{"ObjectPastTheEnd", [](TStrings& s) { s.Objects(3); }, "List index out of bounds (3)"},
        ItemErrorCase{"ObjectBeforeTheStart", [](TStrings& s) { s.Objects(-1); },
                      "List index out of bounds (-1)"},
        ItemErrorCase{"SetObjectPastTheEnd", [](TStrings& s) { s.SetObjects(7, nullptr); },
                      "List index out of bounds (7)"},
        ItemErrorCase{"InsertPastTheEnd", [](TStrings& s) { s.Insert(9, "x"); }, "Unable to insert a line"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComboBoxItemsTest, StringOfAnIndexNotHeldIsEmpty) {
    TRecordingCombo* combo = Combo();
    // Reading a string outside the list gives an empty one, whereas Objects raises an error for
    // the same index.
    EXPECT_EQ(combo->Items()->Strings(3), "");
    EXPECT_EQ(combo->Items()->Strings(-1), "");
}

TEST_F(ComboBoxItemsTest, RedrawStaysOffUntilTheOutermostEndUpdateWhichRepaints) {
    TRecordingCombo* combo = Combo();
    // Paints still waiting from the window's creation are dealt with before the log is cleared, so
    // a later WM_PAINT belongs to the update.
    Pump();
    combo->Log.Clear();
    TStrings* items = combo->Items();
    items->BeginUpdate();
    items->BeginUpdate();
    items->Add("three");
    items->EndUpdate();
    const std::vector<Seen> inside = combo->Log.Of(WM_SETREDRAW);
    // Two BeginUpdate calls and one EndUpdate have sent a single WM_SETREDRAW, with 0. Only the
    // EndUpdate that brings the nesting back to zero sends the second, with 1.
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].wParam, 0u);
    items->EndUpdate();
    const std::vector<Seen> after = combo->Log.Of(WM_SETREDRAW);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].wParam, 1u);
    EXPECT_GE(combo->Log.Count(WM_PAINT), 1);
}

TEST_F(ComboBoxItemsTest, ClearKeepsTheText) {
    TRecordingCombo* combo = Combo();
    combo->SetText("typed");
    combo->Items()->Clear();
    EXPECT_EQ(combo->Text(), "typed");
}

// One way of making the window again. All of them must keep the same state, so they share a single
// test body.
struct RecreateCase {
    const char* name;
    std::function<void(TRecordingCombo&)> recreate;
};

class Recreation : public ComboBoxItemsTest, public ::testing::WithParamInterface<RecreateCase> {};

TEST_P(Recreation, KeepsEntriesObjectsSelectionAndText) {
    TRecordingCombo* combo = Combo();
    combo->SetItemIndex(1);
    HWND before = combo->Handle();
    GetParam().recreate(*combo);
    // The handle is fetched again because the old one no longer names a window.
    HWND after = combo->Handle();
    EXPECT_NE(before, after) << "the window was made again";
    EXPECT_FALSE(IsWindow(before));
    EXPECT_EQ(combo->Items()->ToVector(), (std::vector<std::string>{"zero", "one", "two"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ObjectToInt(combo->Items()->Objects(i)), 10 + i);
    EXPECT_EQ(combo->ItemIndex(), 1);
    // The selection is asked of the new window too, since ItemIndex alone could be answering from
    // a stored value.
    EXPECT_EQ(SendMessageA(after, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(combo->Text(), "one");
}

INSTANTIATE_TEST_SUITE_P(
    Combo, Recreation,
    ::testing::Values(RecreateCase{"RecreateWnd", [](TRecordingCombo& c) { c.RecreateWnd(); }},
                      RecreateCase{"Style", [](TRecordingCombo& c) { c.SetStyle(csDropDownList); }},
                      RecreateCase{"OwnerDrawStyle",
                                   [](TRecordingCombo& c) { c.SetStyle(csOwnerDrawFixed); }},
                      RecreateCase{"ItemHeight", [](TRecordingCombo& c) { c.SetItemHeight(25); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComboBoxItemsTest, SortedRemakesTheWindowWithTheSortStyle) {
    TRecordingCombo* combo = Combo();
    HWND before = combo->Handle();
    combo->SetSorted(true);
    EXPECT_NE(combo->Handle(), before);
    EXPECT_TRUE(GetWindowLongA(combo->Handle(), GWL_STYLE) & CBS_SORT);
    EXPECT_EQ(combo->Items()->Count(), 3);
}

TEST_F(ComboBoxItemsTest, SortingReordersEntriesWithTheirObjects) {
    TRecordingCombo* combo = Combo({"cherry", "apple", "banana"});
    combo->SetSorted(true);
    EXPECT_EQ(combo->Items()->ToVector(), (std::vector<std::string>{"apple", "banana", "cherry"}));
    // "apple" was added second and carries 11, "cherry" first and carries 10, so the objects must
    // have moved along with their strings.
    EXPECT_EQ(ObjectToInt(combo->Items()->Objects(0)), 11);
    EXPECT_EQ(ObjectToInt(combo->Items()->Objects(2)), 10);
    // Add returns the place the entry ended up in, not the end of the list. "avocado" goes between
    // "apple" and "banana", "Apricot" then between "apple" and "avocado", and the second "apple"
    // straight after the first: index 1 each time.
    EXPECT_EQ(combo->Items()->Add("avocado"), 1); // where the sorted window put it
    EXPECT_EQ(combo->Items()->Add("Apricot"), 1) << "the order ignores case";
    EXPECT_EQ(combo->Items()->Add("apple"), 1) << "an equal string goes after its equals";
}

TEST_F(ComboBoxItemsTest, ItemIndexIsWrittenOnlyWhenItDiffers) {
    TRecordingCombo* combo = Combo();
    combo->Log.Clear();
    combo->SetItemIndex(2);
    // The index is already 2, so this call must not send a second CB_SETCURSEL.
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Log.Count(CB_SETCURSEL), 1);
    EXPECT_EQ(combo->ItemIndex(), 2);
}

// A combo whose Loaded notes the index it reads and the window's selection then.
class TLoadCombo : public TComboBox {
    PLUSH_CLASS(TLoadCombo)

  public:
    using TComboBox::TComboBox;
    void Dispatch(void* Message) override {
        // Messages are counted on their way to the normal handling, which still sees every one of
        // them.
        if (static_cast<TMessage*>(Message)->Msg == CB_SETCURSEL) ++setCurSel;
        TComboBox::Dispatch(Message);
    }
    void Loaded() override {
        // Both values are read before the inherited Loaded runs, as that is the step expected to
        // pass the stored index on to the window.
        storedBeforeLoaded = ItemIndex();
        windowBeforeLoaded = static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0));
        TComboBox::Loaded();
    }
    int setCurSel = 0;
    // Starts at -5 because -1 is a real answer, meaning no selection; a -5 left over would show
    // that Loaded never ran.
    int storedBeforeLoaded = -5;
    int windowBeforeLoaded = -5;
};

PLUSH_DEFINE_CLASS(TLoadCombo, TComboBox)

TEST_F(ComboBoxItemsTest, StoredItemIndexWaitsForLoaded) {
    // The form reader finds classes by name, so TLoadCombo has to be registered before the text
    // that mentions it is read.
    RegisterClass(&TLoadCombo::StaticClass());
    ReadFormText(Form(),
                 "object TestForm: TForm\n"
                 "  object Combo: TLoadCombo\n"
                 "    ItemIndex = 2\n"
                 "    Items.Strings = (\n"
                 "      'a'\n"
                 "      'b'\n"
                 "      'c')\n"
                 "  end\n"
                 "end\n",
                 "combo.dfm");
    auto* combo = dynamic_cast<TLoadCombo*>(Form()->FindComponent("Combo"));
    ASSERT_NE(combo, nullptr);
    // ItemIndex comes before Items.Strings in the text, so 2 is read while the list is still
    // empty. It is kept aside, with the window at -1, and sent once when loading ends.
    EXPECT_EQ(combo->storedBeforeLoaded, 2);
    EXPECT_EQ(combo->windowBeforeLoaded, -1);
    EXPECT_EQ(combo->setCurSel, 1);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "c");
}

// An editable combo stored with a text of its own and no entry chosen shows that text,
// also in the window made after a re-creation.
TEST_F(ComboBoxItemsTest, StoredTextWithoutAnIndexShowsInTheEdit) {
    for (const char* index : {"", "    ItemIndex = -1\n"}) {
        SCOPED_TRACE(*index ? "ItemIndex = -1" : "no ItemIndex");
        // Removes the combo of the previous round so that its name is free again. In the first
        // round FindComponent gives null, and deleting null does nothing.
        for (TComponent* c : std::vector<TComponent*>{Form()->FindComponent("Combo")})
            delete c;
        ReadFormText(Form(),
                     std::string("object TestForm: TForm\n"
                                 "  object Combo: TComboBox\n"
                                 "    Text = 'Custom text'\n") +
                         index +
                         "    Items.Strings = (\n"
                         "      'a'\n"
                         "      'b')\n"
                         "  end\n"
                         "end\n",
                     "combo.dfm");
        auto* combo = dynamic_cast<TComboBox*>(Form()->FindComponent("Combo"));
        ASSERT_NE(combo, nullptr);
        // The edit field is a child window of the combo, so its own text can be read and not just
        // what the Text property reports.
        HWND edit = GetWindow(combo->Handle(), GW_CHILD);
        ASSERT_NE(edit, nullptr);
        char text[32] = {};
        GetWindowTextA(edit, text, sizeof text);
        EXPECT_STREQ(text, "Custom text");
        EXPECT_EQ(combo->ItemIndex(), -1);
        combo->SetSorted(true); // re-creates the window
        // The old edit went with the old window, so the new one has to be looked up before its
        // text is read.
        edit = GetWindow(combo->Handle(), GW_CHILD);
        GetWindowTextA(edit, text, sizeof text);
        EXPECT_STREQ(text, "Custom text");
        EXPECT_EQ(combo->Text(), "Custom text");
    }
}

} // namespace
} // namespace plush::test
