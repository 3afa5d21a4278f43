// TCollection: items, update brackets and copying.
#include "platform/vcl/core/TCollection.h"

#include <algorithm>
#include <iterator>

#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/core/UpdateGuard.h"

// Keeps an owned list whose membership is changed by the items themselves: constructing an item
// appends it through InsertItem, and deleting one takes it out through RemoveItem. Both end in
// Changed, which calls Update while FUpdateCount is zero. Brackets raise that count, so a bulk
// change such as Assign is announced when the outermost bracket closes.
PLUSH_DEFINE_CLASS(TCollection, TPersistent)

TCollection::TCollection(TCollectionItemClass ItemClass) : FItemClass(ItemClass) {}

TCollection::~TCollection() {
    // An open bracket keeps Clear from announcing anything.
    FUpdateCount = 1;
    // Each delete shortens FItems, because the item's destructor calls RemoveItem; that is what
    // ends the loop.
    while (!FItems.empty())
        delete FItems.back();
}

TCollectionItem* TCollection::Items(int Index) const {
    if (Index < 0 || Index >= Count()) throw EListError(SListIndexError, Index);
    return FItems[static_cast<size_t>(Index)];
}

TCollectionItem* TCollection::FindItemID(int ID) const {
    for (TCollectionItem* item : FItems)
        if (item->FID == ID) return item;
    return nullptr;
}

TCollectionItem* TCollection::Add() {
    return FItemClass->CreateItem(this);
}

TCollectionItem* TCollection::Insert(int Index) {
    TCollectionItem* item = Add();
    item->SetIndex(Index);
    return item;
}

void TCollection::Delete(int Index) {
    delete Items(Index);
}

void TCollection::Clear() {
    if (FItems.empty()) return;
    TUpdateGuard guard(*this);
    while (!FItems.empty())
        delete FItems.back();
}

void TCollection::BeginUpdate() {
    ++FUpdateCount;
}

void TCollection::EndUpdate() {
    if (FUpdateCount > 0) --FUpdateCount;
    Changed();
}

void TCollection::Changed() {
    if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item) {
    FItems.push_back(Item);
    Item->FCollection = this;
    // IDs count up and are not given out again after a deletion or Clear. An item that changes
    // collections gets a new one.
    Item->FID = FNextID++;
    Changed();
}

// Clear and destruction take the items from the back, so the search starts there.
void TCollection::RemoveItem(TCollectionItem* Item) {
    auto it = std::find(FItems.rbegin(), FItems.rend(), Item);
    // The base of a reverse iterator lies one past its element, hence the step: with three items
    // and a match on the last, it.base() is position 3 and the next one's base is 2, the item
    // itself.
    if (it != FItems.rend()) FItems.erase(std::next(it).base());
    Item->FCollection = nullptr;
    Changed();
}

void TCollection::MoveItem(int CurIndex, int NewIndex) {
    if (NewIndex < 0 || NewIndex >= Count()) throw EListError(SListIndexError, NewIndex);
    TCollectionItem* item = FItems[static_cast<size_t>(CurIndex)];
    // Erasing first makes NewIndex the final position: moving 0 to 2 in A B C D gives B C D, then
    // B C A D.
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, item);
}

void TCollection::Assign(TPersistent* Source) {
    if (auto* source = dynamic_cast<TCollection*>(Source)) {
        // Clear would otherwise empty the source before it is read.
        if (source == this) return;
        TUpdateGuard guard(*this);
        Clear();
        for (int i = 0; i < source->Count(); ++i)
            Add()->Assign(source->Items(i));
        return;
    }
    TPersistent::Assign(Source);
}

// The name of the owner's published property that holds this collection.
std::string TCollection::PropName() {
    TPersistent* owner = GetOwner();
    if (!owner) return {};
    for (const TPropInfo* p : owner->ClassType().Properties())
        if (p->Kind == TPropKind::Collection && p->GetObject(*owner) == this) return p->Name;
    return {};
}

std::string TCollection::GetNamePath() {
    TPersistent* owner = GetOwner();
    const std::string prop = PropName();
    if (!owner || prop.empty()) return ClassName();
    const std::string ownerPath = owner->GetNamePath();
    return ownerPath.empty() ? ClassName() : ownerPath + "." + prop;
}
