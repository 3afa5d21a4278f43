// TCheckBox: the window's check state and its click notifications.
#include "platform/vcl/controls/TCheckBox.h"

#include "platform/user/User.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/ControlProperties.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/win32/Controls.h"

namespace {

// Keeps the check state in FState and in the BUTTON window, and carries changes both ways.
// SetState pushes a new value to the window; a click comes back through Dispatch, which reads the
// window's value into FState. Both call Click only when the state really changed. Alignment and
// AllowGrayed act through window styles, so their setters recreate the window, and CreateWnd then
// gives it the stored state.
const TEnumInfo kAlignmentInfo{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
const TEnumInfo kStateInfo{"TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"}};

std::vector<TPropInfo> CheckBoxProperties() {
    using namespace plush::vcl;
    // Checked and State are two views of FState: a grayed box reads as not Checked, and setting
    // Checked to false makes it cbUnchecked. The defaults given here repeat the constructor's and
    // the field initialisers' values, so change them together.
    return {
        PublishEnum<TCheckBox>("Alignment", kAlignmentInfo, &TCheckBox::Alignment, &TCheckBox::SetAlignment,
                               std::optional(taRightJustify)),
        PublishBool<TCheckBox>("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed, false),
        AnchorsProperty(),
        BiDiModeProperty(),
        CaptionProperty("Caption"),
        PublishBool<TCheckBox>("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false),
        ColorProperty(clBtnFace),
        ConstraintsProperty(),
        DragCursorProperty(),
        DragKindProperty(),
        DragModeProperty(),
        FontProperty(),
        ParentBiDiModeProperty(),
        ParentColorProperty(false),
        ParentFontProperty(true),
        PopupMenuProperty(),
        PublishEnum<TCheckBox>("State", kStateInfo, &TCheckBox::State, &TCheckBox::SetState,
                               std::optional(cbUnchecked)),
        TabOrderProperty(),
        TabStopProperty(true),
        ControlEventProperty("OnClick"),
        ControlEventProperty("OnContextPopup"),
        ControlEventProperty("OnDragDrop"),
        ControlEventProperty("OnDragOver"),
        ControlEventProperty("OnEndDock"),
        ControlEventProperty("OnEndDrag"),
        ControlEventProperty("OnEnter"),
        ControlEventProperty("OnExit"),
        ControlEventProperty("OnKeyDown"),
        ControlEventProperty("OnKeyPress"),
        ControlEventProperty("OnKeyUp"),
        ControlEventProperty("OnMouseDown"),
        ControlEventProperty("OnMouseMove"),
        ControlEventProperty("OnMouseUp"),
        ControlEventProperty("OnStartDock"),
        ControlEventProperty("OnStartDrag"),
    };
}

} // namespace

PLUSH_DEFINE_CLASS(TCheckBox, TWinControl, {.Properties = CheckBoxProperties()})

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle({csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
    SetColor(clBtnFace);
}

void TCheckBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, "BUTTON");
    // With the auto styles the window switches its own state before it sends BN_CLICKED, so
    // Dispatch has only to read the result.
    Params.Style |= FAllowGrayed ? BS_AUTO3STATE : BS_AUTOCHECKBOX;
    if (FAlignment == taLeftJustify) Params.Style |= BS_LEFTTEXT;
}

void TCheckBox::CreateWnd() {
    TWinControl::CreateWnd();
    // A new window starts unchecked, whatever was set before it existed. The cast works because
    // cbUnchecked, cbChecked and cbGrayed are 0, 1 and 2, the values BM_SETCHECK takes.
    SendMessageA(Handle(), BM_SETCHECK, static_cast<WPARAM>(FState), 0);
}

// A state read from a form is no click.
void TCheckBox::SetState(TCheckBoxState Value) {
    // AllowGrayed must be set first for cbGrayed to hold; otherwise a checked box given cbGrayed
    // becomes unchecked and raises a click.
    if (Value == cbGrayed && !FAllowGrayed) Value = cbUnchecked;
    if (FState == Value) return;
    FState = Value;
    if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, static_cast<WPARAM>(FState), 0);
    // BM_SETCHECK sends no BN_CLICKED, so a change made in code has to call Click itself.
    if (!ComponentState().Contains(csLoading)) Click();
}

void TCheckBox::SetAllowGrayed(bool Value) {
    if (FAllowGrayed == Value) return;
    FAllowGrayed = Value;
    // Written straight to FState, so losing the grayed state this way raises no click.
    if (!Value && FState == cbGrayed) FState = cbUnchecked;
    RecreateWnd();
}

void TCheckBox::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    RecreateWnd();
}

void TCheckBox::Dispatch(void* Message) {
    auto& m = *static_cast<TMessage*>(Message);
    // The high word of WParam holds the notification code; other codes go on to TWinControl.
    if (m.Msg == CN_COMMAND && m.WParamHi() == BN_CLICKED) {
        const auto state = static_cast<TCheckBoxState>(SendMessageA(Handle(), BM_GETCHECK, 0, 0) & 3);
        if (state != FState) {
            FState = state;
            Click();
        }
        return;
    }
    TWinControl::Dispatch(Message);
}
