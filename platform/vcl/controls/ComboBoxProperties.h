// The combo boxes' published properties in the order a stored form holds them: the
// host's, taken by name with their declarations, and the control level's with a combo
// box's defaults. Every combo publishes the common ones; each names the optional ones
// it shows as well, so the list is written once for TComboBox and its skinned kin.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/vcl/core/PropertyInfo.h"
#include "platform/vcl/core/Set.h"

enum TComboPublished : std::uint8_t {
    cpAlign,           // Align, first
    cpStyle,           // Style, before AutoComplete
    cpItemHeight,      // ItemHeight, after ImeName
    cpHints,           // ParentShowHint after ParentFont, ShowHint after PopupMenu
    cpSorted,          // Sorted, after PopupMenu and ShowHint
    cpVisible,         // Visible, after Text
    cpOwnerDrawEvents, // OnDrawItem after OnDragOver, OnMeasureItem after OnKeyUp
    cpItems,           // Items, last
};
using TComboPublishedSet = TSet<TComboPublished>;

namespace plush::vcl {

std::vector<TPropInfo> ComboBoxProperties(TComboPublishedSet Optional);

} // namespace plush::vcl
