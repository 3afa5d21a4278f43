// The tokenizer of the text form syntax.
#include "platform/vcl/streaming/FormLexer.h"
#include "platform/text/Utf8.h"

#include <charconv>
#include <cstdlib>

#include "platform/vcl/core/SysUtils.h"

namespace plush::vcl {

namespace {

// Cuts form text into tokens, one for each call of Next, by moving a position and a line counter
// forward through the text. Next skips blanks and chooses a reader by the first character; the
// reader leaves the position just behind its token. Bad input ends in Fail, which throws with the
// file name and a line. Signs are symbols of their own, so a negative number arrives as "-"
// followed by a number token.
bool IsIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentChar(char c) {
    return IsIdentStart(c) || IsDigit(c);
}
// Gives -1 for any other character, so callers use it both as a test and as the conversion.
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// The text is held as a view, not copied: the caller must keep it alive as long as the lexer reads
// from it.
FormLexer::FormLexer(std::string_view text, std::string fileName)
    : m_text(text), m_file(std::move(fileName)) {}

void FormLexer::Fail(int line, const std::string& what) const {
    throw EReadError(m_file + ":" + std::to_string(line) + ": " + what);
}

// Stamps the line reached so far, so a token that can span lines must be made before its content
// is read, as ReadBinary does.
Token FormLexer::Make(TokenKind kind) const {
    Token t;
    t.kind = kind;
    t.line = m_line;
    return t;
}

void FormLexer::SkipBlanks() {
    while (m_pos < m_text.size()) {
        // Every byte up to the space counts as blank, control characters included. Without the
        // unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
        // skipped as blanks.
        const char c = m_text[m_pos];
        if (c == '\n')
            ++m_line;
        else if (static_cast<unsigned char>(c) > ' ')
            return;
        ++m_pos;
    }
}

Token FormLexer::Next() {
    SkipBlanks();
    if (m_pos >= m_text.size()) return Make(TokenKind::End);
    const char c = m_text[m_pos];
    if (IsIdentStart(c)) return ReadIdentifier();
    if (IsDigit(c)) return ReadNumber();
    if (c == '$') return ReadHexNumber();
    if (c == '\'' || c == '#') return ReadString();
    if (c == '{') return ReadBinary();
    if (std::string_view("=:[](),<>+-.").find(c) != std::string_view::npos) {
        Token t = Make(TokenKind::Symbol);
        t.text = std::string(1, c);
        ++m_pos;
        return t;
    }
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80) Fail(m_line, "syntax error: unexpected character outside a string");
    // DEL (the first byte of many a file that is no text) is named by its code, not written out;
    // the other control characters are blanks.
    Fail(m_line, "syntax error: unexpected character '" +
                     (u == 0x7F ? std::string("\\x7F") : std::string(1, c)) + "'");
}

Token FormLexer::ReadIdentifier() {
    Token t = Make(TokenKind::Identifier);
    const size_t start = m_pos;
    while (m_pos < m_text.size() && IsIdentChar(m_text[m_pos]))
        ++m_pos;
    if (m_pos - start > 255) Fail(m_line, "syntax error: identifier longer than 255 characters");
    t.text = std::string(m_text.substr(start, m_pos - start));
    return t;
}

Token FormLexer::ReadNumber() {
    const size_t start = m_pos;
    bool isFloat = false;
    while (m_pos < m_text.size() && IsDigit(m_text[m_pos]))
        ++m_pos;
    // The dot belongs to the number only if a digit follows: "1.5" is one Float, while "1." gives
    // the Integer 1 and then the symbol ".".
    if (m_pos + 1 < m_text.size() && m_text[m_pos] == '.' && IsDigit(m_text[m_pos + 1])) {
        isFloat = true;
        ++m_pos;
        while (m_pos < m_text.size() && IsDigit(m_text[m_pos]))
            ++m_pos;
    }
    if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
        // Looks ahead with p and moves m_pos only once a digit is found. "2e-3" becomes the Float
        // 0.002; in "2e" the position stays on the "e", and the check below rejects the number.
        size_t p = m_pos + 1;
        if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-')) ++p;
        if (p < m_text.size() && IsDigit(m_text[p])) {
            isFloat = true;
            m_pos = p;
            while (m_pos < m_text.size() && IsDigit(m_text[m_pos]))
                ++m_pos;
        }
    }
    const std::string digits(m_text.substr(start, m_pos - start));
    if (m_pos < m_text.size() && IsIdentStart(m_text[m_pos]))
        Fail(m_line, "syntax error: bad number '" + digits + "'");
    Token t = Make(isFloat ? TokenKind::Float : TokenKind::Integer);
    if (isFloat) {
        t.real = std::strtod(digits.c_str(), nullptr);
        return t;
    }
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // One beyond the largest positive value is kept so that "-9223372036854775808" reads.
    if (ec != std::errc() || v > 0x8000000000000000ull) Fail(m_line, "bad value: integer out of range");
    // 9223372036854775808 itself turns into the most negative 64-bit value here.
    t.integer = static_cast<std::int64_t>(v);
    t.text = digits;
    return t;
}

