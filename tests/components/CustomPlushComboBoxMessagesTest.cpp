// TCustomPlushComboBox's routing: the state table through real messages with the
// face paints each causes and whether the host saw it, the hot and click zones,
// the list placed once per drop-down, the edit child's place, the redraw bracket
// around a list selection change, and windows re-created after loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/User.h"
#include "platform/user/UserGuards.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/win32/Controls.h"
#include "tests/components/PlushControlSupport.h"

namespace plush::components::test {
namespace {

// What the host heard: each notice it handles raises an event of the control.
class Routing : public PlushControlTest {
  protected:
    TTestPlush* Loaded(EComboStyle style = ccsDropDown) {
        TTestPlush* c = Make(style);
        Load(c);
        c->FOnMouseEnter = [this](TObject*) { host.push_back("enter"); };
        c->FOnMouseLeave = [this](TObject*) { host.push_back("leave"); };
        c->FOnMouseMove = [this](TObject*, TShiftState, int x, int) {
            host.push_back("move " + std::to_string(x));
        };
        c->FOnEnter = [this](TObject*) { host.push_back("focus"); };
        c->FOnExit = [this](TObject*) { host.push_back("blur"); };
        c->FacePaints = 0;
        return c;
    }
    std::vector<std::string> host;
};

struct Step {
    UINT msg;
    int x;
    EEditState edit;
    EButtonState button;
    bool focused;
    int paints;            // whole-face paints this step causes
    int buttonPaints;      // paints of the button's part alone
    std::string hostHeard; // empty: the host heard nothing
};

void Walk(TTestPlush* c, std::vector<std::string>& host, const std::vector<Step>& steps) {
    int i = 0;
    for (const Step& s : steps) {
        host.clear();
        c->FacePaints = 0;
        c->ButtonPaints = 0;
        c->Perform(s.msg, 0, MAKELPARAM(s.x, 5));
        SCOPED_TRACE("step " + std::to_string(i++));
        EXPECT_EQ(c->EditState(), s.edit);
        EXPECT_EQ(c->ButtonState(), s.button);
        EXPECT_EQ(c->Interaction().focus, s.focused ? Focus::Focused : Focus::Unfocused);
        EXPECT_EQ(c->FacePaints, s.paints);
        EXPECT_EQ(c->ButtonPaints, s.buttonPaints);
        EXPECT_EQ(host,
                  s.hostHeard.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.hostHeard});
    }
}

TEST_F(Routing, PointerOverTheButtonAndAway) {
    TTestPlush* c = Loaded();
    Walk(c, host,
         {{CM_MOUSEENTER, 0, edsActive, btsNormal, false, 1, 0, ""},
          {CM_MOUSEENTER, 0, edsActive, btsNormal, false, 0, 0, ""}, // active twice paints once
          {WM_MOUSEMOVE, 30, edsActive, btsNormal, false, 0, 0, "move 30"},
          {WM_MOUSEMOVE, 120, edsActive, btsNormal, false, 0, 0, "move 120"},
          {WM_MOUSEMOVE, 121, edsActive, btsHot, false, 0, 1, "move 121"},
          {WM_MOUSEMOVE, 144, edsActive, btsHot, false, 0, 0, "move 144"},
          {WM_MOUSELEAVE, 0, edsActive, btsNormal, false, 0, 1, ""}, // only the button
          {WM_MOUSEMOVE, 130, edsActive, btsHot, false, 0, 1, "move 130"},
          {CM_MOUSELEAVE, 0, edsNormal, btsNormal, false, 1, 1, "leave"}});
}

TEST_F(Routing, FocusKeepsTheEditActiveWhenThePointerLeaves) {
    TTestPlush* c = Loaded();
    Walk(c, host,
         {{CM_MOUSEENTER, 0, edsActive, btsNormal, false, 1, 0, ""},
          {CM_ENTER, 0, edsActive, btsNormal, true, 0, 0, "focus"},
          {WM_MOUSEMOVE, 125, edsActive, btsHot, true, 0, 1, "move 125"},
          {CM_MOUSELEAVE, 0, edsActive, btsNormal, true, 0, 1, ""}, // stops here while focused
          {CM_MOUSEENTER, 0, edsActive, btsNormal, true, 0, 0, ""},
          {CM_EXIT, 0, edsNormal, btsNormal, false, 1, 0, "blur"}, // pointer still over it
          {CM_ENTER, 0, edsActive, btsNormal, true, 1, 0, "focus"}});
}

// A notice that changes both states repaints twice: first the button alone in its new
// state, then the whole face with both, as the table promises.
TEST_F(Routing, BothStatesChangingRepaintTheButtonFirst) {
    TTestPlush* c = Loaded();
    c->Perform(CM_MOUSEENTER, 0, 0);
    c->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(130, 5));
    c->Faces.clear();
    c->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(c->Faces, (std::vector<std::pair<EEditState, EButtonState>>{{edsActive, btsNormal},
                                                                          {edsNormal, btsNormal}}));
}

