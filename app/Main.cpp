// The process start-up that comes before the entry point: the command line, the
// display, the built-in resources; and, after it, the application's forms go
// while the window system is still there.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/Accessibility.h"
#include "app/CommandLine.h"
#include "app/EmbeddedResources.h"
#include "app/FormPictures.h"
#include "app/FormViewer.h"
#include "app/HeadlessSession.h"
#include "app/WinMain.h"
#include "platform/display/Display.h"
#include "platform/display/sdl/SdlDisplay.h"
#include "platform/shell/DriveWatch.h"
#include "platform/shell/Drives.h"
#include "platform/text/FontMatchStore.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/graphics/PictureResources.h"

namespace {

bool OpenDisplay(bool exitAfterFirstFrame, int dpi) {
    std::string error;
    auto display = plush::display::SdlDisplay::Open(error);
    if (!display) {
        std::fprintf(stderr,
                     "plushdemo: cannot open a display (%s); run with --headless --screenshot FILE to get a "
                     "picture instead\n",
                     error.c_str());
        return false;
    }
    if (exitAfterFirstFrame) display->ExitAfterFirstFrame();
    display->ChooseDpi(dpi); // --scale, over what the system says
    // A start in a window asks the font requests of the one before: their answers are kept, and
    // fontconfig is loaded only for a request not yet answered or when its set-up changed.
    plush::text::KeepFontMatchesIn(plush::text::DefaultFontMatchFile());
    plush::user::SetDisplay(std::move(display));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    using namespace plush::app;
    CommandLine commandLine;
    try {
        commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const CommandLineError& e) {
        std::fprintf(stderr, "plushdemo: %s\nRun 'plushdemo --help' for the options.\n", e.what());
        return 2;
    }
    if (commandLine.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (!commandLine.formFile.empty()) {
        std::error_code error;
        if (std::filesystem::is_directory(commandLine.formFile, error)) {
            std::fprintf(stderr, "plushdemo: %s: is a folder, not a form description\n",
                         commandLine.formFile.c_str());
            return 2;
        }
        if (!std::ifstream(commandLine.formFile)) {
            std::fprintf(stderr, "plushdemo: %s: cannot open the form description\n",
                         commandLine.formFile.c_str());
            return 2;
        }
        OverrideFormResource("TFORM1", commandLine.formFile);
    }
    // A form of one's own names its pictures relative to its file.
    std::optional<FormFolderPictures> formPictures;
    if (!commandLine.formFile.empty()) {
        formPictures.emplace(commandLine.formFile);
        formPictures->Install();
    } else {
        UseEmbeddedPictures();
    }
    if (commandLine.drives) plush::shell::SetDriveTable(*commandLine.drives);
    if (!commandLine.mountTable.empty()) {
        if (!std::ifstream(commandLine.mountTable)) {
            std::fprintf(stderr, "plushdemo: %s: cannot open the mount table\n",
                         commandLine.mountTable.c_str());
            return 2;
        }
        plush::shell::SetMountTableFile(commandLine.mountTable);
    }

    std::optional<HeadlessSession> session;
    if (commandLine.headless) {
        try {
            session.emplace(commandLine);
        } catch (const plush::display::ScriptError& e) {
            std::fprintf(stderr, "plushdemo: %s\n", e.what());
            return 2;
        }
        session->Install();
    } else if (!OpenDisplay(commandLine.exitAfterFirstFrame, commandLine.dpi)) {
        return 1;
    } else {
        StartAccessibility(); // on a screen only: a scripted run has no one to tell
    }
    UseApplicationIcon();
    // Drives that come and go reach the windows; a table given on the command line stays as it is.
    std::optional<plush::shell::DriveWatch> driveWatch;
    if (!commandLine.drives) {
        try {
            driveWatch.emplace();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "plushdemo: drives that come and go will not show: %s\n", e.what());
        }
    }

    std::string commandText;
    for (int i = 1; i < argc; ++i)
        commandText += (i > 1 ? " " : "") + std::string(argv[i]);
    std::optional<FormViewer> viewer;
    if (commandLine.watch) {
        try {
            viewer.emplace(commandLine.formFile, *formPictures);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "plushdemo: cannot watch %s: %s\n", commandLine.formFile.c_str(), e.what());
            return 1;
        }
    }
    int result = 0;
    if (viewer)
        result = RunFormViewer(*viewer, !commandLine.headless);
    else if (session)
        result = session->Run();
    else
        result = WinMain(nullptr, nullptr, commandText.data(), SW_SHOWDEFAULT);
    Application->DestroyComponents();
    return session && session->ExitCode() ? session->ExitCode() : result;
}
