// TCustomComboBox: the window's notifications as events in the platform's order,
// item heights, the drop-down count, dropping down and typing completion.
#include "ControlTestSupport.h"

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"

namespace plush::test {
namespace {

// Checks how a combo box turns window messages into events, and how its item heights, drop-down
// count and typing behave. Combo builds a three-entry box whose handlers append to the shared
// `events` list, and the tests compare that list with the expected order. Notifications are either
// forged through Notify or caused by real keys and calls. Setup can raise events or log messages
// of its own, so `events` or the combo's Log is cleared just before the step under test.
class ComboBoxEventsTest : public ControlTest {
  protected:
    TRecordingCombo* Combo(TComboBoxStyle style = csDropDown) {
        // The style is set before the entries are added and the handlers hooked up last, so
        // filling the list can't record any events.
        auto* combo = Make<TRecordingCombo>();
        combo->SetStyle(style);
        for (const char* s : {"apple", "banana", "blueberry"})
            combo->Items()->Add(s);
        // Click notes the text as it stands when the handler runs, so "Click:banana" also proves
        // that the text was updated before the event.
        combo->FOnClick = [this, combo](TObject*) { events.push_back("Click:" + combo->Text()); };
        combo->FOnChange = [this](TObject*) { events.push_back("Change"); };
        combo->FOnDropDown = [this](TObject*) { events.push_back("DropDown"); };
        combo->FOnCloseUp = [this](TObject*) { events.push_back("CloseUp"); };
        return combo;
    }
    // What the window sends its parent.
    void Notify(TWinControl* control, WORD code) {
        HWND window = control->Handle();
        // A control reports to its parent with WM_COMMAND, holding its id in the low word, the
        // code in the high word and its handle in lParam. Sending it to the parent also tests the
        // way back from there to the control.
        SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), code),
                     reinterpret_cast<LPARAM>(window));
    }
};

struct NotificationCase {
    const char* name;
    WORD code;
    // Chooses whether FOnSelect is assigned, because a selection raises OnChange only when it is
    // not.
    bool withOnSelect;
    std::vector<std::string> expected;
};

class Notifications : public ComboBoxEventsTest, public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(Notifications, BecomeEventsInOrder) {
    const NotificationCase& c = GetParam();
    TRecordingCombo* combo = Combo();
    if (c.withOnSelect) combo->FOnSelect = [this](TObject*) { events.push_back("Select"); };
    // The edit starts with a text that is no entry, so a "banana" seen in OnClick can only have
    // come from handling the notification.
    SetWindowTextA(combo->EditHandle(), "typed");
    SendMessageA(combo->Handle(), CB_SETCURSEL, 1, 0); // no notification of its own
    events.clear();
    Notify(combo, c.code);
    EXPECT_EQ(events, c.expected);
}

