// What the open list shows and who holds the pointer: the top row on opening,
// the dropped rectangle, the capture handed from the face to the list, the
// list's caret, and the editable combo's search as its text changes.
#include "ComboTestSupport.h"

namespace plush::test {
namespace {

using ListTracking = ComboTest;

// Rows are 20 high: row r of the open list, counted from its top row, is at y = 20 r + 10.
int RowY(int shown) {
    return 20 * shown + 10;
}

TEST_F(ListTracking, OpeningPutsTheSelectionAtTheTopWhenTheListScrolls) {
    struct Case {
        const char* name;
        int rows;
        int selection;
        int top;
        int firstDrawn;
    };
    // Five rows show.
    const Case cases[] = {
        {"row 1 of 15", 15, 1, 1, 1},
        {"row 12 of 15: the selection still comes first", 15, 12, 12, 12},
        {"no selection", 15, -1, 0, 0},
        {"everything fits: no scrolling", 4, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND combo = MakeCombo(kList);
        AddRows(combo, c.rows);
        Send(combo, CB_SETMINVISIBLE, 5);
        Send(combo, CB_SETCURSEL, static_cast<WPARAM>(c.selection));
        user::PumpUntilIdle();
        Clear();
        Send(combo, CB_SHOWDROPDOWN, TRUE);
        user::PumpUntilIdle();
        EXPECT_EQ(Send(combo, CB_GETTOPINDEX), c.top);
        std::vector<int> drawn = DrawnItems();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.front(), c.firstDrawn);
        for (const Seen& d : Of(WM_DRAWITEM)) {
            if (d.item == c.firstDrawn && !(d.state & ODS_COMBOBOXEDIT)) {
                EXPECT_EQ(d.rect.top, 0);
            }
        }
        // The pointer picks by what shows: the second row shown is the top row plus one.
        if (c.rows > 5) {
            MoveTo(ListOf(combo), 30, RowY(1));
            EXPECT_EQ(Send(combo, CB_GETCURSEL), std::min(c.top + 1, c.rows - 1));
        }
        Send(combo, CB_SHOWDROPDOWN, FALSE);
        DestroyWindow(combo);
    }
}

// A subclass that sizes the list on its first colour request (as a skinned control does)
// still gets the selection as the first row when the list then scrolls.
TEST_F(ListTracking, AListSizedAsItShowsStillOpensAtTheSelection) {
    HWND combo = MakeCombo(kList);
    AddRows(combo, 12);
    Send(combo, CB_SETCURSEL, 6);
    static WNDPROC previous;
    static bool placeList;
    placeList = true;
    WNDPROC sub = user::RegisterProcedure([](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_CTLCOLORLISTBOX && placeList) {
            placeList = false;
            HWND list = reinterpret_cast<HWND>(l);
            RECT r{};
            GetWindowRect(list, &r);
            MoveWindow(list, r.left, r.top, r.right - r.left, 5 * 20 + 2, TRUE);
        }
        return CallWindowProcA(previous, h, m, w, l);
    });
    previous = WNDPROC(SetWindowLongA(combo, GWL_WNDPROC, static_cast<LONG_PTR>(sub)));
    user::PumpUntilIdle();
    Clear();
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 6);
    std::vector<int> drawn = DrawnItems();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), 6) << ::testing::PrintToString(drawn);
    Send(combo, CB_SHOWDROPDOWN, FALSE);
    DestroyWindow(combo);
    user::RetireProcedure(sub);
}

TEST_F(ListTracking, DroppedControlRectIsTheComboAtItsCreatedHeight) {
    struct Case {
        const char* name;
        int roomBelow; // -1: plenty; otherwise the list has to open above
    };
    for (const Case& c : {Case{"list below", -1}, Case{"list above", 40}}) {
        SCOPED_TRACE(c.name);
        HWND combo = MakeCombo(kList, 20, 20, 121, 169);
        if (c.roomBelow >= 0) {
            POINT origin = ScreenPoint(parent, 0, 0);
            MoveWindow(combo, 20, 768 - c.roomBelow - 27 - origin.y, 121, 27, TRUE);
        }
        AddRows(combo, 12);
        RECT cr = ScreenRect(combo);
        for (BOOL open : {FALSE, TRUE}) {
            Send(combo, CB_SHOWDROPDOWN, open);
            RECT r{};
            ASSERT_TRUE(Send(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&r)));
            EXPECT_EQ(r, (RECT{cr.left, cr.top, cr.left + 121, cr.top + 169}));
        }
        EXPECT_EQ(Send(combo, CB_GETDROPPEDCONTROLRECT, 0, 0), CB_ERR);
        Send(combo, CB_SHOWDROPDOWN, FALSE);
        DestroyWindow(combo);
    }
}