TEST_F(Routing, MouseEnterStartsLeaveTracking) {
    TTestPlush* c = Loaded();
    c->Seen.clear();
    c->Perform(CM_MOUSEENTER, 0, 0);
    // The pointer is not over the window, so the tracking reports the leave at once.
    Pump();
    EXPECT_EQ(c->Count(WM_MOUSELEAVE), 1);
}

TEST_F(Routing, WithoutALoadedButtonWidthTheButtonNeverLights) {
    TTestPlush* c = Make();
    c->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(144, 5));
    EXPECT_EQ(c->ButtonState(), btsNormal);
}

struct PressCase {
    std::string name;
    int x;
    int sent; // CB_SHOWDROPDOWN sent by the component
};

class Press : public Routing, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Press, OpensTheListRightOfTheButtonsFirstColumn) {
    TTestPlush* c = Loaded();
    c->Seen.clear();
    c->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(GetParam().x, 10));
    EXPECT_EQ(c->Count(CB_SHOWDROPDOWN), GetParam().sent);
    EXPECT_EQ(c->DroppedDown(), GetParam().sent == 1 || GetParam().x >= 127);
}

// A double-click is a press: in the zone the component adds left of the native button it
// opens the list as a first press does.
TEST_P(Press, ADoubleClickActsAsAPress) {
    TTestPlush* c = Loaded();
    c->Seen.clear();
    SendMessageA(c->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(GetParam().x, 10));
    EXPECT_EQ(c->Count(CB_SHOWDROPDOWN), GetParam().sent);
    EXPECT_EQ(c->DroppedDown(), GetParam().sent == 1 || GetParam().x >= 127);
    c->SetDroppedDown(false);
}

// 145 wide, button 24: the zone starts at 121; the native button area (17 pixels
// inside the border) opens the list itself, so the component sends nothing more.
INSTANTIATE_TEST_SUITE_P(Zones, Press,
                         ::testing::Values(PressCase{"x120", 120, 0}, PressCase{"x121", 121, 0},
                                           PressCase{"x122", 122, 1}, PressCase{"native_button", 135, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Routing, ItemRequestsGoToTheHooksAndTheReflectedMeasureToTheHost) {
    TTestPlush* c = Loaded(ccsDropDownList);
    MEASUREITEMSTRUCT measure{ODT_COMBOBOX, 0, 0, 0, 99, 0};
    TMessage m{WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure), 0};
    c->Dispatch(&m);
    EXPECT_EQ(measure.itemHeight, 20u);
    measure.itemID = UINT(-1);
    measure.itemHeight = 0;
    c->Perform(CN_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    EXPECT_EQ(measure.itemHeight, 21u); // the host's item height: frame height − 6
    c->FacePaints = 0;
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_COMBOBOX;
    draw.itemID = UINT(-1);
    draw.itemState = ODS_COMBOBOXEDIT;
    EXPECT_EQ(c->Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw)), 1);
    EXPECT_EQ(c->FacePaints, 1);
}

