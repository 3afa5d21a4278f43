// TControl / TWinControl state reaching the window: bounds, parent, enabled,
// visible, font and colour from the parent, focus notices and the pointer's control.
#include "ControlTestSupport.h"

#include "platform/user/User.h"

namespace plush::test {
namespace {

// Puts recording controls on the fixture's form and checks that a control's properties and its
// window agree in both directions. Make sets the parent and the bounds, and Handle() is taken
// first where a test needs the window to exist. Tests that count messages clear the control's Log
// after set-up, so that traffic from creation is not counted. Tests about order let the handlers
// push strings into one vector, so the sequence across two controls is compared as a whole.
class ControlStateTest : public ControlTest {};

TEST_F(ControlStateTest, BoundsEnabledAndVisibleReachTheWindow) {
    auto* control = Make<TRecordingControl>(10, 20, 30, 40);
    HWND window = control->Handle();
    control->SetBounds(12, 22, 50, 25);
    RECT r{};
    GetWindowRect(window, &r);
    // GetWindowRect answers in screen coordinates, so the form's client origin is subtracted to
    // get back the 12, 22 given relative to the parent.
    POINT origin{0, 0};
    ClientToScreen(Form()->Handle(), &origin);
    EXPECT_EQ(r.left - origin.x, 12);
    EXPECT_EQ(r.top - origin.y, 22);
    EXPECT_EQ(r.right - r.left, 50);
    EXPECT_EQ(control->ClientWidth(), 50);
    // Bottom is top plus height: 22 + 25 = 47.
    EXPECT_EQ(control->BoundsRect().bottom, 47);

    control->Log.Clear();
    control->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(window));
    EXPECT_EQ(control->Log.Count(CM_ENABLEDCHANGED), 1);
    // The log is not cleared in between, so a second notice would raise the count to 2.
    control->SetEnabled(false);
    EXPECT_EQ(control->Log.Count(CM_ENABLEDCHANGED), 1) << "no notice without a change";
    control->SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(window));
    control->SetVisible(true);
    // IsWindowVisible also needs the ancestors to be visible, so this relies on the fixture's form
    // being shown.
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(ControlStateTest, WindowMovedByTheSystemIsReadBack) {
    auto* control = Make<TRecordingControl>(10, 20, 30, 40);
    // MoveWindow goes past the control's setters, so the getters below are right only if the
    // control takes its bounds back from the window.
    MoveWindow(control->Handle(), 5, 6, 70, 8, TRUE);
    EXPECT_EQ(control->Left(), 5);
    EXPECT_EQ(control->Top(), 6);
    EXPECT_EQ(control->Width(), 70);
    EXPECT_EQ(control->Height(), 8);
}

TEST_F(ControlStateTest, SetParentMovesTheWindow) {
    auto* panel = Make<TRecordingControl>(0, 100, 200, 100);
    panel->SetControlStyle(panel->ControlStyle().Include(csAcceptsControls));
    auto* control = Make<TRecordingControl>(10, 10, 30, 20);
    HWND window = control->Handle();
    control->SetParent(panel);
    // The handle is asked for again instead of using the one saved above, so the check holds
    // whether the move keeps the window or makes a new one.
    EXPECT_EQ(GetParent(control->Handle()), panel->Handle());
    EXPECT_EQ(control->Parent(), panel);
    // The control must leave the form's list when it joins the panel's, which leaves the panel as
    // the form's one child.
    EXPECT_EQ(Form()->ControlCount(), 1);
    EXPECT_EQ(panel->ControlCount(), 1);
    (void)window;
}

TEST_F(ControlStateTest, FontAndColorFollowTheParentUntilSetOwn) {
    auto* control = Make<TRecordingControl>();
    control->SetParentColor(true);
    control->Handle();
    control->Log.Clear();
    Form()->Font()->SetHeight(-20);
    Form()->SetColor(clRed);
    EXPECT_EQ(control->Font()->Height(), -20);
    EXPECT_TRUE(control->ParentFont());
    EXPECT_EQ(control->Color(), clRed);
    ASSERT_FALSE(control->Log.Of(WM_SETFONT).empty()) << "the window is handed the new font";
    EXPECT_EQ(control->Log.Of(WM_SETFONT).back().wParam, reinterpret_cast<WPARAM>(control->Font()->Handle()));

    control->Font()->SetName("DejaVu Sans");
    EXPECT_FALSE(control->ParentFont());
    control->SetColor(clBlue);
    EXPECT_FALSE(control->ParentColor());
    Form()->Font()->SetHeight(-9);
    Form()->SetColor(clLime);
    EXPECT_EQ(control->Font()->Height(), -20);
    EXPECT_EQ(control->Color(), clBlue);
    EXPECT_EQ(control->Brush()->Color(), clBlue);
}

// A changed border recomputes and repaints the frame without moving the window.
TEST_F(ControlStateTest, BorderChangedRecomputesTheFrameInPlace) {
    auto* control = Make<TRecordingControl>(10, 20, 30, 40);
    control->Handle();
    // Painting left over from creation is handled first, so it can't be counted as the work of the
    // border change.
    Pump();
    control->Log.Clear();
    control->Perform(CM_BORDERCHANGED, 0, 0);
    // The frame must be recomputed within Perform itself, so this is checked before pumping.
    // Painting waits for the pump and may come in several parts, hence the looser checks after it.
    EXPECT_EQ(control->Log.Count(WM_NCCALCSIZE), 1);
    Pump();
    EXPECT_GE(control->Log.Count(WM_NCPAINT), 1);
    EXPECT_GE(control->Log.Count(WM_PAINT), 1);
    EXPECT_EQ(control->BoundsRect().left, 10);
    EXPECT_EQ(control->BoundsRect().bottom, 60);
}

TEST_F(ControlStateTest, FocusMovesTellExitThenEnter) {
    auto* a = Make<TRecordingControl>(10, 10);
    auto* b = Make<TRecordingControl>(10, 40);
    a->SetName("A");
    b->SetName("B");
    for (TWinControl* c : {static_cast<TWinControl*>(a), static_cast<TWinControl*>(b)}) {
        c->FOnEnter = [this](TObject* s) {
            events.push_back("Enter " + static_cast<TComponent*>(s)->Name());
        };
        c->FOnExit = [this](TObject* s) { events.push_back("Exit " + static_cast<TComponent*>(s)->Name()); };
    }
    a->SetFocus();
    // Exit A has to be reported before Enter B. The first SetFocus gives no exit, as neither
    // control had the focus.
    b->SetFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"Enter A", "Exit A", "Enter B"}));
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(Form()->ActiveControl(), b);
}

