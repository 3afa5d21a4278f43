// The start-up paths: the entry point with a form that cannot be made (an
// Exception, or a value of another kind), and the program run headless.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/EmbeddedResources.h"
#include "app/Unit1.h"
#include "app/WinMain.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/raster/Codecs.h"
#include "platform/user/User.h"
#include "platform/vcl/core/Classes.h"
#include "tests/support/MemoryLimit.h"
#include "tests/support/TestOutput.h"
#include "tests/support/XvfbServer.h"

namespace {

// A component whose construction throws something that is no Exception.
class TThrowsInt : public TComponent {
    PLUSH_CLASS(TThrowsInt)

  public:
    // The throw happens in the constructor's body, after the TComponent base has been built with
    // its Owner. Unwinding therefore runs the base destructor, but never one of TThrowsInt itself.
    explicit TThrowsInt(TComponent* Owner) : TComponent(Owner) { throw 42; }
};

PLUSH_DEFINE_CLASS(TThrowsInt, TComponent)

class EntryPointTest : public ::testing::Test {
  protected:
    // Each test gets its own application object in the global Application, and the previous
    // pointer is kept for TearDown. The display is set after the reset and before the application
    // is made, so both start from a fresh state. Form1 is cleared so that a null Form1 after the
    // run says something about that run, not about an earlier test.
    void SetUp() override {
        plush::user::ResetForTests();
        plush::user::SetDisplay(std::make_unique<plush::display::HeadlessDisplay>());
        m_saved = Application;
        m_app = new TApplication(nullptr);
        m_app->SetTitle("plushdemo");
        Application = m_app;
        Form1 = nullptr;
        // The form text in the int.dfm test names this class as a nested object, so it has to be
        // registered before the entry point reads the form.
        RegisterClass(&TThrowsInt::StaticClass());
    }
    // Application is pointed back before m_app is deleted, so the global never refers to a
    // destroyed object. Form1 is only cleared here, not deleted.
    void TearDown() override {
        Application = m_saved;
        delete m_app;
        Form1 = nullptr;
        // Tests replace the TFORM1 text by registering another under the same name. Putting the
        // embedded text back keeps a broken form from reaching the next test that relies on the
        // built-in one.
        RegisterFormResource("TFORM1", plush::app::EmbeddedText("Unit1.dfm"), "resources/Unit1.dfm");
        plush::user::ResetForTests();
    }
    // Runs the entry point; returns its result, standard error in `err`.
    int Run(std::string& err) {
        ::testing::internal::CaptureStderr();
        const int result = WinMain(nullptr, nullptr, nullptr, 0);
        err = ::testing::internal::GetCapturedStderr();
        return result;
    }
    TApplication* m_app = nullptr;

  private:
    TApplication* m_saved = nullptr;
};

// The form is examined after the entry point has returned, which works because the application
// object lives on until TearDown. The ASSERT on Form1 guards the dereferences below it.
TEST_F(EntryPointTest, BuiltInFormIsMadeShownAndTheLoopEnds) {
    std::string err;
    EXPECT_EQ(Run(err), 0);
    EXPECT_EQ(err, "");
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(m_app->MainForm(), Form1);
    EXPECT_EQ(Form1->Caption(), "TPlushComboBox Example");
    EXPECT_EQ(Form1->ClientWidth(), 377);
    EXPECT_EQ(Form1->ClientHeight(), 137);
    EXPECT_EQ(Form1->Left(), 190);
    EXPECT_EQ(Form1->Top(), 111);
    EXPECT_EQ(Form1->BorderStyle(), bsSingle);
    EXPECT_EQ(Form1->Font()->Name(), "MS Sans Serif");
    // A negative height is the Windows convention for character height, without the internal
    // leading that a positive cell height includes.
    EXPECT_EQ(Form1->Font()->Height(), -11);
    EXPECT_TRUE(IsWindowVisible(Form1->Handle()));
}

// The last argument of RegisterFormResource is the name that messages give as the source. Lines
// count from 1: the object line is 1 and Colour is on 2, hence "broken.dfm:2". The entry point
// still returns 0, and neither Form1 nor the main form is left set.
TEST_F(EntryPointTest, FormWhoseConstructionRaisesAnExceptionShowsItsMessage) {
    RegisterFormResource("TFORM1", "object Form1: TForm1\n  Colour = clRed\nend\n", "broken.dfm");
    std::string err;
    EXPECT_EQ(Run(err), 0);
    EXPECT_EQ(err, "MessageBox: plushdemo: broken.dfm:2: unknown property 'Colour' of TForm1\n");
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(m_app->MainForm(), nullptr);
}

TEST_F(EntryPointTest, ThrownValueOfAnotherKindShowsAnEmptyMessage) {
    RegisterFormResource("TFORM1", "object Form1: TForm1\n  object X: TThrowsInt\n  end\nend\n", "int.dfm");
    std::string err;
    EXPECT_EQ(Run(err), 0);
    EXPECT_EQ(err, "MessageBox: plushdemo: \n");
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(m_app->MainForm(), nullptr);
}

// Only where the sanitizer does not hold the address space (see MemoryLimit.h).
#if !PLUSH_ADDRESS_SANITIZER

// 8192 × 8192 is within a form's bounds; its pixels are 256 MB for the window's backing and
// as much for the headless display's copy.
const char* const kLargestForm =
    "object Form1: TForm1\n  BorderStyle = bsSingle\n  ClientWidth = 8192\n  ClientHeight = 8192\nend\n";

// In a window the error box says what happened, and nothing touches the pixels that are
// not there (the box's own loop presents the screen while it waits).
TEST_F(EntryPointTest, AFormTheMemoryCannotHoldShowsWhyInTheErrorBox) {
    RegisterFormResource("TFORM1", kLargestForm, "large.dfm");
    const auto run =
        plush::test::RunWithAddressSpaceLimit(plush::test::AddressSpaceInUse() + (300u << 20),
                                              [] { return WinMain(nullptr, nullptr, nullptr, 0); });
    ASSERT_TRUE(run.exited) << "signal " << run.signal << ": " << run.err;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "MessageBox: plushdemo: not enough memory for a window of 8192 \u00D7 8192\n");
}

