// The screen's density changing under the program's windows.
#pragma once

namespace plush::user {

// Drawing and the system metrics take the new density; the mode that holds the mouse (an open
// drop-down list) ends, since what it placed fits the old one; then every top-level window is
// told WM_DPICHANGED with the rectangle that keeps its client area in proportion.
void ChangeScreenDpi(int dpi);

} // namespace plush::user
