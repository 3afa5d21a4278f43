// TMenuItem: its published values and the tree of items.
#include "platform/vcl/controls/TMenuItem.h"

#include <algorithm>

#include "platform/vcl/controls/TPopupMenu.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"

PLUSH_DEFINE_CLASS(TMenuItem, TComponent,
                   {.Properties = {
                        PublishString<TMenuItem>("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption),
                        PublishBool<TMenuItem>("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false),
                        PublishBool<TMenuItem>("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true),
                        PublishBool<TMenuItem>("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true),
                        PublishEvent<TMenuItem>("OnClick", &TMenuItem::FOnClick),
                    }})

TMenuItem::~TMenuItem() {
    if (FParent) FParent->Remove(this);
    // Items nobody owns are this item's to destroy; an owner destroys its own.
    const std::vector<TMenuItem*> items = FItems;
    for (TMenuItem* item : items) {
        item->FParent = nullptr;
        if (!item->Owner()) delete item;
    }
}

TMenuItem* TMenuItem::Items(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FItems[static_cast<std::size_t>(Index)];
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Add(TMenuItem* Item) {
    Insert(Count(), Item);
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (!Item) return;
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == Item) throw EInvalidOperation("a menu item cannot be put inside itself");
    if (Item->FParent) Item->FParent->Remove(Item);
    Index = std::clamp(Index, 0, Count());
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* Item) {
    const int i = IndexOf(Item);
    if (i < 0) return;
    FItems.erase(FItems.begin() + i);
    Item->FParent = nullptr;
}

void TMenuItem::Click() {
    FOnClick(this);
}

TPopupMenu* TMenuItem::Menu() const {
    const TMenuItem* top = this;
    while (top->FParent)
        top = top->FParent;
    return top->FMenu;
}

// The form reader names the menu, or an item, an item is read inside.
void TMenuItem::SetParentComponent(TComponent* Value) {
    if (auto* menu = dynamic_cast<TPopupMenu*>(Value))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(Value))
        item->Add(this);
}

TComponent* TMenuItem::GetParentComponent() const {
    if (!FParent) return nullptr;
    if (FParent->FMenu) return FParent->FMenu;
    return FParent;
}
