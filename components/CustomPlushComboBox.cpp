// TCustomPlushComboBox: construction, the published properties and their setters,
// the prototype, loading and the window's creation parameters.
#include "components/CustomPlushComboBox.h"
#include "components/PlushGeometry.h"

#include <algorithm>
#include <iterator>

#include "platform/user/User.h"
#include "platform/vcl/controls/ComboBoxProperties.h"
#include "platform/vcl/controls/ControlProperties.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/win32/Controls.h"

namespace {

const TEnumInfo kComboStyleInfo{"EComboStyle", {"ccsDropDown", "ccsDropDownList"}};

// Owner-drawn rows of their own heights, with strings, a scroll bar and a text
// field that scrolls sideways.
constexpr DWORD kPlushStyle = WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL | CBS_OWNERDRAWVARIABLE;

std::vector<TPropInfo> PlushProperties() {
    using namespace plush::vcl;
    using C = TCustomPlushComboBox;
    auto bitmap = [](TBitmap* (C::*get)() const) {
        return [get](C& c) -> TPersistent* { return (c.*get)(); };
    };
    std::vector<TPropInfo> own{
        PublishObject<C>("ItemBitmap", bitmap(&C::ItemBitmap)),
        PublishObject<C>("EditBitmap", bitmap(&C::EditBitmap)),
        PublishObject<C>("ButtonBitmap", bitmap(&C::ButtonBitmap)),
        PublishInteger<C>("ItemMargin", &C::ItemMargin, &C::SetItemMargin, C::kDefaultItemMargin),
        PublishEnum<C>("ComboStyle", kComboStyleInfo, &C::ComboStyle, &C::SetComboStyle,
                       std::optional(C::kDefaultComboStyle)),
        PublishColor<C>("ListColor1", &C::ListColor1, &C::SetListColor1, C::kDefaultListColor1),
        PublishColor<C>("ListColor2", &C::ListColor2, &C::SetListColor2, C::kDefaultListColor2),
        PublishColor<C>("BackColor", &C::BackColor, &C::SetBackColor, C::kDefaultBackColor),
        PublishObject<C>("EditMargin", [](C& c) -> TPersistent* { return c.EditMargin(); }),
        PublishBool<C>("Enabled", &C::PlushEnabled, &C::SetEnabled, C::kDefaultEnabled),
        PublishInteger<C>("ListWidth", &C::ListWidth, &C::SetListWidth, C::kDefaultListWidth),
        PublishObject<C>("ListPoint", [](C& c) -> TPersistent* { return c.ListPoint(); }),
        PublishComponent<C, C>("Prototype", &C::Prototype, &C::SetPrototype),
    };
    // The combo boxes' shared list follows, with placement, the hints and Visible (which keep
    // the place the control level gives them in a stored form).
    std::vector<TPropInfo> host = ComboBoxProperties({cpAlign, cpHints, cpVisible});
    own.insert(own.end(), std::make_move_iterator(host.begin()), std::make_move_iterator(host.end()));
    return own;
}

} // namespace

PLUSH_DEFINE_CLASS(TCustomPlushComboBox, TCustomComboBox, {.Properties = PlushProperties()})

TCustomPlushComboBox::TCustomPlushComboBox(TComponent* AOwner)
    : TCustomComboBox(AOwner), FItemBitmap(std::make_unique<TBitmap>()),
      FEditBitmap(std::make_unique<TBitmap>()), FButtonBitmap(std::make_unique<TBitmap>()),
      FEditMargin(std::make_unique<TMargin>()), FListPoint(std::make_unique<TListPoint>()) {
    FEditMargin->FOnChange = [this](TObject* Sender) { ChangeBorder(Sender); };
    FNewComboProc = MakeObjectInstance(this, &TCustomPlushComboBox::NewComboWndProc);
    FNewEditProc = MakeObjectInstance(this, &TCustomPlushComboBox::NewEditWndProc);
}

TCustomPlushComboBox::~TCustomPlushComboBox() {
    SetPrototype(nullptr);
    Destroying();
    DestroyHandle();
    FreeObjectInstance(FNewComboProc);
    FreeObjectInstance(FNewEditProc);
}

void TCustomPlushComboBox::SetItemBitmap(TBitmap* Value) {
    FItemBitmap->Assign(Value);
}

