// TComboBox's published properties with the library's defaults.
#include "platform/vcl/TComboBox.h"

#include "platform/vcl/ControlProperties.h"
#include "platform/vcl/MetaClass.h"

namespace {

// Describes what the combo box publishes: a list of records, each tying a property name to members
// of TCustomComboBox or coming from the factories shared by all controls. The list is handed to
// the class definition at the end, which attaches it to TComboBox. The enum tables hold names
// alone, so a name's position is its only link to a value and the order must follow the enum.
const TEnumInfo kStyleInfo{
    "TComboBoxStyle",
    {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}};
const TEnumInfo kCharCaseInfo{"TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"}};

// The combo's own accessors are bound to TCustomComboBox, while the shared factories bind to
// TControl or TWinControl; TComboBox objects reach both through inheritance.
std::vector<TPropInfo> ComboProperties() {
    using namespace plush::vcl;
    using C = TCustomComboBox;
    // Color defaults to clWindow with ParentColor false, whereas ParentFont defaults to true.
    // ItemHeight is read through StoredItemHeight but written through SetItemHeight. Text is the
    // shared caption record under another name. A misspelled name given to ControlEventProperty
    // compiles but throws when this list is built.
    return {
        PublishEnum<C>("Style", kStyleInfo, &C::Style, &C::SetStyle, std::optional(csDropDown)),
        PublishBool<C>("AutoComplete", &C::AutoComplete, &C::SetAutoComplete, true),
        PublishBool<C>("AutoDropDown", &C::AutoDropDown, &C::SetAutoDropDown, false),
        AnchorsProperty(),
        BiDiModeProperty(),
        PublishEnum<C>("CharCase", kCharCaseInfo, &C::CharCase, &C::SetCharCase, std::optional(ecNormal)),
        ColorProperty(clWindow),
        ConstraintsProperty(),
        DragCursorProperty(),
        DragKindProperty(),
        DragModeProperty(),
        PublishInteger<C>("DropDownCount", &C::DropDownCount, &C::SetDropDownCount, 8),
        FontProperty(),
        ImeModeProperty(),
        ImeNameProperty(),
        PublishInteger<C>("ItemHeight", &C::StoredItemHeight, &C::SetItemHeight, 16),
        PublishInteger<C>("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1),
        PublishInteger<C>("MaxLength", &C::MaxLength, &C::SetMaxLength, 0),
        ParentBiDiModeProperty(),
        ParentColorProperty(false),
        ParentFontProperty(true),
        PopupMenuProperty(),
        PublishBool<C>("Sorted", &C::Sorted, &C::SetSorted, false),
        TabOrderProperty(),
        TabStopProperty(true),
        CaptionProperty("Text"),
        PublishEvent<C>("OnChange", &C::FOnChange),
        ControlEventProperty("OnClick"),
        PublishEvent<C>("OnCloseUp", &C::FOnCloseUp),
        ControlEventProperty("OnContextPopup"),
        ControlEventProperty("OnDblClick"),
        ControlEventProperty("OnDragDrop"),
        ControlEventProperty("OnDragOver"),
        PublishEvent<C>("OnDrawItem", &C::FOnDrawItem),
        PublishEvent<C>("OnDropDown", &C::FOnDropDown),
        ControlEventProperty("OnEndDock"),
        ControlEventProperty("OnEndDrag"),
        ControlEventProperty("OnEnter"),
        ControlEventProperty("OnExit"),
        ControlEventProperty("OnKeyDown"),
        ControlEventProperty("OnKeyPress"),
        ControlEventProperty("OnKeyUp"),
        PublishEvent<C>("OnMeasureItem", &C::FOnMeasureItem),
        PublishEvent<C>("OnSelect", &C::FOnSelect),
        ControlEventProperty("OnStartDock"),
        ControlEventProperty("OnStartDrag"),
        PublishStrings<C>("Items", [](C& c) { return c.Items(); }),
    };
}

} // namespace

PLUSH_DEFINE_CLASS(TComboBox, TCustomComboBox, {.Properties = ComboProperties()})