// The base reads each draw request once: the selection field is painted by the frame
// and never reaches the row painter; a row arrives with its DC, rectangle, index and
// highlight, whatever other state bits and action the request carries.
TEST_F(Routing, DrawRequestsAreReadOnceIntoTheFieldOrARow) {
    struct Case {
        const char* name;
        UINT itemID, itemState, itemAction;
        int facePaints;
        bool row, selected;
    };
    const Case cases[] = {
        {"field", 2, ODS_COMBOBOXEDIT | ODS_SELECTED, ODA_DRAWENTIRE, 1, false, false},
        {"field without a row", UINT(-1), ODS_COMBOBOXEDIT, ODA_DRAWENTIRE, 1, false, false},
        {"plain row", 3, 0, ODA_DRAWENTIRE, 0, true, false},
        {"highlighted row", 4, ODS_SELECTED, ODA_SELECT, 0, true, true},
        {"focus and disabled bits ignored", 5, ODS_FOCUS | ODS_DISABLED, ODA_FOCUS, 0, true, false},
        {"row without an index", UINT(-1), ODS_SELECTED | ODS_FOCUS, ODA_DRAWENTIRE, 0, true, true},
    };
    TTestPlush* c = Loaded(ccsDropDownList);
    plush::ScopedWindowDC dc(c->Handle(), plush::DcArea::Client);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c->FacePaints = 0;
        c->Rows.clear();
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_COMBOBOX;
        draw.itemID = k.itemID;
        draw.itemAction = k.itemAction;
        draw.itemState = k.itemState;
        draw.hDC = dc.Get();
        draw.rcItem = {1, 20, 144, 40};
        EXPECT_EQ(c->Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw)), 1);
        EXPECT_EQ(c->FacePaints, k.facePaints);
        ASSERT_EQ(c->Rows.size(), k.row ? 1u : 0u);
        if (!k.row) continue;
        const TPlushItemDraw& r = c->Rows[0];
        EXPECT_EQ(r.DC, dc.Get());
        EXPECT_EQ(r.Rect.left, 1);
        EXPECT_EQ(r.Rect.top, 20);
        EXPECT_EQ(r.Rect.right, 144);
        EXPECT_EQ(r.Rect.bottom, 40);
        EXPECT_EQ(r.ItemID, k.itemID);
        EXPECT_EQ(r.Index(), static_cast<int>(k.itemID));
        EXPECT_EQ(r.Selected, k.selected);
        EXPECT_FALSE(r.Field);
    }
}

// ---- The list ---------------------------------------------------------------------

class ListPlacement : public Routing {
  protected:
    TTestPlush* Control() {
        TTestPlush* c = Make(ccsDropDownList, 121);
        c->SetListWidth(-20);
        c->ListPoint()->SetX(12);
        c->ListPoint()->SetY(-3);
        c->ListHeight = 80;
        for (const char* s : {"a", "b", "c"})
            c->Items()->Add(s);
        Load(c);
        return c;
    }
    static RECT Rect(HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        return r;
    }
    // Where the native control puts the list: below the combo, its left edge and width.
    static RECT Expected(TTestPlush* c) {
        RECT combo = Rect(c->Handle());
        return {combo.left + 12, combo.bottom - 3, combo.left + 12 + 101, combo.bottom - 3 + 82};
    }
};

TEST_F(ListPlacement, MovedAndSizedOncePerDropDown) {
    TTestPlush* c = Control();
    c->SetDroppedDown(true);
    Pump();
    ASSERT_NE(c->ListWindow(), nullptr);
    HWND list = c->ListWindow();
    EXPECT_EQ(Rect(list), Expected(c));
    EXPECT_EQ(c->Interaction().listPlacing, ListPlacing::Done);

    // A later colour request in the same drop-down only notes the window.
    MoveWindow(list, 0, 0, 50, 50, TRUE);
    InvalidateRect(list, nullptr, TRUE);
    Pump();
    EXPECT_EQ(Rect(list), (RECT{0, 0, 50, 50}));

    c->SetDroppedDown(false);
    Pump();
    EXPECT_EQ(c->Interaction().listPlacing, ListPlacing::Pending);
    c->SetDroppedDown(true);
    Pump();
    EXPECT_EQ(Rect(c->ListWindow()), Expected(c));
    c->SetDroppedDown(false);
}