TEST_F(ListTracking, APressOnTheFaceKeepsTheCaptureUntilThePointerEntersTheList) {
    HWND combo = MakeCombo(kList);
    AddRows(combo, 10);
    Send(combo, CB_SETCURSEL, 1);
    PressAt(combo, 60, 10);
    HWND list = ListOf(combo);
    ASSERT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetCapture(), combo);
    MoveTo(combo, 40, 12); // still over the face
    EXPECT_EQ(GetCapture(), combo);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 1);
    MoveTo(list, 30, RowY(3));
    EXPECT_EQ(GetCapture(), list);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 3); // the move that entered the list highlights its row
    Clear();
    ReleaseAt(list, 30, RowY(3));
    EXPECT_EQ(Codes(combo), (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(GetCapture(), nullptr);

    // Released on the face, the list stays open and takes the capture for the next press.
    PressAt(combo, 60, 10);
    EXPECT_EQ(GetCapture(), combo);
    ReleaseAt(combo, 60, 10);
    EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
    EXPECT_EQ(GetCapture(), list);
    // Opened by a key, the list takes the capture at once.
    Send(combo, CB_SHOWDROPDOWN, FALSE);
    SetFocus(combo);
    Key(VK_F4);
    EXPECT_EQ(GetCapture(), list);
    Key(VK_ESCAPE);
}

TEST_F(ListTracking, CaretFollowsKeysHoverAndTyping) {
    HWND combo = MakeCombo(kList);
    AddRows(combo, 10);
    HWND list = ListOf(combo);
    EXPECT_EQ(Send(list, LB_GETCARETINDEX), 0);
    SetFocus(combo);
    user::PumpUntilIdle();
    Key(VK_DOWN); // nothing selected: the caret's row
    EXPECT_EQ(Send(list, LB_GETCARETINDEX), 0);
    Key(VK_END);
    EXPECT_EQ(Send(list, LB_GETCARETINDEX), 9);
    Key(VK_F4);
    Key(VK_UP);
    EXPECT_EQ(Send(list, LB_GETCARETINDEX), 8);
    MoveTo(list, 30, 5); // the top row shown
    int top = static_cast<int>(Send(combo, CB_GETTOPINDEX));
    EXPECT_EQ(Send(list, LB_GETCARETINDEX), top);
    Type("R");
    EXPECT_EQ(Send(list, LB_GETCARETINDEX), top + 1);
    Key(VK_ESCAPE);
    // LB_SETCARETINDEX moves the caret only, and refuses a row that is not there.
    EXPECT_EQ(Send(list, LB_SETCARETINDEX, 4, FALSE), LB_OKAY);
    EXPECT_EQ(Send(list, LB_GETCARETINDEX), 4);
    EXPECT_EQ(Send(list, LB_SETCARETINDEX, 10, FALSE), LB_ERR);
    EXPECT_EQ(Send(list, LB_GETCARETINDEX), 4);
}

class EditableSearch : public ComboTest {
  protected:
    HWND MakeItems() {
        HWND combo = MakeCombo(kEditable);
        for (int i = 1; i <= 12; ++i)
            AddString(combo, ("Item " + std::to_string(i)).c_str());
        Send(combo, CB_SETMINVISIBLE, 5);
        SetFocus(combo);
        user::PumpUntilIdle();
        return combo;
    }
};

TEST_F(EditableSearch, ClosedTypingMovesTheCaretAndTopAndSelectsNothing) {
    struct Case {
        const char* typed;
        int caret; // and top index, as far as the list scrolls
        int top;
    };
    // Twelve rows, five show: the top index stops at 7.
    const Case cases[] = {
        {"It", 0, 0}, {"item 6", 5, 5}, {"Item 1", 0, 0}, {"Item 12", 11, 7}, {"Nothing", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        HWND combo = MakeItems();
        HWND list = ListOf(combo);
        Type(c.typed);
        EXPECT_EQ(Send(combo, CB_GETCURSEL), CB_ERR);
        EXPECT_EQ(Send(list, LB_GETCARETINDEX), c.caret);
        EXPECT_EQ(Send(combo, CB_GETTOPINDEX), c.top);
        DestroyWindow(combo);
    }
}

// Emptied again, the text names no row: the open list highlights nothing.
TEST_F(EditableSearch, AnEmptiedTextSelectsNothing) {
    HWND combo = MakeItems();
    Type("Item 3");
    Key(VK_F4);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 2);
    for (int i = 0; i < 6; ++i)
        Key(VK_BACK);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(Send(ListOf(combo), LB_GETCARETINDEX), 0);
    Key(VK_ESCAPE);
}

TEST_F(EditableSearch, DownAfterTypingSelectsTheCaretsRow) {
    for (const char* typed : {"It", "Item 6"}) {
        SCOPED_TRACE(typed);
        HWND combo = MakeItems();
        Type(typed);
        Clear();
        Key(VK_DOWN);
        int row = std::string(typed) == "It" ? 0 : 5;
        EXPECT_EQ(Send(combo, CB_GETCURSEL), row);
        char text[32] = {};
        GetWindowTextA(combo, text, sizeof text);
        EXPECT_EQ(std::string(text), "Item " + std::to_string(row + 1));
        EXPECT_EQ(Codes(combo), (std::vector<WORD>{CBN_SELENDOK, CBN_SELCHANGE}));
        DestroyWindow(combo);
    }
}

TEST_F(EditableSearch, OpeningAfterTypingHighlightsTheMatchAtTheTop) {
    HWND combo = MakeItems();
    Type("Item 6");
    Key(VK_F4);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 5);
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 5);
    // Typing with the list open selects the match as it goes, without a notice.
    Clear();
    Key(VK_BACK);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 0); // "Item " finds "Item 1"
    Type("11");
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 10); // "Item 11"
    EXPECT_EQ(Send(ListOf(combo), LB_GETCARETINDEX), 10);
    EXPECT_EQ(Codes(combo), (std::vector<WORD>{CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE,
                                               CBN_EDITUPDATE, CBN_EDITCHANGE}));
    Clear();
    Key(VK_RETURN);
    EXPECT_EQ(Codes(combo), (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 10);
}

