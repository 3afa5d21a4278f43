// TComboBoxStrings: the combo box's entries through CB_* messages.
#include "platform/vcl/controls/TComboBoxStrings.h"

#include "platform/user/User.h"
#include "platform/vcl/controls/TCustomComboBox.h"
#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/win32/Controls.h"

// Presents the combo box window's own list as a TStrings, keeping no copy of the entries. Each
// operation becomes a message to the handle FComboBox gives at that moment, so a recreated window
// is picked up. Failure shows as a negative result, which the methods turn into an error, an empty
// value or -1; Delete ignores it.
PLUSH_DEFINE_CLASS(TComboBoxStrings, TStrings)

HWND TComboBoxStrings::Window() {
    return FComboBox->Handle();
}

LRESULT TComboBoxStrings::Send(UINT Msg, WPARAM WParam, LPARAM LParam) {
    return SendMessageA(Window(), Msg, WParam, LParam);
}

void TComboBoxStrings::CheckIndex(int Index) {
    if (Index < 0 || Index >= GetCount()) Error(SListIndexError, Index);
}

int TComboBoxStrings::GetCount() {
    const LRESULT n = Send(CB_GETCOUNT, 0, 0);
    // A failed count becomes 0, which makes CheckIndex reject every index.
    return n < 0 ? 0 : static_cast<int>(n);
}

std::string TComboBoxStrings::Get(int Index) {
    const LRESULT length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(Index), 0);
    if (length == CB_ERR || length < 0) return {};
    // CB_GETLBTEXT also writes a terminating null: "Red" has length 3 and needs 4 bytes, then is
    // cut back to 3.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT got = Send(CB_GETLBTEXT, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(got < 0 ? 0 : std::min(static_cast<size_t>(got), static_cast<size_t>(length)));
    return text;
}

TObject* TComboBoxStrings::GetObject(int Index) {
    // Checked beforehand because a stored value of -1 would look the same as CB_ERR.
    CheckIndex(Index);
    return IntToObject(static_cast<std::intptr_t>(Send(CB_GETITEMDATA, static_cast<WPARAM>(Index), 0)));
}

void TComboBoxStrings::PutObject(int Index, TObject* AObject) {
    CheckIndex(Index);
    Send(CB_SETITEMDATA, static_cast<WPARAM>(Index), static_cast<LPARAM>(ObjectToInt(AObject)));
}

int TComboBoxStrings::Add(const std::string& S) {
    // In a sorted combo box the entry lands at its sorted place, so the returned index need not be
    // the last.
    const LRESULT index = Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(S.c_str()));
    if (index < 0) Error(SInsertLineError, 0);
    return static_cast<int>(index);
}

void TComboBoxStrings::Insert(int Index, const std::string& S) {
    const LRESULT index =
        Send(CB_INSERTSTRING, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(S.c_str()));
    if (index < 0) Error(SInsertLineError, 0);
}

void TComboBoxStrings::Delete(int Index) {
    Send(CB_DELETESTRING, static_cast<WPARAM>(Index), 0);
}

void TComboBoxStrings::Clear() {
    // CB_RESETCONTENT empties the edit field along with the list, so the text is saved first and
    // put back.
    const std::string text = FComboBox->Text();
    Send(CB_RESETCONTENT, 0, 0);
    FComboBox->SetText(text);
    FComboBox->Update();
}

int TComboBoxStrings::IndexOf(const std::string& S) {
    // Starting at -1 searches the whole list; the match covers the full string but ignores case.
    const LRESULT index =
        Send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(S.c_str()));
    return index < 0 ? -1 : static_cast<int>(index);
}

void TComboBoxStrings::SetUpdateState(bool Updating) {
    Send(WM_SETREDRAW, Updating ? 0 : 1, 0);
    // Changes made while redrawing was off were not painted, so the control is repainted now.
    if (!Updating) FComboBox->Refresh();
}
