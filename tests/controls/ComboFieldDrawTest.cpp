// When the combo draws its selection field: inside the call or input that changes it, in
// order with its notices, as the parent sees the colour request and the draw request.
#include "ComboTestSupport.h"

namespace plush::test {
namespace {

using Words = std::vector<std::string>;

// What the parent saw, one word a message: the combo's notices by name, "color" and "field"
// for the field's colour and draw requests, "list" for the list's colour request, "row" for
// a row drawn; anything else is left out.
class FieldDraw : public ComboTest {
  protected:
    std::vector<std::string> Sequence(HWND combo) const {
        std::vector<std::string> words;
        for (const Seen& s : seen) {
            if (s.msg == WM_COMMAND && s.from == combo)
                words.push_back(NameOf(s.code));
            else if (s.msg == WM_CTLCOLOREDIT && s.from == combo)
                words.push_back("color");
            else if (s.msg == WM_DRAWITEM)
                words.push_back(s.state & ODS_COMBOBOXEDIT ? "field" : "row");
            else if (s.msg == WM_CTLCOLORLISTBOX)
                words.push_back("list");
        }
        return words;
    }
    static std::string NameOf(WORD code) {
        switch (code) {
        case CBN_SELCHANGE:
            return "SELCHANGE";
        case CBN_DROPDOWN:
            return "DROPDOWN";
        case CBN_CLOSEUP:
            return "CLOSEUP";
        case CBN_SELENDOK:
            return "SELENDOK";
        case CBN_SELENDCANCEL:
            return "SELENDCANCEL";
        default:
            return "code " + std::to_string(code);
        }
    }
    // A combo of ten rows with row `selection` selected, focused, everything painted.
    HWND Ready(DWORD style = kList, int selection = 1) {
        HWND combo = MakeCombo(style);
        AddRows(combo, 10);
        Send(combo, CB_SETCURSEL, static_cast<WPARAM>(selection));
        SetFocus(combo);
        user::PumpUntilIdle();
        Clear();
        return combo;
    }
    // The field drawn with its colours asked first, once.
    static std::vector<std::string> Field() { return {"color", "field"}; }
    static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }
    std::vector<UINT> FieldStates() const {
        std::vector<UINT> states;
        for (const Seen& s : Of(WM_DRAWITEM))
            if (s.state & ODS_COMBOBOXEDIT) states.push_back(s.state);
        return states;
    }
};

TEST_F(FieldDraw, CreationDrawsTheFieldTwiceBeforeItReturns) {
    Clear();
    HWND combo = MakeCombo(kList); // created 200 high, then sized to its closed height
    const std::vector<Seen> draws = Of(WM_DRAWITEM);
    EXPECT_EQ(Sequence(combo), Join({Field(), Field()}));
    for (const Seen& d : draws)
        EXPECT_EQ(d.item, -1);
}

TEST_F(FieldDraw, SetCurSelDrawsTheFieldBeforeItReturns) {
    HWND combo = Ready();
    Send(combo, CB_SETCURSEL, 4);
    EXPECT_EQ(Sequence(combo), Field());
    ASSERT_EQ(Of(WM_DRAWITEM).size(), 1u);
    EXPECT_EQ(Of(WM_DRAWITEM)[0].item, 4);
    Clear();
    UpdateWindow(combo); // nothing was left for a paint
    EXPECT_TRUE(Sequence(combo).empty());
}

TEST_F(FieldDraw, OpeningDrawsTheFieldBetweenTheListsColorRequests) {
    HWND combo = Ready();
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    // The rows follow at the list's own first paint.
    user::PumpUntilIdle();
    Words rows(10, "row");
    EXPECT_EQ(Sequence(combo), Join({{"DROPDOWN", "list"}, Field(), {"list"}, rows}));
    EXPECT_EQ(FieldStates(), (std::vector<UINT>{ODS_COMBOBOXEDIT}));
}

TEST_F(FieldDraw, ClosingDrawsTheFieldBeforeCloseUp) {
    const struct {
        const char* name;
        int vk;
        Words expected;
    } cases[] = {
        {"Escape", VK_ESCAPE, Join({{"SELENDCANCEL"}, Field(), {"CLOSEUP"}})},
        {"Return, unchanged", VK_RETURN, Join({{"SELENDOK"}, Field(), {"CLOSEUP"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND combo = Ready();
        Send(combo, CB_SHOWDROPDOWN, TRUE);
        user::PumpUntilIdle();
        Clear();
        Send(combo, WM_KEYDOWN, static_cast<WPARAM>(c.vk));
        EXPECT_EQ(Sequence(combo), c.expected);
        // Focused and closed: the field shows as selected.
        for (UINT state : FieldStates())
            EXPECT_EQ(state, static_cast<UINT>(ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS));
        DestroyWindow(combo);
    }
    // A changed choice: CBN_SELCHANGE and the field once more.
    HWND combo = Ready();
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    MoveTo(ListOf(combo), 30, 20 * 4 + 10);
    Clear();
    ClickAt(ListOf(combo), 30, 20 * 4 + 10);
    EXPECT_EQ(Sequence(combo), Join({{"SELENDOK"}, Field(), {"CLOSEUP", "SELCHANGE"}, Field()}));
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 4);
}

TEST_F(FieldDraw, EveryClosedKeyStepIsFollowedByAFieldDrawAlsoAtTheEnds) {
    const struct {
        const char* name;
        int start;
        int vk;
        int selection;
    } cases[] = {
        {"Down", 1, VK_DOWN, 2},
        {"Down on the last row", 9, VK_DOWN, 9},
        {"Up on the first row", 0, VK_UP, 0},
        {"Home on the first row", 0, VK_HOME, 0},
        {"End on the last row", 9, VK_END, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND combo = Ready(kList, c.start);
        Send(combo, WM_KEYDOWN, static_cast<WPARAM>(c.vk));
        EXPECT_EQ(Sequence(combo), Join({{"SELENDOK", "SELCHANGE"}, Field()}));
        EXPECT_EQ(Send(combo, CB_GETCURSEL), c.selection);
        ASSERT_EQ(Of(WM_DRAWITEM).size(), 1u);
        EXPECT_EQ(Of(WM_DRAWITEM)[0].item, c.selection);
        DestroyWindow(combo);
    }
}

// The combo is 121 wide: its button is the 17 columns left of the one-pixel border.
TEST_F(FieldDraw, TheButtonsLookChangingDrawsTheFieldAgain) {
    HWND combo = Ready();
    MoveTo(parent, 5, 5);
    user::PumpUntilIdle();
    Clear();
    MoveTo(combo, 30, 10); // entering over the field from outside
    EXPECT_TRUE(Sequence(combo).empty());
    MoveTo(combo, 110, 10); // onto the button
    EXPECT_EQ(Sequence(combo), Field());
    Clear();
    MoveTo(combo, 112, 12); // along the button
    EXPECT_TRUE(Sequence(combo).empty());
    MoveTo(combo, 30, 10); // back onto the field
    EXPECT_EQ(Sequence(combo), Field());
    Clear();
    MoveTo(parent, 5, 5); // leaving the combo
    EXPECT_EQ(Sequence(combo), Field());
    // The state bits stay those of the focused, closed field.
    for (UINT state : FieldStates())
        EXPECT_EQ(state, static_cast<UINT>(ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS));
}

TEST_F(FieldDraw, APressOnTheButtonDrawsTheFieldTwiceAndItsReleaseOnceMore) {
    HWND combo = Ready();
    MoveTo(combo, 110, 10);
    Clear();
    PressAt(combo, 110, 10);
    Words opened = Sequence(combo);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "field"), 2);
    EXPECT_EQ(opened.front(), "DROPDOWN");
    Clear();
    ReleaseAt(combo, 110, 10); // the list stays open
    EXPECT_EQ(Sequence(combo), Field());
    EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
}

TEST_F(FieldDraw, APressOnTheFieldDrawsAgainAtTheFirstMoveWithTheButtonHeldAndAtTheRelease) {
    HWND combo = Ready();
    MoveTo(combo, 30, 10);
    Clear();
    PressAt(combo, 30, 10);
    Words opened = Sequence(combo);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "field"), 1);
    Clear();
    MoveTo(combo, 32, 11);
    EXPECT_EQ(Sequence(combo), Field());
    Clear();
    MoveTo(combo, 34, 12);
    EXPECT_TRUE(Sequence(combo).empty());
    ReleaseAt(combo, 34, 12);
    EXPECT_EQ(Sequence(combo), Field());
    EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
}

TEST_F(FieldDraw, ReleasingOutsideTheListAfterPressingOnARowChoosesTheLastHighlight) {
    HWND combo = Ready();
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    HWND list = ListOf(combo);
    PressAt(list, 30, 20 * 3 + 10);
    MoveTo(list, 30, 20 * 5 + 10); // row 5 highlighted, the button still held
    MoveTo(parent, 350, 250);      // out of the list
    Clear();
    ReleaseAt(parent, 350, 250);
    EXPECT_EQ(Sequence(combo), Join({{"SELENDOK"}, Field(), {"CLOSEUP", "SELCHANGE"}, Field()}));
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 5);
    EXPECT_FALSE(Send(combo, CB_GETDROPPEDSTATE));
    EXPECT_FALSE(IsWindowVisible(list));
}