TEST_F(ControlStateTest, PointerMovingBetweenControlsTellsLeaveThenEnter) {
    auto* a = Make<TRecordingControl>(10, 10);
    auto* b = Make<TRecordingControl>(10, 40);
    a->FOnMouseEnter = [this](TObject*) { events.push_back("Enter A"); };
    a->FOnMouseLeave = [this](TObject*) { events.push_back("Leave A"); };
    b->FOnMouseEnter = [this](TObject*) { events.push_back("Enter B"); };
    SendMessageA(a->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    // The pointer is still in A, so this move must add no event; the leave is reported when B gets
    // its first move.
    SendMessageA(a->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 2));
    SendMessageA(b->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(events, (std::vector<std::string>{"Enter A", "Leave A", "Enter B"}));
    EXPECT_EQ(MouseControl(), b);
}

TEST_F(ControlStateTest, ControlUnderThePointerIsFoundThroughNativeChildren) {
    auto* combo = Make<TRecordingCombo>(20, 30, 120, 21);
    combo->SetStyle(csDropDown);
    // The edit is a window inside the combo, so the search has to go from it up to the combo that
    // holds it.
    ASSERT_NE(combo->EditHandle(), nullptr);
    POINT p{5, 5};
    ClientToScreen(combo->EditHandle(), &p);
    EXPECT_EQ(FindVCLWindow(p), combo);
    // The combo starts at 20, 30, so the point 2, 2 misses it and the form itself is the answer.
    POINT outside{2, 2};
    ClientToScreen(Form()->Handle(), &outside);
    EXPECT_EQ(FindVCLWindow(outside), Form());
}

TEST_F(ControlStateTest, MouseEventsCarryPositionAndButtons) {
    auto* control = Make<TRecordingControl>();
    std::vector<std::string> seen;
    control->FOnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        seen.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                       (s.Contains(ssLeft) ? " left" : ""));
    };
    control->FOnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        seen.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    control->FOnClick = [&](TObject*) { seen.push_back("click"); };
    SendMessageA(control->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 5));
    // The release at 6, 7 is still inside the 120 by 21 control, so it makes a click, and the
    // click is reported before the button-up.
    SendMessageA(control->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(6, 7));
    // The right button is reported as 1, without the "left" mark and without a click.
    SendMessageA(control->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 1));
    EXPECT_EQ(seen, (std::vector<std::string>{"down 0 4,5 left", "click", "up 0 6,7", "down 1 1,1"}));
}

} // namespace
} // namespace plush::test
