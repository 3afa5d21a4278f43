// TCustomComboBox's messages: the window's notifications as events, owner-drawn
// rows, colours for its edit and list, and typing completion.
#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/TCustomComboBox.h"
#include "platform/vcl/controls/TCustomForm.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/graphics/TCanvas.h"
#include "platform/win32/Controls.h"

namespace {

// Typed characters further apart than this start a new search.
constexpr DWORD kIncrementalSearchMs = 500;

// Each flag is tested on its own, so states combine: ODS_SELECTED with ODS_FOCUS (0x0001 | 0x0010)
// gives odSelected and odFocused. Bits without a counterpart in TOwnerDrawState are dropped.
TOwnerDrawState DrawState(UINT itemState) {
    TOwnerDrawState s;
    if (itemState & ODS_SELECTED) s.Include(odSelected);
    if (itemState & ODS_GRAYED) s.Include(odGrayed);
    if (itemState & ODS_DISABLED) s.Include(odDisabled);
    if (itemState & ODS_CHECKED) s.Include(odChecked);
    if (itemState & ODS_FOCUS) s.Include(odFocused);
    if (itemState & ODS_DEFAULT) s.Include(odDefault);
    if (itemState & ODS_COMBOBOXEDIT) s.Include(odComboBoxEdit);
    return s;
}

// The size test refuses entries shorter than the prefix: "Re" does not start with "Red", while
// "Red" is cut to "Re" before it is compared with "Re".
bool StartsWithText(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && SameText(std::string_view(s).substr(0, prefix.size()), prefix);
}

} // namespace

// The edit and the list ask the combo for their colours: the control's font and brush.
void TCustomComboBox::WndProc(TMessage& Message) {
    // Once the colours are answered, Result holds the brush, so the message must not go on to the
    // base.
    if (HandleCtlColor(Message)) return;
    TWinControl::WndProc(Message);
}

bool TCustomComboBox::HandleCtlColor(TMessage& m) {
    // The system numbers its colour requests consecutively, so one range covers edit, list and
    // static; a disabled or read-only edit asks with the static one.
    if (m.Msg < WM_CTLCOLORMSGBOX || m.Msg > WM_CTLCOLORSTATIC) return false;
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
    SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(Brush()->Color())));
    // The system fills the background with this brush, while the text cells use SetBkColor. Both
    // come from Brush(), so letters don't stand in boxes of another colour.
    m.Result = reinterpret_cast<LRESULT>(Brush()->Handle());
    return true;
}

void TCustomComboBox::Dispatch(void* Message) {
    auto& m = *static_cast<TMessage*>(Message);
    switch (m.Msg) {
    case CN_COMMAND:
        return HandleCommand(m);
    case CN_DRAWITEM:
        return HandleDrawItem(m);
    case CN_MEASUREITEM:
        return HandleMeasureItem(m);
    case WM_WINDOWPOSCHANGED:
        // The canvas's DC keeps the origin it was taken at: a moved window takes a new one.
        FCanvas->FreeHandle();
        TWinControl::Dispatch(Message);
        return;
    default:
        TWinControl::Dispatch(Message);
    }
}

void TCustomComboBox::HandleCommand(TMessage& m) {
    switch (m.WParamHi()) {
    case CBN_DBLCLK:
        DblClick();
        break;
    case CBN_EDITCHANGE:
        Change();
        break;
    case CBN_DROPDOWN:
        // DropDown goes first, so that a DropDownCount changed by an OnDropDown handler is in
        // place when the list is sized.
        DropDown();
        AdjustDropDown();
        break;
    case CBN_SELCHANGE:
        SelectChange();
        break;
    case CBN_CLOSEUP:
        CloseUp();
        break;
    case CBN_SETFOCUS:
        // The inner edit reports its focus as well, in EditWndProc; SetFocusedControl ignores the
        // repeat, so the form sends one CM_ENTER.
        if (TCustomForm* form = GetParentForm(this)) form->SetFocusedControl(this);
        break;
    default:
        break;
    }
}

// The new entry's text first, then OnClick, then Select.
void TCustomComboBox::SelectChange() {
    // CBN_SELCHANGE arrives before the system updates the edit, so without SetText a handler would
    // read the previous text. With no selection (-1) the text stays, but both events still follow.
    const int index = ItemIndex();
    if (IsEditableStyleText() && index >= 0) SetText(FItems->Strings(index));
    Click();
    Select();
}

void TCustomComboBox::HandleMeasureItem(TMessage& m) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam);
    if (!mis) return;
    int height = FItemHeight;
    // An itemID of -1 means the selection field, not an entry, so it keeps FItemHeight and
    // MeasureItem isn't asked.
    if (FStyle == csOwnerDrawVariable && mis->itemID != static_cast<UINT>(-1))
        MeasureItem(static_cast<int>(mis->itemID), height);
    // A negative height would turn into a huge unsigned one (-1 into 4294967295), hence the floor
    // of 0.
    mis->itemHeight = static_cast<UINT>(std::max(height, 0));
    m.Result = 1;
}

