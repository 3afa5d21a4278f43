// Unit PlushDComboBox: TPlushDComboBox's drive list, its rows and the face's icon.
#include "components/PlushDComboBox.h"

#include <algorithm>

#include "platform/controls/imagelist/ImageList.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/shell/Shell.h"
#include "platform/user/User.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dbt.h"

namespace {

const TEnumInfo kIconStyleInfo{"EIconStyle", {"isSmall", "isLarge"}};

std::vector<TPropInfo> DriveComboProperties() {
    using C = TPlushDComboBox;
    return {PublishEnum<C>("IconStyle", kIconStyleInfo, &C::IconStyle, &C::SetIconStyle,
                           std::optional(C::kDefaultIconStyle))};
}

// At 96 pixels per inch: the icon sits this far inside the row's top-left corner, with as
// much again between it and the text; the text keeps clear of the right end by as much.
constexpr int kIconInset = 3;
// The face's icon: the small system icon in a strip this wide.
constexpr int kFaceIconWidth = 18;
constexpr int kFaceIconHeight = 16;

// The root file system's drive, c:.
constexpr int kSystemDrive = 2;

bool IsVolumeChange(WPARAM event, LPARAM record) {
    if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) return false;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(record);
    return header && header->dbch_devicetype == DBT_DEVTYP_VOLUME;
}

// "x:\" for drive number n (0 is a); numbers past z give the characters after it.
std::string DriveRoot(int number) {
    return {static_cast<char>('a' + static_cast<std::uint8_t>(number)), ':', '\\'};
}

} // namespace

PLUSH_DEFINE_CLASS(TPlushDComboBox, TCustomPlushComboBox, {.Properties = DriveComboProperties()})

TPlushDComboBox::TPlushDComboBox(TComponent* AOwner) : TCustomPlushComboBox(AOwner) {
    GetIconHeight();
}

// The records passed to the shell are this platform's size (pointer-wide icon
// handle), not the 352 bytes of the 32-bit one.
void TPlushDComboBox::GetIconHeight() {
    SHFILEINFOA info{};
    const UINT flags = SHGFI_SYSICONINDEX | SHGFI_DISPLAYNAME | (FIconStyle == isSmall ? SHGFI_SMALLICON : 0);
    auto list = reinterpret_cast<HIMAGELIST>(SHGetFileInfoA("", 0, &info, sizeof(info), flags));
    ImageList_GetIconSize(list, &FShellIconWidth, &FShellIconHeight);
}

void TPlushDComboBox::LoadDrives() {
    Items()->Clear();
    const DWORD mask = GetLogicalDrives();
    for (int i = 0; i < 32; ++i) {
        if ((mask & (DWORD(1) << i)) == 0) continue;
        const std::string root = DriveRoot(i);
        SHFILEINFOA info{};
        SHGetFileInfoA(root.c_str(), 0, &info, sizeof(info), SHGFI_DISPLAYNAME);
        Items()->AddObject(info.szDisplayName, reinterpret_cast<TObject*>(static_cast<std::intptr_t>(i)));
    }
}

int TPlushDComboBox::DriveNumber(int Index) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(Items()->Objects(Index)));
}

int TPlushDComboBox::RowOfDrive(int Number) {
    for (int i = 0; i < Items()->Count(); ++i)
        if (DriveNumber(i) == Number) return i;
    return -1;
}

// An open list would go on showing rows that are gone, at the old list's height: it closes
// as a press outside would close it, and opens again with the new rows.
void TPlushDComboBox::DrivesChanged() {
    if (ComponentState().Contains(csLoading)) return; // Loaded reads the drives
    if (HandleAllocated() && DroppedDown()) SetDroppedDown(false);
    const int index = ItemIndex();
    const int chosen = index >= 0 && index < Items()->Count() ? DriveNumber(index) : -1;
    LoadDrives();
    if (chosen < 0) {
        Invalidate();
        return;
    }
    int row = RowOfDrive(chosen);
    const bool gone = row < 0;
    if (gone) row = RowOfDrive(kSystemDrive);
    if (gone && row < 0 && Items()->Count() > 0) row = 0;
    SetItemIndex(row);
    Invalidate();
    if (gone) Change();
}

void TPlushDComboBox::Dispatch(void* Message) {
    auto& m = *static_cast<TMessage*>(Message);
    if (m.Msg == WM_DEVICECHANGE && IsVolumeChange(m.WParam, m.LParam)) {
        DrivesChanged();
        m.Result = TRUE;
        return;
    }
    TCustomPlushComboBox::Dispatch(Message);
}

void TPlushDComboBox::Loaded() {
    TCustomPlushComboBox::Loaded();
    // The stored IconStyle has been assigned by now.
    if (FShellIconWidth != 0) GetIconHeight();
    LoadDrives();
}

