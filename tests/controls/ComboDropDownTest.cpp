// Where the drop-down list opens and how it closes: placement below or above
// the combo, and the notices and their order for every mouse and keyboard path.
#include "ComboTestSupport.h"

namespace plush::test {
namespace {

using DropDown = ComboTest;

TEST_F(DropDown, ListIsPlacedBelowOrAboveTheCombo) {
    struct Case {
        const char* name;
        int rows;
        int minVisible;
        int roomBelow; // screen rows left under the combo's bottom edge, or -1 for plenty
        bool above;
        int height;
    };
    // The screen (and its work area) is 768 high; rows are 10 high; the border adds 2.
    rowHeight = [](int) { return 10; };
    // Ten rows need 10 * 10 + 2 = 102 pixels. With 102 free below, the list opens there; with 101
    // it goes above at full height and is not shortened to fit.
    const Case cases[] = {
        {"few rows", 3, 30, -1, false, 3 * 10 + 2},
        {"capped at the default 30", 40, 30, -1, false, 30 * 10 + 2},
        {"capped at a minimum-visible count", 40, 5, -1, false, 5 * 10 + 2},
        {"no rows: one empty row (fixed rows, measured at creation)", 0, 30, -1, false, 10 + 2},
        {"exactly fits below", 10, 30, 102, false, 102},
        {"one pixel short below: above", 10, 30, 101, true, 102},
        {"no room below", 40, 30, 50, true, 302},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no rows there is nothing for a variable list to measure, so the empty case swaps in
        // the fixed style, whose row height is known from creation.
        HWND combo =
            MakeCombo(c.rows == 0 ? (kList & ~CBS_OWNERDRAWVARIABLE) | CBS_OWNERDRAWFIXED : kList, 30, 20);
        if (c.roomBelow >= 0) {
            POINT origin = ScreenPoint(parent, 0, 0);
            // Places the bottom edge roomBelow pixels above the screen's end, then converts to the
            // parent's coordinates. For a room of 102 the top is at screen row 768 - 102 - 27 =
            // 639 and the bottom at 666.
            MoveWindow(combo, 30, 768 - c.roomBelow - 27 - origin.y, 121, 27, TRUE);
        }
        AddRows(combo, c.rows);
        Send(combo, CB_SETMINVISIBLE, static_cast<WPARAM>(c.minVisible));
        Send(combo, CB_SHOWDROPDOWN, TRUE);
        RECT cr = ScreenRect(combo), lr = ScreenRect(ListOf(combo));
        if (c.roomBelow >= 0) {
            // Proves the combo really took the height of 27 assumed above; another height would
            // shift the room and make the placement checks meaningless.
            EXPECT_EQ(768 - cr.bottom, c.roomBelow);
        }
        EXPECT_EQ(lr.left, cr.left);
        EXPECT_EQ(lr.right - lr.left, cr.right - cr.left);
        EXPECT_EQ(lr.bottom - lr.top, c.height);
        EXPECT_EQ(lr.top, c.above ? cr.top - c.height : cr.bottom);
        EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
        // A bordered popup of its own; as for any popup made for a child window, the child's
        // top-level window is its owner (it reports to the combo itself).
        HWND list = ListOf(combo);
        EXPECT_EQ(GetWindow(list, GW_OWNER), parent);
        EXPECT_EQ(GetWindowLongA(list, GWL_STYLE) & (WS_POPUP | WS_BORDER | WS_CHILD), WS_POPUP | WS_BORDER);
        // The scroll bar shows only when some rows are left out.
        EXPECT_EQ((GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL) != 0, c.rows > c.minVisible);
        Send(combo, CB_SHOWDROPDOWN, FALSE);
        // Closing hides the list window and does not destroy it, so it can still be asked for
        // here.
        EXPECT_FALSE(IsWindowVisible(ListOf(combo)));
        DestroyWindow(combo);
    }
}

TEST_F(DropDown, VariableListIsAsTallAsItsFirstRows) {
    // Unequal heights tell a true sum from a multiple of the first row: four rows give 10 + 11 +
    // 12 + 13 + 2 = 48, where 4 * 10 + 2 would be 42.
    rowHeight = [](int item) { return 10 + item; };
    HWND combo = MakeCombo(kList);
    AddRows(combo, 6);
    Send(combo, CB_SETMINVISIBLE, 4);
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    RECT lr = ScreenRect(ListOf(combo));
    EXPECT_EQ(lr.bottom - lr.top, 10 + 11 + 12 + 13 + 2);
}

// One user path: what it does, and the notices the parent gets for it.
struct Path {
    const char* name;
    DWORD style;
    // Takes the fixture as an argument so that a lambda without captures can sit in a table and
    // still use the input helpers.
    std::function<void(ComboTest&, HWND combo)> act;
    // The full list in order; an empty one means that no notice may come.
    CodeList codes;
    int selection; // after the path; the combo starts with row 1 selected
    // The state just after the path, before Walk closes the list itself.
    bool open;
};

class NotificationOrder : public ComboTest {
  protected:
    // Runs one path from a fixed start: ten rows, row 1 selected, focus on the combo, list closed.
    // Notices are compared first, so those caused by the closing and destroying at the end do not
    // count.
    void Walk(const Path& p) {
        SCOPED_TRACE(p.name);
        HWND combo = MakeCombo(p.style);
        AddRows(combo, 10);
        Send(combo, CB_SETCURSEL, 1);
        SetFocus(combo);
        // Setting the focus causes messages of its own; they are drained and then cleared, so that
        // only the path's notices remain.
        user::PumpUntilIdle();
        Clear();
        p.act(*this, combo);
        EXPECT_EQ(Codes(combo), p.codes);
        EXPECT_EQ(Send(combo, CB_GETCURSEL), p.selection);
        EXPECT_EQ(Send(combo, CB_GETDROPPEDSTATE) != 0, p.open);
        Send(combo, CB_SHOWDROPDOWN, FALSE);
        DestroyWindow(combo);
        // Empties the queue so that nothing left by this combo reaches the next path.
        user::PumpUntilIdle();
    }
};

// Rows are 20 high: row r of the open list is at y = 20 r + 10.
int RowY(int row) {
    return 20 * row + 10;
}

// Lands left of the button, which opens a selection-only combo but not an editable one. It acts as
// a toggle: a second call closes the list.
void OpenByClick(ComboTest& t, HWND combo) {
    t.ClickAt(combo, 60, 10);
}

TEST_F(NotificationOrder, Mouse) {
    // Choosing with the mouse sends CBN_SELCHANGE last, and only if the row differs from the one
    // selected at opening. A wheel notch on a closed combo sends its pair even when nothing can
    // move: two notches up from row 1 reach row 0 and then stay there, yet report twice.
    const Path paths[] = {
        {"click the face opens", kList, OpenByClick, {CBN_DROPDOWN}, 1, true},
        {"click then click a row chooses it",
         kList,
         [](ComboTest& t, HWND c) {
             OpenByClick(t, c);
             t.ClickAt(ListOf(c), 30, RowY(4));
         },
         {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE},
         4,
         false},
        {"press, drag into the list, release on a row",
         kList,
         [](ComboTest& t, HWND c) {
             t.PressAt(c, 60, 10);
             t.MoveTo(ListOf(c), 30, RowY(2));
             t.MoveTo(ListOf(c), 30, RowY(3));
             // The release makes the choice, so the row under the pointer at that moment wins, not
             // row 2 passed on the way.
             t.ReleaseAt(ListOf(c), 30, RowY(3));
         },
         {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE},
         3,
         false},
        {"choosing the selected row again",
         kList,
         [](ComboTest& t, HWND c) {
             OpenByClick(t, c);
             t.ClickAt(ListOf(c), 30, RowY(1));
         },
         {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP},
         1,
         false},
        {"hover then click outside cancels",
         kList,
         [](ComboTest& t, HWND c) {
             OpenByClick(t, c);
             // While the list is open, CB_GETCURSEL follows the highlight. Cancelling has to put
             // back row 1, which the path's expected selection checks.
             t.MoveTo(ListOf(c), 30, RowY(5));
             EXPECT_EQ(Send(c, CB_GETCURSEL), 5); // the highlight, without a notice
             t.ClickAt(t.parent, 350, 250);
         },
         {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP},
         1,
         false},
        {"a press on the face of an open combo closes it",
         kList,
         [](ComboTest& t, HWND c) {
             OpenByClick(t, c);
             OpenByClick(t, c);
         },
         {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP},
         1,
         false},
        {"wheel over a closed combo steps down",
         kList,
         [](ComboTest& t, HWND c) { t.Wheel(c, 60, 10, -1); },
         {CBN_SELENDOK, CBN_SELCHANGE},
         2,
         false},
        {"wheel up two notches",
         kList,
         [](ComboTest& t, HWND c) { t.Wheel(c, 60, 10, 2); },
         {CBN_SELENDOK, CBN_SELCHANGE, CBN_SELENDOK, CBN_SELCHANGE},
         0,
         false},
        {"editable: a press left of the button does not open",
         kEditable,
         [](ComboTest& t, HWND c) { t.ClickAt(c, 10, 10); },
         {},
         1,
         false},
        {"editable: a press on the button opens",
         kEditable,
         [](ComboTest& t, HWND c) { t.ClickAt(c, 121 - 1 - 8, 10); },
         {CBN_DROPDOWN},
         1,
         true},
        {"editable: choose with the mouse",
         kEditable,
         [](ComboTest& t, HWND c) {
             // 121 - 1 - 8 = 112 is the middle of the 17-pixel button, which covers columns 103 to
             // 119 inside the right border.
             t.ClickAt(c, 121 - 1 - 8, 10);
             t.ClickAt(ListOf(c), 30, RowY(6));
         },
         {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE},
         6,
         false},
    };
    for (const Path& p : paths)
        Walk(p);
}

void PressKey(ComboTest& t, int vk, unsigned mods = 0) {
    t.Key(vk, mods);
}

TEST_F(NotificationOrder, KeyboardClosed) {
    struct KeyCase {
        const char* name;
        int vk;
        int selection;
    };
    // From row 1 of 10 rows; a page of the closed combo is min(10, 30) - 1 rows.
    const KeyCase keys[] = {
        {"Down", VK_DOWN, 2}, {"Up", VK_UP, 0},   {"Right", VK_RIGHT, 2},   {"Left", VK_LEFT, 0},
        {"Home", VK_HOME, 0}, {"End", VK_END, 9}, {"PageDown", VK_NEXT, 9}, {"PageUp", VK_PRIOR, 0},
    };
    // Both styles must give the same notices for the keys they share. Home and End are skipped for
    // the editable style along with Left and Right.
    for (DWORD style : {kList, kEditable})
        for (const KeyCase& k : keys) {
            // Left and Right move the caret of an editable combo's edit child instead.
            if (style == kEditable &&
                (k.vk == VK_LEFT || k.vk == VK_RIGHT || k.vk == VK_HOME || k.vk == VK_END))
                continue;
            int vk = k.vk;
            Walk({k.name,
                  style,
                  [vk](ComboTest& t, HWND) { PressKey(t, vk); },
                  {CBN_SELENDOK, CBN_SELCHANGE},
                  k.selection,
                  false});
        }
    const Path paths[] = {
        {"Up at the top still reports",
         kList,
         [](ComboTest& t, HWND) {
             // The first Up goes from row 1 to 0; the second has nowhere to go but still sends
             // both notices.
             PressKey(t, VK_UP);
             PressKey(t, VK_UP);
         },
         {CBN_SELENDOK, CBN_SELCHANGE, CBN_SELENDOK, CBN_SELCHANGE},
         0,
         false},
        {"Escape does nothing", kList, [](ComboTest& t, HWND) { PressKey(t, VK_ESCAPE); }, {}, 1, false},
        {"Return does nothing", kList, [](ComboTest& t, HWND) { PressKey(t, VK_RETURN); }, {}, 1, false},
        {"a character selects the next row starting with it",
         kList,
         [](ComboTest& t, HWND c) {
             // The second insert, at 0, pushes "apple" from 5 to 6. "Avocado" lies before the
             // selection, so a search that began at the top would stop on the wrong row.
             Send(c, CB_INSERTSTRING, 5, reinterpret_cast<LPARAM>("apple"));
             Send(c, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("Avocado"));
             t.Clear();
             t.Type("a"); // from row 2 ("Row 0" after the insert) on: "apple" is row 6
         },
         {CBN_SELENDOK, CBN_SELCHANGE},
         6,
         false},
        {"F4 opens", kList, [](ComboTest& t, HWND) { PressKey(t, VK_F4); }, {CBN_DROPDOWN}, 1, true},
        {"Alt+Down opens",
         kList,
         [](ComboTest& t, HWND) { PressKey(t, VK_DOWN, display::kModAlt); },
         {CBN_DROPDOWN},
         1,
         true},
        {"editable: Alt+Down opens",
         kEditable,
         [](ComboTest& t, HWND) { PressKey(t, VK_DOWN, display::kModAlt); },
         {CBN_DROPDOWN},
         1,
         true},
    };
    for (const Path& p : paths)
        Walk(p);
}

// With the list open the keyboard reports differently from the mouse: a move sends CBN_SELCHANGE
// at once, and Return adds only CBN_SELENDOK and CBN_CLOSEUP.
TEST_F(NotificationOrder, KeyboardOpen) {
    for (DWORD style : {kList, kEditable}) {
        const Path paths[] = {
            {"arrows move at once, Return accepts",
             style,
             [](ComboTest& t, HWND) {
                 PressKey(t, VK_F4);
                 PressKey(t, VK_DOWN);
                 PressKey(t, VK_DOWN);
                 PressKey(t, VK_RETURN);
             },
             {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP},
             3,
             false},
            {"Escape cancels, the moves stay",
             style,
             [](ComboTest& t, HWND) {
                 PressKey(t, VK_F4);
                 // Goes from row 1 to the last row, 9. Escape sends the cancel notice but does not
                 // restore row 1, unlike a click outside after hovering.
                 PressKey(t, VK_NEXT);
                 PressKey(t, VK_ESCAPE);
             },
             {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDCANCEL, CBN_CLOSEUP},
             9,
             false},
            {"F4 cancels",
             style,
             [](ComboTest& t, HWND) {
                 PressKey(t, VK_F4);
                 PressKey(t, VK_F4);
             },
             {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP},
             1,
             false},
            {"Alt+Up closes",
             style,
             [](ComboTest& t, HWND) {
                 PressKey(t, VK_DOWN, display::kModAlt);
                 // Closing this way counts as a cancel, although nothing was changed.
                 PressKey(t, VK_UP, display::kModAlt);
             },
             {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP},
             1,
             false},
        };
        for (const Path& p : paths)
            Walk(p);
    }
    // All ten rows start with "R", so the result shows that the search begins after the selected
    // row; beginning on it would leave row 1 selected. Only the selection-only style is walked, as
    // typed text in an editable combo goes to its edit child.
    Walk({"typing keeps the list open",
          kList,
          [](ComboTest& t, HWND) {
              PressKey(t, VK_F4);
              t.Type("R"); // the next row from row 1 starting with "R" is row 2
          },
          {CBN_DROPDOWN, CBN_SELCHANGE},
          2,
          true});
    Walk({"Home and End while open",
          kList,
          [](ComboTest& t, HWND) {
              PressKey(t, VK_F4);
              PressKey(t, VK_END);
              PressKey(t, VK_HOME);
          },
          {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELCHANGE},
          0,
          true});
}

TEST_F(NotificationOrder, FocusLoss) {
    // A real focus target is needed, since Walk gives the combo the focus before the path runs. As
    // a child of parent, the button goes when parent is destroyed.
    HWND other = CreateWindowExA(0, "Button", "Other", WS_CHILD | WS_VISIBLE, 300, 200, 60, 24, parent,
                                 nullptr, nullptr, nullptr);
    for (DWORD style : {kList, kEditable}) {
        // Even a closed combo sends CBN_SELENDCANCEL before CBN_KILLFOCUS. The open case differs
        // only by CBN_DROPDOWN at the start and CBN_CLOSEUP between those two.
        Walk({"closed",
              style,
              [other](ComboTest&, HWND) { SetFocus(other); },
              {CBN_SELENDCANCEL, CBN_KILLFOCUS},
              1,
              false});
        Walk({"open",
              style,
              [other](ComboTest&, HWND c) {
                  Send(c, CB_SHOWDROPDOWN, TRUE);
                  SetFocus(other);
              },
              {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS},
              1,
              false});
    }
}

TEST_F(DropDown, WheelOverTheOpenListScrollsThreeRowsAndKeepsTheSelection) {
    HWND combo = MakeCombo(kList);
    AddRows(combo, 50);
    Send(combo, CB_SETCURSEL, 4);
    Send(combo, CB_SETMINVISIBLE, 10);
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    Clear();
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 4); // the selection opens as the first row
    // Negative notches scroll down: 4 + 2 * 3 = 10, and one notch back gives 7. Row 4 is then out
    // of view but stays selected.
    Wheel(ListOf(combo), 30, 30, -2);
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 10);
    Wheel(ListOf(combo), 30, 30, 1);
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 7);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 4);
    EXPECT_TRUE(Codes(combo).empty());
    EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
}

