// The owner-draw requests a combo box sends its parent, in order: measuring at
// creation and as rows are added, drawing the selection field and the rows of
// its list, and the colour requests the list passes through the combo.
#include "ComboTestSupport.h"

namespace plush::test {
namespace {

// With the variable style each added row is measured on its own; with the fixed style one
// measurement at creation serves every row. CBS_HASSTRINGS makes the combo keep the text, so rows
// can be added as plain strings.
constexpr DWORD kVariable = CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VSCROLL;
constexpr DWORD kFixed = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;

using OwnerDraw = ComboTest;

// Keeps order and repeats, so a row measured twice, or measured in the wrong order, fails the
// comparison. The selection field appears as -1.
std::vector<int> MeasuredItems(const std::vector<Seen>& measures) {
    std::vector<int> out;
    for (const Seen& s : measures)
        out.push_back(s.item);
    return out;
}

TEST_F(OwnerDraw, CreationMeasuresTheFieldOnceAndFixedRowsOnce) {
    struct Case {
        const char* name;
        DWORD style;
        // Expected item numbers in order: -1 is the selection field, 0 stands for all rows of a
        // fixed-height list. A combo without an owner-draw style asks nothing.
        std::vector<int> measured;
    };
    const Case cases[] = {
        {"variable", kVariable, {-1}},
        {"fixed", kFixed, {-1, 0}},
        {"plain", CBS_DROPDOWNLIST | WS_VSCROLL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The requests arrive while the window is being created, so the record has to be emptied
        // before MakeCombo, not after it.
        Clear();
        HWND combo = MakeCombo(c.style, 20, 20, 121, 200);
        auto measures = Of(WM_MEASUREITEM);
        EXPECT_EQ(MeasuredItems(measures), c.measured);
        for (const Seen& m : measures) {
            EXPECT_EQ(m.ctlType, static_cast<UINT>(ODT_COMBOBOX));
            EXPECT_EQ(m.ctlId, static_cast<UINT>(kId));
        }
        DestroyWindow(combo);
    }
}

// The closed height follows from the field alone: 21 + 6 = 27, and after the field is set to 30,
// 30 + 6 = 36. A later MoveWindow changes the width to 150, but its height of 80 has no effect.
TEST_F(OwnerDraw, ClosedHeightIsTheFieldPlusSix) {
    HWND combo = MakeCombo(kVariable, 20, 20, 121, 200); // 200 asked for: the dropped height, ignored
    EXPECT_EQ(ScreenRect(combo).bottom - ScreenRect(combo).top, 27);
    EXPECT_EQ(Send(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)), 21);
    EXPECT_EQ(Send(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 30), CB_OKAY);
    EXPECT_EQ(ScreenRect(combo).bottom - ScreenRect(combo).top, 36);
    MoveWindow(combo, 20, 20, 150, 80, TRUE);
    EXPECT_EQ(ScreenRect(combo).bottom - ScreenRect(combo).top, 36);
    EXPECT_EQ(ScreenRect(combo).right - ScreenRect(combo).left, 150);
}

TEST_F(OwnerDraw, VariableRowsAreMeasuredAsTheyAreAddedAndKeepTheirHeights) {
    // The height depends on the index a row has when it is measured, so a row that moves later
    // shows whether its first height was kept.
    rowHeight = [](int item) { return 18 + item; };
    HWND combo = MakeCombo(kVariable);
    Clear();
    AddString(combo, "a");
    AddString(combo, "b");
    Send(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("c")); // measured as item 0
    EXPECT_EQ(MeasuredItems(Of(WM_MEASUREITEM)), (std::vector<int>{0, 1, 0}));
    // Rows now: c (18), a (18), b (19).
    EXPECT_EQ(Send(combo, CB_GETITEMHEIGHT, 0), 18);
    // "b" was measured as item 1 and got 18 + 1 = 19. The insertion at 0 pushed it to index 2,
    // where a new measurement would have given 20.
    EXPECT_EQ(Send(combo, CB_GETITEMHEIGHT, 2), 19);
    // Three rows have indexes 0 to 2, so 3 is the first one refused.
    EXPECT_EQ(Send(combo, CB_GETITEMHEIGHT, 3), CB_ERR);
    Clear();
    HWND fixed = MakeCombo(kFixed, 20, 60);
    // Drops the two requests made at creation, so that the empty result below speaks only of the
    // added row.
    Clear();
    AddString(fixed, "a");
    EXPECT_TRUE(Of(WM_MEASUREITEM).empty());
}

// The field is drawn as selected and focused only while the combo has the focus and its list is
// closed. Once the list is open, both flags are gone although the focus stays. Each case gets a
// new combo with row 1 selected, so item 1 is expected throughout.
TEST_F(OwnerDraw, SelectionFieldStates) {
    struct Case {
        const char* name;
        bool focus;
        bool disable;
        bool dropped;
        UINT state;
    };
    const Case cases[] = {
        {"unfocused", false, false, false, ODS_COMBOBOXEDIT},
        {"focused, closed", true, false, false, ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS},
        {"focused, dropped", true, false, true, ODS_COMBOBOXEDIT},
        {"disabled", false, true, false, ODS_COMBOBOXEDIT | ODS_DISABLED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND combo = MakeCombo(kVariable);
        AddRows(combo, 3);
        Send(combo, CB_SETCURSEL, 1);
        if (c.focus) SetFocus(combo);
        if (c.disable) EnableWindow(combo, FALSE);
        if (c.dropped) Send(combo, CB_SHOWDROPDOWN, TRUE);
        // Paints still pending from the focus, enable or drop-down change are flushed and
        // forgotten first. The invalidation after that must then produce exactly one drawing of
        // the field.
        user::PumpUntilIdle();
        Clear();
        InvalidateRect(combo, nullptr, TRUE);
        user::PumpUntilIdle();
        // Rows of the open list also name the combo in hwndItem, so the window alone does not tell
        // the field apart; ODS_COMBOBOXEDIT does.
        std::vector<Seen> fields;
        for (const Seen& s : Of(WM_DRAWITEM))
            if (s.hwndItem == combo && (s.state & ODS_COMBOBOXEDIT)) fields.push_back(s);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].state, c.state);
        EXPECT_EQ(fields[0].item, 1);
        EXPECT_EQ(fields[0].ctlType, static_cast<UINT>(ODT_COMBOBOX));
        // The structure size has to be filled in before the call, or GetComboBoxInfo fails.
        COMBOBOXINFO info{sizeof info, {}, {}, 0, nullptr, nullptr, nullptr};
        ASSERT_TRUE(GetComboBoxInfo(combo, &info));
        EXPECT_EQ(fields[0].rect, info.rcItem);
        EXPECT_EQ(info.rcItem.bottom - info.rcItem.top, 21);
        Send(combo, CB_SHOWDROPDOWN, FALSE);
        DestroyWindow(combo);
    }
}

// A selection set by message is the program's own doing: the combo returns the new index, sends no
// notification code, and repaints the field once with the new row. The rows were added and painted
// before Clear, so the single draw comes from CB_SETCURSEL.
TEST_F(OwnerDraw, SetCurSelRepaintsTheFieldWithoutNotifying) {
    HWND combo = MakeCombo(kVariable);
    AddRows(combo, 5);
    user::PumpUntilIdle();
    Clear();
    EXPECT_EQ(Send(combo, CB_SETCURSEL, 3), 3);
    user::PumpUntilIdle();
    EXPECT_TRUE(Codes(combo).empty());
    auto draws = Of(WM_DRAWITEM);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].item, 3);
    EXPECT_TRUE(draws[0].state & ODS_COMBOBOXEDIT);
}

