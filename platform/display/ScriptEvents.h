// Turns script actions into the display events a user's hands would produce.
#pragma once

#include <vector>

#include "platform/display/Display.h"
#include "platform/display/Script.h"

namespace plush::display {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The events of one action, in screen coordinates, with no surface named (the display finds it).
// `clientOrigin` is the main window's client origin on the screen; `pointer` is where the pointer
// is and is moved by the action.
//   move X Y    MouseMove
//   down, up    MouseDown / MouseUp where the pointer is; with X Y, a MouseMove there first
//   click X Y   MouseMove, MouseDown, MouseUp
//   dblclick    as click, then MouseDown and MouseUp again with clicks = 2
//   wheel N     Wheel where the pointer is; wheel X Y N moves the pointer there first
//   key NAME    KeyDown of each modifier (Ctrl, Alt, Shift), KeyDown of the key, Text when the
//               key types a character (a letter, a digit without Shift, Space; never with Ctrl or
//               Alt), KeyUp of the key, KeyUp of the modifiers in reverse order
//   type TEXT   one Text event per code point and no key events: text arrives after the keyboard
//               layout, and a window manager turns each Text into WM_CHAR
//   wait, shot, clientshot   nothing: running the script does these
std::vector<Event> EventsForAction(const ScriptAction& action, ScreenPoint clientOrigin,
                                   ScreenPoint& pointer);

} // namespace plush::display