TEST_F(FieldDraw, AReleaseOutsideAfterAPressOnTheFaceKeepsTheListOpen) {
    HWND combo = Ready();
    PressAt(combo, 30, 10);
    HWND list = ListOf(combo);
    MoveTo(list, 30, 20 * 4 + 10); // through the list, the button held
    MoveTo(parent, 350, 250);
    Clear();
    ReleaseAt(parent, 350, 250);
    EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
    EXPECT_TRUE(Codes(combo).empty());
}

// An editable combo 145 wide: its button takes columns 126 … 142, inside a two-pixel edge;
// column 125 is the gap after the edit.
TEST_F(FieldDraw, TheEditableCombosButtonColumns) {
    const struct {
        int x;
        bool opens;
    } cases[] = {{125, false}, {126, true}, {134, true}, {142, true}, {143, false}, {144, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        HWND combo = MakeCombo(kEditable, 20, 20, 145);
        AddRows(combo, 3);
        user::PumpUntilIdle();
        ClickAt(combo, c.x, 10);
        EXPECT_EQ(Send(combo, CB_GETDROPPEDSTATE) != 0, c.opens);
        COMBOBOXINFO info{sizeof info, {}, {}, 0, nullptr, nullptr, nullptr};
        ASSERT_TRUE(GetComboBoxInfo(combo, &info));
        EXPECT_EQ(info.rcButton, (RECT{126, 2, 143, 25}));
        Send(combo, CB_SHOWDROPDOWN, FALSE);
        DestroyWindow(combo);
        user::PumpUntilIdle();
    }
}

TEST_F(FieldDraw, AnEditableComboRepaintsItsEditAtTheButtonsLookChanges) {
    HWND combo = MakeCombo(kEditable, 20, 20, 145);
    AddRows(combo, 3);
    HWND edit = EditOf(combo);
    SetFocus(combo);
    MoveTo(parent, 5, 5);
    user::PumpUntilIdle();
    auto editColors = [&] {
        int n = 0;
        for (const Seen& s : Of(WM_CTLCOLOREDIT))
            n += s.from == edit ? 1 : 0;
        return n;
    };
    Clear();
    MoveTo(combo, 134, 10); // onto the button
    EXPECT_GE(editColors(), 1);
    EXPECT_TRUE(Of(WM_DRAWITEM).empty()); // no field of its own
    Clear();
    Key(VK_F4); // F4 opens without repainting the edit
    EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
    EXPECT_EQ(editColors(), 0);
    Clear();
    Key(VK_RETURN); // nor does Return closing with the text unchanged
    EXPECT_FALSE(Send(combo, CB_GETDROPPEDSTATE));
    EXPECT_EQ(editColors(), 0);
}

} // namespace
} // namespace plush::test
