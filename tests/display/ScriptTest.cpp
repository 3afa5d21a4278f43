// Script parsing: lines that parse into actions, lines that fail with the file, line and reason.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/Script.h"
#include "platform/display/VirtualKeys.h"
#include "tests/support/TestOutput.h"

namespace plush::display {
namespace {

using K = ScriptActionKind;

// Lines count from 1, so this is the number that a script made of a single line gives its action.
ScriptAction Action(K kind) {
    ScriptAction a;
    a.kind = kind;
    a.line = 1;
    return a;
}
// Leaves positioned at its default. Move, click and dblclick use this helper: they cannot be
// written without X and Y, so the flag has nothing to tell apart.
ScriptAction At(K kind, int x, int y, MouseButton button = MouseButton::Left) {
    ScriptAction a = Action(kind);
    a.x = x;
    a.y = y;
    a.button = button;
    return a;
}
// down, up and wheel given a position.
ScriptAction Placed(K kind, int x, int y, MouseButton button = MouseButton::Left, int n = 0) {
    // The flag separates "down 0 0", which moves the pointer first, from a bare "down", which
    // presses where the pointer is. n matters for the wheel and stays 0 for down and up.
    ScriptAction a = At(kind, x, y, button);
    a.positioned = true;
    a.n = n;
    return a;
}
ScriptAction Button(K kind, MouseButton button) {
    ScriptAction a = Action(kind);
    a.button = button;
    return a;
}
// n holds notches for the wheel, where the sign gives the direction, and milliseconds for wait.
ScriptAction Count(K kind, int n) {
    ScriptAction a = Action(kind);
    a.n = n;
    return a;
}
// Letters are stored as their upper-case code, so "key z" is expected as 'Z' with no Shift bit.
// Shift is recorded in modifiers when the script names it.
ScriptAction Key(int key, unsigned modifiers = 0) {
    ScriptAction a = Action(K::Key);
    a.key = key;
    a.modifiers = modifiers;
    return a;
}
ScriptAction Text(K kind, std::string text) {
    ScriptAction a = Action(kind);
    a.text = std::move(text);
    return a;
}

struct GoodLine {
    const char* line;
    ScriptAction expected;
};

// Shows the script line as the parameter's value in GoogleTest's output.
void PrintTo(const GoodLine& g, std::ostream* os) {
    *os << g.line;
}

class ScriptGoodLine : public ::testing::TestWithParam<GoodLine> {};

// The count is asserted, not just expected, because the next line indexes the vector.
TEST_P(ScriptGoodLine, ParsesToItsAction) {
    const std::vector<ScriptAction> actions = ParseScript(GetParam().line, "t.txt");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptGoodLine,
    ::testing::Values(
        GoodLine{"move 10 20", At(K::Move, 10, 20)}, GoodLine{"move -5 300", At(K::Move, -5, 300)},
        GoodLine{"  move\t1   2  # over the button", At(K::Move, 1, 2)}, GoodLine{"down", Action(K::Down)},
        GoodLine{"down right", Button(K::Down, MouseButton::Right)},
        GoodLine{"up middle", Button(K::Up, MouseButton::Middle)}, GoodLine{"click 3 4", At(K::Click, 3, 4)},
        GoodLine{"click 3 4 right", At(K::Click, 3, 4, MouseButton::Right)},
        GoodLine{"dblclick -1 -2", At(K::DblClick, -1, -2)}, GoodLine{"wheel -3", Count(K::Wheel, -3)},
        GoodLine{"wheel 1", Count(K::Wheel, 1)}, GoodLine{"down 10 20", Placed(K::Down, 10, 20)},
        GoodLine{"down -1 5 right", Placed(K::Down, -1, 5, MouseButton::Right)},
        GoodLine{"up 7 8 middle", Placed(K::Up, 7, 8, MouseButton::Middle)},
        GoodLine{"wheel 30 40 -2", Placed(K::Wheel, 30, 40, MouseButton::Left, -2)},
        GoodLine{"wait 0", Count(K::Wait, 0)}, GoodLine{"wait 250", Count(K::Wait, 250)},
        GoodLine{"waitreload", Action(K::WaitReload)}, GoodLine{"waitdrives", Action(K::WaitDrives)},
        GoodLine{"key Down", Key(VK_DOWN)}, GoodLine{"key down", Key(VK_DOWN)},
        GoodLine{"key F4", Key(VK_F4)}, GoodLine{"key F12", Key(VK_F12)},
        GoodLine{"key Escape", Key(VK_ESCAPE)}, GoodLine{"key Return", Key(VK_RETURN)},
        GoodLine{"key Tab", Key(VK_TAB)}, GoodLine{"key Space", Key(VK_SPACE)},
        GoodLine{"key Home", Key(VK_HOME)}, GoodLine{"key End", Key(VK_END)},
        GoodLine{"key PageUp", Key(VK_PRIOR)}, GoodLine{"key PageDown", Key(VK_NEXT)},
        GoodLine{"key Backspace", Key(VK_BACK)}, GoodLine{"key Delete", Key(VK_DELETE)},
        GoodLine{"key Insert", Key(VK_INSERT)}, GoodLine{"key A", Key('A')}, GoodLine{"key z", Key('Z')},
        GoodLine{"key Menu", Key(VK_APPS)}, GoodLine{"key 7", Key('7')},
        GoodLine{"key Alt+Down", Key(VK_DOWN, kModAlt)}, GoodLine{"key Ctrl+C", Key('C', kModCtrl)},
        GoodLine{"key Shift+Tab", Key(VK_TAB, kModShift)},
        GoodLine{"key Ctrl+Alt+Shift+Left", Key(VK_LEFT, kModCtrl | kModAlt | kModShift)},
        GoodLine{"key alt+shift+f4", Key(VK_F4, kModAlt | kModShift)}, GoodLine{"key Shift", Key(VK_SHIFT)},
        GoodLine{"type hello world", Text(K::Type, "hello world")},
        GoodLine{"type  Zürich # not a comment ", Text(K::Type, " Zürich # not a comment ")},
        GoodLine{"shot out/first.png", Text(K::Shot, "out/first.png")},
        GoodLine{"clientshot  my shot.png  ", Text(K::ClientShot, "my shot.png")},
        GoodLine{"scale 1", Count(K::Scale, 96)}, GoodLine{"scale 1.25", Count(K::Scale, 120)},
        GoodLine{"scale 1.5 # as --scale", Count(K::Scale, 144)}, GoodLine{"scale 2.0", Count(K::Scale, 192)},
        GoodLine{"scale 3", Count(K::Scale, 288)}));

// The expected error is the complete message, with file and line in front, so a change of wording
// in the parser has to be repeated here.
struct BadLine {
    const char* line;
    const char* error;
};

void PrintTo(const BadLine& b, std::ostream* os) {
    *os << b.line;
}

class ScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLine, FailsWithFileLineAndReason) {
    // Two good lines first, so the error must name line 3.
    const std::string script = std::string("# demo\nmove 1 1\n") + GetParam().line + "\nmove 2 2\n";
    // Uses try and catch instead of EXPECT_THROW because the message, file and line of the caught
    // error are checked too. A good line follows the bad one, but the error still has to stop the
    // whole parse.
    try {
        ParseScript(script, "demo.txt");
        ADD_FAILURE() << "no error for '" << GetParam().line << "'";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().error);
        EXPECT_EQ(e.File(), "demo.txt");
        EXPECT_EQ(e.Line(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptBadLine,
    ::testing::Values(
        BadLine{"jump", "demo.txt:3: unknown action 'jump'"},
        BadLine{"scale", "demo.txt:3: scale: expected F"},
        BadLine{"scale 2 3", "demo.txt:3: scale: unexpected '3'"},
        BadLine{"scale 3.25", "demo.txt:3: scale: '3.25' is not a scale from 1 to 3 in steps of 0.25"},
        BadLine{"scale 0.75", "demo.txt:3: scale: '0.75' is not a scale from 1 to 3 in steps of 0.25"},
        BadLine{"scale 1.3", "demo.txt:3: scale: '1.3' is not a scale from 1 to 3 in steps of 0.25"},
        BadLine{"scale -2", "demo.txt:3: scale: '-2' is not a scale from 1 to 3 in steps of 0.25"},
        BadLine{"scale 2x", "demo.txt:3: scale: '2x' is not a scale from 1 to 3 in steps of 0.25"},
        BadLine{"Move 1 2", "demo.txt:3: unknown action 'Move'"},
        BadLine{"move", "demo.txt:3: move: expected X Y"},
        BadLine{"move 1", "demo.txt:3: move: expected X Y"},
        BadLine{"move 1 2 3", "demo.txt:3: move: unexpected '3'"},
        BadLine{"move a 2", "demo.txt:3: move: 'a' is not a number"},
        BadLine{"move 1 2.5", "demo.txt:3: move: '2.5' is not a number"},
        BadLine{"move 99999999999 0", "demo.txt:3: move: X must lie within -536870912 to 536870912"},
        BadLine{"move 0 -99999999999", "demo.txt:3: move: Y must lie within -536870912 to 536870912"},
        BadLine{"click 1", "demo.txt:3: click: expected X Y"},
        BadLine{"click 1 2 side", "demo.txt:3: click: unknown button 'side'"},
        BadLine{"dblclick 1 2 left 4", "demo.txt:3: dblclick: unexpected '4'"},
        BadLine{"down 5", "demo.txt:3: down: X 5 needs a Y"},
        BadLine{"up -7 left", "demo.txt:3: up: X -7 needs a Y"},
        BadLine{"up left right", "demo.txt:3: up: unexpected 'right'"},
        BadLine{"wheel", "demo.txt:3: wheel: expected N"},
        BadLine{"wheel 1 2", "demo.txt:3: wheel: expected N, or X Y N"},
        BadLine{"wheel 1 2 0", "demo.txt:3: wheel: N must not be 0"},
        BadLine{"wheel 1 2 3 4", "demo.txt:3: wheel: unexpected '4'"},
        BadLine{"down left 1 2", "demo.txt:3: down: expected down [X Y] [BUTTON], not 'left'"},
        BadLine{"up x 2 left", "demo.txt:3: up: expected up [X Y] [BUTTON], not 'x'"},
        BadLine{"down 1 2 side", "demo.txt:3: down: unknown button 'side'"},
        BadLine{"down 1 2 left 3", "demo.txt:3: down: unexpected '3'"},
        BadLine{"wheel 0", "demo.txt:3: wheel: N must not be 0"},
        BadLine{"wheel up", "demo.txt:3: wheel: 'up' is not a number"},
        BadLine{"wait", "demo.txt:3: wait: expected MS"},
        BadLine{"wait -1", "demo.txt:3: wait: MS must not be negative"},
        BadLine{"wait 2147483647", "demo.txt:3: wait: MS must be at most 86400000 (a day)"},
        BadLine{"wait 86400001", "demo.txt:3: wait: MS must be at most 86400000 (a day)"},
        BadLine{"wait 99999999999", "demo.txt:3: wait: MS must be at most 86400000 (a day)"},
        BadLine{"wait -99999999999", "demo.txt:3: wait: MS must not be negative"},
        BadLine{"wheel 99999999999", "demo.txt:3: wheel: N must lie within -10000 to 10000"},
        BadLine{"click 2147483647 0", "demo.txt:3: click: X must lie within -536870912 to 536870912"},
        BadLine{"move 0 -536870913", "demo.txt:3: move: Y must lie within -536870912 to 536870912"},
        BadLine{"down -2147483648 1", "demo.txt:3: down: X must lie within -536870912 to 536870912"},
        BadLine{"wheel 10001", "demo.txt:3: wheel: N must lie within -10000 to 10000"},
        BadLine{"wheel 1 2 -300000", "demo.txt:3: wheel: N must lie within -10000 to 10000"},
        BadLine{"waitreload 5", "demo.txt:3: waitreload: unexpected '5'"},
        BadLine{"key", "demo.txt:3: key: expected a key name"},
        BadLine{"key Jump", "demo.txt:3: key: unknown key 'Jump'"},
        BadLine{"key F13", "demo.txt:3: key: unknown key 'F13'"},
        BadLine{"key F0", "demo.txt:3: key: unknown key 'F0'"},
        BadLine{"key Meta+A", "demo.txt:3: key: unknown modifier 'Meta'"},
        BadLine{"key Tab+A", "demo.txt:3: key: unknown modifier 'Tab'"},
        BadLine{"key Alt+", "demo.txt:3: key: missing key name in 'Alt+'"},
        BadLine{"key Alt Down", "demo.txt:3: key: unexpected 'Down'"},
        BadLine{"type", "demo.txt:3: type: expected TEXT"},
        BadLine{"type ", "demo.txt:3: type: expected TEXT"},
        BadLine{"type a\tb", "demo.txt:3: type: text holds a control character (use key)"},
        BadLine{"type \xC3(", "demo.txt:3: type: text is not valid UTF-8"},
        BadLine{"type \xE0\x80\xAF", "demo.txt:3: type: text is not valid UTF-8"},
        BadLine{"type \xED\xA0\x80", "demo.txt:3: type: text is not valid UTF-8"},
        BadLine{"shot", "demo.txt:3: shot: expected FILE"},
        BadLine{"clientshot   ", "demo.txt:3: clientshot: expected FILE"}));

TEST(Script, KeepsLineNumbersAcrossCommentsBlanksAndCrLf) {
    const std::vector<ScriptAction> actions = ParseScript(
        "# open the list\r\n\r\nclick 5 5\r\n   \n\t# wait for it\nwait 10\r\ntype ab \r\n", "s.txt");
    // A fatal check, since the lines below read three elements.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].kind, K::Click);
    EXPECT_EQ(actions[0].line, 3);
    EXPECT_EQ(actions[1].kind, K::Wait);
    EXPECT_EQ(actions[1].line, 6);
    // The carriage return belongs to the line ending and is dropped, while the blank before it is
    // part of the typed text and stays.
    EXPECT_EQ(actions[2].text, "ab ");
    EXPECT_EQ(actions[2].line, 7);
    // A script without actions is valid and gives an empty list, not an error.
    EXPECT_TRUE(ParseScript("", "empty.txt").empty());
    EXPECT_TRUE(ParseScript("# nothing\n\n", "comments.txt").empty());
}

// One path is used twice, first with a bad script and then with a good one.
TEST(Script, LoadsAFileAndNamesItInErrors) {
    const std::string path = plush::test::OutputPath("script-load.txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadScript reads it.
    std::ofstream(path) << "move 1 2\nwheel 2\nfly\n";
    try {
        LoadScript(path);
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
        // The message starts with the path exactly as it was passed in, not a shortened or
        // resolved form.
        EXPECT_EQ(std::string(e.what()), path + ":3: unknown action 'fly'");
    }
    // Opening for output truncates the file, so nothing of the bad script is left and two actions
    // remain.
    std::ofstream(path) << "move 1 2\nwheel 2\n";
    EXPECT_EQ(LoadScript(path).size(), 2u);

    const std::string missing = plush::test::OutputPath("no-such-script.txt");
    try {
        LoadScript(missing);
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
        // No line number appears here, because the failure concerns the file and not a line in it.
        EXPECT_EQ(std::string(e.what()), missing + ": cannot open the script");
    }
    // On Linux a directory can be opened for reading and fails at the first read, so a check of
    // the open alone would not catch this case. It has its own message for that reason.
    const std::string folder = plush::test::OutputPath("");
    try {
        LoadScript(folder);
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), folder + ": is a folder, not a script");
    }
}

} // namespace
} // namespace plush::display
