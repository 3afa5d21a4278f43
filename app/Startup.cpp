// The process start-up that comes before the entry point: the command line, the
// display, the built-in resources; and, after it, the application's forms go
// while the window system is still there.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/EmbeddedResources.h"
#include "app/HeadlessSession.h"
#include "app/WinMain.h"
#include "platform/display/Display.h"
#include "platform/display/sdl/SdlDisplay.h"
#include "platform/raster/Codecs.h"
#include "platform/user/User.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/PictureResources.h"
#include "platform/vcl/SysUtils.h"

namespace {

// Pictures a description names are read from the built-in resources.
void UseEmbeddedPictures() {
    // The lambda captures nothing, so it stays usable after this function returns. An unknown name
    // throws instead of giving empty bytes, which keeps a missing picture apart from an empty one.
    SetPictureResourceReader([](const std::string& reference) {
        const plush::app::EmbeddedResource* r = plush::app::FindEmbeddedResource(reference);
        if (!r) throw EInvalidGraphic("No picture resource '%s'", reference);
        // Copies the bytes, so the caller owns its vector and cannot change the built-in table.
        return std::vector<std::uint8_t>(r->Data, r->Data + r->Size);
    });
}

// The application icon, for the display to show with the main window.
void UseApplicationIcon() {
    const plush::app::EmbeddedResource* icon = plush::app::FindEmbeddedResource("MainIcon.ico");
    if (!icon) return;
    // An icon that cannot be decoded costs only the icon: the message goes to stderr and start-up
    // continues.
    try {
        const auto images = plush::raster::DecodeIco(std::span(icon->Data, icon->Size));
        // Needs a current display, so this runs only after OpenDisplay or the session's Install.
        // Of several images in the file, the first is used, whatever its size.
        if (!images.empty()) plush::user::CurrentDisplay().SetIcon(images.front().surface);
    } catch (const plush::raster::ImageError& e) {
        std::fprintf(stderr, "plushdemo: the application icon is unusable: %s\n", e.what());
    }
}

bool OpenDisplay(bool exitAfterFirstFrame) {
    std::string error;
    auto display = plush::display::SdlDisplay::Open(error);
    if (!display) {
        std::fprintf(stderr,
                     "plushdemo: cannot open a display (%s); run with --headless --screenshot FILE to get a "
                     "picture instead\n",
                     error.c_str());
        return false;
    }
    // Must come before the move below, which leaves this pointer null.
    if (exitAfterFirstFrame) display->ExitAfterFirstFrame();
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
        std::fprintf(stderr, "plushdemo: %s\n%s", e.what(), Usage());
        return 2;
    }
    // The override has to be in place before WinMain, because the TForm1 constructor reads its
    // description. The built-in TFORM1 is registered during static initialisation, so it is
    // already there to be overridden.
    if (!commandLine.formFile.empty()) {
        if (!std::ifstream(commandLine.formFile)) {
            std::fprintf(stderr, "plushdemo: %s: cannot open the form description\n",
                         commandLine.formFile.c_str());
            return 2;
        }
        OverrideFormResource("TFORM1", commandLine.formFile);
    }
    UseEmbeddedPictures();

    // Declared at function level so that the session outlives the branch that fills it: the
    // message loop, the teardown and the exit code below still need it.
    std::optional<HeadlessSession> session;
    if (commandLine.headless) {
        try {
            session.emplace(commandLine);
        } catch (const plush::display::ScriptError& e) {
            std::fprintf(stderr, "plushdemo: %s\n", e.what());
            return 2;
        }
        session->Install();
    } else if (!OpenDisplay(commandLine.exitAfterFirstFrame)) {
        // 1 means no display could be opened; 2 is kept for a bad command line, form file or
        // script.
        return 1;
    }
    UseApplicationIcon();

    std::string commandText;
    for (int i = 1; i < argc; ++i)
        commandText += (i > 1 ? " " : "") + std::string(argv[i]);
    // The arguments arrive joined by single spaces, without the program name and without quoting:
    // "a b" and "c" become a b c.
    const int result = WinMain(nullptr, nullptr, commandText.data(), SW_SHOWDEFAULT);
    Application->DestroyComponents();
    // A non-zero session code wins over WinMain's result: with session code 3 and result 0 the
    // process exits with 3.
    return session && session->ExitCode() ? session->ExitCode() : result;
}
