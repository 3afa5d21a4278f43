// TControl's message handlers: text of a control without a window, mouse events,
// and the notices that keep font and colour in step with the parent.
#include <algorithm>

#include "platform/user/User.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/TControl.h"
#include "platform/vcl/controls/TPopupMenu.h"
#include "platform/vcl/controls/TWinControl.h"

namespace {

// Dispatch turns mouse, menu and CM_ messages into calls of the control's own methods and events,
// and passes unhandled messages to the inherited Dispatch. The button handlers share csClicked in
// FControlState: a left press sets it, and the next left release uses it up to decide on a click.
// Mouse messages go through the inherited handling before the overridable mouse method runs.
// DefaultHandler serves the text messages from FText. Coordinates are read as signed 16-bit
// values, because a point may lie left of or above the origin.
int MouseX(const TMessage& m) {
    return static_cast<SHORT>(m.LParamLo());
}
int MouseY(const TMessage& m) {
    // A high word of 0xFFFF must become -1, not 65535; the keyboard test in HandleContextMenu
    // depends on it.
    return static_cast<SHORT>(m.LParamHi());
}

} // namespace

TShiftState KeyboardShiftState() {
    TShiftState s;
    // GetKeyState returns a negative value while the key is down.
    if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

TShiftState MouseShiftState(WPARAM Keys) {
    TShiftState s;
    if (Keys & MK_SHIFT) s.Include(ssShift);
    if (Keys & MK_CONTROL) s.Include(ssCtrl);
    if (Keys & MK_LBUTTON) s.Include(ssLeft);
    if (Keys & MK_RBUTTON) s.Include(ssRight);
    if (Keys & MK_MBUTTON) s.Include(ssMiddle);
    // The key flags of a mouse message have no bit for Alt, so the keyboard is asked.
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

void TControl::Dispatch(void* Message) {
    auto& m = *static_cast<TMessage*>(Message);
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
        return HandleMouseDown(m, mbLeft, {});
    case WM_RBUTTONDOWN:
        return HandleMouseDown(m, mbRight, {});
    case WM_MBUTTONDOWN:
        return HandleMouseDown(m, mbMiddle, {});
    case WM_LBUTTONDBLCLK:
        if (FControlStyle.Contains(csDoubleClicks)) DblClick();
        // The second press of a double click also counts as a press, so its release can raise
        // Click again after DblClick.
        return HandleMouseDown(m, mbLeft, {ssDouble});
    case WM_LBUTTONUP:
        return HandleMouseUp(m, mbLeft);
    case WM_RBUTTONUP:
        return HandleMouseUp(m, mbRight);
    case WM_MBUTTONUP:
        return HandleMouseUp(m, mbMiddle);
    case WM_MOUSEMOVE:
        return HandleMouseMove(m);
    case WM_CONTEXTMENU:
        return HandleContextMenu(m);
    case CM_MOUSEENTER:
        FOnMouseEnter(this);
        return;
    case CM_MOUSELEAVE:
        FOnMouseLeave(this);
        return;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
        Invalidate();
        return;
    case CM_PARENTFONTCHANGED:
        // This message is only a notice; TakeParentFont itself checks whether the control still
        // follows its parent.
        TakeParentFont();
        return;
    case CM_PARENTCOLORCHANGED:
        TakeParentColor();
        return;
    default:
        break;
    }
    TComponent::Dispatch(Message);
}

void TControl::HandleMouseDown(TMessage& m, TMouseButton Button, TShiftState Extra) {
    // The flags are set before the message goes on, so code run by the inherited handling already
    // sees the button as down.
    if (Button == mbLeft) FControlState.Include(csLButtonDown).Include(csClicked);
    TComponent::Dispatch(&m);
    MouseDown(Button, MouseShiftState(m.WParam) + Extra, MouseX(m), MouseY(m));
}

void TControl::HandleMouseUp(TMessage& m, TMouseButton Button) {
    // The flag is read before it is cleared below; a release without an earlier press here is no
    // click.
    const bool clicked = Button == mbLeft && FControlState.Contains(csClicked);
    if (Button == mbLeft) FControlState.Exclude(csLButtonDown).Exclude(csClicked);
    TComponent::Dispatch(&m);
    const int x = MouseX(m), y = MouseY(m);
    // Only a release inside the control clicks. With a width of 75, x from 0 to 74 counts and 75
    // does not. Click runs before MouseUp.
    if (clicked && FControlStyle.Contains(csClickEvents) && x >= 0 && y >= 0 && x < FWidth && y < FHeight)
        Click();
    MouseUp(Button, MouseShiftState(m.WParam), x, y);
}

void TControl::HandleMouseMove(TMessage& m) {
    // The pointer's control is updated first, so enter and leave notices come before the move
    // event.
    SetMouseControl(this);
    TComponent::Dispatch(&m);
    MouseMove(MouseShiftState(m.WParam), MouseX(m), MouseY(m));
}

void TControl::DefaultHandler(void* Message) {
    auto& m = *static_cast<TMessage*>(Message);
    HandleTextMessage(m);
}

// Without a window the caption is held here.
bool TControl::HandleTextMessage(TMessage& m) {
    switch (m.Msg) {
    case WM_GETTEXTLENGTH:
        m.Result = static_cast<LRESULT>(FText.size());
        return true;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(m.LParam);
        // A size of 0 must be caught here, because the unsigned subtraction below would wrap to a
        // huge count.
        if (!buffer || m.WParam == 0) {
            m.Result = 0;
            return true;
        }
        // One place is kept for the terminating zero. The text "Cancel" with a size of 4 gives n =
        // 3, so "Can" and a zero are written and the result is 3.
        const size_t n = std::min<size_t>(FText.size(), m.WParam - 1);
        std::copy_n(FText.data(), n, buffer);
        buffer[n] = '\0';
        m.Result = static_cast<LRESULT>(n);
        return true;
    }
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const char*>(m.LParam);
        // The text is copied, so the caller's buffer may go afterwards; null gives an empty
        // caption.
        FText = text ? text : "";
        m.Result = TRUE;
        return true;
    }
    default:
        return false;
    }
}

