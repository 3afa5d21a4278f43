// TStrings: list operations built on the primitives, and the update bracket.
#include "platform/vcl/core/TStrings.h"

#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/core/UpdateGuard.h"

// Builds the compound list operations out of a few virtual primitives, so a subclass that only
// stores entries gets the rest from here. Adding inserts at the end and then attaches the object;
// replacing and moving take an entry out and insert it again with its object. Operations that
// touch several entries hold a TUpdateGuard, and the nesting count lets SetUpdateState run just
// once for the whole group.
PLUSH_DEFINE_CLASS(TStrings, TPersistent)

TObject* TStrings::GetObject(int) {
    return nullptr;
}

void TStrings::Put(int Index, const std::string& S) {
    TObject* object = GetObject(Index);
    // The object has to be read first: after Delete, Index refers to the entry that followed.
    Delete(Index);
    InsertObject(Index, S, object);
}

void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(const std::string& S) {
    const int index = GetCount();
    Insert(index, S);
    return index;
}

int TStrings::AddObject(const std::string& S, TObject* AObject) {
    const int index = Add(S);
    PutObject(index, AObject);
    return index;
}

void TStrings::InsertObject(int Index, const std::string& S, TObject* AObject) {
    Insert(Index, S);
    PutObject(Index, AObject);
}

int TStrings::IndexOf(const std::string& S) {
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (CompareStrings(Get(i), S) == 0) return i;
    return -1;
}

int TStrings::IndexOfObject(TObject* AObject) {
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetObject(i) == AObject) return i;
    return -1;
}

void TStrings::AddStrings(TStrings* Strings) {
    TUpdateGuard guard(*this);
    // The count is taken once, before anything is added, so a list added to itself is doubled
    // instead of growing without end.
    for (int i = 0, n = Strings->Count(); i < n; ++i)
        AddObject(Strings->Get(i), Strings->GetObject(i));
}

void TStrings::Exchange(int Index1, int Index2) {
    TUpdateGuard guard(*this);
    TObject* object = GetObject(Index1);
    std::string text = Get(Index1);
    Put(Index1, Get(Index2));
    PutObject(Index1, GetObject(Index2));
    Put(Index2, text);
    PutObject(Index2, object);
}

void TStrings::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    TUpdateGuard guard(*this);
    std::string text = Get(CurIndex);
    TObject* object = GetObject(CurIndex);
    Delete(CurIndex);
    // NewIndex counts in the list after the removal, so the entry ends at exactly that index:
    // moving 0 to 2 in A, B, C, D leaves B, C, D and then gives B, C, A, D.
    InsertObject(NewIndex, text, object);
}

void TStrings::Assign(TPersistent* Source) {
    if (auto* source = dynamic_cast<TStrings*>(Source)) {
        // Clear would empty the source before it was copied.
        if (source == this) return;
        TUpdateGuard guard(*this);
        Clear();
        AddStrings(source);
        return;
    }
    TPersistent::Assign(Source);
}

std::vector<std::string> TStrings::ToVector() {
    std::vector<std::string> lines;
    for (int i = 0, n = GetCount(); i < n; ++i)
        lines.push_back(Get(i));
    return lines;
}

void TStrings::BeginUpdate() {
    // The hook runs while the count is still 0, and EndUpdate calls it once the count is back at
    // 0, so UpdateCount() reads 0 inside it both times.
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    // A surplus EndUpdate is ignored; a negative count would keep the next BeginUpdate from
    // reaching SetUpdateState(true).
    if (FUpdateCount == 0) return;
    --FUpdateCount;
    if (FUpdateCount == 0) SetUpdateState(false);
}

int TStrings::CompareStrings(const std::string& S1, const std::string& S2) {
    return CompareText(S1, S2);
}

void TStrings::Error(const char* Msg, int Data) {
    throw EStringListError(Msg, Data);
}
