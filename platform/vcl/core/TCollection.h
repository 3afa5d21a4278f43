// TCollection: an owned list of items of one item class. Every change is announced
// through the virtual Update, once per outermost update bracket.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/core/TCollectionItem.h"
#include "platform/vcl/core/TPersistent.h"

// The class of a collection's items: a class record with an item factory (MakeClass
// gives one to an item class constructible from its collection).
using TCollectionItemClass = TClass;

class TCollection : public TPersistent {
    PLUSH_CLASS(TCollection)

  public:
    explicit TCollection(TCollectionItemClass ItemClass);
    // Frees the items without calling Update.
    ~TCollection() override;

    TCollectionItemClass ItemClass() const { return FItemClass; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Items(int Index) const; // raises "List index out of bounds (%d)"
    void SetItems(int Index, TCollectionItem* Value) { Items(Index)->Assign(Value); }
    TCollectionItem* FindItemID(int ID) const;

    TCollectionItem* Add();
    TCollectionItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    void BeginUpdate();
    // The outermost EndUpdate calls Update(null) once.
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // Inside a bracket: clears, then adds one item per source item and Assigns it.
    void Assign(TPersistent* Source) override;
    std::string GetNamePath() override;

  protected:
    friend class TCollectionItem;
    // Called for every change outside brackets: Item is the changed item, or null when
    // the whole collection may have changed. The base does nothing.
    virtual void Update(TCollectionItem*) {}
    void Changed();

  private:
    void InsertItem(TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);
    void MoveItem(int CurIndex, int NewIndex);
    std::string PropName();

    TCollectionItemClass FItemClass;
    std::vector<TCollectionItem*> FItems;
    int FUpdateCount = 0;
    int FNextID = 0;
};
