// TColorDialog: the class library's colour dialog, a component that runs the
// platform's modal colour dialog with a colour and sixteen custom colours.
#pragma once

#include <functional>
#include <memory>

#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/vcl/core/TComponent.h"
#include "platform/vcl/core/TStringList.h"
#include "platform/vcl/graphics/TColor.h"

class TColorDialog : public TComponent {
    PLUSH_CLASS(TColorDialog)

  public:
    explicit TColorDialog(TComponent* AOwner);
    ~TColorDialog() override;

    // In: where the dialog starts (a system colour is resolved); out: the RGB value chosen.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    // Lines "ColorA=…" to "ColorP=…", each a hexadecimal RGB value: the custom colours the
    // dialog shows (a missing or unreadable line shows white) and, once confirmed, what
    // they are then, all sixteen written as eight digits. Other lines are kept.
    TStrings* CustomColors() const { return FCustomColors.get(); }
    void SetCustomColors(TStrings* Value) { FCustomColors->Assign(Value); }

    // Runs the dialog modally over the owner's form (or the active window); true when the
    // user confirmed. Cancelling changes neither Color nor CustomColors.
    virtual bool Execute();

    // The platform call Execute makes, ChooseColorA unless replaced: code that opens the
    // dialog can be run without its window. Returns the call that was in place; an empty
    // call puts ChooseColorA back.
    using TChooseColorCall = std::function<BOOL(CHOOSECOLORA*)>;
    static TChooseColorCall ReplaceChooseColor(TChooseColorCall Call);

  private:
    HWND OwnerWindow() const;

    TColor FColor = clBlack;
    std::unique_ptr<TStringList> FCustomColors;
};