void TPlushDComboBox::ChangeScale(int M, int D) {
    if (M <= 0 || D <= 0 || M == D) return;
    // Before the rows are measured again.
    if (FShellIconWidth != 0) GetIconHeight();
    TCustomPlushComboBox::ChangeScale(M, D);
}

// Rows are resized through the list window the base remembered when the list
// last asked for its colours; before that there is no receiver.
void TPlushDComboBox::SetIconStyle(EIconStyle Value) {
    if (Value == FIconStyle) return;
    FIconStyle = Value;
    GetIconHeight();
    if (ControlState().Contains(csReadingState)) return;
    for (int i = 0; i < Items()->Count(); ++i)
        SendMessageA(FListWindow, LB_SETITEMHEIGHT, static_cast<WPARAM>(i),
                     static_cast<LPARAM>(LOWORD(static_cast<std::uintptr_t>(FShellIconHeight) +
                                                2 * static_cast<std::uintptr_t>(ScaleValue(kIconInset)))));
}

void TPlushDComboBox::DrawDriveIcon(void* DC, int X, int Y, int Index, UINT Flags) {
    const auto number = static_cast<int>(reinterpret_cast<std::intptr_t>(Items()->Objects(Index)));
    const std::string root = DriveRoot(number);
    SHFILEINFOA info{};
    auto list = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoA(root.c_str(), 0, &info, sizeof(info), Flags | SHGFI_SYSICONINDEX));
    ImageList_Draw(list, info.iIcon, static_cast<HDC>(DC), X, Y, ILD_TRANSPARENT);
}

int TPlushDComboBox::RowHeight() const {
    return FShellIconHeight != 0 ? FShellIconHeight + 2 * ScaleValue(kIconInset)
                                 : EffectiveItemBitmap()->Height();
}

void TPlushDComboBox::DrawPlushRow(const TPlushItemDraw& Row) {
    const RECT& r = Row.Rect;
    PaintRowBackground(Row.DC, r, Row.ItemID, Row.Selected, TRowSkinCut::NineSlice);
    if (Row.ItemID < static_cast<UINT>(Items()->Count()))
        DrawDriveIcon(Row.DC, r.left + ScaleValue(kIconInset), r.top + ScaleValue(kIconInset), Row.Index(),
                      FIconStyle == isSmall ? SHGFI_SMALLICON : 0);
    RECT text = r;
    text.left += FShellIconWidth + 2 * ScaleValue(kIconInset);
    text.right -= ScaleValue(kIconInset);
    DrawRowText(Row.DC, text, Row.Index());
}

void TPlushDComboBox::MeasurePlushItem(TMessage& Message) {
    auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
    measure.itemHeight = static_cast<UINT>(RowHeight());
    Message.Result = 1;
}

int TPlushDComboBox::GetListHeight() {
    int rows = std::min(Items()->Count(), DropDownCount());
    rows = std::max(rows, 1);
    return rows * RowHeight();
}

int TPlushDComboBox::GetIconWidth() {
    return ScaleValue(kFaceIconWidth);
}

// The closed face always shows the small icon, whatever IconStyle holds; with an
// edit child the strip left of it is the control's colour.
bool TPlushDComboBox::PaintIcon(HDC DC) {
    HDC dc = static_cast<HDC>(DC);
    const int x = FEditMargin->CX();
    const int y = (Height() - ScaleValue(kFaceIconHeight)) / 2;
    if (FComboStyle == ccsDropDown) {
        const RECT strip{x, y, x + ScaleValue(kFaceIconWidth), y + ScaleValue(kFaceIconHeight)};
        FillRect(dc, &strip, Brush()->Handle());
    }
    if (ItemIndex() < 0) return false;
    if (ItemIndex() >= Items()->Count()) return false;
    DrawDriveIcon(dc, x, y, ItemIndex(), SHGFI_SMALLICON);
    return true;
}

void TPlushDComboBox::Select() {
    TCustomComboBox::Select();
    Invalidate();
}

// SetIconStyle reaches the rows only through the list window remembered from an
// earlier opening; a style changed before the list ever opened would leave the
// rows at the old height, the new icons cut. The host's list window is asked
// for directly, before the list is shown and sized.
void TPlushDComboBox::DropDown() {
    TCustomPlushComboBox::DropDown();
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!SendMessageA(Handle(), CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)) || !info.hwndList)
        return;
    const LRESULT height = RowHeight();
    for (int i = 0; i < Items()->Count(); ++i)
        if (SendMessageA(info.hwndList, LB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0) != height)
            SendMessageA(info.hwndList, LB_SETITEMHEIGHT, static_cast<WPARAM>(i),
                         static_cast<LPARAM>(height));
}

namespace Plushdcombobox {

void Register() {
    RegisterComponents("Samples", {&TPlushDComboBox::StaticClass()});
}

} // namespace Plushdcombobox
