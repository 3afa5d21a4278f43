// TCustomForm: reading the description, the top-level window's style and place,
// showing and closing.
#include "platform/vcl/controls/TCustomForm.h"

#include "platform/user/User.h"
#include "platform/vcl/controls/ControlConsts.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/controls/TApplication.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/streaming/FormReader.h"
#include "platform/vcl/streaming/FormResources.h"

// Takes a form from its stored description to a window and back. ReadDescription fills in the
// properties, CreateParams turns border, icons and position into window styles and a place, and
// CM_VISIBLECHANGED makes and shows the windows. A client size read before the border is known
// waits in FClientWidth and FClientHeight, where -1 means none. FFocusedControl is the control
// last told CM_ENTER, while FActiveControl can also be chosen before the form is visible.
PLUSH_DEFINE_CLASS(TCustomForm, TWinControl)
PLUSH_DEFINE_CLASS(EResNotFound, Exception)

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm() {
    // Raised while the TWinControl part is still whole; members of derived form classes are
    // already destroyed by now.
    FOnDestroy(this);
}

void TCustomForm::ReadDescription() {
    const std::string& name = ClassName();
    const TFormResource* resource = FindFormResource(name);
    if (!resource) throw EResNotFound("Resource " + UpperCase(name) + " not found");
    // Has to precede the reading, so that the control classes a description names can be found.
    RegisterStandardControlClasses();
    if (resource->FromFile)
        ReadFormFile(this, resource->Source);
    else
        ReadFormText(this, resource->Text, resource->Source);
    // Comes after the reading because the OnCreate handler is itself one of the properties a
    // description can set.
    FOnCreate(this);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    // A border read after the client size changes the frame around it, so the waiting size is
    // applied again before the window is re-made.
    ApplyClientSize();
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
    if (FBorderIcons == Value) return;
    FBorderIcons = Value;
    ApplyClientSize();
    RecreateWnd();
}

// The stored client size holds whatever frame the border style gives the window.
void TCustomForm::SetClientWidth(int Value) {
    FClientWidth = Value;
    TWinControl::SetClientWidth(Value);
}

void TCustomForm::SetClientHeight(int Value) {
    FClientHeight = Value;
    TWinControl::SetClientHeight(Value);
}

void TCustomForm::ApplyClientSize() {
    if (FClientWidth >= 0) TWinControl::SetClientWidth(FClientWidth);
    if (FClientHeight >= 0) TWinControl::SetClientHeight(FClientHeight);
    // While loading, the values stay for a border property that may still follow. Afterwards one
    // application uses them up.
    if (!ComponentState().Contains(csLoading)) FClientWidth = FClientHeight = -1;
}

// Without a window the client area is what the frame of the border style leaves.
TRect TCustomForm::ClientRect() {
    if (HandleAllocated()) return TWinControl::ClientRect();
    TCreateParams params;
    CreateParams(params);
    RECT frame{0, 0, 0, 0};
    // Adjusting an empty rectangle leaves just the frame: if it comes back as -8 to 8, the frame
    // takes 16, and a form 320 wide has 304 inside. A form smaller than its frame gets 0, not a
    // negative size.
    AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
    return TRect(0, 0, std::max(0, static_cast<int>(FWidth - (frame.right - frame.left))),
                 std::max(0, static_cast<int>(FHeight - (frame.bottom - frame.top))));
}

void TCustomForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    // An assignment, so the base's style bits are dropped; the ExStyle bits below are added to the
    // base's.
    Params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    Params.WndParent = ParentWindow();
    switch (FBorderStyle) {
    case bsNone:
        Params.Style |= WS_POPUP;
        break;
    case bsSingle:
    case bsToolWindow:
        Params.Style |= WS_CAPTION | WS_BORDER;
        break;
    case bsSizeable:
    case bsSizeToolWin:
        Params.Style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case bsDialog:
        Params.Style |= WS_POPUP | WS_CAPTION;
        Params.ExStyle |= WS_EX_DLGMODALFRAME;
        break;
    }
    if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) Params.ExStyle |= WS_EX_TOOLWINDOW;
    // The caption buttons depend on the system menu: without biSystemMenu, biMinimize and
    // biMaximize have no effect. A bsDialog form with all three gets only WS_SYSMENU.
    if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) {
        Params.Style |= WS_SYSMENU;
        if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable) {
            if (FBorderIcons.Contains(biMinimize)) Params.Style |= WS_MINIMIZEBOX;
            if (FBorderIcons.Contains(biMaximize)) Params.Style |= WS_MAXIMIZEBOX;
        }
    }
    if (!Enabled()) Params.Style |= WS_DISABLED;
    // Stays after the base call, since centring needs the Width and Height already in Params.
    PlaceParams(Params);
}

