// Assistive technology for the program's windows: the class library's names for its
// controls, and the accessibility bus watched while the program runs on a screen.
#pragma once

namespace plush::app {

// Names controls for assistive technology by the class library: a label's caption, the hint,
// the component name.
void NameControlsForAccessibility();
// Names them so and starts watching for assistive technology; nothing more happens until it
// is enabled.
void StartAccessibility();

} // namespace plush::app
