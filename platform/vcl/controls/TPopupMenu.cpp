// TPopupMenu: its published values and the record of where it was opened.
#include "platform/vcl/controls/TPopupMenu.h"

#include "platform/vcl/core/MetaClass.h"

// Ties the menu to the component it was opened for through free notifications, so the pointer is
// dropped when that component reports its removal, and records the opening place before OnPopup
// runs.
PLUSH_DEFINE_CLASS(TPopupMenu, TComponent,
                   {.Properties = {
                        PublishBool<TPopupMenu>("AutoPopup", &TPopupMenu::AutoPopup,
                                                &TPopupMenu::SetAutoPopup, true),
                        PublishEvent<TPopupMenu>("OnPopup", &TPopupMenu::FOnPopup),
                    }})

TPopupMenu::~TPopupMenu() {
    SetPopupComponent(nullptr);
}

void TPopupMenu::SetPopupComponent(TComponent* Value) {
    if (FPopupComponent == Value) return;
    if (FPopupComponent) FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = Value;
    if (Value) Value->FreeNotification(this);
}

void TPopupMenu::Popup(int X, int Y) {
    FPopupPoint = TPoint(X, Y);
    FOnPopup(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Cleared directly, since SetPopupComponent would call back into the component that is being
    // removed.
    if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}
