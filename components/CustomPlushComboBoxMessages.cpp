// TCustomPlushComboBox's message routing: the dispatcher at the end of the host's
// chain, and the replacement procedures of the combo window and its edit child.
#include "components/CustomPlushComboBox.h"
#include "components/PlushGeometry.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/win32/Controls.h"

using plush::components::InteractionEvent;
using plush::components::Transition;

void TCustomPlushComboBox::Dispatch(void* Message) {
    auto& m = *static_cast<TMessage*>(Message);
    switch (m.Msg) {
    case WM_PAINT:
        return PaintCombo();
    case WM_MEASUREITEM:
        return MeasurePlushItem(m);
    case WM_NCPAINT:
        return PaintBorder();
    case CB_GETITEMHEIGHT:
        return HandleItemHeightQuery(m);
    case WM_MOUSEMOVE:
        ComboMouseMove(m);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: // a quick second press is still a press, as in the native button area
        return HandleLButtonDown(m);
    case WM_MOUSELEAVE:
        Interact(InteractionEvent::TrackedLeave);
        return;
    case CM_MOUSEENTER:
        return ComboMouseEnter();
    case CM_MOUSELEAVE:
        if (Interact(InteractionEvent::MouseLeave).passOn == plush::components::PassOn::No) return;
        break;
    case CM_EXIT:
        Interact(InteractionEvent::Exit);
        break;
    case CM_ENTER:
        Interact(InteractionEvent::Enter);
        break;
    case CN_DRAWITEM:
        return DrawPlushItem(m);
    case CN_COMMAND:
        if (m.WParamHi() == CBN_CLOSEUP) Interact(InteractionEvent::CloseUp);
        break;
    default:
        break;
    }
    TCustomComboBox::Dispatch(Message);
}

// The item index asked about is not looked at.
void TCustomPlushComboBox::HandleItemHeightQuery(TMessage& Message) {
    Message.Result = FFrameHeight != 0 ? FFrameHeight : 16;
}

// The host handles the press first; only if the list did not open, a press right
// of the button's first column opens it.
void TCustomPlushComboBox::HandleLButtonDown(TMessage& Message) {
    TCustomComboBox::Dispatch(&Message);
    const int x = Message.LParamLo();
    if (plush::components::InClickZone(x, Width(), FButtonWidth) && !DroppedDown())
        Perform(CB_SHOWDROPDOWN, 1, 0);
}

void TCustomPlushComboBox::ComboMouseMove(TMessage& Message) {
    Interact(InteractionEvent::MouseMove, Message.LParamLo());
}

void TCustomPlushComboBox::ComboMouseEnter() {
    Interact(InteractionEvent::MouseEnter);
}

void TCustomPlushComboBox::ChangeBorder(TObject*) {
    Perform(CM_BORDERCHANGED, 0, 0);
}

void TCustomPlushComboBox::SetEditState(EEditState Value) {
    if (FInteraction.editState == Value) return;
    FInteraction.editState = Value;
    PaintBorder();
}

void TCustomPlushComboBox::SetButtonState(EButtonState Value) {
    if (FInteraction.buttonState == Value) return;
    FInteraction.buttonState = Value;
    PaintButtonPart();
}

// The table says which of the face's states change; each goes through its setter, which
// repaints the face, the button's first.
Transition TCustomPlushComboBox::Interact(InteractionEvent Event, int X) {
    const Transition t = plush::components::Step(FInteraction, {Event, X, Width(), FButtonWidth});
    if (t.startTracking) StartLeaveTracking();
    FInteraction.focus = t.next.focus;
    FInteraction.listPlacing = t.next.listPlacing;
    if (t.buttonRepaint) SetButtonState(t.next.buttonState);
    if (t.editRepaint) SetEditState(t.next.editState);
    return t;
}

void TCustomPlushComboBox::StartLeaveTracking() {
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, Handle(), 0};
    _TrackMouseEvent(&track);
}

LRESULT TCustomPlushComboBox::CallOldComboProc(const TMessage& Message) {
    return CallWindowProcA(FOldComboProc, FComboWindow, Message.Msg, Message.WParam, Message.LParam);
}

void TCustomPlushComboBox::NewComboWndProc(TMessage& Message) {
    if (Message.Msg == WM_COMMAND && Message.WParamHi() == LBN_SELCHANGE) return HandleListSelChange(Message);
    if (Message.Msg == WM_CTLCOLORLISTBOX) {
        FListWindow = reinterpret_cast<HWND>(Message.LParam);
        if (Interact(InteractionEvent::ListColorRequest).placeList) PlaceList();
    }
    Message.Result = CallOldComboProc(Message);
}

// The list's selection change would repaint the face through the native control;
// it is made with redrawing off and the whole control repainted once afterwards.
void TCustomPlushComboBox::HandleListSelChange(TMessage& Message) {
    {
        plush::ScopedRedrawOff<TCustomPlushComboBox*> redrawOff(this);
        Message.Result = CallOldComboProc(Message);
    }
    Invalidate();
}

// Once per drop-down, from where the native control put the list.
void TCustomPlushComboBox::PlaceList() {
    RECT native{}, control{};
    GetWindowRect(FListWindow, &native);
    GetWindowRect(Handle(), &control);
    POINT offset{FListPoint->X(), FListPoint->Y()};
    auto p = plush::components::ListPlacement(native, control, offset, Width(), FListWidth, GetListHeight());
    MoveWindow(FListWindow, p.x, p.y, p.cx, p.cy, TRUE);
}

// Whoever moves the edit child, it lands between the margins, the icon and the button.
void TCustomPlushComboBox::NewEditWndProc(TMessage& Message) {
    if (Message.Msg == WM_WINDOWPOSCHANGING) {
        auto* pos = reinterpret_cast<WINDOWPOS*>(Message.LParam);
        auto p = plush::components::EditChildPlacement(Width(), Height(), FEditMargin->CX(),
                                                       FEditMargin->CY(), FButtonWidth, GetIconWidth());
        pos->x = p.x;
        pos->y = p.y;
        pos->cx = p.cx;
        pos->cy = p.cy;
    }
    Message.Result = CallWindowProcA(FOldEditProc, FEditWindow, Message.Msg, Message.WParam, Message.LParam);
}
