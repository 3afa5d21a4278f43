// Laying text out as a draw-text call does, with hand-picked advances (FakeFont.h).
#include <gtest/gtest.h>

#include "platform/text/TextLayout.h"
#include "tests/text/FakeFont.h"

namespace plush::text {
namespace {

using namespace layout;
using test::FakeFont;

// Lays text out in a given rectangle and compares the resulting lines, positions and bounds with
// sums worked out by hand. The expected numbers rest on the fake font's metrics: letters and '&'
// advance 6, a space 3, a dot 2, and a line is 13 high. The font here is shared by every call,
// which is fine while it only measures. Tests that also pass a layout to DrawLayout make a
// FakeFont of their own, so that its list of drawn pieces starts empty. A change to the fake
// font's metrics shifts nearly all the tables below.
TextLayoutResult Lay(std::string_view text, raster::Rect rect, unsigned format) {
    static const FakeFont font;
    return LayoutText(font, text, rect, format);
}

// `width` is the rectangle's width, `expectedWidth` the sum of the advances left after the cut,
// ellipsis included.
struct EllipsisCase {
    const char* name;
    const char* text;
    int width;
    const char* expected;
    int expectedWidth;
};

TEST(TextLayoutEllipsis, CutsWholeCodePointsSoTheEllipsisFits) {
    // Advances: letters 6, '.' 2, so "..." is 6 wide.
    const EllipsisCase cases[] = {
        {"fits", "abc", 30, "abc", 18},
        {"exactly fits", "abcde", 30, "abcde", 30},
        {"one pixel short", "abcde", 29, "abc...", 24}, // 18 + 6 ≤ 29, 24 + 6 > 29
        {"room for the ellipsis only", "abcdef", 6, "...", 6},
        {"two dots fit", "abcdef", 5, "..", 4},
        {"nothing fits", "abcdef", 1, "", 0},
        {"zero width", "abcdef", 0, "", 0},
        {"multi-byte code points", "\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96", 29,
         "\xD0\x96\xD0\x96\xD0\x96...", 24},
        {"invalid bytes count as one each", "\xFF\xFF\xFF\xFF\xFF", 29, "\xFF\xFF\xFF...", 24},
    };
    // Even when nothing fits there is one line, with empty text and width 0; only empty input
    // gives no line at all.
    for (const EllipsisCase& c : cases) {
        const TextLayoutResult r = Lay(c.text, {0, 0, c.width, 20}, kSingleLine | kEndEllipsis);
        ASSERT_EQ(r.lines.size(), 1u) << c.name;
        EXPECT_EQ(r.lines[0].text, c.expected) << c.name;
        EXPECT_EQ(r.lines[0].width, c.expectedWidth) << c.name;
    }
}

TEST(TextLayoutEllipsis, EmptyTextIsOneEmptyLine) {
    const struct {
        unsigned format;
        int height;
        raster::Rect bounds;
    } cases[] = {
        {kSingleLine | kCalcRect, 13, {3, 4, 3, 17}},
        {kCalcRect, 13, {3, 4, 3, 17}},
        {0, 13, {3, 4, 3, 17}},
        {kSingleLine | kVCenter, 20, {3, 4, 3, 24}}, // 4 + 26 / 2 − 13 / 2 = 11, down to 24
    };
    for (const auto& c : cases) {
        const TextLayoutResult r = Lay("", {3, 4, 50, 30}, c.format);
        ASSERT_EQ(r.lines.size(), 1u) << c.format;
        EXPECT_EQ(r.lines[0].text, "") << c.format;
        EXPECT_EQ(r.height, c.height) << c.format;
        EXPECT_EQ(r.bounds, c.bounds) << c.format;
    }
}

struct ShortenedCase {
    const char* name;
    const char* text;
    int width;
    unsigned format;
    const char* expected;
    int expectedWidth;
};

TEST(TextLayoutEllipsis, WordAndPathEllipses) {
    // Letters and '\' 6, ' ' 3, '.' 2: "..." is 6.
    const ShortenedCase cases[] = {
        {"word: two words fit with the dots", "aaa bbb ccc", 45, kWordEllipsis, "aaa bbb...", 45},
        {"word: one pixel short keeps one word", "aaa bbb ccc", 44, kWordEllipsis, "aaa...", 24},
        {"end: the same width cuts in the word", "aaa bbb ccc", 44, kEndEllipsis, "aaa bb...", 39},
        {"word: no whole word fits, cut as at the end", "abcdefgh xy", 20, kWordEllipsis, "ab...", 18},
        {"word: fits whole", "aaa bbb", 45, kWordEllipsis, "aaa bbb", 39},
        // "C:\dir\file" is 66; "...\file" 36, so 14 pixels are left for the start.
        {"path: the start and the last component", "C:\\dir\\file", 50, kPathEllipsis, "C:...\\file", 48},
        {"path: the last component alone overflows", "C:\\dir\\file", 35, kPathEllipsis, "...\\file", 36},
        {"path: forward slashes", "/usr/lib/file", 50, kPathEllipsis, "/u.../file", 48},
        {"path: no separator is cut at the end", "abcdefghij", 29, kPathEllipsis, "abc...", 24},
        {"path: fits whole", "C:\\a\\b", 50, kPathEllipsis, "C:\\a\\b", 36},
    };
    for (const ShortenedCase& c : cases) {
        const TextLayoutResult r = Lay(c.text, {0, 0, c.width, 20}, kSingleLine | c.format);
        ASSERT_EQ(r.lines.size(), 1u) << c.name;
        EXPECT_EQ(r.lines[0].text, c.expected) << c.name;
        EXPECT_EQ(r.lines[0].width, c.expectedWidth) << c.name;
        EXPECT_EQ(r.lines[0].shortened, std::string_view(c.text) != c.expected) << c.name;
    }
}

// Very long texts are shortened in one pass over them, not one per kept character.
TEST(TextLayoutEllipsis, LongTextsAreShortenedInOnePass) {
    const std::string path = std::string(300000, 'a') + "\\file";
    const TextLayoutResult byPath = Lay(path, {0, 0, 50, 20}, kSingleLine | kPathEllipsis);
    EXPECT_EQ(byPath.lines[0].text, "aa...\\file"); // "...\\file" 36, two letters in the 14 left
    std::string words;
    for (int i = 0; i < 100000; ++i)
        words += "ab ";
    const TextLayoutResult byWord = Lay(words, {0, 0, 45, 20}, kSingleLine | kWordEllipsis);
    EXPECT_EQ(byWord.lines[0].text, "ab ab..."); // "ab ab" 27, "ab ab ab" 42
}

// A word too long for its wrapped line gets no ellipsis; measuring widens to it.
TEST(TextLayoutEllipsis, AWrappedLongWordGetsNoEllipsis) {
    const TextLayoutResult drawn = Lay("ab abcdefghij", {0, 0, 40, 100}, kWordBreak | kEndEllipsis);
    ASSERT_EQ(drawn.lines.size(), 2u);
    EXPECT_EQ(drawn.lines[1].text, "abcdefghij");
    EXPECT_FALSE(drawn.lines[1].shortened);
    const TextLayoutResult measured =
        Lay("ab abcdefghij", {0, 0, 40, 100}, kWordBreak | kEndEllipsis | kCalcRect);
    EXPECT_EQ(measured.bounds, (raster::Rect{0, 0, 60, 26}));
}

TEST(TextLayoutEllipsis, WithoutTheFlagLongTextStaysWhole) {
    const TextLayoutResult r = Lay("abcdef", {0, 0, 10, 20}, kSingleLine);
    EXPECT_EQ(r.lines[0].text, "abcdef");
    EXPECT_EQ(r.lines[0].width, 36);
}

TEST(TextLayoutVertical, SingleLinesCentreTruncatingOrSitAtTheBottom) {
    const struct {
        raster::Rect rect;
        unsigned format;
        int top;
        int height;
    } cases[] = {
        // Each half is rounded down before one is taken from the other.
        {{0, 6, 50, 21}, kSingleLine | kVCenter, 7, 14},  // 6 + 15 / 2 − 13 / 2 = 6 + 7 − 6
        {{0, 6, 50, 22}, kSingleLine | kVCenter, 8, 15},  // 6 + 8 − 6, where (16 − 13) / 2 gives 7
        {{0, 6, 50, 18}, kSingleLine | kVCenter, 6, 13},  // 6 + 6 − 6
        {{0, 6, 50, 16}, kSingleLine | kVCenter, 5, 12},  // 6 + 5 − 6
        {{0, 0, 50, 36}, kSingleLine | kVCenter, 12, 25}, // 18 − 6
        {{0, 6, 50, 40}, kSingleLine | kBottom, 27, 34},  // 40 − 13
        {{0, 6, 50, 40}, kSingleLine, 6, 13},
        {{0, 6, 50, 40}, kVCenter, 6, 13}, // multi-line text is never centred
    };
    for (const auto& c : cases) {
        const TextLayoutResult r = Lay("abc", c.rect, c.format);
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_EQ(r.lines[0].top, c.top) << c.rect.bottom << " " << c.format;
        EXPECT_EQ(r.height, c.height) << c.rect.bottom << " " << c.format;
    }
}

// A line wider than the rectangle keeps its alignment and runs out on the other side: twelve
// letters are 72 wide, so right-aligned to 70 they start at −2.
TEST(TextLayoutAlignment, LinesAlignLeftCentreOrRight) {
    const raster::Rect rect{10, 0, 70, 20};
    const struct {
        const char* text;
        unsigned format;
        int x;
    } cases[] = {
        {"abc", kSingleLine, 10},
        {"abc", kSingleLine | kCenter, 31}, // 10 + (60 − 18) / 2
        {"ab.", kSingleLine | kCenter, 33}, // 10 + (60 − 14) / 2
        {"abc", kSingleLine | kRight, 52},  // 70 − 18
        {"abcdefghijkl", kSingleLine | kRight, -2},
    };
    for (const auto& c : cases) {
        const TextLayoutResult r = Lay(c.text, rect, c.format);
        EXPECT_EQ(r.lines[0].x, c.x) << c.text << " " << c.format;
    }
    // Each line is centred by its own width, not as one block with the widest.
    const TextLayoutResult lines = Lay("abc\na", rect, kCenter);
    EXPECT_EQ(lines.lines[0].x, 31);
    EXPECT_EQ(lines.lines[1].x, 37); // 10 + (60 − 6) / 2
}

struct PrefixCase {
    const char* name;
    const char* text;
    unsigned format;
    const char* expected;
    // The marked character's left and right edges, the right one exclusive; both are −1 when
    // nothing is to be underlined.
    int underlineLeft;
    int underlineRight;
};

TEST(TextLayoutPrefix, AmpersandsMarkUnderlinesOrStayText) {
    const PrefixCase cases[] = {
        {"first character", "&File", 0, "File", 0, 6},
        {"inside", "Save &As", 0, "Save As", 27, 33}, // "Save " is 4·6 + 3
        {"double", "&&Co", 0, "&Co", -1, -1},
        {"a lone one at the end is text", "Tom&", 0, "Tom&", -1, -1},
        {"hidden, a lone one at the end is text", "Tom&", kHidePrefix, "Tom&", -1, -1},
        {"double then mark", "a&&&b", 0, "a&b", 12, 18},
        {"first mark wins", "&a&b", 0, "ab", 0, 6},
        {"multi-byte mark", "&\xD0\x96x", 0, "\xD0\x96x", 0, 6},
        {"only ampersands", "&&&", 0, "&&", -1, -1},
        {"no prefix", "&File&&", kNoPrefix, "&File&&", -1, -1},
        {"hide prefix", "&File && more", kHidePrefix, "File & more", -1, -1},
        {"prefix only", "Save &As", kPrefixOnly, "Save As", 27, 33},
    };
    for (const PrefixCase& c : cases) {
        const TextLayoutResult r = Lay(c.text, {0, 0, 200, 20}, kSingleLine | c.format);
        ASSERT_EQ(r.lines.size(), 1u) << c.name;
        EXPECT_EQ(r.lines[0].text, c.expected) << c.name;
        EXPECT_EQ(r.lines[0].underlineLeft, c.underlineLeft) << c.name;
        EXPECT_EQ(r.lines[0].underlineRight, c.underlineRight) << c.name;
    }
}

TEST(TextLayoutPrefix, UnderlineFollowsTheLineAndIsLostWithItsCharacter) {
    // Underline edges are in the rectangle's coordinates, not relative to the line, so they shift
    // with the alignment.
    const TextLayoutResult right = Lay("&File", {0, 0, 100, 20}, kSingleLine | kRight);
    EXPECT_EQ(right.lines[0].underlineLeft, 76); // 100 − 24
    EXPECT_EQ(right.lines[0].underlineRight, 82);
    // "abcdef" is 36 wide and is cut after 'c' to make room for the dots; 'f', which stood at 30,
    // is gone and its underline must not end up beneath the ellipsis.
    const TextLayoutResult cut = Lay("abcde&f", {0, 0, 29, 20}, kSingleLine | kEndEllipsis);
    EXPECT_EQ(cut.lines[0].text, "abc...");
    EXPECT_EQ(cut.lines[0].underlineLeft, -1);
    const TextLayoutResult kept = Lay("&abcdef", {0, 0, 29, 20}, kSingleLine | kEndEllipsis);
    EXPECT_EQ(kept.lines[0].underlineLeft, 0);
    EXPECT_EQ(kept.lines[0].underlineRight, 6);
}

// Only the texts, so that one comparison covers both the number of lines and where they break.
std::vector<std::string> Texts(const TextLayoutResult& r) {
    std::vector<std::string> texts;
    for (const LaidOutLine& line : r.lines) {
        texts.push_back(line.text);
    }
    return texts;
}

TEST(TextLayoutLines, BreaksAndWordWrap) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* name;
        const char* text;
        int width;
        unsigned format;
        Lines expected;
    } cases[] = {
        {"line breaks", "one\r\ntwo\nthree", 100, 0, {"one", "two", "three"}},
        {"empty middle line", "a\n\nb", 100, 0, {"a", "", "b"}},
        {"final break adds no line", "a\n", 100, 0, {"a"}},
        {"lone carriage return", "a\rb", 100, 0, {"a", "b"}},
        {"single line keeps breaks as text", "a\nb", 100, kSingleLine, {"a\nb"}},
        {"no wrap without the flag", "aaa bbb ccc", 40, 0, {"aaa bbb ccc"}},
        // A line's last word must fit with the space after it: "aaa bbb " is 42.
        {"a word fits with its space", "aaa bbb ccc", 42, kWordBreak, {"aaa bbb", "ccc"}},
        {"a word fits only without its space", "aaa bbb ccc", 40, kWordBreak, {"aaa", "bbb ccc"}},
        {"the text's last word needs no space", "aaa bbb", 39, kWordBreak, {"aaa bbb"}},
        {"one pixel short wraps earlier", "aaa bbb ccc", 38, kWordBreak, {"aaa", "bbb", "ccc"}},
        {"spaces at a break are dropped", "aaa     bbb", 20, kWordBreak, {"aaa", "bbb"}},
        {"long word stays whole", "abcdefghij", 40, kWordBreak, {"abcdefghij"}},
        {"long word after a word", "ab abcdefghij", 40, kWordBreak, {"ab", "abcdefghij"}},
        {"long word then more", "abcdefghij ab", 40, kWordBreak, {"abcdefghij", "ab"}},
        {"tabs are break points", "abc\tdefgh", 50, kWordBreak | kExpandTabs, {"abc", "defgh"}}, // 40 + 30
        {"tabs without expanding are text", "abc\tdefgh", 50, kWordBreak, {"abc\tdefgh"}},
        {"wrap inside each line", "aaa bbb\nccc", 20, kWordBreak, {"aaa", "bbb", "ccc"}},
        {"single line does not wrap", "aaa bbb", 20, kWordBreak | kSingleLine, {"aaa bbb"}},
        {"calc rect keeps long words",
         "ab abcdefghij x",
         40,
         kWordBreak | kCalcRect,
         {"ab", "abcdefghij", "x"}},
    };
    for (const auto& c : cases) {
        const TextLayoutResult r = Lay(c.text, {0, 0, c.width, 100}, c.format);
        EXPECT_EQ(Texts(r), c.expected) << c.name;
    }
    const TextLayoutResult r = Lay("aaa   bbb ccc", {0, 5, 40, 100}, kWordBreak);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].width, 18);
    EXPECT_EQ(r.lines[0].breakWidth, 27); // with the three spaces at the break
    EXPECT_EQ(r.lines[1].top, 18);
    EXPECT_EQ(r.height, 26);
}

