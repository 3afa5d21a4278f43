// The interaction states of a skinned combo box as one transition function: the
// pointer, focus and close-up notices the control receives, and what each does.
#pragma once

#include "components/PlushComboTypes.h"

namespace plush::components {

enum class Focus { Unfocused, Focused };
enum class ListPlacing { Pending, Done }; // Pending: the next list colour request places the list

struct InteractionState {
    Focus focus = Focus::Unfocused;
    EEditState editState = edsNormal;
    EButtonState buttonState = btsNormal;
    ListPlacing listPlacing = ListPlacing::Pending;
    friend bool operator==(const InteractionState&, const InteractionState&) = default;
};

enum class InteractionEvent {
    MouseEnter,      // CM_MOUSEENTER
    MouseMove,       // WM_MOUSEMOVE at x
    TrackedLeave,    // WM_MOUSELEAVE, from the leave tracking
    MouseLeave,      // CM_MOUSELEAVE
    Enter,           // CM_ENTER
    Exit,            // CM_EXIT
    CloseUp,         // CN_COMMAND with CBN_CLOSEUP
    ListColorRequest // WM_CTLCOLORLISTBOX
};

// A pointer position is needed only for MouseMove, against the loaded button width.
struct InteractionInput {
    InteractionEvent event;
    int x = 0;
    int width = 0;
    int buttonWidth = 0;
};

enum class PassOn { No, Yes };

struct Transition {
    InteractionState next;
    PassOn passOn = PassOn::Yes;
    // A face repaint follows each state that changes: the button's first, then the edit's.
    bool buttonRepaint = false;
    bool editRepaint = false;
    bool startTracking = false; // leave tracking is started before the edit state changes
    bool placeList = false;     // the list is moved and sized now
    friend bool operator==(const Transition&, const Transition&) = default;
};

//  event                     | focus     | edit      | button              | placing | other
//  --------------------------+-----------+-----------+---------------------+---------+----------------
//  MouseEnter                | =         | edsActive | =                   | =       | tracking first;
//                            |           |           |                     |         | not passed on
//  MouseMove at x            | =         | =         | btsHot if x >= W-BW | =       | passed on
//                            |           |           | else btsNormal      |         |
//  TrackedLeave              | =         | =         | btsNormal           | =       | not passed on
//  MouseLeave, focused       | Focused   | =         | btsNormal           | =       | not passed on
//  MouseLeave, unfocused     | Unfocused | edsNormal | btsNormal           | =       | passed on (as Exit)
//  Enter                     | Focused   | edsActive | =                   | =       | passed on
//  Exit                      | Unfocused | edsNormal | =                   | =       | passed on
//  CloseUp                   | =         | =         | =                   | Pending | passed on
//  ListColorRequest, Pending | =         | =         | =                   | Done    | list placed; passed on
//  ListColorRequest, Done    | =         | =         | =                   | =       | passed on
//
// "=" keeps the value. A state set to the value it has causes no repaint.
Transition Step(const InteractionState& state, const InteractionInput& input);

} // namespace plush::components
