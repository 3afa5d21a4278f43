// The interaction table of the skinned combo box.
#include "components/PlushInteraction.h"

#include "components/PlushGeometry.h"

namespace plush::components {

namespace {

// Computes the control's next state from the current one and an event, then derives the actions by
// comparing the two. Apply changes a copy, PassOnOf decides whether the notice travels on, and
// Step joins both with the repaint, tracking and placing flags. No state is kept here, so the
// caller must store the returned next state before the following event.
InteractionState Apply(const InteractionState& state, const InteractionInput& input) {
    InteractionState s = state;
    switch (input.event) {
    case InteractionEvent::MouseEnter:
        s.editState = edsActive;
        break;
    case InteractionEvent::MouseMove:
        s.buttonState = InHotZone(input.x, input.width, input.buttonWidth) ? btsHot : btsNormal;
        break;
    case InteractionEvent::TrackedLeave:
        s.buttonState = btsNormal;
        break;
    case InteractionEvent::MouseLeave:
        s.buttonState = btsNormal;
        if (s.focus == Focus::Unfocused) s.editState = edsNormal; // the rest of Exit leaves focus as it is
        break;
    case InteractionEvent::Enter:
        s.focus = Focus::Focused;
        s.editState = edsActive;
        break;
    case InteractionEvent::Exit:
        s.focus = Focus::Unfocused;
        s.editState = edsNormal;
        break;
    case InteractionEvent::CloseUp:
        // Rearms placing for the next opening; without it, requests after the first placement
        // would leave the list where it is.
        s.listPlacing = ListPlacing::Pending;
        break;
    case InteractionEvent::ListColorRequest:
        s.listPlacing = ListPlacing::Done;
        break;
    }
    return s;
}

PassOn PassOnOf(const InteractionState& state, InteractionEvent event) {
    switch (event) {
    case InteractionEvent::MouseEnter:
    case InteractionEvent::TrackedLeave:
        return PassOn::No;
    case InteractionEvent::MouseLeave:
        // Reads the state before the event, which is enough because MouseLeave never changes
        // focus.
        return state.focus == Focus::Focused ? PassOn::No : PassOn::Yes;
    default:
        return PassOn::Yes;
    }
}

} // namespace

Transition Step(const InteractionState& state, const InteractionInput& input) {
    Transition t;
    t.next = Apply(state, input);
    t.passOn = PassOnOf(state, input.event);
    // Comparing old with new means that moving within the button repaints once, on entry, and not
    // on each move.
    t.buttonRepaint = t.next.buttonState != state.buttonState;
    t.editRepaint = t.next.editState != state.editState;
    t.startTracking = input.event == InteractionEvent::MouseEnter;
    // Must test the old state: in t.next the request has already turned Pending into Done.
    t.placeList =
        input.event == InteractionEvent::ListColorRequest && state.listPlacing == ListPlacing::Pending;
    return t;
}

} // namespace plush::components
