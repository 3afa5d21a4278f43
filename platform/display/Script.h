// Input scripts: one action a line, `#` comments. Coordinates are relative to the main
// window's client origin and may lie outside it; BUTTON is left (the default), right or middle.
//   move X Y                 down [X Y] [BUTTON]      up [X Y] [BUTTON]
//   click X Y [BUTTON]       dblclick X Y [BUTTON]    wheel [X Y] N
//   key [MOD+]…NAME          type TEXT                wait MS
//   shot FILE                clientshot FILE          waitreload
//   scale F                  (the screen's density: F times 96 pixels per inch, 1 to 3 by 0.25)
//   waitdrives
// With a position, down, up and wheel move the pointer there first.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Display.h"

namespace plush::display {

enum class ScriptActionKind {
    Move,
    Down,
    Up,
    Click,
    DblClick,
    Wheel,
    Key,
    Type,
    Wait,
    WaitReload, // the program reads its form again after a change on disk
    WaitDrives, // drives come or go (the mount table changes) and the windows are told
    Shot,
    ClientShot,
    Scale, // the screen's density changes to n pixels per inch
};

struct ScriptAction {
    ScriptActionKind kind = ScriptActionKind::Move;
    int x = 0; // move, click, dblclick; down, up and wheel when positioned
    int y = 0;
    bool positioned = false; // down, up, wheel: the pointer moves to x, y first
    int n = 0; // wheel notches (positive away from the user), wait milliseconds, scale pixels per inch
    MouseButton button = MouseButton::Left; // down, up, click, dblclick
    int key = 0;                            // key: the VK_* code
    unsigned modifiers = 0;                 // key: kModShift | kModCtrl | kModAlt
    std::string text;                       // type: UTF-8 text; shot, clientshot: the file
    int line = 0;                           // 1-based line in the script
    friend bool operator==(const ScriptAction&, const ScriptAction&) = default;
};

// what() reads "FILE:LINE: reason" ("FILE: reason" when no line is at fault).
class ScriptError : public std::runtime_error {
  public:
    ScriptError(const std::string& file, int line, const std::string& reason);
    const std::string& File() const { return m_file; }
    int Line() const { return m_line; }
    const std::string& Reason() const { return m_reason; }

  private:
    std::string m_file;
    int m_line;
    std::string m_reason;
};

// Parses a whole script; `fileName` only names the source in errors.
std::vector<ScriptAction> ParseScript(std::string_view text, const std::string& fileName);
// Reads and parses a script file; an unreadable file raises ScriptError with line 0.
std::vector<ScriptAction> LoadScript(const std::string& path);

} // namespace plush::display
