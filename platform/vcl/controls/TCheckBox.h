// TCheckBox: the class library's check box on the system BUTTON window
// (BS_AUTOCHECKBOX). A change of the check state, by the user or in code once the
// form is loaded, raises OnClick.
#pragma once

#include "platform/vcl/controls/TWinControl.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
    PLUSH_CLASS(TCheckBox)

  public:
    explicit TCheckBox(TComponent* AOwner);

    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value);
    // taRightJustify: the caption right of the box; taLeftJustify: left of it.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    void Dispatch(void* Message) override;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;

  private:
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
    TAlignment FAlignment = taRightJustify;
};
