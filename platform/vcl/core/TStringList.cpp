// TStringList: the in-memory string list.
#include "platform/vcl/core/TStringList.h"

#include <algorithm>
#include <numeric>

#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"

// Stores each string with its object pointer in one vector and wraps changes in Changing and
// Changed, which raise the events outside update brackets. While FSorted is set, Add places
// strings by the binary search in Find, which relies on the order that CompareStrings defines.
// Whatever alters that order has to sort again. The objects are not owned: removing an entry
// leaves its object alive.
PLUSH_DEFINE_CLASS(TStringList, TStrings)

void TStringList::CheckIndex(int Index, int Limit) {
    if (Index < 0 || Index >= Limit) Error(SListIndexError, Index);
}

std::string TStringList::Get(int Index) {
    CheckIndex(Index, GetCount());
    return FList[static_cast<size_t>(Index)].String;
}

TObject* TStringList::GetObject(int Index) {
    CheckIndex(Index, GetCount());
    return FList[static_cast<size_t>(Index)].Object;
}

void TStringList::Put(int Index, const std::string& S) {
    // A new string could break the order Find depends on. PutObject has no such test because
    // objects play no part in the order.
    if (FSorted) Error(SSortedListError, 0);
    CheckIndex(Index, GetCount());
    Changing();
    FList[static_cast<size_t>(Index)].String = S;
    Changed();
}

void TStringList::PutObject(int Index, TObject* AObject) {
    CheckIndex(Index, GetCount());
    Changing();
    FList[static_cast<size_t>(Index)].Object = AObject;
    Changed();
}

void TStringList::Insert(int Index, const std::string& S) {
    if (FSorted) Error(SSortedListError, 0);
    // The limit is one higher than elsewhere, so an Index equal to the count appends.
    CheckIndex(Index, GetCount() + 1);
    InsertItem(Index, S, nullptr);
}

// Does no checks itself: callers pass an Index from 0 to the count, and for a sorted list the one
// Find gave.
void TStringList::InsertItem(int Index, const std::string& S, TObject* AObject) {
    Changing();
    FList.insert(FList.begin() + Index, TStringItem{S, AObject});
    Changed();
}

void TStringList::Delete(int Index) {
    CheckIndex(Index, GetCount());
    Changing();
    FList.erase(FList.begin() + Index);
    Changed();
}

void TStringList::Clear() {
    // An empty list raises no events.
    if (FList.empty()) return;
    Changing();
    FList.clear();
    Changed();
}

int TStringList::Add(const std::string& S) {
    int index = GetCount();
    // Find overwrites index with the insertion place even when it returns false; an unsorted list
    // keeps the count and appends. With dupAccept an equal string goes in before the existing
    // ones.
    if (FSorted && Find(S, index)) {
        if (FDuplicates == dupIgnore) return index;
        if (FDuplicates == dupError) Error(SDuplicateString, 0);
    }
    InsertItem(index, S, nullptr);
    return index;
}

int TStringList::IndexOf(const std::string& S) {
    if (!FSorted) return TStrings::IndexOf(S);
    int index = -1;
    return Find(S, index) ? index : -1;
}

void TStringList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1, GetCount());
    CheckIndex(Index2, GetCount());
    Changing();
    std::swap(FList[static_cast<size_t>(Index1)], FList[static_cast<size_t>(Index2)]);
    Changed();
}

bool TStringList::Find(const std::string& S, int& Index) {
    bool found = false;
    int low = 0, high = GetCount() - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = CompareStrings(FList[static_cast<size_t>(mid)].String, S);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // Setting low to mid ends the loop at the entry hit. With dupAccept the search
                // goes on to the left: for b in a b b b c it hits index 2, then 0, then 1, and
                // Index ends at 1, the first b. For b in a c nothing matches and Index is 1, the
                // place to insert.
                if (FDuplicates != dupAccept) low = mid;
            }
        }
    }
    Index = low;
    return found;
}

void TStringList::Sort() {
    CustomSort(
        [](TStringList* list, int a, int b) { return list->CompareStrings(list->Get(a), list->Get(b)); });
}

void TStringList::CustomSort(const TCompare& Compare) {
    if (FSorted || GetCount() < 2) return;
    Changing();
    SortItems(Compare);
    Changed();
}

// Sorts through an index permutation so the comparison sees the entries in place.
void TStringList::SortItems(const TCompare& Compare) {
    std::vector<int> order(FList.size());
    std::iota(order.begin(), order.end(), 0);
    // The numbers compared are positions in FList, which stays unchanged until the sort is done,
    // so Compare can use Get. For c a b the order becomes 1 2 0, giving a b c. Equal entries keep
    // their relative order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Compare(this, a, b) < 0; });
    std::vector<TStringItem> sorted;
    sorted.reserve(FList.size());
    for (int i : order)
        sorted.push_back(FList[static_cast<size_t>(i)]);
    FList = std::move(sorted);
}

void TStringList::SetSorted(bool Value) {
    if (FSorted == Value) return;
    // Sort must run while FSorted is still false, because CustomSort returns at once on a sorted
    // list.
    if (Value) Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    if (FCaseSensitive == Value) return;
    FCaseSensitive = Value;
    if (FSorted) {
        // The new comparison may order the entries differently, so they are sorted again; the flag
        // is lowered meanwhile to let CustomSort work.
        FSorted = false;
        Sort();
        FSorted = true;
    }
}

void TStringList::Changing() {
    if (UpdateCount() == 0 && FOnChanging) FOnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0 && FOnChange) FOnChange(this);
}

void TStringList::SetUpdateState(bool Updating) {
    // Both calls test UpdateCount themselves, so an event is raised here just when the count reads
    // zero at that moment.
    if (Updating)
        Changing();
    else
        Changed();
}

int TStringList::CompareStrings(const std::string& S1, const std::string& S2) {
    return FCaseSensitive ? CompareStr(S1, S2) : CompareText(S1, S2);
}
