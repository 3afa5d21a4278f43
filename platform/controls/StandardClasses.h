// Registers the standard window classes: COMBOBOX, ComboLBox, LISTBOX,
// SCROLLBAR, Edit and Button, and the standard look of scroll bars.
#pragma once

namespace plush::controls {

// Safe to call again; a class already registered is left as it is.
void RegisterStandardClasses();

} // namespace plush::controls
