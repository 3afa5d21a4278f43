// TCustomComboBox: properties, the window's creation parameters and its re-creation
// with the entries, their objects and the selection kept.
#include "platform/vcl/controls/TCustomComboBox.h"

#include <algorithm>

#include "platform/user/User.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/win32/Controls.h"

namespace {

// Drives a system COMBOBOX window from property values kept in fields, so the window can be made
// again at any time. Style, sorting, letter case and row height take effect by re-creation, while
// the text limit and the drop-down count are sent to a live window and repeated in CreateWnd.
// DestroyWnd saves the entries and the selection in FSaveItems and FSaveIndex, and CreateWnd puts
// them back. An index set during loading waits in FItemIndex until Loaded.
const TEnumInfo kStyleInfo{
    "TComboBoxStyle",
    {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}};
const TEnumInfo kCharCaseInfo{"TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"}};

// The host's properties with the library's defaults, for descendants to publish by name.
std::vector<TPropInfo> HostProperties() {
    using C = TCustomComboBox;
    return {
        PublishEnum<C>("Style", kStyleInfo, &C::Style, &C::SetStyle, std::optional(csDropDown)),
        PublishBool<C>("AutoComplete", &C::AutoComplete, &C::SetAutoComplete, true),
        PublishBool<C>("AutoDropDown", &C::AutoDropDown, &C::SetAutoDropDown, false),
        PublishEnum<C>("CharCase", kCharCaseInfo, &C::CharCase, &C::SetCharCase, std::optional(ecNormal)),
        PublishInteger<C>("DropDownCount", &C::DropDownCount, &C::SetDropDownCount, 8),
        PublishInteger<C>("ItemHeight", &C::StoredItemHeight, &C::SetItemHeight, 16),
        PublishInteger<C>("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1),
        PublishInteger<C>("MaxLength", &C::MaxLength, &C::SetMaxLength, 0),
        PublishBool<C>("Sorted", &C::Sorted, &C::SetSorted, false),
        PublishStrings<C>("Items", [](C& c) -> TPersistent* { return c.Items(); }),
        PublishEvent<C>("OnChange", &C::FOnChange),
        PublishEvent<C>("OnCloseUp", &C::FOnCloseUp),
        PublishEvent<C>("OnDrawItem", &C::FOnDrawItem),
        PublishEvent<C>("OnDropDown", &C::FOnDropDown),
        PublishEvent<C>("OnMeasureItem", &C::FOnMeasureItem),
        PublishEvent<C>("OnSelect", &C::FOnSelect),
    };
}

} // namespace

PLUSH_DEFINE_CLASS(TCustomComboBox, TWinControl, {.Declared = HostProperties()})

namespace {

// CreateParams indexes this table with FStyle, so the rows must stay in the order of the
// enumeration. The owner-drawn styles build on the drop-down list and therefore have no edit
// child.
constexpr DWORD kStyleBits[] = {
    CBS_DROPDOWN,                             // csDropDown
    CBS_SIMPLE,                               // csSimple
    CBS_DROPDOWNLIST,                         // csDropDownList
    CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,    // csOwnerDrawFixed
    CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE, // csOwnerDrawVariable
};

bool IsEditableStyle(TComboBoxStyle style) {
    return style == csDropDown || style == csSimple;
}

} // namespace

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TComboBoxStrings>(this)),
      FCanvas(std::make_unique<TControlCanvas>(this)),
      FEditInstance(MakeObjectInstance(this, &TCustomComboBox::EditWndProc)) {
    // This replaces the whole set made by TControl. csClickEvents is left out, so with this set
    // HandleMouseUp does not call Click.
    SetControlStyle({csCaptureMouse, csSetCaption, csDoubleClicks, csFixedHeight, csReflector});
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
}

// The windows go while everything their procedures reach is still here.
TCustomComboBox::~TCustomComboBox() {
    // The destroying state must be set before the window goes, or DestroyWnd would save entries
    // for a window that never returns.
    Destroying();
    DestroyHandle();
    // The edit window calls through this instance, so it is freed only after the window is gone.
    FreeObjectInstance(FEditInstance);
}

void TCustomComboBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, "COMBOBOX");
    // CBS_HASSTRINGS makes the window keep the entries' text even when the owner draws them. These
    // styles are read at creation, which is why their setters call RecreateWnd.
    Params.Style |= WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL | kStyleBits[FStyle];
    if (FSorted) Params.Style |= CBS_SORT;
    if (FCharCase == ecUpperCase) Params.Style |= CBS_UPPERCASE;
    if (FCharCase == ecLowerCase) Params.Style |= CBS_LOWERCASE;
}

void TCustomComboBox::CreateWnd() {
    TWinControl::CreateWnd();
    HWND window = Handle();
    // The limit and the row count belong to the window and are lost with it, so each new window
    // gets them again. A limit of 0 means the system's maximum.
    SendMessageA(window, CB_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
    SendMessageA(window, CB_SETMINVISIBLE, static_cast<WPARAM>(FDropDownCount), 0);
    SubclassEdit();
    // Saved entries exist only after a re-creation; a first window skips this block.
    if (FSaveItems) {
        FItems->Assign(FSaveItems.get());
        FSaveItems.reset();
        // The entries must be back before the selection, because the window refuses an index it
        // does not hold.
        if (FSaveIndex != -1) SendMessageA(window, CB_SETCURSEL, static_cast<WPARAM>(FSaveIndex), 0);
        FSaveIndex = -1;
    }
}

// The edit child of an editable combo runs through the control too, for its keys,
// focus and the pointer.
void TCustomComboBox::SubclassEdit() {
    FEditHandle = nullptr;
    if (!IsEditableStyle(FStyle)) return;
    // A simple combo also has a list box as a child, so the edit is found by its class name and
    // not by its position.
    for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassNameA(child, name, sizeof name);
        if (SameText(name, "Edit")) {
            FEditHandle = child;
            break;
        }
    }
    // The former procedure is kept in FDefEditProc, since the edit's own behaviour still lives
    // there.
    if (FEditHandle)
        FDefEditProc =
            WNDPROC(SetWindowLongA(FEditHandle, GWL_WNDPROC, static_cast<LONG_PTR>(FEditInstance)));
}