TEST_F(OwnerDraw, OpeningAsksForColorsThenDrawsOnlyTheShownRows) {
    HWND combo = MakeCombo(kVariable);
    AddRows(combo, 40);
    Send(combo, CB_SETCURSEL, 2);
    Send(combo, CB_SETMINVISIBLE, 8);
    user::PumpUntilIdle();
    Clear();
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    HWND list = ListOf(combo);
    // Expected by hand: the drop-down notice, colours for the erase, the field drawn (its
    // colours, then the field), colours as the list's paint begins, then rows 2..9 once each
    // (the selection opens as the first row); only row 2 selected, none focused.
    std::vector<UINT> kinds;
    for (const Seen& s : seen)
        kinds.push_back(s.msg);
    std::vector<UINT> expected = {WM_COMMAND, WM_CTLCOLORLISTBOX, WM_CTLCOLOREDIT, WM_DRAWITEM,
                                  WM_CTLCOLORLISTBOX};
    for (int i = 0; i < 8; ++i)
        expected.push_back(WM_DRAWITEM);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(Codes(combo), (std::vector<WORD>{CBN_DROPDOWN}));
    for (const Seen& s : Of(WM_CTLCOLORLISTBOX))
        EXPECT_EQ(s.from, list);
    EXPECT_EQ(DrawnItems(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    for (const Seen& s : Of(WM_DRAWITEM)) {
        if (s.state & ODS_COMBOBOXEDIT) continue;
        EXPECT_EQ(s.ctlType, static_cast<UINT>(ODT_COMBOBOX));
        EXPECT_EQ(s.ctlId, static_cast<UINT>(kId));
        EXPECT_EQ(s.hwndItem, combo);
        EXPECT_EQ(s.state, s.item == 2 ? static_cast<UINT>(ODS_SELECTED) : 0u);
        EXPECT_EQ(s.rect.top, (s.item - 2) * 20);
        EXPECT_EQ(s.rect.bottom - s.rect.top, 20);
    }
}

TEST_F(OwnerDraw, HoverRedrawsTheTwoRowsEachAfterAColorRequest) {
    HWND combo = MakeCombo(kVariable);
    AddRows(combo, 10);
    Send(combo, CB_SETCURSEL, 1);
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    HWND list = ListOf(combo);
    Clear();
    MoveTo(list, 30, 3 * 20 + 5);
    std::vector<UINT> kinds;
    for (const Seen& s : seen)
        kinds.push_back(s.msg);
    EXPECT_EQ(kinds, (std::vector<UINT>{WM_CTLCOLORLISTBOX, WM_DRAWITEM, WM_CTLCOLORLISTBOX, WM_DRAWITEM}));
    auto draws = Of(WM_DRAWITEM);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].item, 1);
    EXPECT_EQ(draws[0].state, 0u);
    EXPECT_EQ(draws[1].item, 3);
    EXPECT_EQ(draws[1].state, static_cast<UINT>(ODS_SELECTED));
    EXPECT_TRUE(Codes(combo).empty());
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 3);
}

