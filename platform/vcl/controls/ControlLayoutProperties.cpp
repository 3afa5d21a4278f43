// The property records of placement, reading direction, dragging, input method and
// the popup menu, built once against TControl and TWinControl.
#include "platform/vcl/controls/ControlProperties.h"
#include "platform/vcl/controls/CursorIdents.h"
#include "platform/vcl/controls/TPopupMenu.h"
#include "platform/vcl/controls/TWinControl.h"

namespace plush::vcl {

namespace {

// Builds the property records that control classes put in their published lists, tying a name to
// accessors and, where one is given, a default. Each factory returns its record by value, so it
// can be adjusted before use, as BiDiModeProperty does. Most are bound to TControl, but the two
// input-method records need a TWinControl. The enum tables match ControlTypes.h by position:
// alClient is the sixth name and has the value 5, so a new enumerator must go into both places
// alike.
const TEnumInfo kAlignInfo{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
const TEnumInfo kAnchorInfo{"TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}};
const TEnumInfo kBiDiModeInfo{
    "TBiDiMode", {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"}};
const TEnumInfo kDragKindInfo{"TDragKind", {"dkDrag", "dkDock"}};
const TEnumInfo kDragModeInfo{"TDragMode", {"dmManual", "dmAutomatic"}};
const TEnumInfo kImeModeInfo{"TImeMode",
                             {"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha", "imHira",
                              "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel"}};

} // namespace

TPropInfo AlignProperty() {
    return PublishEnum<TControl>("Align", kAlignInfo, &TControl::Align, &TControl::SetAlign,
                                 std::optional(alNone));
}

TPropInfo AnchorsProperty() {
    // The default is the whole set, akLeft with akTop; a control anchored by akLeft alone differs
    // from it.
    return PublishSet<TControl>("Anchors", kAnchorInfo, &TControl::Anchors, &TControl::SetAnchors,
                                std::optional(kDefaultAnchors));
}

TPropInfo ConstraintsProperty() {
    // There is a getter but no setter: the record leads to the control's own constraints object,
    // which is changed in place and not replaced.
    return PublishObject<TControl>("Constraints", [](TControl& c) { return c.Constraints(); });
}

TPropInfo BiDiModeProperty() {
    // The cast in the Stored test is unchecked, so the record may only be used with objects
    // derived from TControl.
    TPropInfo p = PublishEnum<TControl>("BiDiMode", kBiDiModeInfo, &TControl::BiDiMode,
                                        &TControl::SetBiDiMode, std::optional(bdLeftToRight));
    // A direction taken from the parent is the parent's to store.
    p.Stored = [](TObject& o) { return !static_cast<TControl&>(o).ParentBiDiMode(); };
    return p;
}

TPropInfo ParentBiDiModeProperty() {
    return PublishBool<TControl>("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode,
                                 true);
}

TPropInfo DragCursorProperty() {
    // Registered before the record is made, since the record refers to the identifier type only by
    // the string "TCursor". This runs on every call.
    RegisterCursorIdents();
    return PublishIdentInteger<TControl>("DragCursor", "TCursor", &TControl::DragCursor,
                                         &TControl::SetDragCursor, crDrag);
}

TPropInfo DragKindProperty() {
    return PublishEnum<TControl>("DragKind", kDragKindInfo, &TControl::DragKind, &TControl::SetDragKind,
                                 std::optional(dkDrag));
}

TPropInfo DragModeProperty() {
    return PublishEnum<TControl>("DragMode", kDragModeInfo, &TControl::DragMode, &TControl::SetDragMode,
                                 std::optional(dmManual));
}

TPropInfo ImeModeProperty() {
    // The default is the fourth name, value 3; a zero value would mean imDisable.
    return PublishEnum<TWinControl>("ImeMode", kImeModeInfo, &TWinControl::ImeMode, &TWinControl::SetImeMode,
                                    std::optional(imDontCare));
}

TPropInfo ImeNameProperty() {
    return PublishString<TWinControl>("ImeName", &TWinControl::ImeName, &TWinControl::SetImeName);
}

TPropInfo PopupMenuProperty() {
    // The second type argument limits the reference to TPopupMenu components.
    return PublishComponent<TControl, TPopupMenu>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
}

} // namespace plush::vcl
