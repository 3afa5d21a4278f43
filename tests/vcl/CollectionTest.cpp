// TCollection and TCollectionItem: Update announcements, brackets, copying, errors.
#include <gtest/gtest.h>

#include "platform/vcl/core/Classes.h"
#include "tests/vcl/TestClasses.h"

namespace {

using Updates = std::vector<TCollectionItem*>;

// Checks when a collection announces changes and what it holds afterwards. The recording
// collection lists the argument of each Update: null means the collection as a whole, an item
// means that only this one changed. Most tests therefore build their items, clear the list, make
// one change and compare. Inside BeginUpdate and EndUpdate the announcements are held back and
// become a single null one at the outermost end, which Clear and Assign rely on as well. The
// remaining tests cover indexes, ownership and error texts.
TEST(Collection, AddAnnouncesTheNewItemFromItsConstructor) {
    TRecordingCollection c(&TTestItem::StaticClass());
    auto* first = static_cast<TTestItem*>(c.Add());
    EXPECT_EQ(c.Updates, (Updates{nullptr}));
    // The announcement ran before TTestItem's own construction: the collection saw a bare item.
    EXPECT_EQ(c.ItemWasComplete, (std::vector<bool>{false}));
    EXPECT_EQ(first->FCaption, "Item 1");
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(first->Collection(), &c);
    auto* second = static_cast<TTestItem*>(c.Add());
    EXPECT_EQ(second->FCaption, "Item 2");
    EXPECT_EQ(first->SeenCaption, "Item 1"); // complete items are reachable during the announcement
    EXPECT_EQ(second->ID(), first->ID() + 1);
    EXPECT_EQ(c.FindItemID(second->ID()), second);
}

TEST(Collection, ChangedAndDestructionCallUpdate) {
    TRecordingCollection c(&TPlainItem::StaticClass());
    auto* a = static_cast<TPlainItem*>(c.Add());
    auto* b = static_cast<TPlainItem*>(c.Add());
    c.Updates.clear();
    // True reports a change to the whole collection and is recorded as null; false names the item
    // itself.
    a->Changed(true);
    b->Changed(false);
    EXPECT_EQ(c.Updates, (Updates{nullptr, b}));
    c.Updates.clear();
    // Deleting an item directly also takes it out of its collection: the count drops to 1 and b
    // moves from index 1 to 0.
    delete a;
    EXPECT_EQ(c.Updates, (Updates{nullptr}));
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(b->Index(), 0);
    c.Updates.clear();
    c.Delete(0);
    EXPECT_EQ(c.Updates, (Updates{nullptr}));
}

TEST(Collection, BracketsNestAndTheOutermostEndUpdatesOnce) {
    TRecordingCollection c(&TPlainItem::StaticClass());
    c.BeginUpdate();
    c.BeginUpdate();
    c.Add();
    static_cast<TPlainItem*>(c.Add())->Changed(true);
    c.Delete(0);
    // Brings the depth from two to one, so nothing is announced yet. The four changes made so far
    // come out as one null at the next EndUpdate.
    c.EndUpdate();
    EXPECT_TRUE(c.Updates.empty());
    c.EndUpdate();
    EXPECT_EQ(c.Updates, (Updates{nullptr}));
    c.Updates.clear();
    c.BeginUpdate(); // even an empty bracket announces once at its end
    c.EndUpdate();
    EXPECT_EQ(c.Updates, (Updates{nullptr}));
}

TEST(Collection, ClearAnnouncesOnce) {
    TRecordingCollection c(&TPlainItem::StaticClass());
    for (int i = 0; i < 3; ++i)
        c.Add();
    c.Updates.clear();
    c.Clear();
    EXPECT_EQ(c.Updates, (Updates{nullptr}));
    EXPECT_EQ(c.Count(), 0);
}

// An item that notes, as it is freed, whether its collection is inside a bracket.
class TWatchedItem : public TCollectionItem {
  public:
    // Passing the collection to the base constructor makes the item a member, whatever item class
    // the collection was created with.
    explicit TWatchedItem(TCollection* c, std::vector<int>& seen) : TCollectionItem(c), m_seen(seen) {}
    // This body runs before the base destructor, so the item can still reach its collection; -1
    // would mark an item that was already detached.
    ~TWatchedItem() override { m_seen.push_back(Collection() ? Collection()->UpdateCount() : -1); }

