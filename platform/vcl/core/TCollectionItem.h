// TCollectionItem: one element of a TCollection. It knows its collection, its
// position (Index) and a number unique within the collection (ID).
#pragma once

#include <string>

#include "platform/vcl/core/TPersistent.h"

class TCollection;

class TCollectionItem : public TPersistent {
    PLUSH_CLASS(TCollectionItem)

  public:
    // Appends the item to Collection (if any), which announces it through Update unless
    // an update bracket is open. The announcement runs inside this constructor, before a
    // derived class's members exist: an Update override reaches items through
    // dynamic_cast (null for an item still being built) or virtual members.
    explicit TCollectionItem(TCollection* Collection);
    // Takes the item out of its collection, which calls Update unless a bracket is open.
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    void SetCollection(TCollection* Value);
    int ID() const { return FID; }
    int Index() const;
    // Moves the item; an index outside the collection raises EListError.
    virtual void SetIndex(int Value);
    virtual std::string DisplayName() { return GetDisplayName(); }
    virtual void SetDisplayName(const std::string& Value);

    std::string GetNamePath() override;
    TPersistent* GetOwner() override;

  protected:
    // Tells the collection: Update(null) for AllItems, Update(this) otherwise; nothing
    // while a bracket is open.
    void Changed(bool AllItems);
    virtual std::string GetDisplayName();

  private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};
