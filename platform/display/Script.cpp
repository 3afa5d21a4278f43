// Parsing of input scripts into actions, with errors that name the file and line.
#include "platform/display/Script.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/display/Density.h"
#include "platform/display/VirtualKeys.h"
#include "platform/raster/Surface.h"

namespace plush::display {
namespace {

// Turns the text of an input script into a list of ScriptAction values, at most one per line.
// LoadScript reads the file and hands its content to ParseScript, which cuts it into lines and
// gives each to a fresh LineParser. Parse picks the action by the first word and leaves the
// arguments to a helper for that shape of action. A mistake throws ScriptError with the file and
// line, so the first bad line ends the parse and no partial list comes back.
constexpr int kMaxWheelNotches = 10000;
constexpr int kMaxWaitMilliseconds = 24 * 60 * 60 * 1000;

constexpr std::string_view kBlanks = " \t";

std::string_view TrimLeft(std::string_view s) {
    const std::size_t start = s.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view() : s.substr(start);
}

std::string_view Trim(std::string_view s) {
    s = TrimLeft(s);
    const std::size_t end = s.find_last_not_of(kBlanks);
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

// Whitespace-separated words up to a word that opens a comment.
std::vector<std::string_view> Words(std::string_view s) {
    // The words are views into the caller's text, so they must not outlive it.
    std::vector<std::string_view> words;
    for (s = TrimLeft(s); !s.empty(); s = TrimLeft(s)) {
        // The last word has no blank after it and find_first_of gives npos; the clamp keeps
        // remove_prefix within the view.
        const std::size_t end = std::min(s.find_first_of(kBlanks), s.size());
        // Only a '#' at the start of a word opens a comment: "1 #2" gives one word, "1#2" stays
        // whole.
        if (s[0] == '#') break;
        words.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
    return words;
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) return 1;
    // Leads 0x80 to 0xC1 match no branch: they are continuation bytes or could only start an
    // overlong two-byte form, which is why the overlong test below skips length 2.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, cp = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, cp = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, cp = lead & 0x07;
    else
        return 0;
    // Must come before the loop, which reads up to s[i + length - 1].
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // E0 9F BF decodes to 0x7FF, which fits two bytes and is refused as overlong; ED A0 80 gives
    // the surrogate 0xD800.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return length;
}

class LineParser {
  public:
    LineParser(const std::string& file, int line) : m_file(file), m_line(line) {}

    std::optional<ScriptAction> Parse(std::string_view text);

  private:
    [[noreturn]] void Fail(const std::string& reason) const { throw ScriptError(m_file, m_line, reason); }
    [[noreturn]] void FailFor(const std::string& reason) const { Fail(m_name + ": " + reason); }

    void ParsePointer(ScriptAction& action, std::span<const std::string_view> args, bool takesPosition);
    void ParsePress(ScriptAction& action, std::span<const std::string_view> args);
    void ParseWheel(ScriptAction& action, std::span<const std::string_view> args);
    void ParseKey(ScriptAction& action, std::span<const std::string_view> args);
    void ParseWait(ScriptAction& action, std::span<const std::string_view> args);
    void ParseScale(ScriptAction& action, std::span<const std::string_view> args);
    void ParseType(ScriptAction& action, std::string_view rest);
    void ParseFile(ScriptAction& action, std::string_view rest);

    int Number(std::string_view word) const;
    // A number within [-limit, limit]; `what` names it in the error.
    int Bounded(std::string_view word, int limit, const char* what) const;
    // A pointer position: X and Y held in the drawing coordinates' range, so that adding the
    // window's origin cannot overflow.
    void Position(ScriptAction& action, std::string_view x, std::string_view y) const;
    MouseButton Button(std::string_view word) const;
    void ExpectCount(std::span<const std::string_view> args, std::size_t min, std::size_t max,
                     const std::string& expected) const;

    // A reference, so the file name must outlive the parser; ParseScript's parameter does.
    const std::string& m_file;
    int m_line;
    std::string m_name;
};

int LineParser::Number(std::string_view word) const {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (end != word.data() + word.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        FailFor("'" + std::string(word) + "' is not a number");
    // A number beyond int is beyond every bound as well: it is refused naming the bound.
    if (error == std::errc::result_out_of_range)
        return word.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return value;
}

int LineParser::Bounded(std::string_view word, int limit, const char* what) const {
    const int value = Number(word);
    if (value < -limit || value > limit)
        FailFor(std::string(what) + " must lie within -" + std::to_string(limit) + " to " +
                std::to_string(limit));
    return value;
}

void LineParser::Position(ScriptAction& action, std::string_view x, std::string_view y) const {
    action.x = Bounded(x, raster::kCoordinateLimit, "X");
    action.y = Bounded(y, raster::kCoordinateLimit, "Y");
}

MouseButton LineParser::Button(std::string_view word) const {
    if (word == "left") return MouseButton::Left;
    if (word == "right") return MouseButton::Right;
    if (word == "middle") return MouseButton::Middle;
    FailFor("unknown button '" + std::string(word) + "'");
}

// The minimum is tested first; past the maximum, args[max] is the first surplus word, so "wait 5
// 6" reports '6'.
void LineParser::ExpectCount(std::span<const std::string_view> args, std::size_t min, std::size_t max,
                             const std::string& expected) const {
    if (args.size() < min) FailFor("expected " + expected);
    if (args.size() > max) FailFor("unexpected '" + std::string(args[max]) + "'");
}

// `position` is both the number of coordinates and the index of the optional button: for "click 10
// 20 right" it is 2 and args[2] is the button, for "down right" it is 0. Without a button the
// action keeps its default, left.
void LineParser::ParsePointer(ScriptAction& action, std::span<const std::string_view> args,
                              bool takesPosition) {
    const std::size_t position = takesPosition ? 2 : 0;
    ExpectCount(args, position, position + 1, takesPosition ? "X Y" : "a button");
    if (takesPosition) {
        Position(action, args[0], args[1]);
    }
    if (args.size() > position) action.button = Button(args[position]);
}

// A leading '+' counts although Number refuses it, so "down +5 5" fails on the number rather than
// on a surplus word.
bool LooksLikeNumber(std::string_view word) {
    return !word.empty() &&
           (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-' || word[0] == '+');
}

// down [X Y] [BUTTON], up [X Y] [BUTTON]: where the pointer is, or at X Y.
void LineParser::ParsePress(ScriptAction& action, std::span<const std::string_view> args) {
    if (!args.empty() && LooksLikeNumber(args[0]) && (args.size() < 2 || !LooksLikeNumber(args[1])))
        FailFor("X " + std::string(args[0]) + " needs a Y");
    const bool positioned = args.size() >= 2 && LooksLikeNumber(args[0]);
    if (args.size() == 3 && !positioned)
        FailFor("expected " + m_name + " [X Y] [BUTTON], not '" + std::string(args[0]) + "'");
    ParsePointer(action, args, positioned);
    action.positioned = positioned;
}

// wheel N where the pointer is, or wheel X Y N.
void LineParser::ParseWheel(ScriptAction& action, std::span<const std::string_view> args) {
    if (args.size() == 2) FailFor("expected N, or X Y N");
    ExpectCount(args, 1, 3, "N");
    if (args.size() == 3) {
        Position(action, args[0], args[1]);
        action.positioned = true;
    }
    // Far more notches than any wheel turns at once; each is a message of its own.
    action.n = Bounded(args.back(), kMaxWheelNotches, "N");
    if (action.n == 0) FailFor("N must not be 0");
}

void LineParser::ParseWait(ScriptAction& action, std::span<const std::string_view> args) {
    ExpectCount(args, 1, 1, "MS");
    action.n = Number(args[0]);
    if (action.n < 0) FailFor("MS must not be negative");
    // Virtual time steps through every timer on the way: a day of it is a fraction of a second.
    if (action.n > kMaxWaitMilliseconds)
        FailFor("MS must be at most " + std::to_string(kMaxWaitMilliseconds) + " (a day)");
}

// The same scales as the command line's --scale.
void LineParser::ParseScale(ScriptAction& action, std::span<const std::string_view> args) {
    ExpectCount(args, 1, 1, "F");
    const std::optional<int> dpi = DpiOfScale(args[0]);
    if (!dpi) FailFor("'" + std::string(args[0]) + "' is not " + std::string(kScaleBounds));
    action.n = *dpi;
}

// "Ctrl+Shift+Tab": modifiers, then the key.
void LineParser::ParseKey(ScriptAction& action, std::span<const std::string_view> args) {
    ExpectCount(args, 1, 1, "a key name");
    std::string_view rest = args[0];
    // "Ctrl+Shift+Tab" shrinks to "Shift+Tab" and then "Tab", adding kModCtrl and kModShift on the
    // way. A repeated modifier changes nothing, as the bits are ORed.
    for (std::size_t plus = rest.find('+'); plus != std::string_view::npos; plus = rest.find('+')) {
        const std::string_view modifier = rest.substr(0, plus);
        const int key = VirtualKeyFromName(modifier);
        if (key == VK_SHIFT)
            action.modifiers |= kModShift;
        else if (key == VK_CONTROL)
            action.modifiers |= kModCtrl;
        else if (key == VK_MENU)
            action.modifiers |= kModAlt;
        else
            FailFor("unknown modifier '" + std::string(modifier) + "'");
        rest.remove_prefix(plus + 1);
    }
    if (rest.empty()) FailFor("missing key name in '" + std::string(args[0]) + "'");
    action.key = VirtualKeyFromName(rest);
    if (action.key == 0) FailFor("unknown key '" + std::string(rest) + "'");
}

// The text is the rest of the line after one blank, kept as written ('#' included).
void LineParser::ParseType(ScriptAction& action, std::string_view rest) {
    // Only the blank that ended the name goes: "type" followed by two blanks and "hi" yields "
    // hi".
    if (!rest.empty()) rest.remove_prefix(1);
    if (rest.empty()) FailFor("expected TEXT");
    for (std::size_t i = 0; i < rest.size();) {
        const std::size_t length = Utf8SequenceLength(rest, i);
        if (length == 0) FailFor("text is not valid UTF-8");
        // Tab is below 0x20, so it can separate the name from the text but not be part of it.
        if (length == 1 && (static_cast<unsigned char>(rest[i]) < 0x20 || rest[i] == 0x7F))
            FailFor("text holds a control character (use key)");
        i += length;
    }
    action.text = std::string(rest);
}

// A file name may hold blanks; the ones around it are dropped.
void LineParser::ParseFile(ScriptAction& action, std::string_view rest) {
    // A '#' is kept here as well: "shot a.png # x" names the file "a.png # x".
    rest = Trim(rest);
    if (rest.empty()) FailFor("expected FILE");
    action.text = std::string(rest);
}

std::optional<ScriptAction> LineParser::Parse(std::string_view text) {
    text = TrimLeft(text);
    if (text.empty() || text[0] == '#') return std::nullopt;
    const std::size_t nameEnd = std::min(text.find_first_of(kBlanks), text.size());
    m_name = std::string(text.substr(0, nameEnd));
    const std::string_view rest = text.substr(nameEnd);
    const std::vector<std::string_view> args = Words(rest);

    ScriptAction action;
    action.line = m_line;
    using K = ScriptActionKind;
    if (m_name == "move") {
        action.kind = K::Move;
        ExpectCount(args, 2, 2, "X Y");
        Position(action, args[0], args[1]);
    } else if (m_name == "down" || m_name == "up") {
        action.kind = m_name == "down" ? K::Down : K::Up;
        ParsePress(action, args);
    } else if (m_name == "click" || m_name == "dblclick") {
        action.kind = m_name == "click" ? K::Click : K::DblClick;
        ParsePointer(action, args, true);
    } else if (m_name == "wheel") {
        action.kind = K::Wheel;
        ParseWheel(action, args);
    } else if (m_name == "key") {
        action.kind = K::Key;
        ParseKey(action, args);
    } else if (m_name == "type") {
        action.kind = K::Type;
        ParseType(action, rest);
    } else if (m_name == "wait") {
        action.kind = K::Wait;
        ParseWait(action, args);
    } else if (m_name == "scale") {
        action.kind = K::Scale;
        ParseScale(action, args);
    } else if (m_name == "waitreload") {
        action.kind = K::WaitReload;
        ExpectCount(args, 0, 0, "nothing");
    } else if (m_name == "waitdrives") {
        action.kind = K::WaitDrives;
        ExpectCount(args, 0, 0, "nothing");
    } else if (m_name == "shot" || m_name == "clientshot") {
        action.kind = m_name == "shot" ? K::Shot : K::ClientShot;
        ParseFile(action, rest);
    } else {
        Fail("unknown action '" + m_name + "'");
    }
    return action;
}

std::string Where(const std::string& file, int line) {
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

} // namespace

ScriptError::ScriptError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(Where(file, line) + ": " + reason), m_file(file), m_line(line), m_reason(reason) {}

std::vector<ScriptAction> ParseScript(std::string_view text, const std::string& fileName) {
    std::vector<ScriptAction> actions;
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, which keeps the numbers equal to those an editor
        // shows.
        ++lineNumber;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Skips the line feed as well. On a last line without one, end + 1 is one past the size,
        // hence the clamp.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Lets files with CRLF line ends parse; a '\r' left on would stick to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (std::optional<ScriptAction> action = LineParser(fileName, lineNumber).Parse(line))
            actions.push_back(std::move(*action));
    }
    return actions;
}

std::vector<ScriptAction> LoadScript(const std::string& path) {
    std::error_code error;
    // On some platforms a folder opens as a stream and fails only on reading, so it is tested
    // first. The error_code overload does not throw; a missing path falls through to the open
    // below.
    if (std::filesystem::is_directory(path, error)) throw ScriptError(path, 0, "is a folder, not a script");
    // Binary mode keeps the bytes as stored; ParseScript removes the '\r' itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path, 0, "cannot open the script");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw ScriptError(path, 0, "cannot read the script");
    return ParseScript(content.str(), path);
}

} // namespace plush::display
