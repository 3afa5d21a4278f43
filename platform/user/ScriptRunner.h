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

// What `waitreload` does. `waitForChange` blocks until the program's form has changed on disk
// and raises (a std::exception saying why) when no change comes; `reload` then reads the form
// again and returns the main window, which may be a new one, or null while the old one is still
// held (a drop-down list open) and the reading has to wait. A window must not go while code of
// its own runs, so the reading is done only between the lines of the script's own loop: inside
// a modal loop (a dialog the script opened) `waitreload` waits for the change there, the script
// goes on in the dialog, and the reading comes once the loop has ended, before the next line.
// Without a watch, `waitreload` is an error of the script.
struct ReloadWatch {
    std::function<void()> waitForChange;
    std::function<HWND()> reload;
};
void SetReloadWatch(ReloadWatch watch);

// What `waitdrives` does: blocks until drives have come or gone and the top-level windows have
// been told, raising (a std::exception saying why) when none do. The shell's drive watch
// installs it; without one, `waitdrives` is an error of the script.
void SetDriveWait(std::function<void()> wait);

} // namespace plush::user
