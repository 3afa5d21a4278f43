// The interaction table, walked row by row and then as event sequences, with the
// repaints each event causes and the ones it must not.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "components/PlushInteraction.h"

namespace {

using namespace plush::components;

constexpr auto U = Focus::Unfocused;
constexpr auto F = Focus::Focused;
constexpr auto Pend = ListPlacing::Pending;
constexpr auto Done = ListPlacing::Done;
using E = InteractionEvent;

constexpr int kWidth = 145, kButton = 24;

InteractionInput At(E event, int x = 0) {
    return {event, x, kWidth, kButton};
}

struct RowCase {
    std::string name;
    InteractionState before;
    InteractionInput input;
    InteractionState after;
    PassOn passOn;
    bool buttonRepaint, editRepaint, tracking, placeList;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class Table : public ::testing::TestWithParam<RowCase> {};

TEST_P(Table, Row) {
    const RowCase& c = GetParam();
    Transition t = Step(c.before, c.input);
    EXPECT_EQ(t.next, c.after);
    EXPECT_EQ(t.passOn, c.passOn);
    EXPECT_EQ(t.buttonRepaint, c.buttonRepaint);
    EXPECT_EQ(t.editRepaint, c.editRepaint);
    EXPECT_EQ(t.startTracking, c.tracking);
    EXPECT_EQ(t.placeList, c.placeList);
}

const auto No = PassOn::No;
const auto Yes = PassOn::Yes;

INSTANTIATE_TEST_SUITE_P(EveryRow, Table,
                         ::testing::Values(RowCase{"enter_activates",
                                                   {U, edsNormal, btsNormal, Pend},
                                                   At(E::MouseEnter),
                                                   {U, edsActive, btsNormal, Pend},
                                                   No,
                                                   false,
                                                   true,
                                                   true,
                                                   false},
                                           RowCase{"enter_while_active_tracks_without_repaint",
                                                   {F, edsActive, btsHot, Done},
                                                   At(E::MouseEnter),
                                                   {F, edsActive, btsHot, Done},
                                                   No,
                                                   false,
                                                   false,
                                                   true,
                                                   false},
                                           RowCase{"move_at_120_normal",
                                                   {U, edsActive, btsHot, Pend},
                                                   At(E::MouseMove, 120),
                                                   {U, edsActive, btsNormal, Pend},
                                                   Yes,
                                                   true,
                                                   false,
                                                   false,
                                                   false},
                                           RowCase{"move_at_121_hot",
                                                   {U, edsActive, btsNormal, Pend},
                                                   At(E::MouseMove, 121),
                                                   {U, edsActive, btsHot, Pend},
                                                   Yes,
                                                   true,
                                                   false,
                                                   false,
                                                   false},
                                           RowCase{"move_within_hot_no_repaint",
                                                   {U, edsActive, btsHot, Pend},
                                                   At(E::MouseMove, 140),
                                                   {U, edsActive, btsHot, Pend},
                                                   Yes,
                                                   false,
                                                   false,
                                                   false,
                                                   false},
                                           RowCase{"tracked_leave_only_button",
                                                   {F, edsActive, btsHot, Done},
                                                   At(E::TrackedLeave),
                                                   {F, edsActive, btsNormal, Done},
                                                   No,
                                                   true,
                                                   false,
                                                   false,
                                                   false},
                                           RowCase{"leave_focused_keeps_edit",
                                                   {F, edsActive, btsHot, Pend},
                                                   At(E::MouseLeave),
                                                   {F, edsActive, btsNormal, Pend},
                                                   No,
                                                   true,
                                                   false,
                                                   false,
                                                   false},
                                           RowCase{"leave_unfocused_as_exit",
                                                   {U, edsActive, btsHot, Pend},
                                                   At(E::MouseLeave),
                                                   {U, edsNormal, btsNormal, Pend},
                                                   Yes,
                                                   true,
                                                   true,
                                                   false,
                                                   false},
                                           RowCase{"leave_unfocused_already_normal",
                                                   {U, edsNormal, btsNormal, Done},
                                                   At(E::MouseLeave),
                                                   {U, edsNormal, btsNormal, Done},
                                                   Yes,
                                                   false,
                                                   false,
                                                   false,
                                                   false},
                                           RowCase{"focus_enter",
                                                   {U, edsNormal, btsHot, Pend},
                                                   At(E::Enter),
                                                   {F, edsActive, btsHot, Pend},
                                                   Yes,
                                                   false,
                                                   true,
                                                   false,
                                                   false},
                                           RowCase{"focus_enter_over_control_no_repaint",
                                                   {U, edsActive, btsNormal, Pend},
                                                   At(E::Enter),
                                                   {F, edsActive, btsNormal, Pend},
                                                   Yes,
                                                   false,
                                                   false,
                                                   false,
                                                   false},
                                           RowCase{"exit_with_pointer_over",
                                                   {F, edsActive, btsHot, Pend},
                                                   At(E::Exit),
                                                   {U, edsNormal, btsHot, Pend},
                                                   Yes,
                                                   false,
                                                   true,
                                                   false,
                                                   false},
                                           RowCase{"close_up_rearms_placing",
                                                   {F, edsActive, btsHot, Done},
                                                   At(E::CloseUp),
                                                   {F, edsActive, btsHot, Pend},
                                                   Yes,
                                                   false,
                                                   false,
                                                   false,
                                                   false},
                                           RowCase{"first_list_colour_places",
                                                   {F, edsActive, btsHot, Pend},
                                                   At(E::ListColorRequest),
                                                   {F, edsActive, btsHot, Done},
                                                   Yes,
                                                   false,
                                                   false,
                                                   false,
                                                   true},
                                           RowCase{"later_list_colour_does_not",
                                                   {F, edsActive, btsHot, Done},
                                                   At(E::ListColorRequest),
                                                   {F, edsActive, btsHot, Done},
                                                   Yes,
                                                   false,
                                                   false,
                                                   false,
                                                   false}),
                         [](const auto& info) { return info.param.name; });

// Runs events from a new control's state and records what each caused.
std::vector<std::string> Walk(const std::vector<InteractionInput>& events, InteractionState* end = nullptr) {
    InteractionState s;
    std::vector<std::string> log;
    for (const InteractionInput& in : events) {
        Transition t = Step(s, in);
        std::string line;
        if (t.startTracking) line += "track ";
        if (t.buttonRepaint) line += "paint-button ";
        if (t.editRepaint) line += "paint-edit ";
        if (t.placeList) line += "place ";
        line += t.passOn == PassOn::Yes ? "pass" : "stop";
        log.push_back(line);
        s = t.next;
    }
    if (end) *end = s;
    return log;
}

TEST(Sequences, NewControlStartsNormalUnfocusedAndWaitingToPlace) {
    EXPECT_EQ(InteractionState{}, (InteractionState{U, edsNormal, btsNormal, Pend}));
}

TEST(Sequences, PointerOverTheButtonThenAwayThenOut) {
    InteractionState end;
    EXPECT_EQ(Walk({At(E::MouseEnter), At(E::MouseMove, 30), At(E::MouseMove, 121), At(E::MouseMove, 130),
                    At(E::MouseMove, 120), At(E::TrackedLeave), At(E::MouseLeave)},
                   &end),
              (std::vector<std::string>{"track paint-edit stop", "pass", "paint-button pass", "pass",
                                        "paint-button pass", "stop", "paint-edit pass"}));
    EXPECT_EQ(end, (InteractionState{U, edsNormal, btsNormal, Pend}));
}

TEST(Sequences, TwoDropDownsArePlacedOnceEach) {
    EXPECT_EQ(Walk({At(E::ListColorRequest), At(E::ListColorRequest), At(E::CloseUp), At(E::ListColorRequest),
                    At(E::ListColorRequest)}),
              (std::vector<std::string>{"place pass", "pass", "pass", "place pass", "pass"}));
}

TEST(Sequences, FocusHoldsTheEditActiveAfterThePointerLeaves) {
    InteractionState end;
    EXPECT_EQ(
        Walk({At(E::MouseEnter), At(E::Enter), At(E::MouseMove, 125), At(E::MouseLeave), At(E::Exit)}, &end),
        (std::vector<std::string>{"track paint-edit stop", "pass", "paint-button pass", "paint-button stop",
                                  "paint-edit pass"}));
    EXPECT_EQ(end, (InteractionState{U, edsNormal, btsNormal, Pend}));
}

TEST(Sequences, WithoutALoadedButtonWidthTheButtonNeverLights) {
    InteractionState s;
    Transition t = Step(s, {E::MouseMove, 144, 145, 0});
    EXPECT_EQ(t.next.buttonState, btsNormal);
    EXPECT_FALSE(t.buttonRepaint);
}

} // namespace
