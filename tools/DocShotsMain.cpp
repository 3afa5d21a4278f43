// plush_docshots: the README's pictures of the demo window. Each picture is one run of
// plushdemo on its virtual screen with a short script and a fixed drive table (so they
// look the same on every machine), cut to the part of the screen that shows the window.
//   plush_docshots PLUSHDEMO OUT_DIR
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/raster/Codecs.h"

namespace {

constexpr const char* kDrives = "c=System,d=Data,e=USB STICK:removable,f=DVD:optical,n=Share:network";

struct Area {
    int x, y, width, height; // on the virtual screen
};

// The main window alone, and with room below it for the longest list.
constexpr Area kWindow{180, 101, 402, 185};
constexpr Area kWindowAndList{180, 101, 402, 360};

struct DocShot {
    const char* name;   // OUT_DIR/name.png
    const char* script; // from start-up; client coordinates of the main window
    Area area;
};

const DocShot kShots[] = {
    {"window", "", kWindow},
    {"text-combo-1-open", "move 125 29\nclick 125 29\n", kWindowAndList},
    {"text-combo-2-open", "move 309 29\nclick 309 29\n", kWindowAndList},
    {"picture-combo-open", "move 349 109\nclick 349 109\n", kWindowAndList},
    {"drive-combo-open", "move 270 70\nclick 270 70\n", kWindowAndList},
    {"colour-combo-open", "move 157 109\nclick 157 109\n", kWindowAndList},
    // "Black", then "custom" again: choosing the custom entry anew opens the dialog. The list
    // opens on "Black", so a wheel notch brings "custom", its first row, back in view.
    {"colour-dialog",
     "click 157 109\nclick 76 151\nclick 157 109\nwheel 76 140 1\nclick 76 131\n",
     {105, 0, 552, 397}},
};

// Runs the program with its arguments; its exit status, or -1 when it did not run or end.
int RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

plush::raster::Surface Cut(const plush::raster::Surface& screen, const Area& a) {
    if (a.x < 0 || a.y < 0 || a.x + a.width > screen.Width() || a.y + a.height > screen.Height())
        throw std::runtime_error("the area lies outside the screen");
    plush::raster::Surface out(a.width, a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            out.Set(x, y, screen.At(a.x + x, a.y + y));
    return out;
}

bool Take(const std::string& program, const std::filesystem::path& dir, const DocShot& shot) {
    const std::filesystem::path script = dir / (std::string(".") + shot.name + ".script");
    const std::filesystem::path screen = dir / (std::string(".") + shot.name + "-screen.png");
    std::ofstream(script) << shot.script << "shot " << screen.string() << "\n";
    const int status = RunProgram({program, "--headless", "--drives", kDrives, "--script", script.string()});
    std::filesystem::remove(script);
    if (status != 0) {
        std::fprintf(stderr, "plush_docshots: %s: %s ended with %d\n", shot.name, program.c_str(), status);
        return false;
    }
    try {
        const plush::raster::Surface whole =
            plush::raster::DecodePng(plush::raster::ReadFileBytes(screen.string()));
        std::filesystem::remove(screen);
        const std::filesystem::path out = dir / (std::string(shot.name) + ".png");
        plush::raster::WriteFileBytes(out.string(), plush::raster::EncodePng(Cut(whole, shot.area)));
        std::printf("wrote %s\n", out.string().c_str());
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plush_docshots: %s: %s\n", shot.name, e.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: plush_docshots PLUSHDEMO OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[2];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "plush_docshots: %s: %s\n", argv[2], error.message().c_str());
        return 1;
    }
    bool ok = true;
    for (const DocShot& shot : kShots)
        ok = Take(argv[1], dir, shot) && ok;
    return ok ? 0 : 1;
}
