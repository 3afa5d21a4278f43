// TStringList: strings with object values held in memory, optionally kept sorted,
// announcing changes through OnChanging/OnChange outside update brackets.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/TStrings.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
    PLUSH_CLASS(TStringList)

  public:
    using TCompare = std::function<int(TStringList* List, int Index1, int Index2)>;

    std::string Get(int Index) override;
    TObject* GetObject(int Index) override;
    void Put(int Index, const std::string& S) override;
    void PutObject(int Index, TObject* AObject) override;
    int GetCount() override { return static_cast<int>(FList.size()); }
    void Insert(int Index, const std::string& S) override;
    void Delete(int Index) override;
    void Clear() override;
    int Add(const std::string& S) override;
    int IndexOf(const std::string& S) override;
    void Exchange(int Index1, int Index2) override;

    // Binary search of a sorted list: true when found; Index is the match (the first one
    // unless duplicates are accepted) or the place where S would be inserted.
    bool Find(const std::string& S, int& Index);
    virtual void Sort();
    void CustomSort(const TCompare& Compare);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    const TNotifyEvent& OnChanging() const { return FOnChanging; }
    void SetOnChanging(TNotifyEvent Value) { FOnChanging = std::move(Value); }

  protected:
    // Outside an update bracket: raise OnChanging before a change, OnChange after it.
    virtual void Changing();
    virtual void Changed();
    void SetUpdateState(bool Updating) override;
    int CompareStrings(const std::string& S1, const std::string& S2) override;

  private:
    struct TStringItem {
        std::string String;
        TObject* Object = nullptr;
    };
    void CheckIndex(int Index, int Limit);
    void InsertItem(int Index, const std::string& S, TObject* AObject);
    void SortItems(const TCompare& Compare);

    std::vector<TStringItem> FList;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    bool FCaseSensitive = false;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnChanging;
};
