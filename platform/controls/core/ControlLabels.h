// Labels a window paints for its controls rather than showing in label windows of their own
// (a dialog's "Hue:" beside its field), kept so that assistive technology can name the
// controls by them.
#pragma once

#include <string>

#include "platform/win32/Types.h"

namespace plush::controls {

// An empty label removes the control's; labels of windows that are gone are dropped.
void SetControlLabel(HWND control, const std::string& label);
// The control's label; empty when it has none or is no window.
std::string ControlLabel(HWND control);

} // namespace plush::controls