// CBN_SELENDOK expects an empty list: it must raise nothing, or one choice would be reported twice
// once CBN_SELCHANGE follows.
INSTANTIATE_TEST_SUITE_P(
    Combo, Notifications,
    ::testing::Values(
        // The entry's text is in place before OnClick; Select raises OnChange without OnSelect.
        NotificationCase{"SelChange", CBN_SELCHANGE, false, {"Click:banana", "Change"}},
        NotificationCase{"SelChangeWithOnSelect", CBN_SELCHANGE, true, {"Click:banana", "Select"}},
        NotificationCase{"EditChange", CBN_EDITCHANGE, true, {"Change"}},
        NotificationCase{"DropDown", CBN_DROPDOWN, false, {"DropDown"}},
        NotificationCase{"CloseUp", CBN_CLOSEUP, false, {"CloseUp"}},
        NotificationCase{"SelEndOk", CBN_SELENDOK, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComboBoxEventsTest, KeyboardChoiceRaisesClickThenChange) {
    TRecordingCombo* combo = Combo(csDropDownList);
    combo->SetItemIndex(0);
    combo->SetFocus();
    // Choosing entry 0 and taking the focus are setup; only what the Down key raises, moving from
    // 0 to 1, may count.
    events.clear();
    SendMessageA(combo->Handle(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Click:banana", "Change"}));
}

TEST_F(ComboBoxEventsTest, OpeningAndClosingTheListRaiseDropDownAndCloseUp) {
    TRecordingCombo* combo = Combo(csDropDownList);
    events.clear();
    combo->SetDroppedDown(true);
    EXPECT_TRUE(combo->DroppedDown());
    combo->SetDroppedDown(false);
    EXPECT_FALSE(combo->DroppedDown());
    // Only the first and last events are fixed, so others may come between them. The size is
    // asserted first because front and back need a filled list, and one event could not be both.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), "DropDown");
    EXPECT_EQ(events.back(), "CloseUp");
}

TEST_F(ComboBoxEventsTest, ItemHeightOfAPlainComboIsAskedOfTheWindow) {
    TRecordingCombo* combo = Combo();
    combo->Log.Clear();
    const int height = combo->GetItemHt();
    // The count is checked before the next line sends the same message itself, which would raise
    // it to 2.
    EXPECT_EQ(combo->Log.Count(CB_GETITEMHEIGHT), 1);
    EXPECT_EQ(height, SendMessageA(combo->Handle(), CB_GETITEMHEIGHT, 0, 0));
}

TEST_F(ComboBoxEventsTest, ItemHeightOfAnOwnerDrawnComboIsTheStoredOneAndAnswersMeasuring) {
    TRecordingCombo* combo = Combo(csOwnerDrawFixed);
    HWND before = combo->Handle();
    // Zero and negative heights are ignored: the height stays 16 and the window is not made again.
    for (int ignored : {0, -4}) {
        combo->SetItemHeight(ignored);
        EXPECT_EQ(combo->GetItemHt(), 16);
        EXPECT_EQ(combo->Handle(), before) << ignored << " re-made the window";
    }
    // Cleared before the height changes, so the zero count below covers making the new window as
    // well as reading the height back.
    combo->Log.Clear();
    combo->SetItemHeight(25);
    EXPECT_EQ(combo->GetItemHt(), 25);
    EXPECT_NE(combo->Handle(), before);
    EXPECT_EQ(combo->Log.Count(CB_GETITEMHEIGHT), 0);
    // The selection field was measured as the window was made: the stored height.
    EXPECT_EQ(SendMessageA(combo->Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 25);
    EXPECT_EQ(combo->Height(), 25 + 6);
}

TEST_F(ComboBoxEventsTest, VariableRowsAreMeasuredByOnMeasureItem) {
    auto* combo = Make<TRecordingCombo>();
    combo->SetStyle(csOwnerDrawVariable);
    combo->FOnMeasureItem = [](TWinControl*, int index, int& height) { height = 10 + index; };
    combo->Items()->Add("a");
    combo->Items()->Add("b");
    EXPECT_EQ(SendMessageA(combo->Handle(), CB_GETITEMHEIGHT, 1, 0), 11);
    // An index of -1 asks for the selection field, which keeps the stored 16. Had the handler
    // measured it, the answer would be 10 - 1 = 9.
    EXPECT_EQ(SendMessageA(combo->Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 16);
}

TEST_F(ComboBoxEventsTest, DropDownCountIsTheWindowsMinimumVisible) {
    TRecordingCombo* combo = Combo();
    EXPECT_EQ(SendMessageA(combo->Handle(), CB_GETMINVISIBLE, 0, 0), 8);
    combo->SetDropDownCount(5);
    EXPECT_EQ(SendMessageA(combo->Handle(), CB_GETMINVISIBLE, 0, 0), 5);
    // The change of style makes a new window, which must be given the count of 5 again instead of
    // falling back to 8.
    combo->SetStyle(csDropDownList);
    EXPECT_EQ(SendMessageA(combo->Handle(), CB_GETMINVISIBLE, 0, 0), 5);
}

TEST_F(ComboBoxEventsTest, TypedCharactersSearchTheListStyleIncrementally) {
    TRecordingCombo* combo = Combo(csDropDownList);
    auto& screen = dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
    HWND window = combo->Handle();
    SendMessageA(window, WM_CHAR, 'b', 0);
    EXPECT_EQ(combo->ItemIndex(), 1);
    SendMessageA(window, WM_CHAR, 'l', 0); // "bl": still one search
    EXPECT_EQ(combo->ItemIndex(), 2);
    // Without the pause the 'a' would extend the search to "bla", which matches no entry; after
    // it, 'a' alone finds "apple" at index 0.
    screen.AdvanceTime(600); // a pause starts a new one
    SendMessageA(window, WM_CHAR, 'a', 0);
    EXPECT_EQ(combo->ItemIndex(), 0);
}

TEST_F(ComboBoxEventsTest, TypingInTheEditIsCompletedWithTheFirstMatchingEntry) {
    TRecordingCombo* combo = Combo(csDropDown);
    HWND edit = combo->EditHandle();
    ASSERT_NE(edit, nullptr);
    SendMessageA(edit, WM_CHAR, 'b', 0);
    EXPECT_EQ(combo->Text(), "banana");
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The selection from 1 to 6 covers "anana", the part that was added, so the next typed
    // character replaces it.
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 6u);
    combo->SetAutoComplete(false);
    SetWindowTextA(edit, "");
    SendMessageA(edit, WM_CHAR, 'b', 0);
    EXPECT_EQ(combo->Text(), "b");
}

TEST_F(ComboBoxEventsTest, KeyPressHandlerCanSwallowTypedCharacters) {
    TRecordingCombo* combo = Combo(csDropDown);
    combo->FOnKeyPress = [](TObject*, char& key) {
        // Setting the key to 0 drops the character before it reaches the edit, so "axb" leaves
        // "ab".
        if (key == 'x') key = 0;
    };
    // With completion on, the 'a' would become "apple" and hide what the handler did.
    combo->SetAutoComplete(false);
    for (char c : std::string("axb"))
        SendMessageA(combo->EditHandle(), WM_CHAR, static_cast<unsigned char>(c), 0);
    EXPECT_EQ(combo->Text(), "ab");
}

TEST_F(ComboBoxEventsTest, MaxLengthLimitsTyping) {
    TRecordingCombo* combo = Combo(csDropDown);
    combo->SetAutoComplete(false);
    combo->SetMaxLength(3);
    for (char c : std::string("zzzzz"))
        SendMessageA(combo->EditHandle(), WM_CHAR, static_cast<unsigned char>(c), 0);
    EXPECT_EQ(combo->Text(), "zzz");
}

} // namespace
} // namespace plush::test
