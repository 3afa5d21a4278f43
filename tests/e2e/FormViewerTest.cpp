// plushdemo as a viewer of one's own form: pictures come from the form's folder (then
// the built-in resources) and never from outside it; with --watch the window is
// rebuilt as the form or a picture it names changes, and a form that does not read
// is shown as an error in the window until it reads again.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "platform/raster/Codecs.h"
#include "tests/support/TestOutput.h"
#include "tests/support/XvfbServer.h"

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
    const std::string folder = plush::test::ScratchPath("viewer-" + test + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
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

} // namespace
