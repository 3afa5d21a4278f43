// Parsing plushdemo's options.
#include "app/CommandLine.h"

namespace plush::app {

const char* Usage() {
    return "usage: plushdemo [--form FILE] [--exit-after-first-frame]\n"
           "       plushdemo --headless [--form FILE] [--script FILE] [--screenshot PNG] [--clientshot "
           "PNG]\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw CommandLineError("option " + a + " needs a file name");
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
        else if (a == "--exit-after-first-frame")
            cl.exitAfterFirstFrame = true;
        else
            throw CommandLineError("unknown argument '" + a + "'");
    }
    if (!cl.headless && (!cl.scriptFile.empty() || !cl.screenshot.empty() || !cl.clientshot.empty()))
        throw CommandLineError("--script, --screenshot and --clientshot need --headless");
    if (cl.headless && cl.exitAfterFirstFrame)
        throw CommandLineError("--exit-after-first-frame needs a display, not --headless");
    return cl;
}

} // namespace plush::app