TEST_F(DropDown, ScrollBarArrowsTrackAndThumb) {
    HWND combo = MakeCombo(kList);
    AddRows(combo, 100);
    Send(combo, CB_SETMINVISIBLE, 10);
    SetFocus(combo);
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    HWND list = ListOf(combo);
    // The list is 121 x 202 with a one-pixel border; its bar is the 17 columns left of the right border.
    RECT lr = ScreenRect(list);
    // Turns an offset within the list window into the screen point that the pointer events take.
    auto at = [&](int x, int y) { return POINT{lr.left + x, lr.top + y}; };
    // Column 111, the middle of the bar's columns 103 to 119.
    int barX = 121 - 1 - 9;
    Clear();
    Pointer(display::EventType::MouseDown, at(barX, 200 - 8)); // the down arrow
    Pointer(display::EventType::MouseUp, at(barX, 200 - 8));
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 1);
    Pointer(display::EventType::MouseDown, at(barX, 150)); // the track below the thumb: a page
    Pointer(display::EventType::MouseUp, at(barX, 150));
    // A page is one row less than the ten visible, so the last row of the old page stays in view
    // as the first of the new one.
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 1 + 9);
    // The arrow repeats while it is held: once at the press, then after 400 ms and every 50 ms.
    Pointer(display::EventType::MouseDown, at(barX, 1 + 8));
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 9);
    // Time is stepped by hand, with a pump after each step to deliver the repeat. The press has
    // moved the top from 10 to 9, the 400 ms step makes it 8 and the 50 ms step 7.
    Headless().AdvanceTime(400);
    user::PumpUntilIdle();
    Headless().AdvanceTime(50);
    user::PumpUntilIdle();
    Pointer(display::EventType::MouseUp, at(barX, 1 + 8));
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 7);
    // Dragging the thumb to the bottom shows the last rows.
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &si));
    // nMax is the index of the last row, not the highest top row, which is 100 - 10 = 90.
    EXPECT_EQ(si.nMax, 99);
    EXPECT_EQ(si.nPos, 7);
    // Asked for only now, because the arrow and track presses have moved the thumb.
    user::ScrollBarParts parts = user::ScrollBarGeometry(list, SB_VERT);
    int thumbY = (parts.thumb.top + parts.thumb.bottom) / 2;
    Pointer(display::EventType::MouseDown, at(barX, thumbY));
    // Far enough down to take the thumb to the end of its travel, so the top row ends at 90.
    Pointer(display::EventType::MouseMove, at(barX, 190));
    Pointer(display::EventType::MouseUp, at(barX, 190));
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 90);
    EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
    // Scrolling by any part of the bar neither chooses a row nor closes the list.
    EXPECT_TRUE(Codes(combo).empty());
    EXPECT_EQ(GetCapture(), list); // still holding the mouse for the next press
}

