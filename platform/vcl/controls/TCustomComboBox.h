// TCustomComboBox: the class library's combo box on the system COMBOBOX window.
// Its Items live in the window (and survive re-creation), ItemIndex read from a
// form waits for Loaded, and the window's notifications become its events:
// CBN_DROPDOWN → OnDropDown, CBN_CLOSEUP → OnCloseUp, CBN_SELCHANGE → Text,
// OnClick, Select (OnSelect, else OnChange), CBN_EDITCHANGE → OnChange.
#pragma once

#include <memory>

#include "platform/vcl/controls/TComboBoxStrings.h"
#include "platform/vcl/controls/TControlCanvas.h"
#include "platform/vcl/controls/TWinControl.h"
#include "platform/vcl/core/TStringList.h"

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

enum TOwnerDrawStateItem {
    odSelected,
    odGrayed,
    odDisabled,
    odChecked,
    odFocused,
    odDefault,
    odComboBoxEdit
};
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
using TDrawItemEvent = TEvent<TWinControl*, int, TRect, TOwnerDrawState>;
using TMeasureItemEvent = TEvent<TWinControl*, int, int&>;

class TCustomComboBox : public TWinControl {
    PLUSH_CLASS(TCustomComboBox)

  public:
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;

    TStrings* Items() { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    int ItemIndex();
    void SetItemIndex(int Value);
    int ItemCount() { return FItems->Count(); }
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value);
    int ItemHeight() { return GetItemHt(); }
    virtual int GetItemHt();
    virtual void SetItemHeight(int Value);
    bool DroppedDown();
    void SetDroppedDown(bool Value);
    bool AutoComplete() const { return FAutoComplete; }
    void SetAutoComplete(bool Value) { FAutoComplete = Value; }
    bool AutoDropDown() const { return FAutoDropDown; }
    void SetAutoDropDown(bool Value) { FAutoDropDown = Value; }
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    // The drawing surface of owner-drawn rows; its Handle draws on the window.
    TCanvas* Canvas() { return FCanvas.get(); }
    HWND EditHandle() const { return FEditHandle; }
    // The height the form stores: the one last asked for, whatever the window answers.
    int StoredItemHeight() const { return FItemHeight; }

    void WndProc(TMessage& Message) override;
    void Dispatch(void* Message) override;

    TNotifyEvent FOnChange;
    TNotifyEvent FOnSelect;
    TNotifyEvent FOnDropDown;
    TNotifyEvent FOnCloseUp;
    TDrawItemEvent FOnDrawItem;
    TMeasureItemEvent FOnMeasureItem;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Loaded() override;
    // The stored row height scales with the control; an owner-drawn window is made again at it.
    void ChangeScale(int M, int D) override;

    virtual void Change();
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();
    // Sizes the drop-down area before the list opens: DropDownCount rows.
    virtual void AdjustDropDown();
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    virtual void MeasureItem(int Index, int& Height);
    void KeyPress(char& Key) override;

    int FItemHeight = 16;

  private:
    void HandleCommand(TMessage& Message);
    void HandleDrawItem(TMessage& Message);
    void HandleMeasureItem(TMessage& Message);
    bool HandleCtlColor(TMessage& Message);
    void HandleFocus(TMessage& Message);
    void SubclassEdit();
    void EditWndProc(TMessage& Message);
    void SelectChange();
    bool IsEditableStyleText() const { return FStyle == csDropDown || FStyle == csSimple; }
    void CompleteEditText();
    void OpenOnTyping(char Key);
    bool SelectItemStartingWith(const std::string& Prefix);

    std::unique_ptr<TComboBoxStrings> FItems;
    std::unique_ptr<TControlCanvas> FCanvas;
    std::unique_ptr<TStringList> FSaveItems; // entries kept while the window is re-made
    int FSaveIndex = -1;
    int FItemIndex = -1; // the stored ItemIndex while loading
    TComboBoxStyle FStyle = csDropDown;
    bool FSorted = false;
    int FDropDownCount = 8;
    bool FAutoComplete = true;
    bool FAutoDropDown = false;
    TEditCharCase FCharCase = ecNormal;
    int FMaxLength = 0;
    HWND FEditHandle = nullptr;
    WNDPROC FEditInstance;
    WNDPROC FDefEditProc;
    std::string FFilter; // typed characters of the incremental search
    DWORD FLastTime = 0; // when the last of them was typed
};
