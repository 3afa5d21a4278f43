// TComboBoxStrings: a combo box's Items, held by its window: every call reads or
// changes the window's entries (which makes the window when there is none).
#pragma once

#include "platform/vcl/core/TStrings.h"
#include "platform/win32/Types.h"

class TCustomComboBox;

class TComboBoxStrings : public TStrings {
    PLUSH_CLASS(TComboBoxStrings)

  public:
    explicit TComboBoxStrings(TCustomComboBox* ComboBox) : FComboBox(ComboBox) {}

    std::string Get(int Index) override;    // empty text for an index not held
    TObject* GetObject(int Index) override; // raises "List index out of bounds (%d)"
    void PutObject(int Index, TObject* AObject) override;
    int GetCount() override;
    int Add(const std::string& S) override; // where a sorted window put it
    void Insert(int Index, const std::string& S) override;
    void Delete(int Index) override;
    void Clear() override; // the text stays
    int IndexOf(const std::string& S) override;

  protected:
    // Redrawing stays off from the outermost BeginUpdate until its EndUpdate, which repaints.
    void SetUpdateState(bool Updating) override;

  private:
    HWND Window();
    LRESULT Send(UINT Msg, WPARAM WParam, LPARAM LParam);
    void CheckIndex(int Index);

    TCustomComboBox* FComboBox;
};
