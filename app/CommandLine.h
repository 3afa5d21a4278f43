// plushdemo's command line.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/shell/Drives.h"

namespace plush::app {

struct CommandLine {
    bool help = false; // --help, -h: the usage is printed and nothing else is done
    bool headless = false;
    bool exitAfterFirstFrame = false; // --exit-after-first-frame: for timing start-up
    std::string formFile;             // --form: a description read in place of the built-in one
    std::string scriptFile;           // --script
    std::string screenshot;           // --screenshot: the whole virtual screen at the end
    std::string clientshot;           // --clientshot: the main window's client area at the end
    bool watch = false;               // --watch: the form is read again whenever its file changes
    // --scale F: the screen's pixels per inch, round(96 × F), in place of what the display
    // reports; 0 when not given
    int dpi = 0;
    // --drives: a drive table shown in place of the machine's drives (for pictures of known drives)
    std::optional<std::vector<plush::shell::Drive>> drives;
    // --mountinfo: a file in the form of /proc/self/mountinfo read (and watched) in its place
    std::string mountTable;
};

class CommandLineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Raises CommandLineError saying what is wrong. With --help or -h anywhere, only `help` is set.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// Every option on a line of its own, for --help.
const char* Usage();

} // namespace plush::app