TEST(TextLayoutLines, DrawingStopsAfterTheFirstLineReachingPastTheBottom) {
    const struct {
        const char* name;
        raster::Rect rect;
        unsigned format;
        std::size_t lines;
        int height;
    } cases[] = {
        {"the second line reaches past 20", {0, 0, 50, 20}, 0, 2, 26},
        {"the second line reaches past 25", {0, 0, 50, 25}, 0, 2, 26},
        {"a line ending on the bottom is not past it", {0, 0, 50, 26}, 0, 3, 39},
        {"no room at all keeps the first", {0, 0, 50, 0}, 0, 1, 13},
        {"without clipping every line", {0, 0, 50, 20}, kNoClip, 4, 52},
        {"measuring lays out every line", {0, 0, 50, 20}, kCalcRect, 4, 52},
    };
    for (const auto& c : cases) {
        const TextLayoutResult r = Lay("a\nb\nc\nd", c.rect, c.format);
        EXPECT_EQ(r.lines.size(), c.lines) << c.name;
        EXPECT_EQ(r.height, c.height) << c.name;
    }
}

TEST(TextLayoutLines, ExternalLeadingIsAddedToEachLineWhenAskedFor) {
    test::FakeFont font;
    font.SetExternalLeading(2);
    const TextLayoutResult with = LayoutText(font, "a\nb", {0, 0, 50, 100}, kExternalLeading);
    ASSERT_EQ(with.lines.size(), 2u);
    EXPECT_EQ(with.lines[1].top, 15);
    EXPECT_EQ(with.height, 30);
    const TextLayoutResult without = LayoutText(font, "a\nb", {0, 0, 50, 100}, 0);
    EXPECT_EQ(without.lines[1].top, 13);
    EXPECT_EQ(without.height, 26);
    const TextLayoutResult single =
        LayoutText(font, "a", {0, 0, 50, 100}, kExternalLeading | kSingleLine | kCalcRect);
    EXPECT_EQ(single.bounds, (raster::Rect{0, 0, 6, 15}));
}

