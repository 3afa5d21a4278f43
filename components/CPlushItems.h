// TCPlushItems: the picture-item combo's rows, the master of the combo's string
// list. Every change of the collection rebuilds that list. Part of unit PlushIComboBox.
#pragma once

#include "components/CPlushItem.h"
#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/TCollection.h"

class TPlushIComboBox;

using TPlushItemChangeEvent = TEvent<TCollectionItem*>;

class TCPlushItems : public TCollection {
    PLUSH_CLASS(TCPlushItems)

  public:
    // AOwner may be null: such a collection holds items (to copy from, say) and lists them nowhere.
    explicit TCPlushItems(TPlushIComboBox* AOwner);

    // The item at Index, or null for an item of another class placed in the collection;
    // an index outside the collection raises the list-index error.
    TCPlushItem* GetItem(int Index) const;
    // Raises OnItemChange for Item when it has a handler; nothing in the combo calls it.
    virtual void DoItemChange(TCollectionItem* Item);
    // The combo the collection belongs to, which names it ("PlushIComboBox1.PlushItems").
    TPersistent* GetOwner() override;

    TPlushItemChangeEvent FOnItemChange;

  protected:
    friend class TPlushIComboBox;

    // The combo's strings again from the items' texts, with its redrawing off and its
    // selected index kept. Item is not looked at: the whole list is made again.
    void Update(TCollectionItem* Item) override;

  private:
    TPlushIComboBox* FOwnerCombo;
    // A change came while the combo had no window and no parent to make one in; the
    // strings are made when its window is.
    bool FRebuildPending = false;
};