// A context request at (-1, -1) came from the keyboard (Shift+F10, the menu key): the
// handler is told (-1, -1) and a menu opens at the control's top-left corner. A request
// no one takes goes on to the window's own handling, which hands it to the parent.
void TControl::HandleContextMenu(TMessage& m) {
    if (m.Result != 0) return;
    if (TakeContextMenu(m)) return;
    TComponent::Dispatch(&m);
}

// OnContextPopup, then the PopupMenu; false when neither took the request.
bool TControl::TakeContextMenu(TMessage& m) {
    const bool fromKeyboard = MouseX(m) == -1 && MouseY(m) == -1;
    const TPoint client = fromKeyboard ? TPoint(-1, -1) : ContextMenuClientPoint(m.LParam);
    bool handled = false;
    DoContextPopup(client, handled);
    if (handled) {
        m.Result = 1;
        return true;
    }
    if (FPopupMenu && FPopupMenu->AutoPopup()) {
        TPoint at(MouseX(m), MouseY(m));
        if (fromKeyboard) at = ContextMenuScreenPoint(TPoint(0, 0));
        FPopupMenu->SetPopupComponent(this);
        FPopupMenu->Popup(at.x, at.y);
        m.Result = 1;
        return true;
    }
    return false;
}

void TControl::DoContextPopup(TPoint MousePos, bool& Handled) {
    FOnContextPopup(this, MousePos, Handled);
}

// A control without a window of its own is measured from its parent's client area.
TPoint TControl::ContextMenuClientPoint(LPARAM ScreenPos) {
    POINT p{GET_X_LPARAM(ScreenPos), GET_Y_LPARAM(ScreenPos)};
    if (auto* win = dynamic_cast<TWinControl*>(this); win && win->HandleAllocated()) {
        ScreenToClient(win->Handle(), &p);
    } else if (FParent && FParent->HandleAllocated()) {
        ScreenToClient(FParent->Handle(), &p);
        // The parent's client point becomes the control's own: (50, 40) in the parent with the
        // control at (30, 10) gives (20, 30).
        p.x -= FLeft;
        p.y -= FTop;
    }
    return TPoint(p.x, p.y);
}

TPoint TControl::ContextMenuScreenPoint(TPoint ClientPos) {
    POINT p = ClientPos;
    if (auto* win = dynamic_cast<TWinControl*>(this); win && win->HandleAllocated()) {
        ClientToScreen(win->Handle(), &p);
    } else if (FParent && FParent->HandleAllocated()) {
        // The offset is added while the point is still in the parent's client area, before the
        // change to screen coordinates. With no window to measure from, the point comes back
        // unchanged.
        p.x += FLeft;
        p.y += FTop;
        ClientToScreen(FParent->Handle(), &p);
    }
    return TPoint(p.x, p.y);
}
