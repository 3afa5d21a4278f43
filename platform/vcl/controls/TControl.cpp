// TControl: construction, parent, bounds, state setters and painting requests.
#include "platform/vcl/controls/TControl.h"

#include "platform/user/User.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/TWinControl.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/streaming/FormReader.h"
#include "platform/win32/ScopedValue.h"

// Changes to enabled, visible, colour and font are stored first and then announced to the control
// itself through Perform, so descendants can react in WndProc or Dispatch. Every position or size
// setter ends in SetBounds, which applies the constraints, repaints and reports to the layout
// code. Colour and font each carry a flag that says whether they follow the parent, and the Take
// methods copy the parent's value only while it holds. Painting requests go to the parent's
// window, as the base control has none.
PLUSH_DEFINE_CLASS(TControl, TComponent,
                   {.Properties = {
                        PublishInteger<TControl>("Left", &TControl::Left, &TControl::SetLeft, NoDefault),
                        PublishInteger<TControl>("Top", &TControl::Top, &TControl::SetTop, NoDefault),
                        PublishInteger<TControl>("Width", &TControl::Width, &TControl::SetWidth, NoDefault),
                        PublishInteger<TControl>("Height", &TControl::Height, &TControl::SetHeight,
                                                 NoDefault),
                        PublishBool<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled, true),
                        PublishBool<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, true),
                        PublishString<TControl>("Hint", &TControl::Hint, &TControl::SetHint),
                        PublishBool<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false),
                        PublishBool<TControl>("ParentShowHint", &TControl::ParentShowHint,
                                              &TControl::SetParentShowHint, true),
                    }})

void (*ApplicationHandleException)(TObject* Sender) = nullptr;

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<TFont>()),
      FConstraints(std::make_unique<TSizeConstraints>()) {
    // Font() hands out the font object itself, so a change made directly on it reaches the control
    // only through this callback.
    FFont->FOnChange = [this](TObject* Sender) { FontChanged(Sender); };
    // New limits hold the present size to them at once.
    FConstraints->FOnChange = [this](TObject*) { SetBounds(FLeft, FTop, FWidth, FHeight); };
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
}

TControl::~TControl() {
    // Passing null withdraws the free notification, so the menu no longer refers to a control that
    // is gone.
    SetPopupMenu(nullptr);
    ForgetMouseControl(this);
    if (FParent) FParent->RemoveControl(this);
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The result starts at 0, so a message that nobody answers returns 0.
    TMessage message{Msg, WParam, LParam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& Message) {
    Dispatch(&Message);
}

void TControl::SetParentComponent(TComponent* Value) {
    // Null, or a component that is not a TWinControl, leaves the present parent in place.
    if (auto* parent = dynamic_cast<TWinControl*>(Value)) SetParent(parent);
}

TComponent* TControl::GetParentComponent() const {
    return FParent;
}

void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent) return;
    if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    // The old parent lets go before the new one takes the control, so it is not listed in both.
    // FParent is not written here.
    if (FParent) FParent->RemoveControl(this);
    if (AParent) AParent->InsertControl(this);
}

void TControl::ReadState(TReader& Reader) {
    TScopedInclude reading(FControlState, csReadingState);
    TComponent::ReadState(Reader);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The limits come before the comparison. With a maximum width of 100 and a present width of
    // 100, asking for 150 gives 100 again and nothing is repainted.
    ConstrainSize(AWidth, AHeight);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    // Invalidate uses the current bounds, so this call marks the old place and the one after the
    // assignments marks the new place.
    Invalidate();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    Invalidate();
    BoundsChangedByOwner();
}

TRect TControl::ClientRect() {
    return TRect(0, 0, FWidth, FHeight);
}

void TControl::SetClientWidth(int Value) {
    // The difference between outer and client width is kept. With width 120 and client width 110,
    // asking for 100 sets 120 - 110 + 100 = 110.
    SetWidth(FWidth - ClientWidth() + Value);
}

void TControl::SetClientHeight(int Value) {
    SetHeight(FHeight - ClientHeight() + Value);
}

void TControl::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    // The field is already changed here, so a handler that reads Enabled sees the new value.
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    Perform(CM_VISIBLECHANGED, Value ? 1 : 0, 0);
    if (FAlign != alNone && FParent) FParent->Realign(); // a hidden control takes no room
}

void TControl::SetColor(TColor Value) {
    // Setting the colour it already has still makes it the control's own, without a message.
    if (FColor == Value) {
        FParentColor = false;
        return;
    }
    FColor = Value;
    FParentColor = false;
    Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool Value) {
    if (FParentColor == Value) return;
    FParentColor = Value;
    if (Value) TakeParentColor();
}

void TControl::TakeParentColor() {
    if (!FParent || !FParentColor) return;
    if (FColor != FParent->Color()) {
        // The field is written directly because SetColor would clear FParentColor and end the
        // following.
        FColor = FParent->Color();
        Perform(CM_COLORCHANGED, 0, 0);
    }
}

void TControl::SetParentFont(bool Value) {
    if (FParentFont == Value) return;
    FParentFont = Value;
    if (Value) TakeParentFont();
}

void TControl::TakeParentFont() {
    if (!FParent || !FParentFont) return;
    // While this flag is set, FontChanged leaves FParentFont alone. Without it, Assign would end
    // the following it serves.
    plush::ScopedValue taking(FTakingParentFont, true);
    FFont->Assign(FParent->Font());
}

// A font changed by hand is the control's own; one taken from the parent is not.
void TControl::FontChanged(TObject*) {
    if (!FTakingParentFont) FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetShowHint(bool Value) {
    FShowHint = Value;
    FParentShowHint = false;
}

void TControl::SetParentShowHint(bool Value) {
    FParentShowHint = Value;
    // Without a parent the present value stays.
    if (Value && FParent) FShowHint = FParent->ShowHint();
}

std::string TControl::Text() {
    // Asking by message lets a control with a window answer from the window and one without answer
    // from FText.
    const auto length = Perform(WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0) return {};
    // The extra byte is for the terminating zero: a length of 5 needs 6 bytes, and the resize
    // below cuts the zero off again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const auto got = Perform(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(std::clamp<LRESULT>(got, 0, length)));
    return text;
}

void TControl::SetText(const std::string& Value) {
    if (Text() == Value) return;
    Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Value.c_str()));
    Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::Invalidate() {
    // A hidden control, or one whose parent has no window yet, has nothing on screen to mark.
    if (!FParent || !FParent->HandleAllocated() || !FVisible) return;
    RECT r = BoundsRect();
    InvalidateRect(FParent->Handle(), &r, TRUE);
}

void TControl::Update() {
    if (FParent) FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::Click() {
    FOnClick(this);
}

void TControl::DblClick() {
    FOnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    FOnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    FOnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    FOnMouseUp(this, Button, Shift, X, Y);
}