void TCustomComboBox::HandleDrawItem(TMessage& m) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
    if (!dis) return;
    const TOwnerDrawState state = DrawState(dis->itemState);
    const int index = static_cast<int>(dis->itemID);
    FCanvas->FreeHandle();
    ScopedCanvasHandle attached(*FCanvas, dis->hDC);
    FCanvas->SetFont(Font());
    FCanvas->SetBrush(Brush());
    if (index >= 0 && state.Contains(odSelected)) {
        FCanvas->Brush()->SetColor(clHighlight);
        FCanvas->Font()->SetColor(clHighlightText);
    }
    if (index >= 0)
        DrawItem(index, dis->rcItem, state);
    else
        FCanvas->FillRect(dis->rcItem);
    if (state.Contains(odFocused)) DrawFocusRect(dis->hDC, &dis->rcItem);
    m.Result = 1;
}

// In the selection-only styles typed characters gather into a prefix that selects
// the first entry starting with it.
void TCustomComboBox::KeyPress(char& Key) {
    TWinControl::KeyPress(Key);
    if (Key) OpenOnTyping(Key);
    if (!Key || !FAutoComplete || IsEditableStyleText()) return;
    const DWORD now = GetTickCount();
    // The unsigned difference survives the tick counter's wrap: from 4294967196 to 100 it is 200,
    // so the search goes on.
    if (now - FLastTime > kIncrementalSearchMs) FFilter.clear();
    FLastTime = now;
    // Backspace shortens the prefix but leaves the selection where it is.
    if (Key == '\b') {
        if (!FFilter.empty()) FFilter.pop_back();
        Key = 0;
        return;
    }
    // Without the unsigned cast, characters from 0x80 up could be negative and pass for control
    // characters.
    if (static_cast<unsigned char>(Key) < 32) return;
    FFilter += Key;
    if (SelectItemStartingWith(FFilter)) {
        Key = 0;
        return;
    }
    // When the longer prefix finds nothing, the search restarts with the last character: "Re"
    // followed by "B" tries "ReB", then "B". If that fails too, Key stays set for the window.
    FFilter.assign(1, Key);
    if (SelectItemStartingWith(FFilter)) Key = 0;
}

// AutoDropDown: typing a character opens the list.
void TCustomComboBox::OpenOnTyping(char Key) {
    if (FAutoDropDown && static_cast<unsigned char>(Key) >= 32 && !DroppedDown()) SetDroppedDown(true);
}

bool TCustomComboBox::SelectItemStartingWith(const std::string& Prefix) {
    for (int i = 0, n = FItems->Count(); i < n; ++i) {
        if (!StartsWithText(FItems->Strings(i), Prefix)) continue;
        // An entry that is already selected counts as found but raises no events.
        if (ItemIndex() != i) {
            SetItemIndex(i);
            Click();
            Select();
        }
        return true;
    }
    return false;
}

// In the editable styles the edit's text is completed with the first entry it begins,
// the completed part selected so that typing on replaces it.
void TCustomComboBox::CompleteEditText() {
    if (!FEditHandle) return;
    const int length = GetWindowTextLengthA(FEditHandle);
    if (length <= 0) return;
    // Only an entry longer than the text can complete it; without one the text is not fetched.
    std::size_t longest = 0;
    for (int i = 0, n = FItems->Count(); i < n; ++i)
        longest = std::max(longest, FItems->Strings(i).size());
    if (static_cast<std::size_t>(length) >= longest) return;
    std::string typed(static_cast<size_t>(length) + 1, '\0');
    typed.resize(static_cast<size_t>(GetWindowTextA(FEditHandle, typed.data(), length + 1)));
    for (int i = 0, n = FItems->Count(); i < n; ++i) {
        const std::string entry = FItems->Strings(i);
        if (!StartsWithText(entry, typed) || entry.size() == typed.size()) continue;
        SetWindowTextA(FEditHandle, entry.c_str());
        SendMessageA(FEditHandle, EM_SETSEL, typed.size(), static_cast<LPARAM>(entry.size()));
        return;
    }
}

void TCustomComboBox::EditWndProc(TMessage& m) {
    try {
        switch (m.Msg) {
        case WM_SETFOCUS:
            if (TCustomForm* form = GetParentForm(this)) form->SetFocusedControl(this);
            break;
        case WM_MOUSEMOVE:
            SetMouseControl(this);
            break;
        case WM_KEYDOWN:
        case WM_KEYUP: {
            WORD key = static_cast<WORD>(m.WParam);
            if (m.Msg == WM_KEYDOWN)
                KeyDown(key, KeyboardShiftState());
            else
                KeyUp(key, KeyboardShiftState());
            if (!key) return;
            m.WParam = key;
            break;
        }
        case WM_CONTEXTMENU:
            // The combo's OnContextPopup and PopupMenu come before the edit's own menu.
            if (TakeContextMenu(m)) return;
            break;
        case WM_CHAR: {
            if (m.WParam == 0 || m.WParam >= 0x80) break;
            char key = static_cast<char>(m.WParam);
            TWinControl::KeyPress(key);
            if (!key) return;
            OpenOnTyping(key);
            m.Result =
                CallWindowProcA(FDefEditProc, FEditHandle, m.Msg, static_cast<unsigned char>(key), m.LParam);
            if (FAutoComplete && static_cast<unsigned char>(key) >= 32) CompleteEditText();
            return;
        }
        default:
            break;
        }
        m.Result = CallWindowProcA(FDefEditProc, FEditHandle, m.Msg, m.WParam, m.LParam);
    } catch (...) {
        if (!ApplicationHandleException) throw;
        ApplicationHandleException(this);
    }
}