#endif

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file name of the running test's own, as the tests may run side by side.
std::string TestFile(const std::string& suffix) {
    // There is a current test only while one runs, so this must be called from a test's body, not
    // from a static initializer or a parameter list. Parameterized tests have slashes in their
    // names, which would read as folders: "CommandLine/BadRuns" with the case UnknownArgument
    // becomes "CommandLine_BadRuns-EndNonZeroNamingWhatIsWrong_UnknownArgument-stderr.txt".
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name() + "-" + suffix;
    for (char& c : name)
        if (c == '/') c = '_';
    return plush::test::OutputPath(name);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program in `folder` (the test's own folder when empty).
ProgramRun RunProgram(const std::string& arguments, const std::string& folder = "") {
    const std::string outFile = TestFile("stdout.txt"), errFile = TestFile("stderr.txt");
    // A sanitizer build would list its leak suppressions on standard error.
    const std::string command = (folder.empty() ? "" : "cd '" + folder + "' && ") +
                                "LSAN_OPTIONS=print_suppressions=0 " + std::string(PLUSHDEMO_PATH) + " " +
                                arguments + " > " + outFile + " 2> " + errFile;
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadText(outFile);
    run.err = ReadText(errFile);
    return run;
}

bool Exists(const std::string& path) {
    return std::ifstream(path).good();
}

std::string WriteText(const std::string& name, const std::string& text) {
    std::string path = TestFile(name);
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before a program is started to read it.
    std::ofstream(path) << text;
    return path;
}

TEST(ProgramTest, HeadlessClientShotIsTheMainWindowInButtonFaceAroundItsCombos) {
    const std::string shot = TestFile("client.png");
    // A picture left by an earlier run would otherwise let a run that writes none pass.
    std::remove(shot.c_str());
    const ProgramRun run = RunProgram("--headless --clientshot " + shot);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const plush::raster::Surface picture = plush::raster::DecodePng(plush::raster::ReadFileBytes(shot));
    ASSERT_EQ(picture.Width(), 377);
    ASSERT_EQ(picture.Height(), 137);
    int off = 0;
    // The two text combos' windows: 121 x 27 at (16, 16) and 145 x 27 at (176, 16); the drive
    // combo, 186 x 27 at (96, 57), and the check box, 82 x 17 at (8, 62); the picture combo,
    // 137 x 27 at (224, 96), and the colour combo, 145 x 27 at (24, 96).
    auto inCombo = [](int x, int y) {
        // The upper bounds are exclusive: the first combo covers columns 16 to 136, as 16 + 121 =
        // 137, and column 137 must already be background. Whole rectangles are left out, so
        // nothing is checked inside them, corners included.
        return (y >= 16 && y < 43 && ((x >= 16 && x < 137) || (x >= 176 && x < 321))) ||
               (y >= 57 && y < 84 && x >= 96 && x < 282) || (y >= 62 && y < 79 && x >= 8 && x < 90) ||
               (y >= 96 && y < 123 && ((x >= 224 && x < 361) || (x >= 24 && x < 169)));
    };
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            off += !inCombo(x, y) && picture.Row(y)[x] != plush::raster::MakePixel(240, 240, 240, 255);
    EXPECT_EQ(off, 0) << "pixels outside the combos not in the button-face colour";
}

// The drive combo lists the table given on the command line: with one drive the
// constructor's step selects nothing and the face's field stays empty; with two the
// second drive's icon and name show on the face.
TEST(ProgramTest, GivenDrivesAreShownInTheDriveCombo) {
    // Counts the pixels that differ from the field's colour in a sample of 106 columns by 15 rows,
    // x 110 to 215 and y 63 to 77. The mask keeps the top eight bits out of the comparison. Each
    // call needs its own picture name, since both happen in one test.
    auto faceInk = [](const std::string& table, const std::string& name) {
        const std::string shot = TestFile(name);
        const ProgramRun run = RunProgram("--headless --drives '" + table + "' --clientshot " + shot);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const plush::raster::Surface picture = plush::raster::DecodePng(plush::raster::ReadFileBytes(shot));
        // The drive combo at (96, 57): the icon strip and the field, inside the face's margins.
        int ink = 0;
        for (int y = 57 + 6; y < 57 + 21; ++y)
            for (int x = 96 + 14; x < 96 + 120; ++x)
                ink += (picture.Row(y)[x] & 0xFFFFFF) != 0xF8FAFC;
        return ink;
    };
    EXPECT_EQ(faceInk("c=System", "one-drive.png"), 0);
    // The limit is deliberately loose: it asks for a visible icon and name among 1590 sampled
    // pixels, not for an exact rendering.
    EXPECT_GT(faceInk("c=System,d=Data,e=Stick:removable", "drives.png"), 100);
}

struct UnreadFormCase {
    const char* name;
    std::string text;
    std::string message; // after "FORM:"; FOLDER stands for the form's folder
};

class HeadlessUnreadForms : public ::testing::TestWithParam<UnreadFormCase> {};

// Headless runs are for scripts: the reader's message goes to standard error, once, with
// the program's name, the run fails and no picture is written.
TEST_P(HeadlessUnreadForms, SayWhyOnStandardErrorAndExitOneWritingNoPicture) {
    const std::string form = WriteText("form.dfm", GetParam().text);
    const std::string shot = TestFile("client.png"), screen = TestFile("screen.png");
    std::remove(shot.c_str());
    std::remove(screen.c_str());
    const ProgramRun run =
        RunProgram("--headless --form " + form + " --clientshot " + shot + " --screenshot " + screen);
    EXPECT_EQ(run.exitCode, 1);
    std::string message = GetParam().message;
    if (size_t at = message.find("FOLDER"); at != std::string::npos)
        message.replace(at, 6, std::filesystem::path(form).parent_path().string());
    EXPECT_EQ(run.err, "plushdemo: " + form + ":" + message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(Exists(shot));
    EXPECT_FALSE(Exists(screen));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessUnreadForms,
    ::testing::Values(
        UnreadFormCase{"Empty", "", "1: syntax error: expected 'object', 'inherited' or 'inline'"},
        UnreadFormCase{"Binary",
                       std::string("\x7F"
                                   "ELF\x02\x01\x01\0\0\0",
                                   10),
                       "1: syntax error: unexpected character '\\x7F'"},
        UnreadFormCase{"Truncated", "object Form1: TForm1\n  Left = 10\n",
                       "3: syntax error: expected 'end' of object 'Form1'"},
        UnreadFormCase{"UnknownProperty", "object Form1: TForm1\n  Left = 10\n  Colour = clRed\nend\n",
                       "3: unknown property 'Colour' of TForm1"},
        UnreadFormCase{"UnknownClass", "object Form1: TForm1\n  object X: TFrobnicator\n  end\nend\n",
                       "2: unknown class 'TFrobnicator'"},
        UnreadFormCase{
            "MissingPicture",
            "object Form1: TForm1\n  object C: TPlushComboBox\n    EditBitmap.File = 'none.bmp'\n"
            "  end\nend\n",
            "3: Cannot read picture 'none.bmp': no such file in the form's folder FOLDER nor among "
            "the program's resources"},
        UnreadFormCase{"PathOutOfItsFolder",
                       "object Form1: TForm1\n  object C: TPlushComboBox\n    EditBitmap.File = '../x.bmp'\n"
                       "  end\nend\n",
                       "3: Picture reference '../x.bmp' does not name a file under the form's folder FOLDER: "
                       "'..' leads out of it"}),
    [](const auto& info) { return std::string(info.param.name); });

// A form named from the current folder: the messages name that folder, not ".".
#if !PLUSH_ADDRESS_SANITIZER
TEST(ProgramTest, HeadlessAFormTheMemoryCannotHoldSaysWhyAndExitsOne) {
    const std::string form = WriteText("large.dfm", kLargestForm);
    const std::string shot = TestFile("client.png");
    std::remove(shot.c_str());
    const std::vector<std::string> args = {PLUSHDEMO_PATH, "--headless",   "--form",
                                           form,           "--clientshot", shot};
    const auto run = plush::test::RunWithAddressSpaceLimit(300u << 20, [&] {
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        return 98;
    });
    ASSERT_TRUE(run.exited) << "signal " << run.signal << ": " << run.err;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "plushdemo: not enough memory for a window of 8192 \u00D7 8192\n");
    EXPECT_FALSE(Exists(shot));
}
#endif

TEST(ProgramTest, AFormInTheCurrentFolderNamesTheFolderInItsMessages) {
    const std::string folder = TestFile("folder");
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/Form.dfm") << "object Form1: TForm1\n  object C: TPlushComboBox\n"
                                           "    EditBitmap.File = 'none.bmp'\n  end\nend\n";
    const ProgramRun run = RunProgram("--headless --form Form.dfm --clientshot x.png", folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "plushdemo: Form.dfm:3: Cannot read picture 'none.bmp': no such file in the form's folder " +
                  std::filesystem::canonical(folder).string() + " nor among the program's resources\n");
}

TEST(ProgramTest, APictureThatCannotBeWrittenIsNamedOnceByItsOption) {
    for (const char* option : {"--screenshot", "--clientshot"}) {
        const ProgramRun run = RunProgram(std::string("--headless ") + option + " /nonexistent/x.png");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err,
                  std::string("plushdemo: ") + option +
                      ": cannot write screenshot /nonexistent/x.png: cannot create '/nonexistent/x.png': "
                      "No such file or directory\n");
    }
}

TEST(ProgramTest, HelpPrintsEveryOptionOnALineAndExitsZero) {
    for (const char* help : {"--help", "-h"}) {
        const ProgramRun run = RunProgram(help);
        EXPECT_EQ(run.exitCode, 0) << help;
        EXPECT_EQ(run.err, "") << help;
        std::istringstream lines(run.out);
        std::vector<std::string> optionLines;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("  -")) optionLines.push_back(line);
        const std::vector<std::string> options = {
            "--form FILE",      "--watch",       "--drives TABLE",
            "--mountinfo FILE", "--scale F",     "--exit-after-first-frame",
            "--headless",       "--script FILE", "--screenshot PNG",
            "--clientshot PNG", "-h, --help"};
        ASSERT_EQ(optionLines.size(), options.size()) << run.out;
        for (size_t i = 0; i < options.size(); ++i) {
            EXPECT_TRUE(optionLines[i].starts_with("  " + options[i] + " ")) << optionLines[i];
            EXPECT_GT(optionLines[i].size(), options[i].size() + 10) << "no explanation: " << optionLines[i];
        }
        EXPECT_NE(run.out.find("start-up"), std::string::npos) << "--exit-after-first-frame explained";
    }
}