void TCustomForm::PlaceParams(TCreateParams& Params) {
    switch (FPosition) {
    case poDefault:
    case poDefaultPosOnly:
        Params.X = Params.Y = CW_USEDEFAULT;
        break;
    // All four centre on the work area, the primary screen without its taskbar. In a work area of
    // 1920 by 1040 from 0,0, a 320 by 240 form lands at 800,400.
    case poScreenCenter:
    case poDesktopCenter:
    case poMainFormCenter:
    case poOwnerFormCenter: {
        RECT work{};
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        Params.X = work.left + (work.right - work.left - Params.Width) / 2;
        Params.Y = work.top + (work.bottom - work.top - Params.Height) / 2;
        break;
    }
    // poDesigned and poDefaultSizeOnly keep the X and Y that the base filled in.
    default:
        break;
    }
}

void TCustomForm::Show() {
    SetVisible(true);
    // Brings the form to the front even when it was visible already.
    if (HandleAllocated()) BringWindowToTop(Handle());
}

void TCustomForm::HandleVisibleChanged(TMessage& m) {
    if (!m.WParam) {
        if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
        return;
    }
    // Children need their parent's window, so the form's comes first; both exist before
    // ShowWindow, so the form appears with its controls.
    HandleNeeded();
    CreateChildHandles();
    ShowWindow(Handle(), SW_SHOW);
    FOnShow(this);
    // Read after OnShow, so a control the handler makes active gets the focus; without a usable
    // one the first in tab order does.
    if (FActiveControl && FActiveControl->CanFocus())
        FActiveControl->SetFocus();
    else
        SelectNext(nullptr, true, true);
}

void TCustomForm::DoClose(TCloseAction& Action) {
    FOnClose(this, Action);
}

// Closing the main form ends the application.
void TCustomForm::Close() {
    // caHide stands unless an OnClose handler changes it; caNone keeps the form open, even the
    // main form.
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide:
        Hide();
        break;
    case caFree:
        Release();
        break;
    case caMinimize:
        if (HandleAllocated()) ShowWindow(Handle(), SW_MINIMIZE);
        break;
    default:
        break;
    }
}

void TCustomForm::Release() {
    // Posted rather than deleted here, because the caller may be running inside one of the form's
    // own methods or handlers.
    PostMessageA(Handle(), CM_RELEASE, 0, 0);
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
    // Remembered even when it can't take the focus yet; HandleVisibleChanged uses it once the form
    // is shown.
    FActiveControl = Control;
    if (Control && Visible() && HandleAllocated() && Control->CanFocus()) Control->SetFocus();
}

void TCustomForm::SetFocusedControl(TWinControl* Control) {
    if (FFocusedControl == Control) return;
    TWinControl* old = FFocusedControl;
    FFocusedControl = Control;
    FActiveControl = Control;
    if (old) old->Perform(CM_EXIT, 0, 0);
    // A CM_EXIT handler may move the focus on. If leaving A for B makes A's handler focus C, the
    // nested call has already entered C, and B must not get CM_ENTER now.
    if (Control && FFocusedControl == Control) Control->Perform(CM_ENTER, 0, 0);
}

// Clears both pointers without CM_EXIT, so that no later focus change sends a message to a control
// that is gone.
void TCustomForm::ControlGone(TWinControl* Control) {
    if (FFocusedControl == Control) FFocusedControl = nullptr;
    if (FActiveControl == Control) FActiveControl = nullptr;
}

bool TCustomForm::DialogKey(WORD Key, TShiftState Shift) {
    // Ctrl+Tab and Alt+Tab are left to the caller; shift only reverses the direction.
    if (Key != VK_TAB || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return false;
    SelectNext(FActiveControl, !Shift.Contains(ssShift), true);
    return true;
}

void TCustomForm::Dispatch(void* Message) {
    auto& m = *static_cast<TMessage*>(Message);
    switch (m.Msg) {
    case WM_CLOSE:
        Close();
        return;
    case CM_RELEASE:
        delete this;
        return;
    case CM_VISIBLECHANGED:
        return HandleVisibleChanged(m);
    case WM_DPICHANGED:
        return HandleDpiChanged(m);
    case WM_SETFOCUS:
        // An activated form hands the focus on to the control that had it.
        TWinControl::Dispatch(Message);
        if (FActiveControl && FActiveControl->CanFocus()) ::SetFocus(FActiveControl->Handle());
        return;
    default:
        TWinControl::Dispatch(Message);
    }
}