// Near the bottom of the screen the list opens above the control: the offset is mirrored, so
// the list overlaps the face's first 3 rows as it overlaps its last 3 rows below.
TEST_F(ListPlacement, AboveTheControlTheVerticalOffsetIsMirrored) {
    TTestPlush* c = Control();
    RECT form = Rect(Form()->Handle()), combo = Rect(c->Handle());
    const int dy = 750 - combo.bottom; // the screen is 768 high: no room for the list below
    MoveWindow(Form()->Handle(), form.left, form.top + dy, form.right - form.left, form.bottom - form.top,
               TRUE);
    Pump();
    combo = Rect(c->Handle());
    ASSERT_EQ(combo.bottom, 750);
    c->SetDroppedDown(true);
    Pump();
    ASSERT_NE(c->ListWindow(), nullptr);
    EXPECT_EQ(Rect(c->ListWindow()),
              (RECT{combo.left + 12, combo.top + 3 - 82, combo.left + 12 + 101, combo.top + 3}));
    c->SetDroppedDown(false);
    Pump();
    // Back with room below, the list goes below again.
    MoveWindow(Form()->Handle(), form.left, form.top, form.right - form.left, form.bottom - form.top, TRUE);
    Pump();
    c->SetDroppedDown(true);
    Pump();
    EXPECT_EQ(Rect(c->ListWindow()), Expected(c));
    c->SetDroppedDown(false);
}

TEST_F(ListPlacement, NotPlacedBeforeLoading) {
    TTestPlush* c = Make(ccsDropDownList, 121);
    c->SetListWidth(-20);
    c->ListPoint()->SetX(12);
    c->Items()->Add("a");
    c->SetDroppedDown(true);
    Pump();
    EXPECT_EQ(c->ListWindow(), nullptr);
    c->SetDroppedDown(false);
}

TEST_F(ListPlacement, DroppedDownFaceShowsThePressedButton) {
    TTestPlush* c = Control();
    c->SetDroppedDown(true);
    Pump();
    c->PaintBorder();
    EXPECT_EQ(WindowPixel(c->Handle(), 97, 0), AsColorRef(SkinPixel(StripKind::Button, 0, 54)));
    c->SetDroppedDown(false);
}

// ---- Selection changes in the list -----------------------------------------------------

struct CommandCase {
    std::string name;
    WORD code;
    std::vector<UINT> seen; // what reached Dispatch, in order
};

class ListCommand : public Routing, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ListCommand, OnlyASelectionChangeIsBracketedByRedrawOff) {
    TTestPlush* c = Loaded(ccsDropDownList);
    Pump();
    c->Seen.clear();
    SendMessageA(c->Handle(), WM_COMMAND, MAKEWPARAM(1000, GetParam().code), 0);
    std::vector<UINT> seen;
    for (const TMessage& m : c->Seen)
        if (m.Msg == WM_SETREDRAW || m.Msg == WM_COMMAND)
            seen.push_back(m.Msg == WM_SETREDRAW ? 100 + UINT(m.WParam) : m.Msg);
    EXPECT_EQ(seen, GetParam().seen);
    RECT update{};
    EXPECT_EQ(GetUpdateRect(c->Handle(), &update, FALSE) != 0, GetParam().code == LBN_SELCHANGE);
}

// 100 + WParam stands for WM_SETREDRAW with that WParam.
INSTANTIATE_TEST_SUITE_P(Codes, ListCommand,
                         ::testing::Values(CommandCase{"selchange", 1, {100, WM_COMMAND, 101}},
                                           CommandCase{"dblclk", 2, {WM_COMMAND}},
                                           CommandCase{"selcancel", 3, {WM_COMMAND}},
                                           CommandCase{"setfocus", 4, {WM_COMMAND}}),
                         [](const auto& info) { return info.param.name; });

// ---- The edit child -------------------------------------------------------------------

class EditChildWindow : public Routing {
  protected:
    static RECT Relative(HWND child, HWND parent) {
        RECT c{}, p{};
        GetWindowRect(child, &c);
        GetWindowRect(parent, &p);
        return {c.left - p.left, c.top - p.top, c.right - c.left, c.bottom - c.top}; // x, y, width, height
    }
};

