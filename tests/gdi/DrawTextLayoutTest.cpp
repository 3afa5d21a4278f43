// DrawTextA's layout rules on the platform's own examples, in DejaVu Sans (fonts-dejavu-core):
// at 13 pixels a line is 15 high, "..." 12 wide; at 11 pixels a line is 13 high.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

class DrawTextLayoutTest : public GdiTest {};

constexpr Px kBack = 0xFF000000;

// A canvas with DejaVu Sans selected, white text on black, drawn transparently.
class TextCanvas {
  public:
    TextCanvas(int width, int height, int fontHeight = -13, const char* face = "DejaVu Sans")
        : m_canvas(width, height, kBack),
          m_font(CreateFontA(fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face)),
          m_old(SelectObject(m_canvas.dc(), m_font)) {
        SetBkMode(m_canvas.dc(), TRANSPARENT);
        SetTextColor(m_canvas.dc(), RGB(255, 255, 255));
    }
    ~TextCanvas() {
        SelectObject(m_canvas.dc(), m_old);
        DeleteObject(m_font);
    }
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    HDC dc() const { return m_canvas.dc(); }
    const MemoryCanvas& canvas() const { return m_canvas; }
    int Width(const char* text) const {
        SIZE size{};
        GetTextExtentPoint32A(dc(), text, static_cast<int>(std::strlen(text)), &size);
        return size.cx;
    }
    // Text drawn by TextOutA, clipped to `clip` when given.
    void Put(int x, int y, const char* text, const RECT* clip = nullptr) const {
        ExtTextOutA(dc(), x, y, clip ? ETO_CLIPPED : 0, clip, text, static_cast<UINT>(std::strlen(text)),
                    nullptr);
    }
    RECT Measure(const char* text, RECT rect, UINT format) const {
        DrawTextA(dc(), text, -1, &rect, format | DT_CALCRECT);
        return rect;
    }

  private:
    MemoryCanvas m_canvas;
    HFONT m_font;
    HGDIOBJ m_old;
};

bool SamePixels(const TextCanvas& a, const TextCanvas& b) {
    for (int y = 0; y < a.canvas().height(); ++y)
        for (int x = 0; x < a.canvas().width(); ++x)
            if (a.canvas().at(x, y) != b.canvas().at(x, y)) return false;
    return true;
}

// The lines DrawTextA draws, compared with each line put 15 pixels below the last.
struct DrawnLinesCase {
    const char* name;
    const char* text;
    int width;
    UINT format;
    std::vector<const char*> lines;
    int returned;
};

TEST_F(DrawTextLayoutTest, WrappedLinesAsTheyAreDrawn) {
    const DrawnLinesCase cases[] = {
        // "jumps over the" is 98 and fits in 100, but not with the space after it (102).
        {"a word moves on without room for its space",
         "The quick brown fox jumps over the lazy dog",
         100,
         DT_WORDBREAK,
         {"The quick", "brown fox", "jumps over", "the lazy dog"},
         60},
        // A word longer than the line stays whole, clipped at the rectangle's edge.
        {"a long word is not cut", "Extraordinarily long", 60, DT_WORDBREAK, {"Extraordinarily", "long"}, 30},
        // Tabs stop every 8 average characters (8 · 7 = 56) and are break points too.
        {"tabs are break points", "abc\tdefghijk", 60, DT_WORDBREAK | DT_EXPANDTABS, {"abc", "defghijk"}, 30},
        // With DT_END_ELLIPSIS the long word is still drawn whole, without dots.
        {"a long word gets no ellipsis",
         "Extraordinarily long",
         60,
         DT_WORDBREAK | DT_END_ELLIPSIS,
         {"Extraordinarily", "long"},
         30},
    };
    for (const DrawnLinesCase& c : cases) {
        TextCanvas drawn(200, 80), expected(200, 80);
        RECT r{0, 0, c.width, 80};
        EXPECT_EQ(DrawTextA(drawn.dc(), c.text, -1, &r, c.format), c.returned) << c.name;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            expected.Put(0, static_cast<int>(15 * i), c.lines[i], &r);
        EXPECT_TRUE(SamePixels(drawn, expected)) << c.name;
    }
}

TEST_F(DrawTextLayoutTest, DrawingStopsBelowTheRectangleUnlessNotClipped) {
    TextCanvas c(100, 60);
    RECT r{0, 0, 100, 20};
    // The second line (15 … 30) reaches past 20: it is the last one laid out.
    EXPECT_EQ(DrawTextA(c.dc(), "one\ntwo\nthree", -1, &r, 0), 30);
    EXPECT_EQ(DrawTextA(c.dc(), "one\ntwo\nthree", -1, &r, DT_NOCLIP), 45);
    EXPECT_EQ(DrawTextA(c.dc(), "one\ntwo\nthree", -1, &r, DT_CALCRECT), 45);
    EXPECT_EQ(r.bottom, 45);
}

