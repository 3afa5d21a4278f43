// Parsing plushdemo's options.
#include "app/CommandLine.h"

#include <algorithm>
#include <optional>

#include "platform/display/Density.h"

namespace plush::app {

namespace {

// Turns the argument list into a CommandLine in one pass from left to right, then checks the
// combinations that no single option can judge on its own. Bad input found here, a malformed drive
// table included, leaves as CommandLineError, so the caller has one type to catch before it prints
// the usage text. File names are stored as given; nothing is opened at this stage.
std::vector<plush::shell::Drive> ParseDrives(const std::string& table) {
    try {
        return plush::shell::ParseDriveTable(table);
    } catch (const plush::shell::DriveTableError& e) {
        throw CommandLineError(std::string("--drives: ") + e.what());
    }
}

int ParseScale(const std::string& text) {
    if (const std::optional<int> dpi = plush::display::DpiOfScale(text)) return *dpi;
    throw CommandLineError("--scale: '" + text + "' is not " + std::string(plush::display::kScaleBounds));
}

} // namespace

const char* Usage() {
    return "usage: plushdemo [--form FILE [--watch]] [--drives TABLE | --mountinfo FILE] [--scale F] "
           "[--exit-after-first-frame]\n"
           "       plushdemo --headless [--form FILE [--watch]] [--drives TABLE | --mountinfo FILE] [--scale "
           "F] "
           "[--script FILE] "
           "[--screenshot PNG] [--clientshot PNG]\n"
           "Shows the combo-box demo's main window, or a form description of your own.\n"
           "\n"
           "  --form FILE               show the form description FILE in place of the built-in one\n"
           "  --watch                   with --form: read the form again whenever it or a picture it names "
           "changes\n"
           "  --drives TABLE            show these drives in place of the machine's, e.g. "
           "c=System,d=Data,e=USB STICK:removable (kinds: fixed, removable, optical, network)\n"
           "  --mountinfo FILE          read the drives from FILE, in the form of /proc/self/mountinfo, and "
           "follow its changes as drives come and go\n"
           "  --scale F                 take the screen as F times the 96 pixels per inch of a plain one "
           "(1 to 3 in steps of 0.25), whatever the system says\n"
           "  --exit-after-first-frame  end as soon as the main window's first frame is on the screen "
           "(to time start-up)\n"
           "  --headless                build the window on a virtual screen of 1024 x 768, no display "
           "needed; needs --script, --screenshot or --clientshot\n"
           "  --script FILE             with --headless: replay the actions of FILE, one a line, then end\n"
           "  --screenshot PNG          with --headless: write the whole virtual screen at the end\n"
           "  --clientshot PNG          with --headless: write the main window's client area at the end\n"
           "  -h, --help                print this and end\n"
           "\n"
           "Exit codes: 0 done (in a window also after the error box); 1 the form or a picture failed "
           "headless, or no display; 2 a wrong command line or a script that does not read.\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            cl.help = true;
            return cl;
        }
    std::vector<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A second value would silently replace the first.
        if (a.starts_with("--") && std::find(seen.begin(), seen.end(), a) != seen.end())
            throw CommandLineError("option " + a + " given twice");
        seen.push_back(a);
        auto value = [&](const char* what = "a file name") -> std::string {
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw CommandLineError("option " + a + " needs " + what);
            return args[++i];
        };
        if (a == "--headless")
            cl.headless = true;
        else if (a == "--form")
            cl.formFile = value();
        else if (a == "--script")
            cl.scriptFile = value();
        else if (a == "--screenshot")
            cl.screenshot = value();
        else if (a == "--clientshot")
            cl.clientshot = value();
        else if (a == "--watch")
            cl.watch = true;
        else if (a == "--drives")
            cl.drives = ParseDrives(value("a drive table"));
        else if (a == "--mountinfo")
            cl.mountTable = value();
        else if (a == "--scale")
            cl.dpi = ParseScale(value("a scale from 1 to 3"));
        else if (a == "--exit-after-first-frame")
            cl.exitAfterFirstFrame = true;
        else
            throw CommandLineError("unknown argument '" + a + "'");
    }
    const bool anythingToDo = !cl.scriptFile.empty() || !cl.screenshot.empty() || !cl.clientshot.empty();
    if (!cl.headless && anythingToDo)
        throw CommandLineError("--script, --screenshot and --clientshot need --headless");
    if (cl.drives && !cl.mountTable.empty())
        throw CommandLineError("--drives and --mountinfo both say which drives there are: give one");
    if (cl.watch && cl.formFile.empty()) throw CommandLineError("--watch needs --form FILE");
    if (cl.headless && cl.exitAfterFirstFrame)
        throw CommandLineError("--exit-after-first-frame needs a display, not --headless");
    // Headless, the window is seen only through a script or a picture.
    if (cl.headless && !anythingToDo)
        throw CommandLineError(
            "--headless needs --script, --screenshot or --clientshot: there is nothing to do");
    return cl;
}

} // namespace plush::app
