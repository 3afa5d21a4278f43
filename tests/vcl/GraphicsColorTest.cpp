// Colours: resolving system colours, names and text both ways, the colour table's
// order, and colour and charset names in stored forms.
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/core/Classes.h"
#include "platform/vcl/graphics/Graphics.h"
#include "tests/vcl/GraphicsTestSupport.h"

namespace {

TEST(ColorToRGBTest, ResolvesSystemColorsOnly) {
    struct Case {
        TColor in;
        TColor expected;
    };
    const Case cases[] = {
        {clBtnFace, static_cast<TColor>(GetSysColor(COLOR_BTNFACE))},
        {clWindowText, static_cast<TColor>(GetSysColor(COLOR_WINDOWTEXT))},
        {clScrollBar, static_cast<TColor>(GetSysColor(COLOR_SCROLLBAR))},
        {clMenuBar, static_cast<TColor>(GetSysColor(COLOR_MENUBAR))},
        // Only the low byte is the index.
        {static_cast<TColor>(0x8000FF05u), static_cast<TColor>(GetSysColor(0x05))},
        {0x00123456, 0x00123456},
        {clNone, clNone},
        {clDefault, clDefault},
        {static_cast<TColor>(0x7F000000), static_cast<TColor>(0x7F000000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorToRGB(c.in), c.expected) << std::hex << c.in;
    EXPECT_EQ(ColorToRGB(clBtnFace) & 0xFF000000, 0);
}

TEST(StringToColorTest, NamesAndNumbers) {
    struct Case {
        const char* text;
        // Unsigned, so that values such as 0x8000000F can be written plainly; the result is cast
        // to match.
        std::uint32_t expected;
    };
    // Names match in any case. Numbers may be decimal or hex with $ or 0x, and blanks around them
    // are dropped. 16051423 and $00F4ECDF are the same colour, and -1 fills all 32 bits.
    const Case cases[] = {
        {"clBtnFace", 0x8000000F},
        {"CLBTNFACE", 0x8000000F},
        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000},
        {"cl3DDkShadow", 0x80000015},
        {"clMoneyGreen", 0x00C0DCC0},
        {"255", 0x000000FF},
        {"16051423", 0x00F4ECDF},
        {"$00F4ECDF", 0x00F4ECDF},
        {"$8000000F", 0x8000000F},
        {"-1", 0xFFFFFFFF},
        {" 12 ", 12},
        {"0x10", 0x10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(StringToColor(c.text)), c.expected) << c.text;
}

TEST(StringToColorTest, BadTextRaisesTheIntegerError) {
    // Text that is no known name is treated as a number, so a misspelt colour gets the integer
    // message too. The last two do not fit in 32 bits: $100000000 needs 33, and -2147483649 is one
    // below the least signed value.
    for (const char* text : {"clBtnFase", "", "$", "12a", "Btn Face", "$100000000", "-2147483649"}) {
        try {
            StringToColor(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            // The text is quoted back exactly as given, even when empty.
            EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(ColorToStringTest, NameOrEightDigitHex) {
    EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
    EXPECT_EQ(ColorToString(clBlack), "clBlack");
    EXPECT_EQ(ColorToString(clNone), "clNone");
    EXPECT_EQ(ColorToString(0x00F4ECDF), "$00F4ECDF");
    EXPECT_EQ(ColorToString(0x1), "$00000001");
    // Marked as a system colour but without a name, so it falls back to hex. Values with the top
    // bit set must print as unsigned digits, not with a minus sign.
    EXPECT_EQ(ColorToString(static_cast<TColor>(0x80000019u)), "$80000019");
    EXPECT_EQ(ColorToString(static_cast<TColor>(0xFF000000u)), "$FF000000");
}

TEST(ColorIdentTest, EveryTableNameRoundTrips) {
    int count = 0;
    GetColorValues([&](const std::string& name) {
        TColor c = 0;
        // A failed ASSERT leaves only the lambda, so the walk goes on with the next name; the
        // count after it then comes out short as well.
        ASSERT_TRUE(IdentToColor(name, c)) << name;
        std::string back;
        ASSERT_TRUE(ColorToIdent(c, back)) << name;
        // This holds only while no two names in the table share a value, since a value leads back
        // to one name.
        EXPECT_EQ(back, name);
        EXPECT_EQ(StringToColor(name), c);
        ++count;
    });
    EXPECT_EQ(count, 52);
    TColor c = 0;
    // A name outside the table gives false rather than an exception, as does a value without a
    // name.
    EXPECT_FALSE(IdentToColor("clTransparent", c));
    std::string name;
    EXPECT_FALSE(ColorToIdent(0x00123456, name));
}

TEST(GetColorValuesTest, TableOrder) {
    std::vector<std::string> names;
    GetColorValues([&](const std::string& n) { names.push_back(n); });
    // Must be fatal: the rows below index into this list without checking.
    ASSERT_EQ(names.size(), 52u);
    // The rows are spread over the table, so a name added, dropped or moved shifts at least one of
    // them unless it falls between neighbours that swap.
    const std::pair<std::size_t, const char*> rows[] = {
        {0, "clBlack"},       {9, "clRed"},         {15, "clWhite"},
        {16, "clMoneyGreen"}, {19, "clMedGray"},    {20, "clActiveBorder"},
        {24, "clBtnFace"},    {29, "clDefault"},    {30, "clGradientActiveCaption"},
        {45, "clNone"},       {46, "clScrollBar"},  {47, "cl3DDkShadow"},
        {48, "cl3DLight"},    {51, "clWindowText"},
    };
    for (auto [row, name] : rows)
        EXPECT_EQ(names[row], name) << "row " << row;
    TColor value = 0;
    ASSERT_TRUE(IdentToColor(names[17], value));
    EXPECT_EQ(static_cast<std::uint32_t>(value), 0x00F0CAA6u); // clSkyBlue
    ASSERT_TRUE(IdentToColor(names[42], value));
    EXPECT_EQ(static_cast<std::uint32_t>(value), 0x8000001Eu); // clMenuBar
}

TEST(CharsetIdentTest, NamesBothWays) {
    std::int64_t v = 0;
    ASSERT_TRUE(IdentToCharset("RUSSIAN_CHARSET", v));
    EXPECT_EQ(v, 204);
    ASSERT_TRUE(IdentToCharset("default_charset", v));
    EXPECT_EQ(v, 1);
    // Two spellings share 129. Both may be read, but writing has to settle on one, so
    // HANGUL_CHARSET comes back as HANGEUL_CHARSET.
    ASSERT_TRUE(IdentToCharset("HANGUL_CHARSET", v));
    EXPECT_EQ(v, 129);
    std::string name;
    ASSERT_TRUE(CharsetToIdent(129, name));
    EXPECT_EQ(name, "HANGEUL_CHARSET");
    ASSERT_TRUE(CharsetToIdent(0, name));
    EXPECT_EQ(name, "ANSI_CHARSET");
    // A number without a name is refused, so the caller has to deal with it as a number.
    EXPECT_FALSE(CharsetToIdent(3, name));
    EXPECT_FALSE(IdentToCharset("KLINGON_CHARSET", v));
}

class ColorStreamingTest : public ::testing::Test {
  protected:
    // The reader finds classes by the name in the text, so the holder has to be registered before
    // a form naming it is read.
    void SetUp() override { RegisterClass(&TGraphicsHolder::StaticClass()); }
};

TEST_F(ColorStreamingTest, ColorAndCharsetNamesRead) {
    TGraphicsHolder holder(nullptr);
    ReadFormText(&holder, R"(object Holder: TGraphicsHolder
  Color = clBtnFace
  Font.Charset = RUSSIAN_CHARSET
  Font.Color = 4797223
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = [fsBold, fsItalic]
end
)",
                 "colors.dfm");
    EXPECT_EQ(holder.FColor, clBtnFace);
    EXPECT_EQ(holder.Font()->Charset(), 204);
    EXPECT_EQ(holder.Font()->Color(), 4797223);
    EXPECT_EQ(holder.Font()->Height(), -12);
    EXPECT_EQ(holder.Font()->Name(), "Segoe UI");
    EXPECT_EQ(holder.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
}

TEST_F(ColorStreamingTest, WriterUsesNamesAndStoresTheFontWhole) {
    TGraphicsHolder holder(nullptr);
    holder.SetName("Holder");
    holder.FColor = clBtnFace;
    // The font has not been touched, yet its charset, colour, height, name and even its empty
    // style are written, unlike properties left out at their defaults. Size and Pitch stay out.
    const std::string text = WriteFormText(&holder);
    EXPECT_NE(text.find("Color = clBtnFace\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Font.Charset = DEFAULT_CHARSET\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Font.Color = clWindowText\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Font.Height = -11\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Font.Name = 'MS Sans Serif'\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Font.Style = []\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Font.Size"), std::string::npos) << text;
    EXPECT_EQ(text.find("Font.Pitch"), std::string::npos) << text;
}

TEST_F(ColorStreamingTest, FontSizeIsReadButNeverWritten) {
    TGraphicsHolder holder(nullptr);
    ReadFormText(&holder, "object Holder: TGraphicsHolder\n  Font.Size = 9\n  Font.Pitch = fpFixed\nend\n",
                 "size.dfm");
    // Size is in points and Height in pixels, negative for character height: at 96 pixels an inch,
    // 9 points give -(9 * 96 / 72) = -12.
    EXPECT_EQ(holder.Font()->Height(), -12);
    EXPECT_EQ(holder.Font()->Pitch(), fpFixed);
    const std::string text = WriteFormText(&holder);
    // The size survives as the height alone; writing both would store one fact twice. Pitch
    // appears now because it is off its default.
    EXPECT_NE(text.find("Font.Height = -12\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Font.Pitch = fpFixed\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Size"), std::string::npos) << text;
}

TEST_F(ColorStreamingTest, UnknownColorNameIsABadValue) {
    TGraphicsHolder holder(nullptr);
    try {
        ReadFormText(&holder, "object Holder: TGraphicsHolder\n  Color = clBtnFase\nend\n", "bad.dfm");
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().find("bad.dfm:2"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("clBtnFase"), std::string::npos) << e.Message();
    }
}

} // namespace
