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

// With no line to place, the bounds shrink to the rectangle's left top corner. Vertical centring
// must not move them: a 13-pixel line would have started at 4 + (26 − 13) / 2 = 10.
TEST(TextLayoutEllipsis, EmptyTextHasNoLinesAndNoHeight) {
    const TextLayoutResult r = Lay("", {3, 4, 50, 30}, kSingleLine | kEndEllipsis | kVCenter);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.height, 0);
    EXPECT_EQ(r.bounds, (raster::Rect{3, 4, 3, 4}));
}

TEST(TextLayoutEllipsis, WithoutTheFlagLongTextStaysWhole) {
    const TextLayoutResult r = Lay("abcdef", {0, 0, 10, 20}, kSingleLine);
    EXPECT_EQ(r.lines[0].text, "abcdef");
    EXPECT_EQ(r.lines[0].width, 36);
}

// The division rounds toward zero, which matters once the line is taller than the rectangle: −1 /
// 2 is 0 and −3 / 2 is −1, where rounding down would give −1 and −2 and put the line a pixel
// higher.
TEST(TextLayoutVertical, SingleLinesCentreTruncatingOrSitAtTheBottom) {
    const struct {
        raster::Rect rect;
        unsigned format;
        int top;
        // Counted from the rectangle's top to the bottom of the line, so it includes the offset: a
        // line at 7 in a rectangle from 6 gives 7 + 13 − 6 = 14, and one at 5 gives 12, less than
        // a line.
        int height;
    } cases[] = {
        {{0, 6, 50, 21}, kSingleLine | kVCenter, 7, 14}, // 6 + (15 − 13) / 2
        {{0, 6, 50, 22}, kSingleLine | kVCenter, 7, 14}, // 6 + 3 / 2
        {{0, 6, 50, 18}, kSingleLine | kVCenter, 6, 13}, // (12 − 13) / 2 truncates to 0
        {{0, 6, 50, 16}, kSingleLine | kVCenter, 5, 12}, // (10 − 13) / 2 = −1
        {{0, 6, 50, 40}, kSingleLine | kBottom, 27, 34}, // 40 − 13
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

// Ampersands are read from left to right in pairs: in "a&&&b" the first two become one literal '&'
// and the third marks 'b', which starts at 6 + 6 = 12. A single one at the end is dropped, and so
// is a second mark, which leaves the first underline in place. kHidePrefix removes the marks
// without recording an underline, while kPrefixOnly lays out the full text and underline, leaving
// the difference to drawing.
TEST(TextLayoutPrefix, AmpersandsMarkUnderlinesOrStayText) {
    const PrefixCase cases[] = {
        {"first character", "&File", 0, "File", 0, 6},
        {"inside", "Save &As", 0, "Save As", 27, 33}, // "Save " is 4·6 + 3
        {"double", "&&Co", 0, "&Co", -1, -1},
        {"trailing", "Tom&", 0, "Tom", -1, -1},
        {"double then mark", "a&&&b", 0, "a&b", 12, 18},
        {"first mark wins", "&a&b", 0, "ab", 0, 6},
        {"multi-byte mark", "&\xD0\x96x", 0, "\xD0\x96x", 0, 6},
        {"only ampersands", "&&&", 0, "&", -1, -1},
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
    // Width decides the wraps: "aaa bbb" is 18 + 3 + 18 = 39, so it stays together in 40 and
    // splits in 38. The space at a break belongs to neither line. A word too long for a line
    // starts on a new one and is then cut, except with kCalcRect, which leaves it whole and lets
    // it stick out.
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
        {"wrap at the last fitting space", "aaa bbb ccc", 40, kWordBreak, {"aaa bbb", "ccc"}}, // 39 fits
        {"one pixel short wraps earlier", "aaa bbb ccc", 38, kWordBreak, {"aaa", "bbb", "ccc"}},
        {"spaces at a break are dropped", "aaa     bbb", 20, kWordBreak, {"aaa", "bbb"}},
        {"long word is cut", "abcdefghij", 40, kWordBreak, {"abcdef", "ghij"}}, // 36 fits, 42 not
        {"long word after a word", "ab abcdefghij", 40, kWordBreak, {"ab", "abcdef", "ghij"}},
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
    // The space dropped at the break does not count in the first line's 39. Lines follow each
    // other by 13 from the rectangle's top: 5 + 13 = 18, and two of them make 26.
    const TextLayoutResult r = Lay("aaa bbb ccc", {0, 5, 40, 100}, kWordBreak);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].width, 39);
    EXPECT_EQ(r.lines[1].top, 18);
    EXPECT_EQ(r.height, 26);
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

// The right edge follows the widest line and the bottom the last one: 5 + 18 = 23 and 7 + 2 · 13 =
// 33. The rectangle can therefore shrink or, for an uncut word, grow.
TEST(TextLayoutCalcRect, BoundsKeepLeftTopAndReachTheText) {
    const TextLayoutResult multi = Lay("aaa\nbb", {5, 7, 200, 100}, kCalcRect);
    EXPECT_EQ(multi.bounds, (raster::Rect{5, 7, 23, 33}));
    EXPECT_EQ(multi.height, 26);
    const TextLayoutResult wrapped = Lay("aaa bbb ccc", {5, 7, 45, 100}, kCalcRect | kWordBreak);
    EXPECT_EQ(wrapped.bounds, (raster::Rect{5, 7, 44, 33}));
    const TextLayoutResult longWord = Lay("abcdefghij", {0, 0, 40, 100}, kCalcRect | kWordBreak);
    EXPECT_EQ(longWord.bounds, (raster::Rect{0, 0, 60, 13})); // the word widens the rectangle
    // A single line's bounds move to where the aligned text lies, 31 to 49 here; with several
    // lines, as in `centredLines`, the left edge stays at 10 and only the width is fitted.
    const TextLayoutResult centred = Lay("abc", {10, 0, 70, 20}, kCalcRect | kSingleLine | kCenter);
    EXPECT_EQ(centred.bounds, (raster::Rect{31, 0, 49, 13}));
    const TextLayoutResult right = Lay("abc", {10, 0, 70, 20}, kCalcRect | kSingleLine | kRight);
    EXPECT_EQ(right.bounds, (raster::Rect{52, 0, 70, 13}));
    const TextLayoutResult centredLines = Lay("abc\na", {10, 0, 70, 20}, kCalcRect | kCenter);
    EXPECT_EQ(centredLines.bounds, (raster::Rect{10, 0, 28, 26}));

    const FakeFont font;
    raster::Surface surface(1, 1);
    // DrawLayout receives no format, so the layout itself has to carry the request to measure
    // only; otherwise the font would record a piece.
    DrawLayout(surface, font, LayoutText(font, "abc", {0, 0, 50, 20}, kCalcRect), 0, surface.Bounds());
    EXPECT_TRUE(font.drawn.empty());
}

} // namespace
} // namespace plush::text
