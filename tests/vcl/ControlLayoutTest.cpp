// Placement of controls in their parent: alignment along the edges, anchors kept
// through resizes, size constraints, and a form resized by the window system.
#include "ControlTestSupport.h"

#include "platform/user/User.h"
#include "platform/vcl/controls/TPopupMenu.h"
#include "platform/vcl/streaming/FormReader.h"
#include "platform/vcl/streaming/FormWriter.h"

namespace plush::test {
namespace {

// Places controls in a 200 x 100 panel or in the form, changes sizes, and compares the resulting
// rectangles whole. Box is the unit of comparison: BoxOf() reads one from a control, PrintTo()
// shows it in a failure, and Child() places a control by it. Anchors and size limits run largely
// from tables of cases; in the single tests the steps build on each other, so moving one changes
// the numbers expected after it. Some tests also ask the window for its rectangle, which has to
// agree with the control's own values.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

// googletest finds this function through the namespace of Box, so the two must stay together;
// otherwise a failure would not show the four numbers in this form.
void PrintTo(const Box& b, std::ostream* os) {
    *os << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
}

Box BoxOf(const TControl& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

class ControlLayoutTest : public ControlTest {
  protected:
    // A window of the library's own class, 200 x 100, with no frame: its client area is all of it.
    TRecordingControl* Panel() { return Make<TRecordingControl>(0, 0, 200, 100); }
    // The bounds are set before the parent and the alignment comes last, because the place a
    // control has when it is aligned decides its order along the edge. The form owns the child
    // whatever its parent is.
    template <class T = TRecordingControl> T* Child(TWinControl* parent, Box b, TAlign align = alNone) {
        auto* c = new T(Form());
        c->SetBounds(b.left, b.top, b.width, b.height);
        c->SetParent(parent);
        c->SetAlign(align);
        return c;
    }
};

TEST_F(ControlLayoutTest, AlignedControlsStackAlongTheEdgesAndClientFillsTheRest) {
    TRecordingControl* panel = Panel();
    // Top and bottom take their strips over the full width first. Left and right get the height
    // between, 100 - 30 - 20 - 25 = 25, and client the width that remains, 200 - 40 - 50 = 110.
    // The places of 5, 5 are overwritten by the layout.
    auto* top1 = Child(panel, {5, 5, 10, 30}, alTop);
    auto* top2 = Child(panel, {5, 5, 10, 20}, alTop);
    auto* bottom = Child(panel, {5, 5, 10, 25}, alBottom);
    auto* left = Child(panel, {5, 5, 40, 10}, alLeft);
    auto* right = Child(panel, {5, 5, 50, 10}, alRight);
    auto* client = Child<TControl>(panel, {5, 5, 10, 10}, alClient); // no window of its own
    EXPECT_EQ(BoxOf(*top1), (Box{0, 0, 200, 30}));
    // top1 already stood at 0 when top2 came in at 5, so top2 goes below it.
    EXPECT_EQ(BoxOf(*top2), (Box{0, 30, 200, 20}));
    EXPECT_EQ(BoxOf(*bottom), (Box{0, 75, 200, 25}));
    EXPECT_EQ(BoxOf(*left), (Box{0, 50, 40, 25}));
    EXPECT_EQ(BoxOf(*right), (Box{150, 50, 50, 25}));
    EXPECT_EQ(BoxOf(*client), (Box{40, 50, 110, 25}));
    RECT r{};
    GetWindowRect(right->Handle(), &r);
    // GetWindowRect answers in screen coordinates; both corners are mapped into the panel to be
    // comparable with Left and Top.
    MapWindowPoints(nullptr, panel->Handle(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ((Box{r.left, r.top, r.right - r.left, r.bottom - r.top}), (Box{150, 50, 50, 25}))
        << "the window moved";

    // The edge controls keep their thickness and the middle takes the growth: 140 - 30 - 20 - 25 =
    // 65 high, 300 - 40 - 50 = 210 wide.
    panel->SetBounds(0, 0, 300, 140);
    EXPECT_EQ(BoxOf(*top1), (Box{0, 0, 300, 30}));
    EXPECT_EQ(BoxOf(*bottom), (Box{0, 115, 300, 25}));
    EXPECT_EQ(BoxOf(*left), (Box{0, 50, 40, 65}));
    EXPECT_EQ(BoxOf(*right), (Box{250, 50, 50, 65}));
    EXPECT_EQ(BoxOf(*client), (Box{40, 50, 210, 65}));

    top2->Hide(); // a hidden control takes no room
    // The 20 of top2 go to the middle: it starts at 30 and is 65 + 20 = 85 high.
    EXPECT_EQ(BoxOf(*left), (Box{0, 30, 40, 85}));
    top1->SetHeight(10); // an aligned control keeps the size of its own it is given
    EXPECT_EQ(BoxOf(*top1), (Box{0, 0, 300, 10}));
    EXPECT_EQ(BoxOf(*client), (Box{40, 10, 210, 105}));
    // Removing a control lays out the rest again, so client gets the last 10 at the top.
    delete top1;
    EXPECT_EQ(BoxOf(*client), (Box{40, 0, 210, 115}));
    client->SetAlign(alNone); // stays where it was put last
    // The left control now reaches to 60 and overlaps client at 40, which no longer takes part in
    // the layout.
    left->SetWidth(60);
    EXPECT_EQ(BoxOf(*client), (Box{40, 0, 210, 115}));
}

TEST_F(ControlLayoutTest, ControlsOfOneEdgeGoInTheOrderOfTheirPlaces) {
    TRecordingControl* panel = Panel();
    // The names follow the places asked for, 60 and 50. This one is alone when aligned and moves
    // to 0 at once, so the other, coming in at 50, counts as lower and lands at 10.
    auto* lower = Child(panel, {0, 60, 10, 10}, alTop);
    auto* upper = Child(panel, {0, 50, 10, 20}, alTop);
    EXPECT_EQ(BoxOf(*lower), (Box{0, 0, 200, 10})) << "the first one put in has top 0 now";
    EXPECT_EQ(BoxOf(*upper), (Box{0, 10, 200, 20}));
    // Both controls have top 0 at this moment, and the one being moved wins the tie.
    upper->SetTop(0); // moved above: it goes first, the other follows it
    EXPECT_EQ(BoxOf(*upper), (Box{0, 0, 200, 20}));
    EXPECT_EQ(BoxOf(*lower), (Box{0, 20, 200, 10}));
}

// Both results are worked out from a child at (20, 10, 50, 30) in the 200 x 100 panel, whose right
// edge is 200 - 70 = 130 and whose bottom edge is 100 - 40 = 60 away from the panel's.
struct AnchorCase {
    const char* name;
    TAnchors anchors;
    Box wider;  // after the parent grows from 200 x 100 to 260 x 140
    Box narrow; // after it shrinks to 100 x 100
};

class AnchorTest : public ControlLayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, DistancesToTheAnchoredEdgesAreKept) {
    const AnchorCase& c = GetParam();
    TRecordingControl* panel = Panel();
    auto* child = Child(panel, {20, 10, 50, 30});
    child->SetAnchors(c.anchors);
    panel->SetBounds(0, 0, 260, 140);
    EXPECT_EQ(BoxOf(*child), c.wider);
    // Goes straight from the large size to the small one, so the narrow box also shows that
    // nothing from the wider layout is carried along.
    panel->SetBounds(0, 0, 100, 100);
    EXPECT_EQ(BoxOf(*child), c.narrow);
    // The LeftRightTop case passes through a width of 0 here and must still come back to 50, so
    // the distances cannot be measured anew from a cut size.
    panel->SetBounds(0, 0, 200, 100);
    EXPECT_EQ(BoxOf(*child), (Box{20, 10, 50, 30})) << "back where it started, nothing drifted";
}

// The panel grows by 60 and 40, then ends 100 narrower than at the start. Anchored right only, the
// child moves to 20 + 60 = 80 and 20 - 100 = -80, outside the parent. Anchored left and right, it
// is 50 + 60 = 110 wide, and 50 - 100 is held at 0. With no anchor it moves by half the change: 20
// + 30 = 50 and 10 + 20 = 30, then 20 - 50 = -30.
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    ::testing::Values(
        AnchorCase{"LeftTop", {akLeft, akTop}, {20, 10, 50, 30}, {20, 10, 50, 30}},
        AnchorCase{"RightBottom", {akRight, akBottom}, {80, 50, 50, 30}, {-80, 10, 50, 30}},
        AnchorCase{"LeftRightTop", {akLeft, akRight, akTop}, {20, 10, 110, 30}, {20, 10, 0, 30}},
        AnchorCase{"TopBottomRight", {akTop, akBottom, akRight}, {80, 10, 50, 70}, {-80, 10, 50, 30}},
        AnchorCase{"None", {}, {50, 30, 50, 30}, {-30, 10, 50, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlLayoutTest, AControlMovedInCodeMeasuresItsAnchorsFromThere) {
    TRecordingControl* panel = Panel();
    auto* child = Child(panel, {20, 10, 50, 30});
    child->SetAnchors({akRight, akTop});
    panel->SetWidth(220);
    EXPECT_EQ(child->Left(), 40);
    child->SetLeft(100); // 70 from the right edge now
    // 200 - 70 - 50 = 80. With the old distance of 130 it would be back at 20.
    panel->SetWidth(200);
    EXPECT_EQ(child->Left(), 80);
}

TEST_F(ControlLayoutTest, AFormResizedByTheWindowSystemLaysItsControlsOut) {
    auto* client = Child(Form(), {0, 0, 10, 10}, alClient);
    auto* corner = Child(Form(), {300, 200, 40, 20});
    corner->SetAnchors({akRight, akBottom});
    RECT before{};
    // The client area depends on the frame and caption, so it is asked for and not written as a
    // number.
    GetClientRect(Form()->Handle(), &before);
    EXPECT_EQ(BoxOf(*client), (Box{0, 0, before.right, before.bottom}));
    // Resized through the window handle and not through a method of the form, so the layout has to
    // follow from the window's own messages.
    SetWindowPos(Form()->Handle(), nullptr, 0, 0, 500, 350, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT after{};
    GetClientRect(Form()->Handle(), &after);
    // The corner's expected place rests on a growth of exactly 100, so the test stops here if the
    // form did not start 400 wide.
    ASSERT_EQ(after.right - before.right, 100);
    EXPECT_EQ(BoxOf(*client), (Box{0, 0, after.right, after.bottom}));
    EXPECT_EQ(BoxOf(*corner), (Box{400, 250, 40, 20}));
}

// A limit of 0 or less means no limit on that side. The place is the same in asked and got, as
// limits act on the size alone.
struct ConstraintCase {
    const char* name;
    int minWidth, minHeight, maxWidth, maxHeight;
    Box asked, got;
};

class ConstraintTest : public ControlLayoutTest, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(ConstraintTest, BoundsAreHeldToTheLimits) {
    const ConstraintCase& c = GetParam();
    // Runs once for a control with a window and once for one without. The cast gives both list
    // elements the same pointer type, which the loop's list needs.
    for (TControl* control : {static_cast<TControl*>(Make<TRecordingControl>()), Make<TControl>()}) {
        TSizeConstraints* limits = control->Constraints();
        limits->SetMinWidth(c.minWidth);
        limits->SetMinHeight(c.minHeight);
        limits->SetMaxWidth(c.maxWidth);
        limits->SetMaxHeight(c.maxHeight);
        control->SetBounds(c.asked.left, c.asked.top, c.asked.width, c.asked.height);
        EXPECT_EQ(BoxOf(*control), c.got) << control->ClassName();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ConstraintTest,
    ::testing::Values(ConstraintCase{"None", 0, 0, 0, 0, {1, 2, 300, 5}, {1, 2, 300, 5}},
                      ConstraintCase{"RaisedToTheMinimum", 50, 40, 0, 0, {1, 2, 30, 5}, {1, 2, 50, 40}},
                      ConstraintCase{"CutToTheMaximum", 0, 0, 80, 20, {1, 2, 300, 50}, {1, 2, 80, 20}},
                      ConstraintCase{"WithinBoth", 10, 10, 80, 80, {1, 2, 30, 50}, {1, 2, 30, 50}},
                      ConstraintCase{"NegativeLimitsAreNone", -5, -5, -5, -5, {1, 2, 30, 5}, {1, 2, 30, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlLayoutTest, NewLimitsHoldThePresentSizeAndStayConsistent) {
    TRecordingControl* control = Make<TRecordingControl>(10, 10, 120, 21);
    TSizeConstraints* limits = control->Constraints();
    // A new limit acts on the present size at once, without a call to SetBounds: 120 becomes 100.
    limits->SetMaxWidth(100);
    EXPECT_EQ(control->Width(), 100);
    limits->SetMinWidth(150); // above the maximum: the maximum follows
    EXPECT_EQ(limits->MaxWidth(), 150);
    EXPECT_EQ(control->Width(), 150);
    // The height goes from 21 to 10 here, stays at 10 under the minimum of 5, and drops to 3 at
    // the end.
    limits->SetMaxHeight(10); // below the minimum (0 here): only the maximum
    limits->SetMinHeight(5);
    limits->SetMaxHeight(3); // below the minimum: the minimum follows
    EXPECT_EQ(limits->MinHeight(), 3);
    EXPECT_EQ(control->Height(), 3);
    RECT r{};
    GetWindowRect(control->Handle(), &r);
    EXPECT_EQ(r.right - r.left, 150);
}

TEST_F(ControlLayoutTest, AlignedControlsKeepTheirLimits) {
    TRecordingControl* panel = Panel();
    auto* client = new TRecordingControl(Form());
    // Limited before it is aligned: client would fill 200 x 100, but stops at 60 wide and stays at
    // the left edge.
    client->Constraints()->SetMaxWidth(60);
    client->SetParent(panel);
    client->SetAlign(alClient);
    EXPECT_EQ(BoxOf(*client), (Box{0, 0, 60, 100}));
}

// The standard controls store their anchors, limits and menu, and keep them when the
// form grows.
TEST_F(ControlLayoutTest, StandardControlsReadTheirPlacementAndMenu) {
    ReadFormText(Form(),
                 "object TestForm: TForm\n"
                 "  ClientWidth = 300\n  ClientHeight = 200\n"
                 "  object Menu: TPopupMenu\n  end\n"
                 "  object Combo: TComboBox\n"
                 "    Left = 10\n    Top = 10\n    Width = 200\n"
                 "    Anchors = [akLeft, akTop, akRight]\n"
                 "    Constraints.MaxWidth = 250\n"
                 "    DragCursor = crNoDrop\n"
                 "    ImeMode = imClose\n"
                 "    PopupMenu = Menu\n"
                 "  end\n"
                 "  object Check: TCheckBox\n"
                 "    Left = 180\n    Top = 170\n    Width = 100\n    Height = 17\n"
                 "    Anchors = [akRight, akBottom]\n"
                 "    DragMode = dmAutomatic\n"
                 "    PopupMenu = Menu\n"
                 "  end\n"
                 "end\n",
                 "standard.dfm");
    auto* combo = dynamic_cast<TComboBox*>(Form()->FindComponent("Combo"));
    auto* check = dynamic_cast<TCheckBox*>(Form()->FindComponent("Check"));
    ASSERT_TRUE(combo && check);
    // The name crNoDrop in the text was turned into its cursor number, -13.
    EXPECT_EQ(combo->DragCursor(), -13);
    EXPECT_EQ(combo->ImeMode(), imClose);
    EXPECT_EQ(combo->PopupMenu(), Form()->FindComponent("Menu"));
    EXPECT_EQ(check->DragMode(), dmAutomatic);
    // Written before the form is resized, so the text compared at the end holds the values as they
    // were read.
    const std::string written = WriteFormText(Form());
    // The combo is held on both sides and grows to 200 + 40 = 240. The check box keeps its size
    // and moves to 180 + 40 = 220 and 170 + 30 = 200.
    Form()->SetClientWidth(340); // 40 wider, 30 taller
    Form()->SetClientHeight(230);
    EXPECT_EQ(BoxOf(*combo).width, 240);
    EXPECT_EQ(BoxOf(*check), (Box{220, 200, 100, 17}));
    // Another 60 would make the combo 300 wide; the limit stops it at 250.
    Form()->SetClientWidth(400);
    EXPECT_EQ(BoxOf(*combo).width, 250) << "held to its maximum";
    for (const char* stored : {"DragCursor = crNoDrop", "Anchors = [akRight, akBottom]", "PopupMenu = Menu",
                               "Constraints.MaxWidth = 250"})
        EXPECT_NE(written.find(stored), std::string::npos) << stored << " missing from\n" << written;
}

} // namespace
} // namespace plush::test
