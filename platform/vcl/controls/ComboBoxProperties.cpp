// The combo boxes' shared list of published properties.
#include "platform/vcl/controls/ComboBoxProperties.h"

#include <optional>
#include <utility>

#include "platform/vcl/controls/ControlProperties.h"

namespace plush::vcl {

namespace {
constexpr std::nullopt_t kEvery = std::nullopt;
} // namespace

std::vector<TPropInfo> ComboBoxProperties(TComboPublishedSet Optional) {
    // Each entry with the optional group it belongs to, or kEvery.
    const std::pair<std::optional<TComboPublished>, TPropInfo> entries[] = {
        {cpAlign, AlignProperty()},
        {cpStyle, Republish("Style")},
        {kEvery, Republish("AutoComplete")},
        {kEvery, Republish("AutoDropDown")},
        {kEvery, AnchorsProperty()},
        {kEvery, BiDiModeProperty()},
        {kEvery, Republish("CharCase")},
        {kEvery, ColorProperty(clWindow)},
        {kEvery, ConstraintsProperty()},
        {kEvery, DragCursorProperty()},
        {kEvery, DragKindProperty()},
        {kEvery, DragModeProperty()},
        {kEvery, Republish("DropDownCount")},
        {kEvery, FontProperty()},
        {kEvery, ImeModeProperty()},
        {kEvery, ImeNameProperty()},
        {cpItemHeight, Republish("ItemHeight")},
        {kEvery, Republish("ItemIndex")},
        {kEvery, Republish("MaxLength")},
        {kEvery, ParentBiDiModeProperty()},
        {kEvery, ParentColorProperty(false)},
        {kEvery, ParentFontProperty(true)},
        {cpHints, ParentShowHintProperty()},
        {kEvery, PopupMenuProperty()},
        {cpHints, ShowHintProperty()},
        {cpSorted, Republish("Sorted")},
        {kEvery, TabOrderProperty()},
        {kEvery, TabStopProperty(true)},
        {kEvery, CaptionProperty("Text")},
        {cpVisible, VisibleProperty()},
        {kEvery, Republish("OnChange")},
        {kEvery, ControlEventProperty("OnClick")},
        {kEvery, Republish("OnCloseUp")},
        {kEvery, ControlEventProperty("OnContextPopup")},
        {kEvery, ControlEventProperty("OnDblClick")},
        {kEvery, ControlEventProperty("OnDragDrop")},
        {kEvery, ControlEventProperty("OnDragOver")},
        {cpOwnerDrawEvents, Republish("OnDrawItem")},
        {kEvery, Republish("OnDropDown")},
        {kEvery, ControlEventProperty("OnEndDock")},
        {kEvery, ControlEventProperty("OnEndDrag")},
        {kEvery, ControlEventProperty("OnEnter")},
        {kEvery, ControlEventProperty("OnExit")},
        {kEvery, ControlEventProperty("OnKeyDown")},
        {kEvery, ControlEventProperty("OnKeyPress")},
        {kEvery, ControlEventProperty("OnKeyUp")},
        {cpOwnerDrawEvents, Republish("OnMeasureItem")},
        {kEvery, Republish("OnSelect")},
        {kEvery, ControlEventProperty("OnStartDock")},
        {kEvery, ControlEventProperty("OnStartDrag")},
        {cpItems, Republish("Items")},
    };
    std::vector<TPropInfo> list;
    for (const auto& [group, property] : entries)
        if (!group || Optional.Contains(*group)) list.push_back(property);
    return list;
}

} // namespace plush::vcl