void TCustomPlushComboBox::SetButtonBitmap(TBitmap* Value) {
    FButtonBitmap->Assign(Value);
}

// The control's own strip is measured, even while a prototype lends its own.
void TCustomPlushComboBox::SetEditBitmap(TBitmap* Value) {
    FEditBitmap->Assign(Value);
    FFrameHeight = plush::components::FrameHeight(FEditBitmap->Height());
    if (FFrameHeight != 0) SetItemHeight(plush::components::ItemHeightOfFrame(FFrameHeight, CurrentPPI()));
}

// The window is made again even for the same value, when there is one.
void TCustomPlushComboBox::SetComboStyle(EComboStyle Value) {
    FComboStyle = Value;
    RecreateWnd();
}

void TCustomPlushComboBox::SetBackColor(TColor Value) {
    FBackColor = Value;
    if (!ControlState().Contains(csReadingState)) PaintBorder();
}

void TCustomPlushComboBox::SetEnabled(bool Value) {
    FEnabled = Value;
    TCustomComboBox::SetEnabled(Value);
    if (!ControlState().Contains(csReadingState)) PaintBorder();
}

void TCustomPlushComboBox::SetEditMargin(TMargin* Value) {
    if (Value && Value != FEditMargin.get()) FEditMargin->SetCXCY(Value->CX(), Value->CY());
}

void TCustomPlushComboBox::SetListPoint(TListPoint* Value) {
    if (!Value || Value == FListPoint.get()) return;
    FListPoint->SetX(Value->X());
    FListPoint->SetY(Value->Y());
}

TBitmap* TCustomPlushComboBox::EffectiveEditBitmap() const {
    return FPrototype ? FPrototype->EditBitmap() : FEditBitmap.get();
}

TBitmap* TCustomPlushComboBox::EffectiveButtonBitmap() const {
    return FPrototype ? FPrototype->ButtonBitmap() : FButtonBitmap.get();
}

TBitmap* TCustomPlushComboBox::EffectiveItemBitmap() const {
    return FPrototype ? FPrototype->ItemBitmap() : FItemBitmap.get();
}

// The prototype's scalar values are copied once; its bitmaps are read live. It tells
// this control when it goes, so the reference never outlives it.
void TCustomPlushComboBox::SetPrototype(TCustomPlushComboBox* Value) {
    if (FPrototype) FPrototype->RemoveFreeNotification(this);
    FPrototype = Value;
    if (!Value) return;
    Value->FreeNotification(this);
    FItemMargin = Value->FItemMargin;
    FListColor1 = Value->FListColor1;
    FListColor2 = Value->FListColor2;
    SetBackColor(Value->FBackColor);
    FEditMargin->SetCXCY(Value->FEditMargin->CX(), Value->FEditMargin->CY());
    FListWidth = Value->FListWidth;
    FListPoint->SetX(Value->FListPoint->X());
    FListPoint->SetY(Value->FListPoint->Y());
    // The prototype answers its frame height, or 16 before it is loaded.
    SetItemHeight(plush::components::ItemHeightOfFrame(Value->GetItemHt(), CurrentPPI()));
}

void TCustomPlushComboBox::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomComboBox::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPrototype) FPrototype = nullptr;
}

void TCustomPlushComboBox::Loaded() {
    FFrameHeight = plush::components::FrameHeight(EffectiveEditBitmap()->Height());
    FButtonWidth = EffectiveButtonBitmap()->Width();
    TCustomComboBox::Loaded();
    if (FFrameHeight != 0) SetItemHeight(plush::components::ItemHeightOfFrame(FFrameHeight, CurrentPPI()));
    SubclassWindows();
    FSubclassOnCreate = true;
}

