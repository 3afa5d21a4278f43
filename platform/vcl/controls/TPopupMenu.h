// TPopupMenu: the menu a control names for its context requests. Its Items (TMenuItem, read
// from the form as child objects of the menu) are shown by Popup through the platform's popup
// menu; choosing one calls its OnClick.
#pragma once

#include <memory>

#include "platform/vcl/controls/TMenuItem.h"

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/TComponent.h"
#include "platform/vcl/core/Types.h"

class TPopupMenu : public TComponent {
    PLUSH_CLASS(TPopupMenu)

  public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // The menu's items; the root itself is never shown.
    TMenuItem* Items() const { return FItems.get(); }

    // Whether a control's context request opens the menu by itself.
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    // The control whose context request opened the menu last.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value);
    // Where the menu was last asked to open, in screen coordinates.
    TPoint PopupPoint() const { return FPopupPoint; }

    // Raises OnPopup, then shows the visible items at (X, Y), screen coordinates, and returns
    // once the menu has closed, after the chosen item's Click.
    virtual void Popup(int X, int Y);

    TNotifyEvent FOnPopup;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    bool FAutoPopup = true;
    TComponent* FPopupComponent = nullptr;
    TPoint FPopupPoint{};
    std::unique_ptr<TMenuItem> FItems;
};