TEST(TextLayoutLines, TabsExpandToEightAverageCharacters) {
    // Average width 5: stops every 40 pixels from the line's left edge.
    const TextLayoutResult r = Lay("a\tb\tc", {10, 0, 200, 20}, kSingleLine | kExpandTabs);
    EXPECT_EQ(r.lines[0].tabWidth, 40);
    EXPECT_EQ(r.lines[0].width, 86); // 'a' 6 → 40, 'b' 46 → 80, 'c' 86
    // Drawing hands the font one piece per stretch between tabs. The stops count from the line's
    // left edge at 10, so the second and third pieces start at 10 + 40 and 10 + 80.
    const FakeFont font;
    raster::Surface surface(300, 30);
    DrawLayout(surface, font, r, 0, surface.Bounds());
    ASSERT_EQ(font.drawn.size(), 3u);
    EXPECT_EQ(font.drawn[1].x, 50);
    EXPECT_EQ(font.drawn[2].x, 90);
    const TextLayoutResult wrapped = Lay("ab\tcd ef", {0, 0, 55, 100}, kExpandTabs | kWordBreak);
    EXPECT_EQ(Texts(wrapped), (std::vector<std::string>{"ab\tcd", "ef"})); // "ab\tcd" is 52, with " e" 61
    // Without kExpandTabs a tab is a character like others, with the font's advance of 6.
    EXPECT_EQ(Lay("a\tb", {0, 0, 200, 20}, kSingleLine).lines[0].width, 18);
}

