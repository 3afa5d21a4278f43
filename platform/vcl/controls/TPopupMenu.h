// TPopupMenu: the menu a control names for its context requests. Non-visual: it holds
// no items and draws nothing; Popup records where it was asked to open and raises OnPopup.
#pragma once

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/TComponent.h"
#include "platform/vcl/core/Types.h"

class TPopupMenu : public TComponent {
    PLUSH_CLASS(TPopupMenu)

  public:
    explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}
    ~TPopupMenu() override;

    // Whether a control's context request opens the menu by itself.
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    // The control whose context request opened the menu last.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value);
    // Where the menu was last asked to open, in screen coordinates.
    TPoint PopupPoint() const { return FPopupPoint; }

    // FIXME: there are no menu items or menu windows yet; nothing appears on screen.
    virtual void Popup(int X, int Y);

    TNotifyEvent FOnPopup;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    bool FAutoPopup = true;
    TComponent* FPopupComponent = nullptr;
    TPoint FPopupPoint{};
};