void TCustomComboBox::DestroyWnd() {
    // The entries live in the window and must be copied out before the inherited call destroys it.
    // A control that is itself being destroyed skips the copy.
    if (!ComponentState().Contains(csDestroying) && HandleAllocated()) {
        FSaveItems = std::make_unique<TStringList>();
        FSaveItems->Assign(FItems.get());
        FSaveIndex = ItemIndex();
    }
    // The canvas gives its DC back while the window it came from still exists.
    FCanvas->FreeHandle();
    TWinControl::DestroyWnd();
    FEditHandle = nullptr;
}

void TCustomComboBox::Loaded() {
    TWinControl::Loaded();
    // The inherited call must come first: while csLoading is set, SetItemIndex would only store
    // the value again.
    if (FItemIndex != -1) SetItemIndex(FItemIndex);
}

int TCustomComboBox::ItemIndex() {
    if (ComponentState().Contains(csLoading)) return FItemIndex;
    if (!HandleAllocated()) {
        // Between two windows the saved index answers, so a mere question does not create a
        // window.
        if (FSaveItems) return FSaveIndex;
        if (!Parent() && !ParentWindow()) return -1; // no window can hold entries yet
    }
    // CB_GETCURSEL returns -1 when nothing is selected, the same value the property uses.
    return static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0));
}

// Read from a form, the index waits for the entries: Loaded applies it.
void TCustomComboBox::SetItemIndex(int Value) {
    if (ComponentState().Contains(csLoading)) {
        FItemIndex = Value;
        return;
    }
    // A value of -1 clears the selection. CB_SETCURSEL sends no selection notice, so setting the
    // index from code does not by itself raise OnSelect or OnChange.
    if (ItemIndex() != Value) SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(Value), 0);
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    RecreateWnd();
}

void TCustomComboBox::SetSorted(bool Value) {
    if (FSorted == Value) return;
    FSorted = Value;
    RecreateWnd();
}

void TCustomComboBox::SetCharCase(TEditCharCase Value) {
    if (FCharCase == Value) return;
    FCharCase = Value;
    RecreateWnd();
}

void TCustomComboBox::SetMaxLength(int Value) {
    // Negative limits become 0. Without a window the value just waits in the field for CreateWnd.
    FMaxLength = std::max(Value, 0);
    if (HandleAllocated()) SendMessageA(Handle(), CB_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
}

void TCustomComboBox::SetDropDownCount(int Value) {
    FDropDownCount = Value;
    if (HandleAllocated()) SendMessageA(Handle(), CB_SETMINVISIBLE, static_cast<WPARAM>(FDropDownCount), 0);
}

// An owner-drawn list knows its rows' height; otherwise the window is asked.
int TCustomComboBox::GetItemHt() {
    if (FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable) return FItemHeight;
    // Index 0 asks for the height of a list row; -1 would ask for the selection field.
    return static_cast<int>(Perform(CB_GETITEMHEIGHT, 0, 0));
}

void TCustomComboBox::SetItemHeight(int Value) {
    // Zero and negative heights are ignored and the old height stays.
    if (Value <= 0) return;
    FItemHeight = Value;
    RecreateWnd();
}

void TCustomComboBox::ChangeScale(int M, int D) {
    if (M <= 0 || D <= 0 || M == D) return;
    TWinControl::ChangeScale(M, D);
    FItemHeight = std::max(1, ScaleLength(FItemHeight, M, D));
    const bool ownerDrawn = FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable;
    if (ownerDrawn && HandleAllocated() && !ComponentState().Contains(csLoading)) RecreateWnd();
}

bool TCustomComboBox::DroppedDown() {
    // The check comes first so that asking does not create a window; a combo without one counts as
    // closed.
    return HandleAllocated() && SendMessageA(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TCustomComboBox::SetDroppedDown(bool Value) {
    SendMessageA(Handle(), CB_SHOWDROPDOWN, Value ? 1 : 0, 0);
}

void TCustomComboBox::AdjustDropDown() {
    if (HandleAllocated()) SendMessageA(Handle(), CB_SETMINVISIBLE, static_cast<WPARAM>(FDropDownCount), 0);
}

void TCustomComboBox::Change() {
    FOnChange(this);
}

void TCustomComboBox::Select() {
    // An OnSelect handler takes the place of OnChange here: Change runs only when none is
    // assigned.
    if (FOnSelect)
        FOnSelect(this);
    else
        Change();
}

void TCustomComboBox::DropDown() {
    FOnDropDown(this);
}

void TCustomComboBox::CloseUp() {
    FOnCloseUp(this);
}

void TCustomComboBox::MeasureItem(int Index, int& Height) {
    FOnMeasureItem(this, Index, Height);
}

void TCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    // A handler takes over the whole drawing, background included.
    if (FOnDrawItem) return FOnDrawItem(this, Index, Rect, State);
    FCanvas->FillRect(Rect);
    // The index can be -1 when the selection field is drawn with nothing selected; then only the
    // background is painted.
    if (Index >= 0 && Index < FItems->Count())
        FCanvas->TextOut(Rect.left + 2, Rect.top, FItems->Strings(Index));
}
