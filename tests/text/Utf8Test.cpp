// Decoding UTF-8 runs, ill-formed input included.
#include <gtest/gtest.h>

#include <vector>

#include "platform/text/Utf8.h"

namespace plush::text {
namespace {

// Decodes byte strings to code points and encodes code points to bytes, with tables for
// well-formed and ill-formed input. DecodeUtf8 moves `pos` past what it has read, and this loop
// ends only because each call consumes at least one byte, even of invalid input.
std::vector<char32_t> DecodeAll(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) {
        out.push_back(DecodeUtf8(text, pos));
    }
    return out;
}

struct DecodeCase {
    const char* name;
    std::string_view bytes;
    std::vector<char32_t> expected;
};

// The number of replacements matters as much as their place. A sequence cut short after a valid
// start, such as E2 82, gives one; where the second byte is already impossible, as in E0 80 AF,
// each byte gives its own. A byte that ends a sequence early is not swallowed: 'x' after E2 82 is
// still decoded.
TEST(Utf8, DecodesWellFormedAndReplacesIllFormed) {
    const char32_t R = kReplacementCharacter;
    const DecodeCase cases[] = {
        {"ascii", "Ab", {U'A', U'b'}},
        {"two bytes", "\xD0\x96", {0x416}},
        {"three bytes", "\xE2\x82\xAC", {0x20AC}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"stray continuation", "a\x80z", {U'a', R, U'z'}},
        {"overlong two-byte", "\xC0\xAF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"truncated at end", "a\xE2\x82", {U'a', R}},
        {"truncated before ascii", "\xE2\x82x", {R, U'x'}},
        {"invalid lead", "\xFF\xFE", {R, R}},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(DecodeAll(c.bytes), c.expected) << c.name;
        // Counting has to agree with decoding on ill-formed bytes too.
        EXPECT_EQ(CountCodePoints(c.bytes), c.expected.size()) << c.name;
    }
}

TEST(Utf8, EncodesEveryLengthAndReplacesWhatHasNoForm) {
    const struct {
        const char* name;
        char32_t cp;
        std::string bytes;
    } cases[] = {
        {"ascii", U'A', "A"},
        {"last of one byte", 0x7F, "\x7F"},
        {"two bytes", 0x416, "\xD0\x96"},
        {"three bytes", 0x20AC, "\xE2\x82\xAC"},
        {"four bytes", 0x1F600, "\xF0\x9F\x98\x80"},
        {"last code point", 0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {"surrogate", 0xD800, "\xEF\xBF\xBD"},
        {"above U+10FFFF", 0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeUtf8(c.cp), c.bytes) << c.name;
        // Starts non-empty to show that appending keeps what was there.
        std::string appended = "x";
        AppendUtf8(appended, c.cp);
        EXPECT_EQ(appended, "x" + c.bytes) << c.name;
    }
}

} // namespace
} // namespace plush::text
