// TStrings: the list as one text (Text, CommaText) and as "Name=Value" lines.
#include "platform/vcl/core/TStrings.h"

#include "platform/vcl/core/UpdateGuard.h"

// Converts the list to and from single strings and treats its lines as name and value pairs, using
// the virtual primitives alone, so it works for whatever storage a subclass has. The setters open
// an update bracket, clear the list and then parse from left to right with one position that moves
// past each entry and its separator. The name lookups share IndexOfName, which compares through
// CompareStrings, so a subclass that overrides the comparison changes them too.
std::string TStrings::Text() {
    std::string text;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        text += Get(i);
        text += "\r\n";
    }
    return text;
}

void TStrings::SetText(std::string_view Value) {
    TUpdateGuard guard(*this);
    Clear();
    size_t pos = 0;
    // A line break ends a line and does not start another: "a\r\n" gives one entry, while
    // "a\r\n\r\nb" gives "a", "" and "b".
    while (pos < Value.size()) {
        size_t end = Value.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = Value.size();
        Add(std::string(Value.substr(pos, end - pos)));
        pos = end;
        // Testing CR before LF takes the pair as one break. In the order LF CR they count as two,
        // with an empty entry between them.
        if (pos < Value.size() && Value[pos] == '\r') ++pos;
        if (pos < Value.size() && Value[pos] == '\n') ++pos;
    }
}

namespace {

// NUL is left out because it ends the comma text: skipping it as a blank would let SetCommaText
// read on past it.
bool IsBlank(char c) {
    return c != '\0' && static_cast<unsigned char>(c) <= ' ';
}

// The unsigned cast keeps bytes from 128 up from comparing as negative, which would quote every
// text holding them.
bool NeedsQuotes(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',') return true;
    return false;
}

std::string Quoted(const std::string& s) {
    std::string r = "\"";
    for (char c : s) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

// Reads a quoted entry starting at the opening quote; a doubled quote is one quote.
std::string ExtractQuoted(std::string_view v, size_t& pos) {
    std::string s;
    ++pos;
    // On return pos is just past the closing quote; without a closing quote the entry runs to the
    // end of the text. The input "a""b" in its outer quotes yields a"b.
    while (pos < v.size()) {
        if (v[pos] == '"') {
            if (pos + 1 < v.size() && v[pos + 1] == '"') {
                s += '"';
                pos += 2;
                continue;
            }
            ++pos;
            break;
        }
        s += v[pos++];
    }
    return s;
}

} // namespace

std::string TStrings::CommaText() {
    const int n = GetCount();
    // One empty entry would otherwise give an empty text, the same as an empty list, and be lost
    // when read back.
    if (n == 1 && Get(0).empty()) return "\"\"";
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i) text += ',';
        std::string s = Get(i);
        text += NeedsQuotes(s) ? Quoted(s) : s;
    }
    return text;
}

void TStrings::SetCommaText(std::string_view Value) {
    TUpdateGuard guard(*this);
    Clear();
    size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < Value.size() && IsBlank(Value[pos]))
            ++pos;
    };
    skipBlanks();
    while (pos < Value.size() && Value[pos] != '\0') {
        if (Value[pos] == '"') {
            Add(ExtractQuoted(Value, pos));
        } else {
            const size_t start = pos;
            // A blank ends an unquoted entry just as a comma does, so a b,c gives three entries. A
            // comma found at once gives an empty entry.
            while (pos < Value.size() && static_cast<unsigned char>(Value[pos]) > ' ' && Value[pos] != ',')
                ++pos;
            Add(std::string(Value.substr(start, pos - start)));
        }
        skipBlanks();
        if (pos < Value.size() && Value[pos] == ',') {
            // The loop stops at the end of the text, so the empty entry after a final comma is
            // added here: "a," gives "a" and "".
            if (pos + 1 == Value.size()) Add("");
            ++pos;
            skipBlanks();
        }
    }
}

int TStrings::IndexOfName(std::string_view Name) {
    for (int i = 0, n = GetCount(); i < n; ++i) {
        const std::string line = Get(i);
        const size_t eq = line.find('=');
        // The name ends at the first '=', and a line without one matches no name, not even an
        // empty one.
        if (eq != std::string::npos && CompareStrings(line.substr(0, eq), std::string(Name)) == 0) return i;
    }
    return -1;
}

std::string TStrings::Names(int Index) {
    const std::string line = Get(Index);
    const size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

std::string TStrings::Values(std::string_view Name) {
    const int i = IndexOfName(Name);
    if (i < 0) return {};
    const std::string line = Get(i);
    // A line found by IndexOfName is sure to hold '=', so find cannot fail here. Later signs
    // belong to the value: "a=b=c" gives "b=c".
    return line.substr(line.find('=') + 1);
}

void TStrings::SetValues(std::string_view Name, const std::string& Value) {
    const int i = IndexOfName(Name);
    // An empty value removes the line instead of storing "Name=", and does nothing when the name
    // is absent.
    if (Value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    const std::string line = std::string(Name) + "=" + Value;
    if (i < 0)
        Add(line);
    else
        Put(i, line);
}
