// Assistive technology for the program's windows: the class library's names for its
// controls, and the accessibility bus watched while the program runs on a screen.
#pragma once

namespace plush::app {

// Names controls by the class library (label, hint, component name) and starts watching
// for assistive technology; nothing more happens until it is enabled.
void StartAccessibility();

} // namespace plush::app
