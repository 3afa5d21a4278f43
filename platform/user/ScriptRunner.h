// Replays an input script on the headless display: each action's events go in,
// the messages they cause are dispatched until idle, `wait` moves virtual time
// (firing timers on the way), `shot` and `clientshot` write pictures.
#pragma once

#include <string>
#include <vector>

#include "platform/display/Script.h"
#include "platform/win32/Types.h"

namespace plush::user {

// Coordinates are relative to mainWindow's client origin. Raises
// display::ScriptError naming the file and line when an action cannot be done
// (no headless display, the main window gone, a picture that cannot be written).
// A modal loop entered during the replay goes on with the script.
void RunScript(const std::vector<display::ScriptAction>& actions, HWND mainWindow,
               const std::string& fileName);

} // namespace plush::user
