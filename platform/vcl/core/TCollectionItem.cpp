// TCollectionItem: membership of a collection.
#include "platform/vcl/core/TCollectionItem.h"

#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/TCollection.h"

// Ties an item's lifetime to its membership: the constructor joins a collection and the destructor
// leaves it, both through SetCollection. The collection's InsertItem and RemoveItem update the
// list and FCollection together.
PLUSH_DEFINE_CLASS(TCollectionItem, TPersistent)

TCollectionItem::TCollectionItem(TCollection* Collection) {
    SetCollection(Collection);
}

TCollectionItem::~TCollectionItem() {
    SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection* Value) {
    if (FCollection == Value) return;
    // Leaving comes first, since RemoveItem nulls FCollection and would wipe out what InsertItem
    // sets.
    if (FCollection) FCollection->RemoveItem(this);
    if (Value) Value->InsertItem(this);
}

int TCollectionItem::Index() const {
    if (!FCollection) return -1;
    for (int i = 0; i < FCollection->Count(); ++i)
        if (FCollection->FItems[static_cast<size_t>(i)] == this) return i;
    return -1;
}

void TCollectionItem::SetIndex(int Value) {
    const int current = Index();
    if (current < 0 || current == Value) return;
    FCollection->MoveItem(current, Value);
    // A move shifts the items in between too, so the whole collection is announced.
    Changed(true);
}

void TCollectionItem::SetDisplayName(const std::string&) {
    // The base stores no name and just announces the change.
    Changed(false);
}

std::string TCollectionItem::GetDisplayName() {
    return ClassName();
}

void TCollectionItem::Changed(bool AllItems) {
    if (FCollection && FCollection->UpdateCount() == 0) FCollection->Update(AllItems ? nullptr : this);
}

std::string TCollectionItem::GetNamePath() {
    if (!FCollection) return ClassName();
    // The third item of a collection with the path Grid1.Columns gives Grid1.Columns[2].
    return FCollection->GetNamePath() + "[" + std::to_string(Index()) + "]";
}

TPersistent* TCollectionItem::GetOwner() {
    return FCollection;
}