TEST_F(OwnerDraw, ASubclassOfTheComboSeesTheListColorRequestFirst) {
    HWND combo = MakeCombo(kVariable);
    AddRows(combo, 3);
    static WNDPROC previous;
    static std::vector<HWND> seenBySubclass;
    seenBySubclass.clear();
    WNDPROC sub = user::RegisterProcedure([](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_CTLCOLORLISTBOX) seenBySubclass.push_back(reinterpret_cast<HWND>(l));
        return CallWindowProcA(previous, h, m, w, l);
    });
    previous = WNDPROC(SetWindowLongA(combo, GWL_WNDPROC, static_cast<LONG_PTR>(sub)));
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    HWND list = ListOf(combo);
    EXPECT_EQ(seenBySubclass, (std::vector<HWND>{list, list}));
    EXPECT_EQ(Of(WM_CTLCOLORLISTBOX).size(), 2u);
    Send(combo, CB_SHOWDROPDOWN, FALSE);
    DestroyWindow(combo);
    user::RetireProcedure(sub);
}

// As a skinned control does: on the first colour request of each drop-down the list is moved
// and sized; the list then paints at its new place, and a choice still goes through.
TEST_F(OwnerDraw, ASubclassMayPlaceTheListOnItsFirstColorRequest) {
    HWND combo = MakeCombo(kVariable);
    AddRows(combo, 12);
    static WNDPROC previous;
    static bool placeList;
    placeList = true;
    WNDPROC sub = user::RegisterProcedure([](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_CTLCOLORLISTBOX && placeList) {
            placeList = false;
            HWND list = reinterpret_cast<HWND>(l);
            RECT r{};
            GetWindowRect(list, &r);
            MoveWindow(list, r.left + 12, r.top - 3, 121 - 20, 5 * 20 + 2, TRUE);
        }
        return CallWindowProcA(previous, h, m, w, l);
    });
    // The close-up notice reaches such a control through its parent.
    hook = [](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_COMMAND && HIWORD(w) == CBN_CLOSEUP) placeList = true;
        return std::nullopt;
    };
    previous = WNDPROC(SetWindowLongA(combo, GWL_WNDPROC, static_cast<LONG_PTR>(sub)));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Send(combo, CB_SETCURSEL, 0);
        RECT cr = ScreenRect(combo);
        ClickAt(combo, 60, 10);
        HWND list = ListOf(combo);
        RECT lr = ScreenRect(list);
        EXPECT_EQ(lr.left, cr.left + 12);
        EXPECT_EQ(lr.top, cr.bottom - 3);
        EXPECT_EQ(lr.right - lr.left, 101);
        EXPECT_EQ(lr.bottom - lr.top, 102);
        Clear();
        InvalidateRect(list, nullptr, TRUE);
        user::PumpUntilIdle();
        EXPECT_EQ(DrawnItems(), (std::vector<int>{0, 1, 2, 3, 4}));
        for (const Seen& d : Of(WM_DRAWITEM))
            EXPECT_EQ(d.rect.right, 101 - 2 - 17); // border and scroll bar
        Clear();
        ClickAt(list, 20, 2 * 20 + 5);
        EXPECT_EQ(Codes(combo), (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
        EXPECT_EQ(Send(combo, CB_GETCURSEL), 2);
    }
    DestroyWindow(combo);
    user::RetireProcedure(sub);
}

} // namespace
} // namespace plush::test