TEST(TextLayoutCalcRect, BoundsKeepLeftTopAndReachTheText) {
    const TextLayoutResult multi = Lay("aaa\nbb", {5, 7, 200, 100}, kCalcRect);
    EXPECT_EQ(multi.bounds, (raster::Rect{5, 7, 23, 33}));
    EXPECT_EQ(multi.height, 26);
    const TextLayoutResult wrapped = Lay("aaa bbb ccc", {5, 7, 45, 100}, kCalcRect | kWordBreak);
    EXPECT_EQ(wrapped.bounds, (raster::Rect{5, 7, 44, 33}));
    const TextLayoutResult longWord = Lay("abcdefghij", {0, 0, 40, 100}, kCalcRect | kWordBreak);
    EXPECT_EQ(longWord.bounds, (raster::Rect{0, 0, 60, 13})); // the word widens the rectangle
    const TextLayoutResult centredLines = Lay("abc\na", {10, 0, 70, 20}, kCalcRect | kCenter);
    EXPECT_EQ(centredLines.bounds, (raster::Rect{10, 0, 28, 26}));

    const FakeFont font;
    raster::Surface surface(1, 1);
    DrawLayout(surface, font, LayoutText(font, "abc", {0, 0, 50, 20}, kCalcRect), 0, surface.Bounds());
    EXPECT_TRUE(font.drawn.empty());
}