Token FormLexer::ReadHexNumber() {
    ++m_pos;
    const size_t start = m_pos;
    while (m_pos < m_text.size() && HexValue(m_text[m_pos]) >= 0)
        ++m_pos;
    const std::string_view digits = m_text.substr(start, m_pos - start);
    // Sixteen digits fill exactly 64 bits, so the from_chars call below cannot overflow and its
    // result needs no check. $FFFFFFFFFFFFFFFF comes out as -1. A letter or underscore right
    // behind the digits, as in $12G, is an error and does not start a new token.
    if (digits.empty() || digits.size() > 16 || (m_pos < m_text.size() && IsIdentChar(m_text[m_pos])))
        Fail(m_line, "syntax error: bad hexadecimal number");
    std::uint64_t v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
    Token t = Make(TokenKind::Integer);
    t.integer = static_cast<std::int64_t>(v);
    return t;
}

// Quoted parts and #nnn character codes that follow one another make one string.
Token FormLexer::ReadString() {
    Token t = Make(TokenKind::String);
    // The parts must touch: 'It'#39's' is the one string It's, while a blank between parts ends
    // the token. The size is checked after each part.
    while (m_pos < m_text.size() && (m_text[m_pos] == '\'' || m_text[m_pos] == '#')) {
        if (m_text[m_pos] == '\'')
            ReadQuoted(t.text);
        else
            ReadCharCode(t.text);
        if (t.text.size() > kMaxStringBytes) Fail(t.line, "bad value: string longer than 16 MiB");
    }
    return t;
}

void FormLexer::ReadQuoted(std::string& out) {
    const int line = m_line;
    ++m_pos;
    while (true) {
        // A quoted part cannot cross a line end, so m_line needs no counting in here.
        if (m_pos >= m_text.size() || m_text[m_pos] == '\n' || m_text[m_pos] == '\r')
            Fail(line, "syntax error: unterminated string");
        const char c = m_text[m_pos++];
        if (c != '\'') {
            out += c;
            continue;
        }
        // Two quotes in a row stand for one quote in the text: 'don''t' gives don't. A single one
        // closes the part.
        if (m_pos < m_text.size() && m_text[m_pos] == '\'') {
            out += '\'';
            ++m_pos;
            continue;
        }
        return;
    }
}

// #nnn or #$hh: a character code, written out as UTF-8. A UTF-16 surrogate pair
// (#55357#56832) makes one character.
void FormLexer::ReadCharCode(std::string& out) {
    std::uint32_t code = ReadCode();
    // For #55357#56832 the codes are 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    // If the second code is no low surrogate, the position goes back, and the lone high surrogate
    // fails the check below.
    if (code >= 0xD800 && code <= 0xDBFF && m_pos < m_text.size() && m_text[m_pos] == '#') {
        const size_t save = m_pos;
        const std::uint32_t low = ReadCode();
        if (low >= 0xDC00 && low <= 0xDFFF)
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        else
            m_pos = save;
    }
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) Fail(m_line, "bad value: bad character code");
    plush::text::AppendUtf8(out, code);
}

std::uint32_t FormLexer::ReadCode() {
    ++m_pos;
    int base = 10;
    if (m_pos < m_text.size() && m_text[m_pos] == '$') {
        base = 16;
        ++m_pos;
    }
    std::uint32_t code = 0;
    size_t digits = 0;
    while (m_pos < m_text.size() && (base == 16 ? HexValue(m_text[m_pos]) >= 0 : IsDigit(m_text[m_pos]))) {
        code =
            code * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(HexValue(m_text[m_pos++]));
        // At most seven digits are accepted, which keeps code far from 32-bit overflow even in
        // base 16. The range of the character code is checked by ReadCharCode.
        if (++digits > 7) Fail(m_line, "bad value: bad character code");
    }
    if (digits == 0) Fail(m_line, "bad value: bad character code");
    return code;
}

Token FormLexer::ReadBinary() {
    Token t = Make(TokenKind::Binary);
    ++m_pos;
    // Holds the first digit of a byte until its second arrives, or -1 between bytes. Blanks and
    // line ends may stand between the two: "4 1" still gives 0x41.
    int pending = -1;
    while (true) {
        if (m_pos >= m_text.size()) Fail(t.line, "syntax error: unterminated binary data");
        const char c = m_text[m_pos++];
        if (c == '}') break;
        // SkipBlanks doesn't see the line ends inside the braces, so they are counted here;
        // otherwise later tokens and errors would carry too low a line.
        if (c == '\n') ++m_line;
        if (static_cast<unsigned char>(c) <= ' ') continue;
        const int h = HexValue(c);
        if (h < 0) Fail(m_line, "bad value: binary data holds a character that is not hexadecimal");
        if (pending < 0) {
            pending = h;
            continue;
        }
        t.bytes.push_back(static_cast<std::uint8_t>(pending * 16 + h));
        pending = -1;
        if (t.bytes.size() > kMaxBinaryBytes) Fail(t.line, "bad value: binary data longer than 64 MiB");
    }
    if (pending >= 0) Fail(m_line, "bad value: binary data has an odd number of digits");
    return t;
}

} // namespace plush::vcl
