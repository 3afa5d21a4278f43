// plush_docshots: the README's pictures of the demo window. Each picture is one run of
// plushdemo on its virtual screen with a short script and a fixed drive table (so they
// look the same on every machine), cut to the part of the screen that shows the window.
// The window and each list open are taken again at 1.5× and 2× (window@2x.png ...), cut
// to what the run drew with a margin of the desktop around it.
//   plush_docshots PLUSHDEMO OUT_DIR
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// The denser screens the window and its lists are taken on as well.
struct Density {
    double scale;
    const char* argument; // for --scale
    const char* suffix;   // of the file name
};
constexpr Density kDenser[] = {{1.5, "1.5", "@1.5x"}, {2, "2", "@2x"}};

// A 1× length on a screen of `scale`, halves up, as the form's scaling rounds it.
int Scaled(int length, double scale) {
    return static_cast<int>(std::floor(length * scale + 0.5));
}

// The script with the points of its move and click lines scaled; other lines as they are.
std::string ScaledScript(const std::string& script, double scale) {
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string action;
        int x = 0, y = 0;
        if (words >> action >> x >> y && (action == "move" || action == "click"))
            line = action + " " + std::to_string(Scaled(x, scale)) + " " + std::to_string(Scaled(y, scale));
        out += line + "\n";
    }
    return out;
}

// What a run drew over the plain desktop (the colour of the screen's corner), with
// `margin` pixels of the desktop around it, kept on the screen.
Area DrawnArea(const plush::raster::Surface& screen, int margin) {
    const plush::raster::Pixel desktop = screen.At(0, 0);
    int left = screen.Width(), top = screen.Height(), right = 0, bottom = 0;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x)
            if (screen.At(x, y) != desktop) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    if (right <= left) return {0, 0, screen.Width(), screen.Height()};
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    right = std::min(screen.Width(), right + margin);
    bottom = std::min(screen.Height(), bottom + margin);
    return {left, top, right - left, bottom - top};
}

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

// Takes `shot` at 1×, or on the denser screen when one is given.
bool Take(const std::string& program, const std::filesystem::path& dir, const DocShot& shot,
          const Density* density = nullptr) {
    const std::string name = std::string(shot.name) + (density ? density->suffix : "");
    const std::filesystem::path script = dir / ("." + name + ".script");
    const std::filesystem::path screen = dir / ("." + name + "-screen.png");
    std::ofstream(script) << (density ? ScaledScript(shot.script, density->scale) : shot.script) << "shot "
                          << screen.string() << "\n";
    std::vector<std::string> args{program, "--headless", "--drives", kDrives, "--script", script.string()};
    if (density) args.insert(args.end(), {"--scale", density->argument});
    const int status = RunProgram(args);
    std::filesystem::remove(script);
    if (status != 0) {
        std::fprintf(stderr, "plush_docshots: %s: %s ended with %d\n", name.c_str(), program.c_str(), status);
        return false;
    }
    try {
        const plush::raster::Surface whole =
            plush::raster::DecodePng(plush::raster::ReadFileBytes(screen.string()));
        std::filesystem::remove(screen);
        const Area area = density ? DrawnArea(whole, Scaled(10, density->scale)) : shot.area;
        const std::filesystem::path out = dir / (name + ".png");
        plush::raster::WriteFileBytes(out.string(), plush::raster::EncodePng(Cut(whole, area)));
        std::printf("wrote %s\n", out.string().c_str());
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plush_docshots: %s: %s\n", name.c_str(), e.what());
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
    // The window and its lists on the denser screens; the dialog only at 1×.
    for (const Density& density : kDenser)
        for (const DocShot& shot : kShots)
            if (std::string(shot.name) != "colour-dialog") ok = Take(argv[1], dir, shot, &density) && ok;
    return ok ? 0 : 1;
}
