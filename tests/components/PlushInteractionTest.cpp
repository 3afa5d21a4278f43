// The interaction table, walked row by row and then as event sequences, with the
// repaints each event causes and the ones it must not.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "components/PlushInteraction.h"

namespace {

using namespace plush::components;

// Short names keep each state literal on one line. They are read by position: focus, edit state,
// button state, list placing, so {U, edsNormal, btsNormal, Pend} is an unfocused, unlit control
// whose list has yet to be placed.
constexpr auto U = Focus::Unfocused;
constexpr auto F = Focus::Focused;
constexpr auto Pend = ListPlacing::Pending;
constexpr auto Done = ListPlacing::Done;
using E = InteractionEvent;

// The button takes up the right end of the control, so its first column is 145 - 24 = 121. The
// moves to 120 and 121 below sit on either side of that edge; changing either constant shifts it
// and breaks those cases.
constexpr int kWidth = 145, kButton = 24;

// x matters to the pointer moves; the other events used here leave it at 0.
InteractionInput At(E event, int x = 0) {
    return {event, x, kWidth, kButton};
}

// Designated initialisers must follow the order of declaration, so a reordered field breaks the
// rows. The flags default to false, which makes an omitted flag a check that the effect does not
// happen.
struct RowCase {
    std::string name;
    InteractionState before;
    InteractionInput input;
    InteractionState after;
    PassOn passOn;
    bool buttonRepaint = false, editRepaint = false, tracking = false, placeList = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase.
// A failing row is then reported by its name instead of a dump of its bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class Table : public ::testing::TestWithParam<RowCase> {};

TEST_P(Table, Row) {
    const RowCase& c = GetParam();
    // Step hands back the next state instead of changing the one passed in, so every row starts
    // from its own state, independent of the others.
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

// A repaint is expected only where the state it shows changes: a move to 140 with the button
// already hot repaints nothing. The two leaves differ: TrackedLeave resets the button alone and
// stops, while MouseLeave also returns the edit to normal and passes on, but only when unfocused.
// Exit resets the edit and leaves a hot button hot, since the pointer may still be over it.
const RowCase kRows[] = {
    RowCase{.name = "enter_activates",
            .before = {U, edsNormal, btsNormal, Pend},
            .input = At(E::MouseEnter),
            .after = {U, edsActive, btsNormal, Pend},
            .passOn = No,
            .editRepaint = true,
            .tracking = true},
    RowCase{.name = "enter_while_active_tracks_without_repaint",
            .before = {F, edsActive, btsHot, Done},
            .input = At(E::MouseEnter),
            .after = {F, edsActive, btsHot, Done},
            .passOn = No,
            .tracking = true},
    RowCase{.name = "move_at_120_normal",
            .before = {U, edsActive, btsHot, Pend},
            .input = At(E::MouseMove, 120),
            .after = {U, edsActive, btsNormal, Pend},
            .passOn = Yes,
            .buttonRepaint = true},
    RowCase{.name = "move_at_121_hot",
            .before = {U, edsActive, btsNormal, Pend},
            .input = At(E::MouseMove, 121),
            .after = {U, edsActive, btsHot, Pend},
            .passOn = Yes,
            .buttonRepaint = true},
    RowCase{.name = "move_within_hot_no_repaint",
            .before = {U, edsActive, btsHot, Pend},
            .input = At(E::MouseMove, 140),
            .after = {U, edsActive, btsHot, Pend},
            .passOn = Yes},
    RowCase{.name = "tracked_leave_only_button",
            .before = {F, edsActive, btsHot, Done},
            .input = At(E::TrackedLeave),
            .after = {F, edsActive, btsNormal, Done},
            .passOn = No,
            .buttonRepaint = true},
    RowCase{.name = "leave_focused_keeps_edit",
            .before = {F, edsActive, btsHot, Pend},
            .input = At(E::MouseLeave),
            .after = {F, edsActive, btsNormal, Pend},
            .passOn = No,
            .buttonRepaint = true},
    RowCase{.name = "leave_unfocused_as_exit",
            .before = {U, edsActive, btsHot, Pend},
            .input = At(E::MouseLeave),
            .after = {U, edsNormal, btsNormal, Pend},
            .passOn = Yes,
            .buttonRepaint = true,
            .editRepaint = true},
    RowCase{.name = "leave_unfocused_already_normal",
            .before = {U, edsNormal, btsNormal, Done},
            .input = At(E::MouseLeave),
            .after = {U, edsNormal, btsNormal, Done},
            .passOn = Yes},
    RowCase{.name = "focus_enter",
            .before = {U, edsNormal, btsHot, Pend},
            .input = At(E::Enter),
            .after = {F, edsActive, btsHot, Pend},
            .passOn = Yes,
            .editRepaint = true},
    RowCase{.name = "focus_enter_over_control_no_repaint",
            .before = {U, edsActive, btsNormal, Pend},
            .input = At(E::Enter),
            .after = {F, edsActive, btsNormal, Pend},
            .passOn = Yes},
    RowCase{.name = "exit_with_pointer_over",
            .before = {F, edsActive, btsHot, Pend},
            .input = At(E::Exit),
            .after = {U, edsNormal, btsHot, Pend},
            .passOn = Yes,
            .editRepaint = true},
    RowCase{.name = "close_up_rearms_placing",
            .before = {F, edsActive, btsHot, Done},
            .input = At(E::CloseUp),
            .after = {F, edsActive, btsHot, Pend},
            .passOn = Yes},
    RowCase{.name = "first_list_colour_places",
            .before = {F, edsActive, btsHot, Pend},
            .input = At(E::ListColorRequest),
            .after = {F, edsActive, btsHot, Done},
            .passOn = Yes,
            .placeList = true},
    RowCase{.name = "later_list_colour_does_not",
            .before = {F, edsActive, btsHot, Done},
            .input = At(E::ListColorRequest),
            .after = {F, edsActive, btsHot, Done},
            .passOn = Yes},
};

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryRow, Table, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

// Runs events from a new control's state and records what each caused.
std::vector<std::string> Walk(const std::vector<InteractionInput>& events, InteractionState* end = nullptr) {
    // Starts from the default state, so the expected logs below depend on those defaults.
    InteractionState s;
    std::vector<std::string> log;
    for (const InteractionInput& in : events) {
        Transition t = Step(s, in);
        std::string line;
        // The words are added in a fixed order, effects first and pass or stop last, so expected
        // lines must use the same order. An event with no effects logs just "pass" or "stop".
        if (t.startTracking) line += "track ";
        if (t.buttonRepaint) line += "paint-button ";
        if (t.editRepaint) line += "paint-edit ";
        if (t.placeList) line += "place ";
        line += t.passOn == PassOn::Yes ? "pass" : "stop";
        log.push_back(line);
        // Carries the state into the next event; without it each event would be judged from a new
        // control.
        s = t.next;
    }
    if (end) *end = s;
    return log;
}

// The inner parentheses keep the commas of the braced state from splitting the macro's arguments.
TEST(Sequences, NewControlStartsNormalUnfocusedAndWaitingToPlace) {
    EXPECT_EQ(InteractionState{}, (InteractionState{U, edsNormal, btsNormal, Pend}));
}

// The button lights at 121, stays lit at 130 without a repaint and goes dark at 120. TrackedLeave
// therefore finds nothing to reset, and MouseLeave has only the edit left to repaint.
TEST(Sequences, PointerOverTheButtonThenAwayThenOut) {
    InteractionState end;
    EXPECT_EQ(Walk({At(E::MouseEnter), At(E::MouseMove, 30), At(E::MouseMove, 121), At(E::MouseMove, 130),
                    At(E::MouseMove, 120), At(E::TrackedLeave), At(E::MouseLeave)},
                   &end),
              (std::vector<std::string>{"track paint-edit stop", "pass", "paint-button pass", "pass",
                                        "paint-button pass", "stop", "paint-edit pass"}));
    EXPECT_EQ(end, (InteractionState{U, edsNormal, btsNormal, Pend}));
}

// The first colour request moves placing from Pending to Done, so the second places nothing;
// CloseUp sets it back to Pending for the next drop-down.
TEST(Sequences, TwoDropDownsArePlacedOnceEach) {
    EXPECT_EQ(Walk({At(E::ListColorRequest), At(E::ListColorRequest), At(E::CloseUp), At(E::ListColorRequest),
                    At(E::ListColorRequest)}),
              (std::vector<std::string>{"place pass", "pass", "pass", "place pass", "pass"}));
}

// Enter repaints nothing because the pointer has already made the edit active. MouseLeave then
// clears only the button, and the edit waits for Exit.
TEST(Sequences, FocusHoldsTheEditActiveAfterThePointerLeaves) {
    InteractionState end;
    EXPECT_EQ(
        Walk({At(E::MouseEnter), At(E::Enter), At(E::MouseMove, 125), At(E::MouseLeave), At(E::Exit)}, &end),
        (std::vector<std::string>{"track paint-edit stop", "pass", "paint-button pass", "paint-button stop",
                                  "paint-edit pass"}));
    EXPECT_EQ(end, (InteractionState{U, edsNormal, btsNormal, Pend}));
}

// With a button width of 0 the edge falls at 145 - 0 = 145, one past the last column, 144, so even
// the rightmost pixel stays normal.
TEST(Sequences, WithoutALoadedButtonWidthTheButtonNeverLights) {
    InteractionState s;
    Transition t = Step(s, {E::MouseMove, 144, 145, 0});
    EXPECT_EQ(t.next.buttonState, btsNormal);
    EXPECT_FALSE(t.buttonRepaint);
}

} // namespace
