// TCustomForm: a top-level window that holds controls. A form class with a stored
// description reads it when it is made; the form tracks its focused control
// (telling CM_EXIT and CM_ENTER as focus moves) and moves focus with tab and shift-tab.
#pragma once

#include "platform/vcl/controls/TWinControl.h"
#include "platform/vcl/core/SysUtils.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter,
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TMonitorDpiChangedEvent = TEvent<TObject*, int, int>; // Sender, OldDPI, NewDPI

class TCustomForm : public TWinControl {
    PLUSH_CLASS(TCustomForm)

  public:
    // A form's window has a backing surface of its size: a side beyond this (an 8K screen's
    // width and more) is refused when the form is read, and a scaled form stops there.
    static constexpr int kLargestSide = 8192;

    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    void Show();
    void Close();
    void Release(); // destroyed once the messages waiting now have been handled

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    void SetClientWidth(int Value) override;
    void SetClientHeight(int Value) override;
    TRect ClientRect() override;
    // Stored with the form, with no effect on it.
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
    // The density the stored lengths were made at and the form's font's cell height then; a
    // scaled form holds the density it was scaled to.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    // Whether the form is scaled to the screen's density as it is read, and as the density
    // changes; off, it keeps its pixels.
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }

    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* Control);
    // Called as a control inside the form takes the focus.
    void SetFocusedControl(TWinControl* Control);
    // The form's share of keyboard navigation: tab and shift-tab; true when used.
    bool DialogKey(WORD Key, TShiftState Shift);

    void Dispatch(void* Message) override;

    TNotifyEvent FOnCreate;
    TNotifyEvent FOnDestroy;
    TNotifyEvent FOnShow;
    TCloseEvent FOnClose;
    // After the form has been scaled to a new screen density while it was shown.
    TMonitorDpiChangedEvent FOnAfterMonitorDpiChanged;

  protected:
    // Reads the description registered under the class's name (TForm1 → "TFORM1"),
    // then raises OnCreate; none registered raises EResNotFound. A form class with a
    // description calls it first thing in its constructor: only there is its class known.
    void ReadDescription();
    void CreateParams(TCreateParams& Params) override;
    void Loaded() override;
    void ChangeScale(int M, int D) override;
    // The client area, not the outer size: the frame follows the system's metrics.
    void ScaleBounds(int M, int D) override;
    void DoClose(TCloseAction& Action);

  private:
    friend class TWinControl;
    void ApplyClientSize();
    void PlaceParams(TCreateParams& Params);
    void ControlGone(TWinControl* Control);
    void HandleVisibleChanged(TMessage& Message);
    void HandleDpiChanged(TMessage& Message);
    // The stored lengths of every control read with the form are at its stored density.
    void TakeStoredDensity(TControl& Control);

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    bool FOldCreateOrder = false;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FScaled = true;
    int FClientWidth = -1; // the stored client size, applied once the border is known
    int FClientHeight = -1;
    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocusedControl = nullptr;
};

PLUSH_EXCEPTION(EResNotFound, Exception);
