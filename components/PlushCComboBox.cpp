// Unit PlushCComboBox: the colour list built from the colour table, its entries,
// the selected colour, the style flags and the custom entry's colour dialog.
#include "components/PlushCComboBox.h"

#include <cstdint>

#include "platform/vcl/controls/Dialogs.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/Format.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/UpdateGuard.h"

namespace {

const TEnumInfo kColorBoxStyleInfo{"TColorBoxStyles",
                                   {"cbStandardColors", "cbExtendedColors", "cbSystemColors", "cbIncludeNone",
                                    "cbIncludeDefault", "cbCustomColor", "cbPrettyNames"}};

// The colour table's groups by row: standard 0 to 15, extended 16 to 19, system from 20 on.
constexpr int kFirstExtendedRow = 16;
constexpr int kLastExtendedRow = 19;
constexpr int kFirstSystemRow = 20;

// An entry's object value holds its colour.
TObject* ColorObject(TColor color) {
    return IntToObject(static_cast<std::intptr_t>(color));
}

TColor ObjectColor(const TObject* object) {
    return static_cast<TColor>(static_cast<std::uint32_t>(ObjectToInt(object)));
}

std::vector<TPropInfo> ColorComboProperties() {
    using C = TPlushCComboBox;
    return {
        PublishSet<C>("Style", kColorBoxStyleInfo, &C::Style, &C::SetStyle, std::optional(C::kDefaultStyle)),
        PublishColor<C>("Selected", &C::GetSelected, &C::SetSelected, 0),
        PublishColor<C>("DefaultColorColor", &C::DefaultColorColor, &C::SetDefaultColorColor, 0),
        PublishColor<C>("NoneColorColor", &C::NoneColorColor, &C::SetNoneColorColor, 0),
        Republish("Sorted"),
    };
}

} // namespace

PLUSH_DEFINE_CLASS(TPlushCComboBox, TCustomPlushComboBox, {.Properties = ColorComboProperties()})

// No window yet: the list is built as soon as there is one.
TPlushCComboBox::TPlushCComboBox(TComponent* AOwner) : TCustomPlushComboBox(AOwner) {
    PopulateList();
}

void TPlushCComboBox::CreateWnd() {
    TCustomPlushComboBox::CreateWnd();
    if (FPopulatePending) PopulateList();
}

// The groups are cut from the last to the first, each from its highest row down, so
// the rows in front of a cut keep their indices; None and Default stand in the system
// range and go first.
void TPlushCComboBox::PopulateList() {
    if (!HandleAllocated()) {
        FPopulatePending = true;
        return;
    }
    TStrings& items = *Items();
    TUpdateGuard<TStrings> update(items);
    // Cleared before anything can fail, so no way out leaves it set.
    FPopulatePending = false;
    TColor customValue = 0;
    if (FStyle.Contains(cbCustomColor) && items.Count() > 0) customValue = GetColor(0);
    const TColor remembered = FRememberedColor;
    items.Clear();
    GetColorValues([this](const std::string& name) { ColorCallBack(name); });
    if (!FStyle.Contains(cbIncludeNone)) DeleteColor(clNone);
    if (!FStyle.Contains(cbIncludeDefault)) DeleteColor(clDefault);
    if (!FStyle.Contains(cbSystemColors)) DeleteRange(kFirstSystemRow, items.Count() - 1);
    if (!FStyle.Contains(cbExtendedColors)) DeleteRange(kFirstExtendedRow, kLastExtendedRow);
    if (!FStyle.Contains(cbStandardColors)) DeleteRange(0, kFirstExtendedRow - 1);
    if (FStyle.Contains(cbCustomColor)) items.InsertObject(0, "custom", ColorObject(customValue));
    SetSelected(remembered);
}

void TPlushCComboBox::ColorCallBack(std::string Name) {
    const TColor value = StringToColor(Name);
    if (FStyle.Contains(cbPrettyNames) && Name.starts_with("cl")) Name.erase(0, 2);
    Items()->AddObject(Name, ColorObject(value));
}

void TPlushCComboBox::DeleteColor(const TColor Color) {
    const int index = Items()->IndexOfObject(ColorObject(Color));
    if (index >= 0) Items()->Delete(index);
}

void TPlushCComboBox::DeleteRange(const int First, int Last) {
    for (; Last >= First; --Last)
        Items()->Delete(Last);
}

TColor TPlushCComboBox::GetColor(int Index) {
    return ObjectColor(Items()->Objects(Index));
}

std::string TPlushCComboBox::GetColorName(int Index) {
    return Items()->Strings(Index);
}

TColor TPlushCComboBox::GetSelected() {
    if (!HandleAllocated()) return FRememberedColor;
    const int index = ItemIndex();
    return index == -1 ? kNoColorSelected : GetColor(index);
}

// The first entry of the colour wins, so the custom entry goes before a table entry of
// the same value; a colour not listed becomes the custom entry's, where there is one.
void TPlushCComboBox::SetSelected(const TColor Value) {
    if (HandleAllocated()) {
        TStrings& items = *Items();
        int index = items.IndexOfObject(ColorObject(Value));
        if (index < 0 && FStyle.Contains(cbCustomColor) && Value != kNoColorSelected && items.Count() > 0) {
            items.SetObjects(0, ColorObject(Value));
            index = 0;
        }
        SetItemIndex(index);
    }
    FRememberedColor = Value;
}

// The control is enabled while some entry can be listed.
void TPlushCComboBox::SetStyle(TColorBoxStyleSet Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    SetEnabled(FStyle.Contains(cbStandardColors) || FStyle.Contains(cbExtendedColors) ||
               FStyle.Contains(cbSystemColors) || FStyle.Contains(cbCustomColor));
    PopulateList();
    // Counting the entries makes a missing window, whose creation builds the list.
    if (Items()->Count() > 0 && ItemIndex() == -1) SetItemIndex(0);
}

// The entry is found by the special value it holds; once recoloured it no longer holds it.
void TPlushCComboBox::SetDefaultColorColor(const TColor Value) {
    if (Value == FDefaultColorColor) return;
    FDefaultColorColor = Value;
    const int index = Items()->IndexOfObject(ColorObject(clDefault));
    if (index >= 0) Items()->SetObjects(index, ColorObject(Value));
    Invalidate();
}

void TPlushCComboBox::SetNoneColorColor(const TColor Value) {
    if (Value == FNoneColorColor) return;
    FNoneColorColor = Value;
    if (FStyle.Contains(cbIncludeNone)) {
        const int index = Items()->IndexOfObject(ColorObject(clNone));
        if (index >= 0) Items()->SetObjects(index, ColorObject(Value));
    }
    Invalidate();
}

void TPlushCComboBox::Select() {
    if (ItemIndex() == 0 && FStyle.Contains(cbCustomColor)) PickCustomColor();
    TCustomPlushComboBox::Select();
    Invalidate();
}

// The dialog starts on the custom entry's colour, also preset as its first custom colour.
bool TPlushCComboBox::PickCustomColor() {
    const auto dialog = std::make_unique<TColorDialog>(this);
    const TColor color = ColorToRGB(GetColor(0));
    dialog->SetColor(color);
    dialog->CustomColors()->SetText(Format("ColorA=%.8x", static_cast<std::uint32_t>(color)));
    const bool confirmed = dialog->Execute();
    if (confirmed) {
        Items()->SetObjects(0, ColorObject(dialog->Color()));
        Invalidate();
    }
    return confirmed;
}

namespace Plushccombobox {

void Register() {
    RegisterComponents("Samples", {&TPlushCComboBox::StaticClass()});
}

} // namespace Plushccombobox