TEST(ProgramTest, FormFromAFileIsTheMainWindow) {
    const std::string form =
        WriteText("other.dfm", "object Form1: TForm1\n  Left = 20\n  Top = 30\n"
                               "  ClientWidth = 200\n  ClientHeight = 100\n"
                               "  object Combo: TComboBox\n    Left = 8\n    Top = 8\n"
                               "    Items.Strings = ('one' 'two')\n    ItemIndex = 1\n  end\nend\n");
    const std::string shot = TestFile("other.png");
    const ProgramRun run = RunProgram("--headless --form " + form + " --clientshot " + shot);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const plush::raster::Surface picture = plush::raster::DecodePng(plush::raster::ReadFileBytes(shot));
    // The picture has exactly the ClientWidth and ClientHeight from the file, so it shows the
    // client area without a window frame.
    EXPECT_EQ(picture.Width(), 200);
    EXPECT_EQ(picture.Height(), 100);
}

// Only the start of standard error is given, so a case need not spell out the rest of the message.
// Cases without a script leave the last member empty.
struct BadRunCase {
    const char* name;
    std::string arguments; // SCRIPT stands for a script file holding `script`
    std::string errStart;
    std::string script = {};
};

class BadRuns : public ::testing::TestWithParam<BadRunCase> {};

