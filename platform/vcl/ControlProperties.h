// Published-property records of the controls' common properties, for the classes
// that publish them (each with its own default where the classes differ).
#pragma once

#include "platform/vcl/PropertyInfo.h"
#include "platform/vcl/TColor.h"

namespace plush::vcl {

TPropInfo ColorProperty(TColor Default);
TPropInfo ParentColorProperty(bool Default);
TPropInfo FontProperty();
TPropInfo ParentFontProperty(bool Default);
TPropInfo CaptionProperty(const char* Name); // "Caption" or "Text"
TPropInfo TabOrderProperty();
TPropInfo TabStopProperty(bool Default);
// OnClick, OnDblClick, OnEnter, OnExit, OnKeyDown, OnKeyPress, OnKeyUp, OnMouseDown,
// OnMouseMove, OnMouseUp, OnMouseEnter, OnMouseLeave.
TPropInfo ControlEventProperty(const char* Name);

} // namespace plush::vcl
