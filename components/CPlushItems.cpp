// TCPlushItems: typed access to the rows and the rebuild of the combo's strings.
#include "components/CPlushItems.h"

#include "components/PlushIComboBox.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/win32/Controls.h"

PLUSH_DEFINE_CLASS(TCPlushItems, TCollection,
                   {.Properties = {PublishEvent<TCPlushItems>("OnItemChange", &TCPlushItems::FOnItemChange)}})

TCPlushItems::TCPlushItems(TPlushIComboBox* AOwner)
    : TCollection(&TCPlushItem::StaticClass()), FOwnerCombo(AOwner) {}

TCPlushItem* TCPlushItems::GetItem(int Index) const {
    return dynamic_cast<TCPlushItem*>(Items(Index));
}

void TCPlushItems::DoItemChange(TCollectionItem* Item) {
    if (FOnItemChange) FOnItemChange(Item);
}

TPersistent* TCPlushItems::GetOwner() {
    return FOwnerCombo;
}

void TCPlushItems::Update(TCollectionItem* Item) {
    TCollection::Update(Item);
    if (!FOwnerCombo) return; // a collection of its own, say one to copy from, lists nothing
    TPlushIComboBox& combo = *FOwnerCombo;
    // The strings live in the combo's window; without a parent there can be none yet.
    FRebuildPending = !combo.HandleAllocated() && !combo.Parent() && !combo.ParentWindow();
    if (FRebuildPending) return;
    const int selected = combo.ItemIndex();
    plush::ScopedRedrawOff<TPlushIComboBox*> redrawOff(&combo);
    TStrings& strings = *combo.Items();
    strings.Clear();
    // The list learns the count first and makes room for the rows at once.
    SendMessageA(combo.Handle(), CB_INITSTORAGE, static_cast<WPARAM>(Count()), 0);
    // One buffer for the default names, which are made here rather than kept by each item.
    std::string buffer;
    const std::string none;
    for (int i = 0; i < Count(); ++i) {
        const TCPlushItem* item = GetItem(i);
        strings.Add(item ? item->TextInto(buffer) : none);
    }
    combo.SetItemIndex(selected);
}
