// Parsing plushdemo's options.
#include "app/CommandLine.h"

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

} // namespace

const char* Usage() {
    return "usage: plushdemo [--form FILE [--watch]] [--drives TABLE] [--exit-after-first-frame]\n"
           "       plushdemo --headless [--form FILE [--watch]] [--drives TABLE] [--script FILE] "
           "[--screenshot PNG] [--clientshot PNG]\n"
           "TABLE: drives shown in place of the machine's, e.g. c=System,d=Data,e=USB STICK:removable\n"
           "       (kinds: fixed, removable, optical, network)\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what = "a file name") -> std::string {
            // An empty argument counts as missing, so `--form ""` raises the same error as a
            // `--form` at the very end.
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw CommandLineError("option " + a + " needs " + what);
            // Advancing i makes the loop step over the value, which would otherwise be parsed as
            // an option itself.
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
        else if (a == "--exit-after-first-frame")
            cl.exitAfterFirstFrame = true;
        else
            throw CommandLineError("unknown argument '" + a + "'");
    }
    // Checked after the loop so that options may come in any order: `--script FILE --headless`
    // passes as well as the reverse.
    if (!cl.headless && (!cl.scriptFile.empty() || !cl.screenshot.empty() || !cl.clientshot.empty()))
        throw CommandLineError("--script, --screenshot and --clientshot need --headless");
    if (cl.watch && cl.formFile.empty()) throw CommandLineError("--watch needs --form FILE");
    if (cl.headless && cl.exitAfterFirstFrame)
        throw CommandLineError("--exit-after-first-frame needs a display, not --headless");
    return cl;
}

} // namespace plush::app