TEST_F(DropDown, EditableTypingClearsTheSelectionAndFocusSelectsTheText) {
    HWND combo = MakeCombo(kEditable);
    AddRows(combo, 5);
    Send(combo, CB_SETCURSEL, 2);
    HWND edit = EditOf(combo);
    ASSERT_NE(edit, nullptr);
    char text[32] = {};
    GetWindowTextA(combo, text, sizeof text);
    EXPECT_STREQ(text, "Row 2");
    SetFocus(combo);
    user::PumpUntilIdle();
    EXPECT_EQ(GetFocus(), edit);
    DWORD start = 7, end = 7;
    Send(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);
    Clear();
    Type("x");
    EXPECT_EQ(Codes(combo), (CodeList{CBN_EDITUPDATE, CBN_EDITCHANGE}));
    EXPECT_EQ(Send(combo, CB_GETCURSEL), CB_ERR);
    GetWindowTextA(combo, text, sizeof text);
    EXPECT_STREQ(text, "x");
    // The edit asks for its colours through the combo, which passes the request on unchanged.
    bool editColors = false;
    for (const Seen& s : Of(WM_CTLCOLOREDIT))
        editColors |= s.from == edit;
    EXPECT_TRUE(editColors);
    // The edit sits inside the border, left of the button.
    RECT er = ScreenRect(edit), cr = ScreenRect(combo);
    EXPECT_GT(er.left, cr.left);
    EXPECT_LE(er.right, cr.right - 1 - 17);
}

} // namespace
} // namespace plush::test