TEST(TextLayoutCalcRect, MeasuredRectanglesOfAlignedAndWrappedText) {
    const struct {
        const char* name;
        const char* text;
        raster::Rect rect;
        unsigned format;
        raster::Rect bounds;
    } cases[] = {
        // Centred and right-aligned single lines keep the left edge: right = left + width.
        {"centred", "abc", {10, 0, 70, 20}, kSingleLine | kCenter, {10, 0, 28, 13}},
        {"right", "abc", {10, 0, 70, 20}, kSingleLine | kRight, {10, 0, 28, 13}},
        // The bottom includes the vertical offset: 6 + 16 / 2 − 13 / 2 + 13, or the rectangle's bottom.
        {"centred vertically", "abc", {0, 6, 50, 22}, kSingleLine | kVCenter, {0, 6, 18, 21}},
        {"at the bottom", "abc", {0, 6, 50, 40}, kSingleLine | kBottom, {0, 6, 18, 40}},
        // A wrapped left-aligned line counts the spaces at its break; a centred one does not.
        {"spaces at a break", "aaa   bbb", {0, 0, 30, 100}, kWordBreak, {0, 0, 27, 26}},
        {"spaces at a break, centred", "aaa   bbb", {0, 0, 30, 100}, kWordBreak | kCenter, {0, 0, 18, 26}},
        {"spaces at the end are no break", "aaa   ", {0, 0, 100, 100}, kWordBreak, {0, 0, 27, 13}},
    };
    for (const auto& c : cases) {
        const TextLayoutResult r = Lay(c.text, c.rect, kCalcRect | c.format);
        EXPECT_EQ(r.bounds, c.bounds) << c.name;
    }
}

