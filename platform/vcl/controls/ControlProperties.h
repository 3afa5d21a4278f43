// Published-property records of the controls' common properties, for the classes
// that publish them (each with its own default where the classes differ).
#pragma once

#include "platform/vcl/core/PropertyInfo.h"
#include "platform/vcl/graphics/TColor.h"

namespace plush::vcl {

TPropInfo ColorProperty(TColor Default);
TPropInfo ParentColorProperty(bool Default);
TPropInfo FontProperty();
TPropInfo ParentFontProperty(bool Default);
TPropInfo CaptionProperty(const char* Name); // "Caption" or "Text"
TPropInfo TabOrderProperty();
TPropInfo TabStopProperty(bool Default);
TPropInfo VisibleProperty();
TPropInfo ShowHintProperty();
TPropInfo ParentShowHintProperty();
// OnClick, OnDblClick, OnEnter, OnExit, OnKeyDown, OnKeyPress, OnKeyUp, OnMouseDown,
// OnMouseMove, OnMouseUp, OnMouseEnter, OnMouseLeave, OnContextPopup, OnDragDrop,
// OnDragOver, OnEndDock, OnEndDrag, OnStartDock, OnStartDrag.
TPropInfo ControlEventProperty(const char* Name);

// Placement, reading direction, dragging, input method and the popup menu, with the
// class library's defaults (alNone, [akLeft, akTop], bdLeftToRight, ParentBiDiMode true,
// crDrag, dkDrag, dmManual, imDontCare).
TPropInfo AlignProperty();
TPropInfo AnchorsProperty();
TPropInfo ConstraintsProperty();
TPropInfo BiDiModeProperty();
TPropInfo ParentBiDiModeProperty();
TPropInfo DragCursorProperty();
TPropInfo DragKindProperty();
TPropInfo DragModeProperty();
TPropInfo ImeModeProperty();
TPropInfo ImeNameProperty();
TPropInfo PopupMenuProperty();

} // namespace plush::vcl