TEST_F(EditChildWindow, SitsBetweenMarginsAndButton) {
    TTestPlush* c = Loaded();
    HWND edit = GetWindow(c->Handle(), GW_CHILD);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Relative(edit, c->Handle()), (RECT{14, 6, 107, 15}));
    MoveWindow(edit, 0, 0, 10, 10, TRUE); // whoever moves it
    EXPECT_EQ(Relative(edit, c->Handle()), (RECT{14, 6, 107, 15}));
}

TEST_F(EditChildWindow, MakesRoomForTheIcon) {
    TTestPlush* c = Make(ccsDropDown, 186);
    c->IconWidth = 18;
    Load(c);
    EXPECT_EQ(Relative(GetWindow(c->Handle(), GW_CHILD), c->Handle()), (RECT{32, 6, 130, 15}));
}

TEST_F(EditChildWindow, SelectionOnlyControlReplacesOnlyTheComboProcedure) {
    TTestPlush* c = Loaded(ccsDropDownList);
    EXPECT_NE(c->FOldComboProc, WNDPROC());
    EXPECT_EQ(c->FOldEditProc, WNDPROC());
}

// ---- Re-created windows ------------------------------------------------------------------

TEST_F(EditChildWindow, RecreatedWindowIsSubclassedAgain) {
    TTestPlush* c = Loaded(ccsDropDownList);
    HWND first = c->Handle();
    c->SetComboStyle(ccsDropDown);
    ASSERT_NE(c->Handle(), first);
    HWND edit = GetWindow(c->Handle(), GW_CHILD);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Relative(edit, c->Handle()), (RECT{14, 6, 107, 15}));
    EXPECT_NE(c->FOldEditProc, WNDPROC());

    // The redraw bracket and the list placement work on the new window too.
    c->Seen.clear();
    SendMessageA(c->Handle(), WM_COMMAND, MAKEWPARAM(1000, LBN_SELCHANGE), 0);
    EXPECT_EQ(c->Count(WM_SETREDRAW), 2);
    c->Items()->Add("a");
    c->SetDroppedDown(true);
    Pump();
    EXPECT_NE(c->ListWindow(), nullptr);
    EXPECT_EQ(c->Interaction().listPlacing, ListPlacing::Done);
    c->SetDroppedDown(false);

    // And once more, back to a selection-only window: no edit procedure is kept.
    c->SetComboStyle(ccsDropDownList);
    EXPECT_EQ(c->FOldEditProc, WNDPROC());
    c->Seen.clear();
    SendMessageA(c->Handle(), WM_COMMAND, MAKEWPARAM(1000, LBN_SELCHANGE), 0);
    EXPECT_EQ(c->Count(WM_SETREDRAW), 2);
}

TEST_F(EditChildWindow, ItemHeightChangeAfterLoadingKeepsTheSubclass) {
    TTestPlush* c = Loaded();
    TBitmap taller;
    FillStrip(taller, StripKind::Edit, 20, 90);
    c->SetEditBitmap(&taller); // item height 24: the window is made again
    c->Seen.clear();
    SendMessageA(c->Handle(), WM_COMMAND, MAKEWPARAM(1000, LBN_SELCHANGE), 0);
    EXPECT_EQ(c->Count(WM_SETREDRAW), 2);
}

// A control destroyed with its list open takes its windows with it: the combo, its edit
// child and the list are gone, the list's pointer capture with them, and the queue runs
// on without a message for them.
TEST_F(EditChildWindow, DestroyingALoadedControlIsClean) {
    TTestPlush* c = Loaded();
    c->SetDroppedDown(true);
    Pump();
    const HWND combo = c->Handle();
    const HWND edit = GetWindow(combo, GW_CHILD);
    const HWND list = c->ListWindow();
    ASSERT_TRUE(IsWindow(edit) && IsWindow(list));
    ASSERT_EQ(GetCapture(), list);
    delete c;
    Pump();
    EXPECT_FALSE(IsWindow(combo));
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(IsWindow(Form()->Handle())) << "the form lives on";
}

} // namespace
} // namespace plush::components::test
