// TComboBox's published properties: the host's, and the control level's with its defaults.
#include "platform/vcl/controls/TComboBox.h"

#include "platform/vcl/controls/ControlProperties.h"
#include "platform/vcl/core/MetaClass.h"

namespace {

// Builds the property list that the class definition below attaches to TComboBox. Entries made
// with Republish give just a name and rely on the property TCustomComboBox already has; the others
// are built by the shared control helpers, some with a default chosen for this class. The class
// adds no state or behaviour of its own here.
std::vector<TPropInfo> ComboProperties() {
    using namespace plush::vcl;
    // Text is the control's caption under another name: CaptionProperty takes the published name,
    // which TCheckBox gives as Caption. The colour default is clWindow, paired with a ParentColor
    // default of false.
    return {
        Republish("Style"),
        Republish("AutoComplete"),
        Republish("AutoDropDown"),
        AnchorsProperty(),
        BiDiModeProperty(),
        Republish("CharCase"),
        ColorProperty(clWindow),
        ConstraintsProperty(),
        DragCursorProperty(),
        DragKindProperty(),
        DragModeProperty(),
        Republish("DropDownCount"),
        FontProperty(),
        ImeModeProperty(),
        ImeNameProperty(),
        Republish("ItemHeight"),
        Republish("ItemIndex"),
        Republish("MaxLength"),
        ParentBiDiModeProperty(),
        ParentColorProperty(false),
        ParentFontProperty(true),
        PopupMenuProperty(),
        Republish("Sorted"),
        TabOrderProperty(),
        TabStopProperty(true),
        CaptionProperty("Text"),
        Republish("OnChange"),
        ControlEventProperty("OnClick"),
        Republish("OnCloseUp"),
        ControlEventProperty("OnContextPopup"),
        ControlEventProperty("OnDblClick"),
        ControlEventProperty("OnDragDrop"),
        ControlEventProperty("OnDragOver"),
        Republish("OnDrawItem"),
        Republish("OnDropDown"),
        ControlEventProperty("OnEndDock"),
        ControlEventProperty("OnEndDrag"),
        ControlEventProperty("OnEnter"),
        ControlEventProperty("OnExit"),
        ControlEventProperty("OnKeyDown"),
        ControlEventProperty("OnKeyPress"),
        ControlEventProperty("OnKeyUp"),
        Republish("OnMeasureItem"),
        Republish("OnSelect"),
        ControlEventProperty("OnStartDock"),
        ControlEventProperty("OnStartDrag"),
        Republish("Items"),
    };
}

} // namespace

// Names in the list given to Republish must match those of the ancestor named here,
// TCustomComboBox.
PLUSH_DEFINE_CLASS(TComboBox, TCustomComboBox, {.Properties = ComboProperties()})