// A disabled child takes no pointer input: the press, the move and the release over it
// reach the parent, at the point in the parent's coordinates.
TEST_F(ListTracking, PointerInputOverADisabledComboGoesToItsParent) {
    HWND combo = MakeCombo(kEditable, 30, 40);
    AddRows(combo, 3);
    EnableWindow(combo, FALSE);
    std::vector<std::pair<UINT, POINT>> atParent;
    hook = [&](HWND h, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (h == parent && (m == WM_LBUTTONDOWN || m == WM_LBUTTONUP || m == WM_MOUSEMOVE))
            atParent.push_back({m, {GET_X_LPARAM(l), GET_Y_LPARAM(l)}});
        return std::nullopt;
    };
    for (POINT at : {POINT{10, 10}, POINT{121 - 8, 10}}) { // over the edit child, over the button
        SCOPED_TRACE(at.x);
        atParent.clear();
        MoveTo(combo, at.x, at.y);
        ClickAt(combo, at.x, at.y);
        POINT expected{30 + at.x, 40 + at.y};
        ASSERT_EQ(atParent.size(), 3u);
        EXPECT_EQ(atParent[0].first, static_cast<UINT>(WM_MOUSEMOVE));
        EXPECT_EQ(atParent[1].first, static_cast<UINT>(WM_LBUTTONDOWN));
        EXPECT_EQ(atParent[2].first, static_cast<UINT>(WM_LBUTTONUP));
        for (const auto& [msg, p] : atParent) {
            EXPECT_EQ(p.x, expected.x);
            EXPECT_EQ(p.y, expected.y);
        }
        EXPECT_FALSE(Send(combo, CB_GETDROPPEDSTATE));
    }
    hook = nullptr;
}

} // namespace
} // namespace plush::test
