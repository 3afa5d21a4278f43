// The common property records, built once against TControl and TWinControl.
#include "platform/vcl/controls/ControlProperties.h"

#include <cstring>

#include "platform/vcl/controls/TWinControl.h"
#include "platform/vcl/core/SysUtils.h"

namespace plush::vcl {

// A colour or font taken from the parent is the parent's to store.
TPropInfo ColorProperty(TColor Default) {
    // The default comes from the caller because classes differ; TComboBox, for example, passes
    // clWindow.
    TPropInfo p = PublishColor<TControl>("Color", &TControl::Color, &TControl::SetColor, Default);
    // The cast is unchecked, so the record must only be attached to classes derived from TControl.
    p.Stored = [](TObject& o) { return !static_cast<TControl&>(o).ParentColor(); };
    return p;
}

TPropInfo ParentColorProperty(bool Default) {
    return PublishBool<TControl>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, Default);
}

TPropInfo FontProperty() {
    // Only a getter is given, because the control's own font object is filled in place. No default
    // is passed either, which leaves the Stored test below as the one condition set here.
    TPropInfo p = PublishObject<TControl>("Font", [](TControl& c) { return c.Font(); });
    p.Stored = [](TObject& o) { return !static_cast<TControl&>(o).ParentFont(); };
    return p;
}

TPropInfo ParentFontProperty(bool Default) {
    return PublishBool<TControl>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, Default);
}

TPropInfo CaptionProperty(const char* Name) {
    // Whichever name is passed, the value goes through Text and SetText, so a class publishing
    // both "Caption" and "Text" would expose one string twice.
    return PublishString<TControl>(
        Name, [](TControl& c) { return c.Text(); }, [](TControl& c, const std::string& v) { c.SetText(v); });
}

TPropInfo TabOrderProperty() {
    // Bound to TWinControl, as is TabStop below, so a control without a window of its own cannot
    // publish it.
    return PublishInteger<TWinControl>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1);
}

TPropInfo TabStopProperty(bool Default) {
    return PublishBool<TWinControl>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, Default);
}

TPropInfo VisibleProperty() {
    return PublishBool<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, true);
}

TPropInfo ShowHintProperty() {
    return PublishBool<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false);
}

TPropInfo ParentShowHintProperty() {
    return PublishBool<TControl>("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint,
                                 true);
}

// Picks the event member by comparing the name with each known one in turn. The match is exact and
// case-sensitive: "OnClick" is found, "onclick" falls through to the exception.
TPropInfo ControlEventProperty(const char* Name) {
    // Compares the characters, since equal literals need not share an address. Name must not be
    // null, which strcmp does not accept.
    const auto is = [Name](const char* n) { return std::strcmp(Name, n) == 0; };
    if (is("OnClick")) return PublishEvent<TControl>(Name, &TControl::FOnClick);
    if (is("OnDblClick")) return PublishEvent<TControl>(Name, &TControl::FOnDblClick);
    if (is("OnMouseDown")) return PublishEvent<TControl>(Name, &TControl::FOnMouseDown);
    if (is("OnMouseMove")) return PublishEvent<TControl>(Name, &TControl::FOnMouseMove);
    if (is("OnMouseUp")) return PublishEvent<TControl>(Name, &TControl::FOnMouseUp);
    if (is("OnMouseEnter")) return PublishEvent<TControl>(Name, &TControl::FOnMouseEnter);
    if (is("OnMouseLeave")) return PublishEvent<TControl>(Name, &TControl::FOnMouseLeave);
    // The focus and key events, from here to OnKeyUp, are members of TWinControl. Only classes
    // derived from it may publish them, although the returned type does not show the difference.
    if (is("OnEnter")) return PublishEvent<TWinControl>(Name, &TWinControl::FOnEnter);
    if (is("OnExit")) return PublishEvent<TWinControl>(Name, &TWinControl::FOnExit);
    if (is("OnKeyDown")) return PublishEvent<TWinControl>(Name, &TWinControl::FOnKeyDown);
    if (is("OnKeyPress")) return PublishEvent<TWinControl>(Name, &TWinControl::FOnKeyPress);
    if (is("OnKeyUp")) return PublishEvent<TWinControl>(Name, &TWinControl::FOnKeyUp);
    // From here on the members belong to TControl again, so these events also suit controls
    // without a window.
    if (is("OnContextPopup")) return PublishEvent<TControl>(Name, &TControl::FOnContextPopup);
    if (is("OnDragDrop")) return PublishEvent<TControl>(Name, &TControl::FOnDragDrop);
    if (is("OnDragOver")) return PublishEvent<TControl>(Name, &TControl::FOnDragOver);
    if (is("OnEndDock")) return PublishEvent<TControl>(Name, &TControl::FOnEndDock);
    if (is("OnEndDrag")) return PublishEvent<TControl>(Name, &TControl::FOnEndDrag);
    if (is("OnStartDock")) return PublishEvent<TControl>(Name, &TControl::FOnStartDock);
    if (is("OnStartDrag")) return PublishEvent<TControl>(Name, &TControl::FOnStartDrag);
    // Names are checked only at run time, when a class builds its property list. A new event
    // therefore needs its own line above, or every class that names it fails here.
    throw EInvalidOperation("No control event named %s", Name);
}

} // namespace plush::vcl