void TCustomPlushComboBox::ChangeScale(int M, int D) {
    if (M <= 0 || D <= 0 || M == D) return;
    // Before the control's own size, which moves the edit child between the margins.
    FItemMargin = ScaleLength(FItemMargin, M, D);
    FListWidth = ScaleLength(FListWidth, M, D);
    FListPoint->SetX(ScaleLength(FListPoint->X(), M, D));
    FListPoint->SetY(ScaleLength(FListPoint->Y(), M, D));
    FEditMargin->SetCXCY(ScaleLength(FEditMargin->CX(), M, D), ScaleLength(FEditMargin->CY(), M, D));
    TCustomComboBox::ChangeScale(M, D);
    if (ComponentState().Contains(csLoading)) return;
    ReadSkinsAt(CurrentPPI());
    RemeasureRows();
    // The window may have kept another height than the one asked for: the edit child goes
    // between the margins of the height it has.
    if (FEditWindow && IsWindow(FEditWindow)) {
        const auto p = plush::components::EditChildPlacement(Width(), Height(), FEditMargin->CX(),
                                                             FEditMargin->CY(), FButtonWidth, GetIconWidth());
        MoveWindow(FEditWindow, p.x, p.y, p.cx, p.cy, TRUE);
    }
}

void TCustomPlushComboBox::ReadSkinsAt(int Dpi) {
    if (FSkinDpi == Dpi) return;
    FSkinDpi = Dpi;
    if (FPrototype) FPrototype->ReadSkinsAt(Dpi);
    for (TBitmap* skin : {FEditBitmap.get(), FButtonBitmap.get(), FItemBitmap.get()}) {
        const std::string reference = skin->Reference();
        if (reference.empty()) continue;
        // A skin that no longer reads (its file went) stays the one already shown.
        try {
            skin->LoadFromReference(reference);
        } catch (const Exception&) {
        }
    }
    FFrameHeight = plush::components::FrameHeight(EffectiveEditBitmap()->Height());
    FButtonWidth = EffectiveButtonBitmap()->Width();
    if (FFrameHeight != 0) SetItemHeight(plush::components::ItemHeightOfFrame(FFrameHeight, Dpi));
}

void TCustomPlushComboBox::RemeasureRows() {
    if (!HandleAllocated()) return;
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!SendMessageA(Handle(), CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)) || !info.hwndList)
        return;
    for (int i = 0; i < Items()->Count(); ++i) {
        MEASUREITEMSTRUCT measure{};
        measure.CtlType = ODT_COMBOBOX;
        measure.itemID = static_cast<UINT>(i);
        TMessage message{WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure), 0};
        MeasurePlushItem(message);
        SendMessageA(info.hwndList, LB_SETITEMHEIGHT, static_cast<WPARAM>(i),
                     static_cast<LPARAM>(std::min<UINT>(measure.itemHeight, 0xFFFF)));
    }
}

// A window made again after loading (a style or item-height change) is subclassed
// like the first, or it would lose the list placement and the edit child's place.
void TCustomPlushComboBox::CreateWnd() {
    TCustomComboBox::CreateWnd();
    if (FSubclassOnCreate) SubclassWindows();
}

void TCustomPlushComboBox::SubclassWindows() {
    FComboWindow = Handle();
    FOldComboProc = WNDPROC(SetWindowLongA(FComboWindow, GWL_WNDPROC, static_cast<LONG_PTR>(FNewComboProc)));
    FEditWindow = nullptr;
    FOldEditProc = WNDPROC();
    if (FComboStyle == ccsDropDownList) return;
    HWND edit = GetWindow(FComboWindow, GW_CHILD);
    if (!edit) return;
    FEditWindow = edit;
    FOldEditProc = WNDPROC(SetWindowLongA(edit, GWL_WNDPROC, static_cast<LONG_PTR>(FNewEditProc)));
    // The move passes through NewEditWndProc, which adds the icon's width.
    const auto p = plush::components::EditChildPlacement(Width(), Height(), FEditMargin->CX(),
                                                         FEditMargin->CY(), FButtonWidth, 0);
    MoveWindow(edit, p.x, p.y, p.cx, p.cy, TRUE);
}

// The window is owner-drawn with rows of their own heights whatever the host's
// Style, Sorted and CharCase say, so the host's own parameters are passed over.
void TCustomPlushComboBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params); // NOLINT(bugprone-parent-virtual-call)
    CreateSubClass(Params, "COMBOBOX");
    Params.Style |= (FComboStyle == ccsDropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN) | kPlushStyle;
}

// The list is moved and sized when it first asks for its colours instead.
void TCustomPlushComboBox::AdjustDropDown() {}

int TCustomPlushComboBox::GetIconWidth() {
    return 0;
}

bool TCustomPlushComboBox::PaintIcon(HDC) {
    return false;
}