TEST_F(DrawTextLayoutTest, VerticalCentringRoundsEachHalfDown) {
    TextCanvas drawn(100, 50), expected(100, 50);
    RECT r{0, 4, 100, 40}; // 36 high: 36 / 2 − 15 / 2 = 18 − 7 = 11
    EXPECT_EQ(DrawTextA(drawn.dc(), "Centred", -1, &r, DT_SINGLELINE | DT_VCENTER), 11 + 15);
    expected.Put(0, 4 + 11, "Centred");
    EXPECT_TRUE(SamePixels(drawn, expected));
}

TEST_F(DrawTextLayoutTest, MeasuredRectangles) {
    TextCanvas c(1, 1);
    const int word = c.Width("word"), centred = c.Width("Centred");
    ASSERT_EQ(word, 32);
    ASSERT_EQ(c.Width("word    "), 48);
    const struct {
        const char* name;
        const char* text;
        RECT rect;
        UINT format;
        RECT expected;
    } cases[] = {
        // A wrapped left-aligned line counts the spaces at its break; a centred one does not.
        {"spaces at a break", "word    word    word", {0, 0, 50, 100}, DT_WORDBREAK, {0, 0, 48, 45}},
        {"spaces at a break, centred",
         "word    word    word",
         {0, 0, 50, 100},
         DT_WORDBREAK | DT_CENTER,
         {0, 0, word, 45}},
        // Single lines: the bottom includes the vertical offset; the left edge stays.
        {"centred vertically", "Centred", {0, 4, 100, 40}, DT_SINGLELINE | DT_VCENTER, {0, 4, centred, 30}},
        {"at the bottom", "Centred", {0, 4, 100, 40}, DT_SINGLELINE | DT_BOTTOM, {0, 4, centred, 40}},
        {"centred across", "Centred", {10, 4, 100, 40}, DT_SINGLELINE | DT_CENTER, {10, 4, 10 + centred, 19}},
        {"right-aligned", "Centred", {10, 4, 100, 40}, DT_SINGLELINE | DT_RIGHT, {10, 4, 10 + centred, 19}},
        // Empty text is a line high.
        {"empty single line", "", {5, 6, 100, 40}, DT_SINGLELINE, {5, 6, 5, 21}},
        // A long word with DT_END_ELLIPSIS widens the rectangle to the word.
        {"a long word widens",
         "Extraordinarily",
         {0, 0, 60, 100},
         DT_WORDBREAK | DT_END_ELLIPSIS,
         {0, 0, c.Width("Extraordinarily"), 15}},
    };
    for (const auto& k : cases) {
        const RECT measured = c.Measure(k.text, k.rect, k.format);
        EXPECT_EQ(measured, k.expected) << k.name;
    }
    RECT r{0, 0, 100, 40};
    EXPECT_EQ(DrawTextA(c.dc(), "", -1, &r, 0), 15);
    EXPECT_EQ(DrawTextA(c.dc(), "", 0, &r, DT_SINGLELINE), 15);
}

TEST_F(DrawTextLayoutTest, ExternalLeadingAddsToEachLine) {
    // Liberation Sans at 16 pixels: hhea's line gap of 67 units is 0.52 → 1 pixel.
    TextCanvas c(1, 1, -16, "Liberation Sans");
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(c.dc(), &tm));
    ASSERT_EQ(tm.tmHeight, 17);
    ASSERT_EQ(tm.tmExternalLeading, 1);
    RECT r{0, 0, 100, 100};
    EXPECT_EQ(DrawTextA(c.dc(), "a\nb", -1, &r, DT_CALCRECT), 34);
    r = {0, 0, 100, 100};
    EXPECT_EQ(DrawTextA(c.dc(), "a\nb", -1, &r, DT_CALCRECT | DT_EXTERNALLEADING), 36);
    EXPECT_EQ(r.bottom, 36);
}

