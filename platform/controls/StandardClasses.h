// Registers the standard window classes: COMBOBOX, ComboLBox, LISTBOX,
// SCROLLBAR, Edit and Button, and the standard look of scroll bars.
#pragma once

#include "platform/win32/Types.h"

// The standard class a window is an instance of, also when it was made from a class of its
// own that stands on a standard one (a class library's combo box reads "ComboBox"); the
// window's own class name otherwise, and 0 for a handle that is no window.
UINT RealGetWindowClassA(HWND hwnd, LPSTR buffer, UINT size);

namespace plush::controls {

// Safe to call again; a class already registered is left as it is.
void RegisterStandardClasses();

} // namespace plush::controls
