// Script actions turned into display events: pointer sequences, keys with modifiers, typed text.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/display/ScriptEvents.h"
#include "platform/display/VirtualKeys.h"

namespace plush::display {
namespace {

// One event as a short line, so whole sequences compare at a glance.
std::string Describe(const Event& e) {
    // A fresh stream for each event matters because std::hex, set in the key branch, stays in
    // force on a stream; a shared one would print later coordinates in hex.
    std::ostringstream out;
    switch (e.type) {
    case EventType::MouseMove:
        out << "move " << e.x << "," << e.y;
        break;
    case EventType::MouseDown:
    case EventType::MouseUp:
        // Buttons print as their enum values: 0 for left, 1 for right, 2 for middle. The x part is
        // the click count, so the second press of a double click reads x2.
        out << (e.type == EventType::MouseDown ? "down " : "up ") << e.x << "," << e.y << " b"
            << static_cast<int>(e.button) << " x" << e.clicks;
        break;
    case EventType::Wheel:
        out << "wheel " << e.wheelNotches << " at " << e.x << "," << e.y;
        break;
    case EventType::KeyDown:
    case EventType::KeyUp:
        // The modifiers print in hex as well, since std::hex still holds for them; the masks used
        // here go up to 7 and look the same in decimal.
        out << (e.type == EventType::KeyDown ? "keydown " : "keyup ") << std::hex << e.virtualKey << " m"
            << e.modifiers;
        break;
    case EventType::Text:
        out << "text '" << e.text << "' m" << e.modifiers;
        break;
    default:
        // A type with no format of its own still yields a line, so a stray event shows up as a
        // mismatch in the sequence instead of vanishing.
        out << "other " << static_cast<int>(e.type);
    }
    EXPECT_EQ(e.surface, 0u) << "the display names the surface, not the script";
    return out.str();
}

// Parses a single script line and describes the events of its one action. The pointer is both
// input and output: calls made one after another with the same variable behave like consecutive
// lines of a script.
std::vector<std::string> EventsOf(const std::string& line, ScreenPoint origin, ScreenPoint& pointer) {
    const std::vector<ScriptAction> actions = ParseScript(line, "t.txt");
    EXPECT_EQ(actions.size(), 1u);
    std::vector<std::string> described;
    // at() throws when nothing was parsed, which fails the test where operator[] would read past
    // the end of an empty vector.
    for (const Event& e : EventsForAction(actions.at(0), origin, pointer))
        described.push_back(Describe(e));
    return described;
}

using Lines = std::vector<std::string>;

// A position given to down, up or wheel moves the pointer there first.
TEST(ScriptEvents, PositionedPressesAndWheelMoveThePointerFirst) {
    const ScreenPoint origin{100, 50};
    ScreenPoint pointer{0, 0};
    EXPECT_EQ(EventsOf("down 10 20", origin, pointer), (Lines{"move 110,70", "down 110,70 b0 x1"}));
    EXPECT_EQ(EventsOf("up 30 20 right", origin, pointer), (Lines{"move 130,70", "up 130,70 b1 x1"}));
    // With three numbers the first two are the position and the last the notches: -5 + 100 = 95
    // and 0 + 50 = 50, so the wheel turns by 3 at 95,50.
    EXPECT_EQ(EventsOf("wheel -5 0 3", origin, pointer), (Lines{"move 95,50", "wheel 3 at 95,50"}));
    EXPECT_EQ(pointer, (ScreenPoint{95, 50}));
    // Without a position there is no move event, and the wheel happens where the previous line
    // left the pointer.
    EXPECT_EQ(EventsOf("wheel 1", origin, pointer), (Lines{"wheel 1 at 95,50"}));
}

TEST(ScriptEvents, PointerActionsAreRelativeToTheClientOrigin) {
    const ScreenPoint origin{100, 50};
    ScreenPoint pointer{0, 0};
    EXPECT_EQ(EventsOf("move 10 -20", origin, pointer), (Lines{"move 110,30"}));
    EXPECT_EQ(pointer, (ScreenPoint{110, 30}));
    EXPECT_EQ(EventsOf("down", origin, pointer), (Lines{"down 110,30 b0 x1"}));
    EXPECT_EQ(EventsOf("up right", origin, pointer), (Lines{"up 110,30 b1 x1"}));
    EXPECT_EQ(EventsOf("wheel -2", origin, pointer), (Lines{"wheel -2 at 110,30"}));
    EXPECT_EQ(EventsOf("click 5 6", origin, pointer),
              (Lines{"move 105,56", "down 105,56 b0 x1", "up 105,56 b0 x1"}));
    // A double click is one move and two full presses. The second press and its release both carry
    // a count of 2.
    EXPECT_EQ(EventsOf("dblclick 400 300 middle", origin, pointer),
              (Lines{"move 500,350", "down 500,350 b2 x1", "up 500,350 b2 x1", "down 500,350 b2 x2",
                     "up 500,350 b2 x2"}));
    EXPECT_EQ(pointer, (ScreenPoint{500, 350}));
}

struct KeyCase {
    const char* line;
    Lines events;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its script line
// instead of dumping the struct's bytes.
void PrintTo(const KeyCase& k, std::ostream* os) {
    *os << k.line;
}

class ScriptKeyEvents : public ::testing::TestWithParam<KeyCase> {};

// Modifiers go down as Ctrl, Alt, Shift whatever order the script uses, and come up in reverse. A
// press carries the mask with its own bit already in, a release the mask with it already out: m2,
// m6, m7, then m6, m2, m0. Text comes between the key's press and release, and just for some keys:
// Shift+A types 'A', but Shift+7 and Ctrl+C type nothing.
TEST_P(ScriptKeyEvents, PressModifiersAroundTheKey) {
    ScreenPoint pointer{7, 7};
    EXPECT_EQ(EventsOf(GetParam().line, {0, 0}, pointer), GetParam().events);
    EXPECT_EQ(pointer, (ScreenPoint{7, 7})) << "keys leave the pointer alone";
}

// Modifier bits: Shift 1, Ctrl 2, Alt 4. Codes in hex: Shift 10, Ctrl 11, Alt 12.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptKeyEvents,
    ::testing::Values(
        KeyCase{"key Down", {"keydown 28 m0", "keyup 28 m0"}},
        KeyCase{"key A", {"keydown 41 m0", "text 'a' m0", "keyup 41 m0"}},
        KeyCase{"key 7", {"keydown 37 m0", "text '7' m0", "keyup 37 m0"}},
        KeyCase{"key Space", {"keydown 20 m0", "text ' ' m0", "keyup 20 m0"}},
        KeyCase{"key Return", {"keydown d m0", "keyup d m0"}},
        KeyCase{"key Shift+A",
                {"keydown 10 m1", "keydown 41 m1", "text 'A' m1", "keyup 41 m1", "keyup 10 m0"}},
        KeyCase{"key Shift+7", {"keydown 10 m1", "keydown 37 m1", "keyup 37 m1", "keyup 10 m0"}},
        KeyCase{"key Ctrl+C", {"keydown 11 m2", "keydown 43 m2", "keyup 43 m2", "keyup 11 m0"}},
        KeyCase{"key Alt+Down", {"keydown 12 m4", "keydown 28 m4", "keyup 28 m4", "keyup 12 m0"}},
        KeyCase{"key Shift+Alt+Ctrl+Tab",
                {"keydown 11 m2", "keydown 12 m6", "keydown 10 m7", "keydown 9 m7", "keyup 9 m7",
                 "keyup 10 m6", "keyup 12 m2", "keyup 11 m0"}}));

// The five characters take 1, 1, 2, 3 and 4 bytes in UTF-8, so splitting by bytes would give
// eleven events instead of five.
TEST(ScriptEvents, TypeSendsOneTextEventPerCodePoint) {
    ScreenPoint pointer;
    EXPECT_EQ(EventsOf("type a é€😀", {0, 0}, pointer),
              (Lines{"text 'a' m0", "text ' ' m0", "text 'é' m0", "text '€' m0", "text '😀' m0"}));
}

TEST(ScriptEvents, WaitAndShotsMakeNoEvents) {
    ScreenPoint pointer{1, 2};
    EXPECT_TRUE(EventsOf("wait 10", {0, 0}, pointer).empty());
    EXPECT_TRUE(EventsOf("shot a.png", {0, 0}, pointer).empty());
    EXPECT_TRUE(EventsOf("clientshot a.png", {0, 0}, pointer).empty());
    EXPECT_EQ(pointer, (ScreenPoint{1, 2}));
}

} // namespace
} // namespace plush::display