// A plain single line is placed, measured and declined exactly as the whole layout lays it out.
TEST(TextLayoutPlainLine, PlacesAndMeasuresAsTheWholeLayout) {
    static const FakeFont font;
    const char* const texts[] = {"abc", "a much longer line of text", "a&b", "tab\there", "", "i"};
    const raster::Rect rects[] = {{0, 0, 60, 20}, {5, 7, 25, 8}, {30, 10, 10, 40}, {-4, -9, 200, 31}};
    const unsigned formats[] = {kSingleLine,
                                kSingleLine | kCenter | kVCenter,
                                kSingleLine | kRight | kBottom | kEndEllipsis,
                                kSingleLine | kVCenter | kNoPrefix | kExternalLeading,
                                kSingleLine | kHidePrefix | kWordEllipsis,
                                kSingleLine | kExpandTabs,
                                kSingleLine | kPrefixOnly,
                                kSingleLine | kCalcRect,
                                kVCenter,
                                kSingleLine | kPathEllipsis | kNoClip};
    for (const char* text : texts)
        for (const raster::Rect& rect : rects)
            for (unsigned format : formats) {
                SCOPED_TRACE(testing::Message() << "\"" << text << "\" format 0x" << std::hex << format);
                const TextLayoutResult whole = Lay(text, rect, format);
                PlainLine line;
                if (!LayOutPlainSingleLine(font, text, rect, format, line)) {
                    // Declined only where the whole layout has something to do beyond one line.
                    const std::string_view t = text;
                    EXPECT_TRUE(t.empty() || (format & (kExpandTabs | kCalcRect | kPrefixOnly)) != 0 ||
                                (format & kSingleLine) == 0 ||
                                ((format & kNoPrefix) == 0 && t.find('&') != std::string_view::npos) ||
                                whole.lines.front().shortened);
                    continue;
                }
                ASSERT_EQ(whole.lines.size(), 1u);
                const LaidOutLine& l = whole.lines.front();
                EXPECT_EQ(l.text, text);
                EXPECT_FALSE(l.shortened);
                EXPECT_EQ(l.underlineLeft, -1);
                EXPECT_EQ(line.x, l.x);
                EXPECT_EQ(line.top, l.top);
                EXPECT_EQ(line.width, l.width);
                EXPECT_EQ(line.height, whole.height);
            }
}

} // namespace
} // namespace plush::text
