// TStrings: the abstract list of strings, each with an object value. Subclasses hold
// the entries (TStringList, a control's window-backed list); the rest is built here on
// the primitives Get, GetObject, Put, PutObject, GetCount, Insert, Delete and Clear.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/core/TPersistent.h"

// An entry's object value is pointer-sized; lists that keep numbers there (a drive
// number, a TColor) store and read them through these two.
inline TObject* IntToObject(std::intptr_t value) {
    return reinterpret_cast<TObject*>(value);
}
inline std::intptr_t ObjectToInt(const TObject* object) {
    return reinterpret_cast<std::intptr_t>(object);
}

class TStrings : public TPersistent {
    PLUSH_CLASS(TStrings)

  public:
    virtual std::string Get(int Index) = 0;
    virtual TObject* GetObject(int Index);               // the base holds no objects: null
    virtual void Put(int Index, const std::string& S);   // keeps the entry's object
    virtual void PutObject(int Index, TObject* AObject); // the base ignores it
    virtual int GetCount() = 0;
    virtual void Insert(int Index, const std::string& S) = 0;
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;

    virtual int Add(const std::string& S);
    virtual int AddObject(const std::string& S, TObject* AObject);
    void InsertObject(int Index, const std::string& S, TObject* AObject);
    virtual int IndexOf(const std::string& S); // first match, case ignored; -1 if none
    int IndexOfObject(TObject* AObject);       // first match; -1 if none
    virtual void AddStrings(TStrings* Strings);
    virtual void Exchange(int Index1, int Index2);
    virtual void Move(int CurIndex, int NewIndex);
    void Assign(TPersistent* Source) override;

    int Count() { return GetCount(); }
    std::string Strings(int Index) { return Get(Index); }
    void SetStrings(int Index, const std::string& S) { Put(Index, S); }
    TObject* Objects(int Index) { return GetObject(Index); }
    void SetObjects(int Index, TObject* AObject) { PutObject(Index, AObject); }
    std::vector<std::string> ToVector();

    // Every line followed by CR LF; setting splits at CR LF, CR or LF.
    virtual std::string Text();
    virtual void SetText(std::string_view Value);
    // Entries separated by commas, quoted with '"' when they hold blanks, commas or quotes.
    std::string CommaText();
    void SetCommaText(std::string_view Value);
    // "Name=Value" lines.
    int IndexOfName(std::string_view Name);
    std::string Names(int Index);
    std::string Values(std::string_view Name);
    void SetValues(std::string_view Name, const std::string& Value);

    // Brackets nest; SetUpdateState(true) runs at the outermost BeginUpdate and
    // SetUpdateState(false) at the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

  protected:
    virtual void SetUpdateState(bool) {}
    virtual int CompareStrings(const std::string& S1, const std::string& S2);
    [[noreturn]] void Error(const char* Msg, int Data);

  private:
    int FUpdateCount = 0;
};