TEST_P(BadRuns, EndNonZeroNamingWhatIsWrong) {
    std::string arguments = GetParam().arguments;
    std::string errStart = GetParam().errStart;
    if (!GetParam().script.empty()) {
        const std::string script = WriteText("bad.script", GetParam().script);
        for (std::string* text : {&arguments, &errStart})
            if (size_t at = text->find("SCRIPT"); at != std::string::npos) text->replace(at, 6, script);
    }
    const ProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.substr(0, errStart.size()), errStart) << run.err;
    EXPECT_EQ(run.err.find("plushdemo: plushdemo:"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadRuns,
    ::testing::Values(
        BadRunCase{"UnknownArgument", "--frobnicate", "plushdemo: unknown argument '--frobnicate'"},
        BadRunCase{"MissingFileName", "--headless --script", "plushdemo: option --script needs"},
        BadRunCase{"WatchWithoutForm", "--headless --watch", "plushdemo: --watch needs --form FILE"},
        BadRunCase{"MissingFormFile", "--headless --form /nonexistent/x.dfm --clientshot x.png",
                   "plushdemo: /nonexistent/x.dfm: cannot open"},
        BadRunCase{"FormIsAFolder", "--headless --form / --clientshot x.png",
                   "plushdemo: /: is a folder, not a form description"},
        BadRunCase{"FirstFrameExitWithoutADisplay", "--headless --exit-after-first-frame",
                   "plushdemo: --exit-after-first-frame needs a display"},
        BadRunCase{"BadScriptLine", "--headless --script SCRIPT",
                   "plushdemo: SCRIPT:2:", "move 1 2\nfly 3\n"},
        BadRunCase{"BadDriveKind", "--headless --drives 'c=System:tape'",
                   "plushdemo: --drives: drive 'c=System:tape': unknown kind"},
        BadRunCase{"MissingDriveTable", "--headless --drives",
                   "plushdemo: option --drives needs a drive table"},
        BadRunCase{"DrivesAndMountTable", "--headless --drives c=System --mountinfo /proc/self/mountinfo",
                   "plushdemo: --drives and --mountinfo both say which drives there are"},
        BadRunCase{"MissingMountTable", "--headless --mountinfo /nonexistent/mountinfo --clientshot x.png",
                   "plushdemo: /nonexistent/mountinfo: cannot open the mount table"},
        BadRunCase{"ScaleOffItsSteps", "--headless --scale 1.3 --clientshot x.png",
                   "plushdemo: --scale: '1.3' is not a scale from 1 to 3 in steps of 0.25"},
        BadRunCase{"ScaleBeyondThree", "--scale 4", "plushdemo: --scale: '4' is not a scale from 1 to 3"},
        BadRunCase{"MissingScale", "--headless --scale",
                   "plushdemo: option --scale needs a scale from 1 to 3"},
        BadRunCase{"FormTwice", "--headless --form a.dfm --form b.dfm --clientshot x.png",
                   "plushdemo: option --form given twice"},
        BadRunCase{
            "HeadlessWithNothingToDo", "--headless",
            "plushdemo: --headless needs --script, --screenshot or --clientshot: there is nothing to do"},
        BadRunCase{"HeadlessFormWithNothingToDo", "--headless --drives c=System",
                   "plushdemo: --headless needs --script, --screenshot or --clientshot"},
        BadRunCase{"WaitBeyondItsBound", "--headless --script SCRIPT",
                   "plushdemo: SCRIPT:1: wait: MS must be at most 86400000 (a day)", "wait 99999999999\n"},
        BadRunCase{"PressAtAnXWithoutY", "--headless --script SCRIPT",
                   "plushdemo: SCRIPT:1: down: X 125 needs a Y", "down 125\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramTest, WithoutADisplayTheProgramSaysHowToGetAPicture) {
    // With a display there the program would open its window and wait for a person.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is there";
    // The program inherits this process's environment, so the variables checked above are the ones
    // it will see.
    const ProgramRun run = RunProgram("");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("run with --headless --screenshot FILE to get a picture instead"),
              std::string::npos)
        << run.err;
}

// A Wayland session without XWayland: the program says it needs XWayland and ends with 1.
TEST(ProgramTest, AWaylandSessionWithoutXWaylandIsNamed) {
    plush::test::ScopedEnv noX("DISPLAY", nullptr);
    plush::test::ScopedEnv wayland("WAYLAND_DISPLAY", "wayland-plush-test");
    plush::test::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    const ProgramRun run = RunProgram("");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("a Wayland session without XWayland"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("XWayland is needed"), std::string::npos) << run.err;
}

} // namespace