  private:
    std::vector<int>& m_seen;
};

TEST(Collection, DestructionFreesTheItemsInsideABracket) {
    // Declared outside the block because the items write to it while the collection is being
    // destroyed.
    std::vector<int> seen;
    {
        TRecordingCollection c(&TPlainItem::StaticClass());
        // Not deleted here: the collection owns its items and frees them at the end of the block.
        new TWatchedItem(&c, seen);
        new TWatchedItem(&c, seen);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 1})); // so their removal announces nothing
}

TEST(Collection, ItemsOutsideRaiseTheListError) {
    TRecordingCollection c(&TPlainItem::StaticClass());
    c.Add();
    // With one item only index 0 is valid, so these are the nearest bad values on either side.
    for (int bad : {-1, 1}) {
        try {
            c.Items(bad);
            ADD_FAILURE();
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
    try {
        c.Items(0)->SetIndex(4);
        ADD_FAILURE();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (4)");
    }
}

TEST(Collection, SettingIndexMovesTheItem) {
    TRecordingCollection c(&TTestItem::StaticClass());
    auto* a = c.Add();
    c.Add();
    auto* z = c.Add();
    c.Updates.clear();
    // Moving the last item to the front shifts the others up by one, so a goes from 0 to 1, and
    // the whole move is announced once.
    z->SetIndex(0);
    EXPECT_EQ(c.Items(0), z);
    EXPECT_EQ(a->Index(), 1);
    EXPECT_EQ(c.Updates, (Updates{nullptr}));
    // Insert adds a new item at the index: it lands between z and a, making four.
    auto* inserted = c.Insert(1);
    EXPECT_EQ(inserted->Index(), 1);
    EXPECT_EQ(c.Count(), 4);
}

TEST(Collection, AssignCopiesEachItemInsideOneBracket) {
    TRecordingCollection source(&TTestItem::StaticClass());
    static_cast<TTestItem*>(source.Add())->FWeight = 5;
    static_cast<TTestItem*>(source.Add())->FCaption = "second";
    TRecordingCollection dest(&TTestItem::StaticClass());
    // Three items against two in the source show that Assign replaces the old contents instead of
    // merging into them.
    dest.Add();
    dest.Add();
    dest.Add();
    dest.Updates.clear();
    dest.Assign(&source);
    EXPECT_EQ(dest.Updates, (Updates{nullptr}));
    ASSERT_EQ(dest.Count(), 2);
    EXPECT_EQ(static_cast<TTestItem*>(dest.Items(0))->FWeight, 5);
    EXPECT_EQ(static_cast<TTestItem*>(dest.Items(1))->FCaption, "second");
}

TEST(Collection, AssignOfItemsWithoutCopyStopsAfterOneNewItem) {
    TRecordingCollection source(&TPlainItem::StaticClass());
    source.Add();
    source.Add();
    TRecordingCollection dest(&TPlainItem::StaticClass());
    dest.Add();
    dest.Updates.clear();
    try {
        // The copy of the first item throws, so the second source item is never reached.
        dest.Assign(&source);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a TPlainItem to a TPlainItem");
    }
    EXPECT_EQ(dest.Count(), 1);       // cleared, then one new item before the error
    EXPECT_EQ(dest.UpdateCount(), 0); // the bracket closed
    // One announcement despite the exception, since closing the bracket still reports the change.
    EXPECT_EQ(dest.Updates, (Updates{nullptr}));
    TRecordingCollection empty(&TPlainItem::StaticClass());
    // An empty source has no item to copy, so even this item class can be assigned from it, and
    // dest ends up cleared.
    dest.Assign(&empty);
    EXPECT_EQ(dest.Count(), 0);
}

TEST(Collection, OwnerAndDisplayName) {
    TComponent owner(nullptr);
    // c is declared after owner and so is destroyed before it.
    TRecordingCollection c(&TTestItem::StaticClass(), &owner);
    EXPECT_EQ(c.GetOwner(), &owner);
    auto* item = c.Add();
    EXPECT_EQ(item->GetOwner(), &c);
    // The display name is the class name, although this item has a caption of its own.
    EXPECT_EQ(item->DisplayName(), "TTestItem");
}

} // namespace
