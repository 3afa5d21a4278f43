// TPopupMenu: its published values, and its items shown through the platform's popup menu.
#include "platform/vcl/controls/TPopupMenu.h"

#include <vector>

#include "platform/controls/menu/Menu.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/TWinControl.h"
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

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
    FItems->FMenu = this;
}

TPopupMenu::~TPopupMenu() {
    SetPopupComponent(nullptr);
}

void TPopupMenu::SetPopupComponent(TComponent* Value) {
    if (FPopupComponent == Value) return;
    if (FPopupComponent) FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = Value;
    if (Value) Value->FreeNotification(this);
}

namespace {

// The window the platform's menu reports to: the control that asked, else the form that holds
// the menu, else the main form.
HWND OwnerWindow(TComponent* popupComponent, TComponent* menuOwner) {
    for (TComponent* c : {popupComponent, menuOwner})
        if (auto* control = dynamic_cast<TWinControl*>(c); control && control->HandleAllocated())
            return control->Handle();
    if (Application && Application->MainForm() && Application->MainForm()->HandleAllocated())
        return Application->MainForm()->Handle();
    return nullptr;
}

// Closes the platform's menu however the showing ends.
class ScopedMenu {
  public:
    ScopedMenu() : m_menu(CreatePopupMenu()) {}
    ~ScopedMenu() { DestroyMenu(m_menu); }
    ScopedMenu(const ScopedMenu&) = delete;
    ScopedMenu& operator=(const ScopedMenu&) = delete;
    HMENU Get() const { return m_menu; }

  private:
    HMENU m_menu;
};

} // namespace

// Each shown item's command is its place among the shown ones, counted from 1.
void TPopupMenu::Popup(int X, int Y) {
    FPopupPoint = TPoint(X, Y);
    FOnPopup(this);
    HWND owner = OwnerWindow(FPopupComponent, Owner());
    if (!owner) return;
    ScopedMenu menu;
    std::vector<TMenuItem*> shown;
    for (int i = 0; i < FItems->Count(); ++i) {
        TMenuItem* item = FItems->Items(i);
        if (!item->Visible()) continue;
        shown.push_back(item);
        if (item->IsLine()) {
            AppendMenuA(menu.Get(), MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT flags = MF_STRING | (item->Enabled() ? 0 : MF_GRAYED) | (item->Checked() ? MF_CHECKED : 0);
        AppendMenuA(menu.Get(), flags, shown.size(), item->Caption().c_str());
    }
    const auto chosen = static_cast<std::size_t>(TrackPopupMenu(
        menu.Get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, X, Y, 0, owner, nullptr));
    // The item may have gone while the menu was open (its form closed by another window).
    if (chosen == 0 || chosen > shown.size()) return;
    TMenuItem* item = shown[chosen - 1];
    if (FItems->IndexOf(item) >= 0) item->Click();
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Cleared directly, since SetPopupComponent would call back into the component that is being
    // removed.
    if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}