TEST_F(DrawTextLayoutTest, EllipsesAndTheShortenedTextWrittenBack) {
    const struct {
        const char* name;
        int fontHeight;
        const char* text;
        int width;
        UINT format;
        const char* drawn;
    } cases[] = {
        {"end", -13, "The quick brown fox", 100, DT_END_ELLIPSIS, "The quick bro..."},
        {"word", -13, "The quick brown fox jumps", 120, DT_WORD_ELLIPSIS, "The quick brown..."},
        {"path", -11, "C:\\Program Files\\Common Files\\readme.txt", 150, DT_PATH_ELLIPSIS,
         "C:\\Program ...\\readme.txt"},
    };
    for (const auto& c : cases) {
        TextCanvas drawn(200, 20, c.fontHeight), expected(200, 20, c.fontHeight);
        std::string buffer = c.text;
        RECT r{0, 0, c.width, 20};
        DrawTextA(drawn.dc(), buffer.c_str(), -1, &r, DT_SINGLELINE | DT_MODIFYSTRING | c.format);
        EXPECT_STREQ(buffer.c_str(), c.drawn) << c.name;
        expected.Put(0, 0, c.drawn, &r);
        EXPECT_TRUE(SamePixels(drawn, expected)) << c.name;
        // Without DT_MODIFYSTRING the text is left alone.
        std::string kept = c.text;
        DrawTextA(drawn.dc(), kept.c_str(), -1, &r, DT_SINGLELINE | c.format);
        EXPECT_EQ(kept, c.text) << c.name;
    }
    // A counted text gets the shortened text within its length and no terminator.
    TextCanvas c(200, 20);
    char counted[] = "The quick brown fox|tail";
    RECT r{0, 0, 100, 20};
    DrawTextA(c.dc(), counted, 19, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_STREQ(counted, "The quick bro...fox|tail");
    // A text that fits is not written to.
    char fits[] = "Short";
    DrawTextA(c.dc(), fits, -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_STREQ(fits, "Short");
}

TEST_F(DrawTextLayoutTest, ALoneAmpersandAtTheEndIsDrawn) {
    TextCanvas drawn(100, 20), expected(100, 20);
    RECT r{0, 0, 100, 20};
    DrawTextA(drawn.dc(), "Tom&", -1, &r, DT_SINGLELINE);
    expected.Put(0, 0, "Tom&");
    EXPECT_TRUE(SamePixels(drawn, expected));
}

// A single line that fits is laid out and drawn without building lines; it must give what the
// whole layout gives. With DT_EXPANDTABS a text without tabs takes the whole layout and is the
// same text, so each case is drawn both ways and the pixels and results compared.
TEST_F(DrawTextLayoutTest, PlainSingleLinesDrawAsTheWholeLayoutDoes) {
    const char* const texts[] = {"Row 1",  "Wider than any of the boxes here",
                                 "A&B &&", "\xc3\x84\xc3\xb6 \xc3\xa9!",
                                 "x",      "Tail\\path\\file.txt"};
    const RECT rects[] = {
        {4, 3, 96, 23}, {10, 2, 40, 40}, {-8, -5, 30, 9}, {50, 20, 20, 10}, {70, 30, 140, 60}};
    const UINT horizontal[] = {0, DT_CENTER, DT_RIGHT};
    const UINT vertical[] = {0, DT_VCENTER, DT_BOTTOM};
    const UINT extra[] = {0,
                          DT_END_ELLIPSIS,
                          DT_WORD_ELLIPSIS | DT_NOCLIP,
                          DT_PATH_ELLIPSIS | DT_NOPREFIX,
                          DT_NOPREFIX | DT_EXTERNALLEADING,
                          DT_HIDEPREFIX,
                          DT_END_ELLIPSIS | DT_MODIFYSTRING};
    int compared = 0;
    for (const char* text : texts)
        for (const RECT& rect : rects)
            for (UINT h : horizontal)
                for (UINT v : vertical)
                    for (UINT e : extra)
                        for (int mode : {TRANSPARENT, OPAQUE})
                            for (bool region : {false, true}) {
                                const UINT format = DT_SINGLELINE | h | v | e;
                                SCOPED_TRACE(testing::Message()
                                             << "\"" << text << "\" in " << rect.left << "," << rect.top
                                             << "," << rect.right << "," << rect.bottom << " format 0x"
                                             << std::hex << format << std::dec << " mode " << mode
                                             << " region " << region);
                                TextCanvas plain(120, 50), whole(120, 50);
                                int returned[2] = {};
                                RECT rects_after[2] = {rect, rect};
                                std::string buffers[2] = {text, text};
                                TextCanvas* canvases[2] = {&plain, &whole};
                                for (int i = 0; i < 2; ++i) {
                                    HDC dc = canvases[i]->dc();
                                    SetBkMode(dc, mode);
                                    SetBkColor(dc, RGB(20, 90, 160));
                                    if (region) {
                                        HRGN clip = CreateRectRgn(0, 6, 60, 50);
                                        HRGN more = CreateRectRgn(80, 0, 100, 16);
                                        CombineRgn(clip, clip, more, RGN_OR);
                                        SelectClipRgn(dc, clip);
                                        DeleteObject(more);
                                        DeleteObject(clip);
                                    }
                                    returned[i] = DrawTextA(dc, buffers[i].data(), -1, &rects_after[i],
                                                            format | (i == 1 ? DT_EXPANDTABS : 0));
                                }
                                EXPECT_EQ(returned[0], returned[1]);
                                EXPECT_TRUE(EqualRect(&rects_after[0], &rects_after[1]));
                                EXPECT_EQ(buffers[0], buffers[1]);
                                EXPECT_TRUE(SamePixels(plain, whole));
                                ++compared;
                            }
    EXPECT_EQ(compared, 6 * 5 * 3 * 3 * 7 * 2 * 2);
}

} // namespace
} // namespace plush::gdi::test
