// Replays an input script on the headless display: each action's events go in,
// the messages they cause are dispatched until idle, `wait` moves virtual time
// (firing timers on the way), `shot` and `clientshot` write pictures.
#pragma once

#include <functional>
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

// What `waitreload` does: waits until the program has read its form again and returns
// the main window, which may be a new one; raises (a std::exception saying why) when no
// reload comes. Without a waiter, `waitreload` is an error of the script.
using ReloadWaiter = std::function<HWND()>;
void SetReloadWaiter(ReloadWaiter waiter);

} // namespace plush::user
