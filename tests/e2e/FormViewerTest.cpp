// plushdemo as a viewer of one's own form: pictures come from the form's folder (then
// the built-in resources) and never from outside it; with --watch the window is
// rebuilt as the form or a picture it names changes, and a form that does not read
// is shown as an error in the window until it reads again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/raster/Codecs.h"
#include "tests/support/TestOutput.h"
#include "tests/support/XvfbServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using plush::raster::Surface;

const std::string kProgram = std::string("LSAN_OPTIONS=print_suppressions=0 ") + PLUSHDEMO_PATH;

// An empty folder of the running test's own.
std::string TestFolder(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info->name();
    for (char& c : test)
        if (c == '/') c = '_';
    std::string folder = plush::test::ScratchPath("viewer-" + test + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Writes the demo's own form to `path`; returns it made 40 pixels wider (417 for 377), a save
// whose reading shows in the width of the pictures.
std::string WriteDemoForm(const std::string& path) {
    std::stringstream demo;
    demo << std::ifstream(std::string(PLUSH_SOURCE_DIR) + "/resources/Unit1.dfm").rdbuf();
    WriteText(path, demo.str());
    std::string wider = demo.str();
    wider.replace(wider.find("ClientWidth = 377"), 17, "ClientWidth = 417");
    return wider;
}

// As editors save: the new content goes to another file that is renamed over the old.
void ReplaceText(const std::string& path, const std::string& text) {
    WriteText(path + ".saving~", text);
    fs::rename(path + ".saving~", path);
}

// An opaque one-colour picture in the size of an edit or button skin.
void WriteSkin(const std::string& path, int width, int height, std::uint32_t pixel) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.Row(y)[x] = pixel;
    plush::raster::WriteFileBytes(path, plush::raster::EncodeBmp(s, 32));
}

// A form with one text combo at (10, 10), 121 x 27, whose skins are the given references.
std::string ComboForm(const std::string& top, const std::string& edit, const std::string& button) {
    return "object Form1: TForm1\n" + top +
           "  object Combo: TPlushComboBox\n"
           "    Left = 10\n    Top = 10\n    Width = 121\n    Height = 27\n"
           "    ItemBitmap.File = 'skins/item.bmp'\n"
           "    EditBitmap.File = '" +
           edit + "'\n    ButtonBitmap.File = '" + button +
           "'\n"
           "    ComboStyle = ccsDropDownList\n"
           "  end\nend\n";
}

struct ProgramRun {
    int exitCode = -1;
    std::string err;
};

ProgramRun RunProgram(const std::string& folder, const std::string& arguments) {
    const std::string errFile = folder + "/stderr.txt";
    const int status = std::system((kProgram + " " + arguments + " 2> " + errFile).c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream s;
    s << std::ifstream(errFile).rdbuf();
    run.err = s.str();
    return run;
}

Surface ReadPng(const std::string& path) {
    return plush::raster::DecodePng(plush::raster::ReadFileBytes(path));
}

constexpr std::uint32_t kRed = 0xFFC81E28; // opaque BGRA of RGB(200, 30, 40)
constexpr std::uint32_t kGreen = 0xFF1EA03C;
constexpr std::uint32_t kBlue = 0xFF2040C0;

// Pixels of the combo's face in a client picture: the edit skin's left band, the button.
std::uint32_t EditBand(const Surface& s) {
    return s.At(10 + 7, 10 + 13) | 0xFF000000u;
}
std::uint32_t ButtonArea(const Surface& s) {
    return s.At(10 + 121 - 12, 10 + 13) | 0xFF000000u;
}

TEST(FormViewer, PicturesComeFromTheFormsFolderFirstThenFromTheBuiltInOnes) {
    const std::string folder = TestFolder("form");
    fs::create_directories(folder + "/skins");
    WriteSkin(folder + "/red.bmp", 20, 81, kRed);
    WriteSkin(folder + "/skins/button.bmp", 24, 108, kBlue); // in place of the built-in one
    const std::string form = folder + "/Form.dfm";
    WriteText(form, ComboForm("", "red.bmp", "skins/button.bmp"));
    const std::string shot = folder + "/client.png";
    const ProgramRun run = RunProgram(folder, "--headless --form " + form + " --clientshot " + shot);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const Surface picture = ReadPng(shot);
    EXPECT_EQ(EditBand(picture), kRed);
    EXPECT_EQ(ButtonArea(picture), kBlue);
    // skins/item.bmp is not in the folder: the built-in one was read, or the run would have failed.
}

// A skin's denser twin beside it is what the viewer shows at the twin's scale, and shrunk
// at a scale below it; at 1× the picture itself. The pixel is the edit band's, placed as the
// form's layout scales.
TEST(FormViewer, ASkinsDenserTwinBesideItIsShownAtHigherScales) {
    const std::string folder = TestFolder("form");
    WriteSkin(folder + "/edit.bmp", 20, 81, kRed);
    WriteSkin(folder + "/edit@2x.bmp", 40, 162, kGreen);
    const std::string form = folder + "/Form.dfm";
    WriteText(form, ComboForm("", "edit.bmp", "skins/button.bmp"));
    for (const auto& [scale, colour] :
         {std::pair{"1", kRed}, {"1.5", kGreen}, {"2", kGreen}, {"3", kGreen}}) {
        const double factor = std::stod(scale);
        SCOPED_TRACE(scale);
        const std::string shot = folder + "/client.png";
        std::string arguments = "--headless --scale ";
        arguments += scale;
        arguments += " --form ";
        arguments += form;
        arguments += " --clientshot ";
        arguments += shot;
        const ProgramRun run = RunProgram(folder, arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(ReadPng(shot).At(int(17 * factor), int(23 * factor)) | 0xFF000000u, colour);
    }
}

// The README's example reads, with its own green skins from its folder.
TEST(FormViewer, TheExampleFormReads) {
    const std::string folder = TestFolder("example");
    const std::string shot = folder + "/fruit.png";
    const ProgramRun run = RunProgram(folder, "--headless --form " + std::string(PLUSH_SOURCE_DIR) +
                                                  "/examples/fruit/Fruit.dfm --clientshot " + shot);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const Surface picture = ReadPng(shot);
    EXPECT_EQ(picture.Width(), 320);
    EXPECT_EQ(picture.Height(), 96);
    // The first combo's face (16, 16), its middle band at mid-height: green over blue.
    const std::uint32_t face = picture.At(16 + 60, 16 + 8);
    const int red = (face >> 16) & 0xFF, green = (face >> 8) & 0xFF, blue = face & 0xFF;
    EXPECT_GT(green, blue) << std::hex << face;
    EXPECT_GT(green, red) << std::hex << face;
}

struct EscapeCase {
    const char* name;
    std::string reference; // OUTSIDE stands for the outside folder's path
    std::string why;       // REAL stands for the outside folder's real path
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.reference;
}

class PictureEscapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(PictureEscapes, AreRefusedNamingTheFormsFileAndLine) {
    const std::string outside = TestFolder("outside");
    const std::string folder = TestFolder("form");
    WriteSkin(outside + "/secret.bmp", 20, 81, kRed);
    fs::create_symlink(outside + "/secret.bmp", folder + "/link.bmp");
    std::string reference = GetParam().reference;
    if (size_t at = reference.find("OUTSIDE"); at != std::string::npos) reference.replace(at, 7, outside);
    std::string why = GetParam().why;
    if (size_t at = why.find("REAL"); at != std::string::npos)
        why.replace(at, 4, fs::canonical(outside).string());
    const std::string form = folder + "/Form.dfm";
    WriteText(form, ComboForm("", reference, "skins/button.bmp"));
    const std::string shot = folder + "/client.png";
    const ProgramRun run = RunProgram(folder, "--headless --form " + form + " --clientshot " + shot);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "plushdemo: " + form + ":8: Picture reference '" + reference +
                           "' does not name a file under the form's folder " + folder + ": " + why + "\n");
    EXPECT_FALSE(fs::exists(shot));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureEscapes,
    ::testing::Values(EscapeCase{"DotDot", "../" + std::string("x/secret.bmp"), "'..' leads out of it"},
                      EscapeCase{"Absolute", "OUTSIDE/secret.bmp", "an absolute path leads out of it"},
                      EscapeCase{"LinkOut", "link.bmp", "it leads to REAL/secret.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// The running viewer, its standard error read line by line: each line tells that a
// reading is done, so each edit below comes after the previous reload.
class Viewer {
  public:
    // The shell says the program's process id first, then becomes the program.
    explicit Viewer(const std::string& arguments)
        : m_pipe(popen(("echo $$; exec env " + kProgram + " " + arguments + " 2>&1").c_str(), "r")) {
        m_pid = std::atoi(NextLine().c_str());
    }
    ~Viewer() {
        if (!m_pipe) return;
        Stop();
        pclose(m_pipe);
    }
    std::string NextLine() {
        std::string line;
        char buffer[1024];
        while (m_pipe && std::fgets(buffer, sizeof buffer, m_pipe)) {
            line += buffer;
            if (line.back() == '\n') {
                line.pop_back();
                return line;
            }
        }
        return line.empty() ? "(the program ended)" : line;
    }
    // The exit code once the program ended; what it wrote on the way goes to `rest`.
    int Wait(std::string* rest = nullptr) {
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, m_pipe))
            if (rest) *rest += buffer;
        const int status = pclose(m_pipe);
        m_pipe = nullptr;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Ends the program as a terminal's interrupt would.
    void Stop() {
        if (m_pid > 0) kill(m_pid, SIGTERM);
    }

  private:
    FILE* m_pipe;
    pid_t m_pid = 0;
};

TEST(FormViewer, WatchRebuildsTheWindowInPlaceAndShowsAFormThatDoesNotRead) {
    const std::string folder = TestFolder("watched");
    const std::string form = folder + "/Form.dfm";
    const std::string top = "  Left = 40\n  Top = 50\n  ClientHeight = 100\n";
    const std::string first = ComboForm(top + "  ClientWidth = 200\n", "edit.bmp", "skins/button.bmp");
    // The edited form asks for another place and size; the window keeps its place.
    const std::string edited =
        ComboForm("  Left = 400\n  Top = 300\n  ClientHeight = 100\n  ClientWidth = 260\n", "edit.bmp",
                  "skins/button.bmp");
    const std::string broken = "object Form1: TForm1\n  Left = 40\n  Colour = clRed\nend\n";
    WriteSkin(folder + "/edit.bmp", 20, 81, kRed);
    WriteText(form, first);
    auto shot = [&](int n) { return folder + "/shot" + std::to_string(n) + ".png"; };
    const std::string script = folder + "/watch.script";
    WriteText(script, "clientshot " + shot(1) + "\nwaitreload\nclientshot " + shot(2) + "\nshot " + shot(20) +
                          "\nwaitreload\nclientshot " + shot(3) + "\nwaitreload\nclientshot " + shot(4) +
                          "\nwaitreload\nclientshot " + shot(5) + "\n");

    Viewer viewer("--headless --form " + form + " --watch --script " + script);
    ASSERT_EQ(viewer.NextLine(), "plushdemo: watching " + form + " and the pictures it names");
    ReplaceText(form, edited);
    ASSERT_EQ(viewer.NextLine(), "plushdemo: " + form + " read again");
    WriteSkin(folder + "/edit.bmp", 20, 81, kGreen); // a picture written in place
    ASSERT_EQ(viewer.NextLine(), "plushdemo: " + form + " read again");
    ReplaceText(form, broken);
    ASSERT_EQ(viewer.NextLine(), "plushdemo: " + form + ":3: unknown property 'Colour' of TForm1");
    ReplaceText(form, edited);
    ASSERT_EQ(viewer.NextLine(), "plushdemo: " + form + " read again");
    EXPECT_EQ(viewer.Wait(), 0);

    const Surface one = ReadPng(shot(1)), two = ReadPng(shot(2)), three = ReadPng(shot(3));
    EXPECT_EQ(one.Width(), 200);
    EXPECT_EQ(EditBand(one), kRed);
    EXPECT_EQ(two.Width(), 260);
    EXPECT_EQ(EditBand(two), kRed);
    EXPECT_EQ(EditBand(three), kGreen);

    // The window stayed where it was, not where the edited form asks.
    const Surface screen = ReadPng(shot(20));
    const std::uint32_t desktop = 0xFF0063B1; // RGB(0, 99, 177)
    EXPECT_NE(screen.At(45, 55) | 0xFF000000u, desktop);
    EXPECT_EQ(screen.At(405, 305) | 0xFF000000u, desktop);

    // The error in the window: white, with dark text in its upper left.
    const Surface error = ReadPng(shot(4));
    EXPECT_GE(error.Width(), 260);
    int dark = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            dark += (error.At(x, y) & 0xFF) < 0x40;
    EXPECT_GT(dark, 100) << "no text in the error view";
    EXPECT_EQ(error.At(error.Width() - 5, error.Height() - 5) | 0xFF000000u, 0xFFFFFFFFu);

    const Surface repaired = ReadPng(shot(5));
    EXPECT_EQ(repaired.Width(), 260);
    EXPECT_EQ(EditBand(repaired), kGreen);
}

// In a real window: the user moves the window, the form is edited, and the rebuilt
// window stands where the user put it.
TEST(FormViewer, WatchInARealWindowKeepsWhereTheUserPutIt) {
    for (const char* tool : {"Xvfb", "xdotool"})
        ASSERT_TRUE(plush::test::HaveProgram(tool)) << tool << " is missing (packages xvfb, xdotool)";
    std::string error;
    auto xvfb = plush::test::XvfbSession::Start(1024, 768, error);
    ASSERT_TRUE(xvfb) << error;
    const std::string folder = TestFolder("real");
    const std::string form = folder + "/Form.dfm";
    auto withCaption = [](const std::string& caption, const std::string& place) {
        return ComboForm("  Caption = '" + caption + "'\n" + place +
                             "  ClientHeight = 100\n  ClientWidth = 200\n",
                         "skins/editA.bmp", "skins/button.bmp");
    };
    WriteText(form, withCaption("First", "  Left = 40\n  Top = 50\n"));
    Viewer viewer("--form " + form + " --watch");
    ASSERT_EQ(viewer.NextLine(), "plushdemo: watching " + form + " and the pictures it names");

    auto xdotool = [](const std::string& args) {
        int status = 0;
        std::string out = plush::test::RunCommand("xdotool " + args, status);
        EXPECT_EQ(status, 0) << "xdotool " << args;
        return out;
    };
    auto position = [&](const std::string& caption) {
        const std::string id = xdotool("search --sync --name '^" + caption + "$'");
        const std::string geometry = xdotool("getwindowgeometry " + id.substr(0, id.find('\n')));
        const size_t at = geometry.find("Position: ");
        return at == std::string::npos ? geometry
                                       : geometry.substr(at + 10, geometry.find(' ', at + 10) - at - 10);
    };
    const std::string first = position("First");
    const std::string id = xdotool("search --sync --name '^First$'");
    xdotool("windowmove --sync " + id.substr(0, id.find('\n')) + " 300 200");
    ASSERT_EQ(position("First"), "300,200") << "was at " << first;

    ReplaceText(form, withCaption("Second", "  Left = 500\n  Top = 400\n"));
    ASSERT_EQ(viewer.NextLine(), "plushdemo: " + form + " read again");
    EXPECT_EQ(position("Second"), "300,200");
    viewer.Stop();
    std::string rest;
    viewer.Wait(&rest);
    EXPECT_EQ(rest, "");
}

// A window manager on the test's X server for as long as it lives: it frames each window
// and places a new window's frame where the window asks to be.
class WindowManager {
  public:
    WindowManager() {
        char name[] = "openbox";
        char* argv[] = {name, nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&m_pid, "openbox", &actions, nullptr, argv, environ) != 0) m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~WindowManager() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // True once the manager has announced itself on the root window.
    bool WaitReady() const {
        for (int i = 0; m_pid > 0 && i < 100; ++i) {
            int status = 0;
            const std::string out = plush::test::RunCommand("xprop -root _NET_SUPPORTING_WM_CHECK", status);
            if (status == 0 && out.find("window id") != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

  private:
    pid_t m_pid = 0;
};

// The client area's origin on the screen of the shown window of that title, as the X server
// has it (xwininfo's absolute corner, which a frame around the window does not move). Under a
// window manager, once the manager has framed the window.
std::string ClientOrigin(const std::string& title, bool managed) {
    int status = 0;
    std::string ids;
    // xdotool gives up on the search when a window goes while it looks (the one replaced).
    for (int i = 0; i < 20; ++i) {
        ids = plush::test::RunCommand("xdotool search --sync --onlyvisible --name '^" + title + "$' 2>&1",
                                      status);
        if (status == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (status != 0) return "(no window '" + title + "': " + ids + ")";
    const std::string id = ids.substr(0, ids.find('\n'));
    for (int i = 0; managed && i < 40; ++i) {
        const std::string extents =
            plush::test::RunCommand("xprop -id " + id + " _NET_FRAME_EXTENTS", status);
        if (extents.find(" = ") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::string info = plush::test::RunCommand("xwininfo -id " + id + " 2>/dev/null", status);
    auto number = [&](const std::string& label) {
        const size_t at = info.find(label);
        return at == std::string::npos ? std::string("?")
                                       : std::to_string(std::atoi(info.c_str() + at + label.size()));
    };
    return number("Absolute upper-left X:") + "," + number("Absolute upper-left Y:");
}

// Each save rebuilds the window with its client area where it was, as the window manager
// placed it, whatever frame the manager draws around it and whatever place and border the
// saved form asks for.
class WatchKeepsTheClientArea : public ::testing::TestWithParam<bool> {};

TEST_P(WatchKeepsTheClientArea, OverSixSaves) {
    const bool managed = GetParam();
    for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "xprop"})
        ASSERT_TRUE(plush::test::HaveProgram(tool))
            << tool << " is missing (packages xvfb, xdotool, x11-utils)";
    if (managed) {
        ASSERT_TRUE(plush::test::HaveProgram("openbox")) << "openbox is missing (package openbox)";
    }
    std::string error;
    auto xvfb = plush::test::XvfbSession::Start(1024, 768, error);
    ASSERT_TRUE(xvfb) << error;
    std::optional<WindowManager> manager;
    if (managed) {
        manager.emplace();
        ASSERT_TRUE(manager->WaitReady()) << "openbox did not start";
    }
    const std::string folder = TestFolder("saves");
    const std::string form = folder + "/Form.dfm";
    // The saves ask for other places, and one for a frame of another width in the window's own terms.
    auto save = [](int n) {
        const std::string place = "  Left = " + std::to_string(40 + 70 * n) +
                                  "\n  Top = " + std::to_string(50 + 30 * n) +
                                  "\n  ClientHeight = 100\n  ClientWidth = " + std::to_string(200 + n) + "\n";
        const std::string border = n == 3 ? "  BorderStyle = bsNone\n" : "";
        return ComboForm("  Caption = 'Save" + std::to_string(n) + "'\n" + border + place, "skins/editA.bmp",
                         "skins/button.bmp");
    };
    WriteText(form, save(0));
    Viewer viewer("--form " + form + " --watch");
    ASSERT_EQ(viewer.NextLine(), "plushdemo: watching " + form + " and the pictures it names");
    const std::string first = ClientOrigin("Save0", managed);
    for (int n = 1; n <= 6; ++n) {
        ReplaceText(form, save(n));
        ASSERT_EQ(viewer.NextLine(), "plushdemo: " + form + " read again");
        EXPECT_EQ(ClientOrigin("Save" + std::to_string(n), managed), first) << "after save " << n;
    }
    viewer.Stop();
    std::string rest;
    viewer.Wait(&rest);
    EXPECT_EQ(rest, "");
}

INSTANTIATE_TEST_SUITE_P(Table, WatchKeepsTheClientArea, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "UnderAWindowManager" : "WithoutOne"; });

} // namespace

// `waitreload` with the colour dialog open (the script goes on inside it): the save is waited
// for there, and the form is read again only once the dialog has closed, never under the
// colour combo whose pick runs the dialog.
TEST(FormViewer, WaitReloadInsideTheColorDialogReadsTheFormOnceTheDialogCloses) {
    const std::string folder = TestFolder("dialog");
    const std::string form = folder + "/Unit1.dfm";
    const std::string edited = WriteDemoForm(form);
    const std::string inside = folder + "/inside.png", dialog = folder + "/dialog.png",
                      after = folder + "/after.png", end = folder + "/end.png";
    // "Black", then "custom", which opens the dialog (as DemoProgramScriptTest chooses them).
    const std::string black = "click 157 109\nwheel 76 140 1\nclick 76 151\n",
                      custom = "click 157 109\nwheel 76 140 1\nclick 76 131\n";
    const std::string script = folder + "/dialog.script";
    WriteText(script, black + custom + "waitreload\nclientshot " + inside + "\nshot " + dialog +
                          "\nkey Escape\nclientshot " + after + "\n" + black + custom + "key Escape\n");
    Viewer viewer("--headless --form " + form + " --watch --script " + script + " --clientshot " + end);
    ASSERT_EQ(viewer.NextLine(), "plushdemo: watching " + form + " and the pictures it names");
    ReplaceText(form, edited);
    ASSERT_EQ(viewer.NextLine(), "plushdemo: " + form + " read again");
    std::string rest;
    ASSERT_EQ(viewer.Wait(&rest), 0) << rest;
    EXPECT_EQ(rest, "");

    EXPECT_EQ(ReadPng(inside).Width(), 377) << "read again while the dialog was open";
    // The dialog still stands over the old window, which is 166 pixels high with its frame.
    const Surface screen = ReadPng(dialog);
    int top = screen.Height(), bottom = 0;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); x += 8)
            if ((screen.At(x, y) | 0xFF000000u) != 0xFF0063B1u) {
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    EXPECT_GT(bottom - top, 200) << "no dialog on the screen";
    EXPECT_EQ(ReadPng(after).Width(), 417) << "not read again once the dialog closed";
    EXPECT_EQ(ReadPng(end).Width(), 417);
}

// A script that ends in the dialog after `waitreload` ends the program there (the dialog goes
// as the input runs out): the form is not read again for a window that would not be painted.
TEST(FormViewer, WaitReloadAsTheLastLineInTheColorDialogEndsWithTheOldForm) {
    const std::string folder = TestFolder("dialog-end");
    const std::string form = folder + "/Unit1.dfm";
    const std::string edited = WriteDemoForm(form);
    const std::string script = folder + "/dialog.script", end = folder + "/end.png";
    WriteText(script,
              "click 157 109\nwheel 76 140 1\nclick 76 151\nclick 157 109\nwheel 76 140 1\nclick 76 131\n"
              "waitreload\n");
    Viewer viewer("--headless --form " + form + " --watch --script " + script + " --clientshot " + end);
    ASSERT_EQ(viewer.NextLine(), "plushdemo: watching " + form + " and the pictures it names");
    ReplaceText(form, edited);
    std::string rest;
    ASSERT_EQ(viewer.Wait(&rest), 0) << rest;
    EXPECT_EQ(rest, "");
    EXPECT_EQ(ReadPng(end).Width(), 377);
}

// On a real display the viewer looks for changes from a timer, which fires in the dialog's
// loop too: a save while the colour dialog is open is read once the dialog has closed.
TEST(FormViewer, WatchInARealWindowReadsASaveOnceTheColorDialogHasClosed) {
    std::string error;
    auto xvfb = plush::test::XvfbSession::Start(1024, 768, error);
    ASSERT_TRUE(xvfb) << error;
    const std::string folder = TestFolder("real-dialog");
    const std::string form = folder + "/Unit1.dfm";
    const std::string edited = WriteDemoForm(form);
    Viewer viewer("--form " + form + " --watch");
    ASSERT_EQ(viewer.NextLine(), "plushdemo: watching " + form + " and the pictures it names");

    auto xdotool = [](const std::string& args) {
        int status = 0;
        std::string out = plush::test::RunCommand("xdotool " + args + " 2>/dev/null", status);
        EXPECT_EQ(status, 0) << "xdotool " << args;
        return out.substr(0, out.find('\n'));
    };
    const std::string main = xdotool("search --sync --onlyvisible --name '^TPlushComboBox Example$'");
    // The client origin without a window manager: the form's Left and Top inside its frame.
    auto at = [&](int x, int y, const std::string& then) {
        xdotool("mousemove --sync " + std::to_string(193 + x) + " " + std::to_string(137 + y) + " " + then);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    };
    for (int row : {151, 131}) { // "Black", then "custom", which opens the dialog
        at(157, 109, "click 1");
        at(76, 140, "click 4");
        at(76, row, "click 1");
    }
    ASSERT_NE(xdotool("search --sync --onlyvisible --name '^Color$'"), "");
    ReplaceText(form, edited);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_EQ(xdotool("search --onlyvisible --name '^TPlushComboBox Example$'"), main)
        << "read again under the dialog";
    xdotool("key Escape");
    EXPECT_EQ(viewer.NextLine(), "plushdemo: " + form + " read again");
    viewer.Stop();
    std::string rest;
    viewer.Wait(&rest);
    EXPECT_EQ(rest, "");
}
