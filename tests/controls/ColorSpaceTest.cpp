// The colour dialog's arithmetic: RGB to hue/saturation/luminance and back,
// and the checks of typed field text. Expectations worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/dialogs/ColorSpace.h"

namespace plush::controls {
namespace {

// Feeds literal tables through the colour functions, one test per row. A conversion row is read in
// two directions: rgb must give hsl, and hsl, taken from the table and not from the first result,
// must give back. The two functions therefore pass or fail apart from each other. Field rows pair
// typed text with a verdict and a value, and one row type serves both the number check and the
// HTML check.
struct ConversionCase {
    const char* name;
    COLORREF rgb;
    Hsl hsl;
    COLORREF back; // HslToRgb(hsl): the rounding of the scale may land beside rgb
};

const ConversionCase kConversions[] = {
    {"Red", RGB(255, 0, 0), {0, 240, 120}, RGB(255, 0, 0)},
    {"Green", RGB(0, 255, 0), {80, 240, 120}, RGB(0, 255, 0)},
    {"Blue", RGB(0, 0, 255), {160, 240, 120}, RGB(0, 0, 255)},
    {"Yellow", RGB(255, 255, 0), {40, 240, 120}, RGB(255, 255, 0)},
    {"Cyan", RGB(0, 255, 255), {120, 240, 120}, RGB(0, 255, 255)},
    {"MagentaHueBelowZeroWraps", RGB(255, 0, 255), {200, 240, 120}, RGB(255, 0, 255)},
    {"WhiteHasTheGreyHue", RGB(255, 255, 255), {160, 0, 240}, RGB(255, 255, 255)},
    {"Black", RGB(0, 0, 0), {160, 0, 0}, RGB(0, 0, 0)},
    {"GreyRoundsToHalf", RGB(128, 128, 128), {160, 0, 120}, RGB(128, 128, 128)},
    {"Silver", RGB(192, 192, 192), {160, 0, 181}, RGB(192, 192, 192)},
    {"Maroon", RGB(128, 0, 0), {0, 240, 60}, RGB(128, 0, 0)},
    {"LightSaturationOverTheUpperHalf", RGB(255, 128, 128), {0, 240, 180}, RGB(255, 128, 128)},
    {"HalfUpOnAnExactHalf", RGB(0, 128, 255), {140, 240, 120}, RGB(0, 128, 255)},
    {"DarkAndNearlyGrey", RGB(1, 2, 3), {140, 120, 2}, RGB(1, 2, 3)},
    {"BasicColorThatDoesNotComeBack", RGB(0, 128, 192), {133, 240, 90}, RGB(0, 129, 191)},
    {"OrangeThatDoesNotComeBack", RGB(200, 100, 50), {13, 144, 118}, RGB(201, 99, 50)},
    {"DarkBlueThatDoesNotComeBack", RGB(0, 0, 39), {160, 240, 18}, RGB(0, 0, 38)},
};

class Conversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, BothWays) {
    const ConversionCase& c = GetParam();
    Hsl hsl = RgbToHsl(c.rgb);
    EXPECT_EQ(hsl.hue, c.hsl.hue);
    EXPECT_EQ(hsl.sat, c.hsl.sat);
    EXPECT_EQ(hsl.lum, c.hsl.lum);
    EXPECT_EQ(HslToRgb(c.hsl), c.back);
}

// The generator turns a row's name into part of the test's name, so names must be unique in the
// table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ColorSpace, Conversions, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

// An out-of-range hue stops at the nearer end and is not taken round the circle: -5 acts as 0, and
// 300 as 239, where wrapping would give 60.
TEST(ColorSpace, HslOutOfRangeIsClamped) {
    EXPECT_EQ(HslToRgb({-5, 999, 120}), RGB(255, 0, 0));
    EXPECT_EQ(HslToRgb({300, 240, 120}), HslToRgb({239, 240, 120}));
    EXPECT_EQ(HslToRgb({0, 0, 500}), RGB(255, 255, 255));
}

struct FieldCase {
    const char* name;
    std::string text;
    // Read by the number test only; the HTML rows put 0 here because their check takes no limit.
    int max;
    FieldVerdict verdict;
    // Stays 0 for a row that is refused or pending, so a check may not leak a half-parsed number.
    int value;
};

// Length counts as well as value: "007" passes with three digits, while "0255" is refused although
// it equals the limit. Empty text is pending, since the user may still be typing.
const FieldCase kNumberFields[] = {
    {"Zero", "0", 255, FieldVerdict::Accept, 0},
    {"Top", "255", 255, FieldVerdict::Accept, 255},
    {"LeadingZeros", "007", 255, FieldVerdict::Accept, 7},
    {"HueTop", "239", 239, FieldVerdict::Accept, 239},
    {"HueWrapValueRefused", "240", 239, FieldVerdict::Refuse, 0},
    {"OneOver", "256", 255, FieldVerdict::Refuse, 0},
    {"NineNineNine", "999", 255, FieldVerdict::Refuse, 0},
    {"MinusOne", "-1", 255, FieldVerdict::Refuse, 0},
    {"Plus", "+1", 255, FieldVerdict::Refuse, 0},
    {"Letters", "abc", 255, FieldVerdict::Refuse, 0},
    {"DigitsAndALetter", "12a", 255, FieldVerdict::Refuse, 0},
    {"Space", "1 2", 255, FieldVerdict::Refuse, 0},
    {"FourDigits", "0255", 255, FieldVerdict::Refuse, 0},
    {"EmptyIsOnItsWay", "", 255, FieldVerdict::Pending, 0},
    {"LongPaste", std::string(300, '7'), 255, FieldVerdict::Refuse, 0},
};

class NumberFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(NumberFields, Check) {
    const FieldCase& c = GetParam();
    FieldCheck check = CheckNumberText(c.text, c.max);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(check.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(ColorSpace, NumberFields, ::testing::ValuesIn(kNumberFields),
                         [](const auto& info) { return std::string(info.param.name); });

// Accepted values are COLORREFs, with red in the low byte: "#FF8000" gives 0x0080FF, which is
// 33023. Too few hex digits are pending and never expanded, so "#12A" is not a short form, but a
// character that cannot belong, such as the "r" of "red", refuses at once.
const FieldCase kHtmlFields[] = {
    {"Upper", "#FF8000", 0, FieldVerdict::Accept, static_cast<int>(RGB(255, 128, 0))},
    {"LowerWithoutHash", "ff8000", 0, FieldVerdict::Accept, static_cast<int>(RGB(255, 128, 0))},
    {"PastedWithSpaces", "  #0080c0 ", 0, FieldVerdict::Accept, static_cast<int>(RGB(0, 128, 192))},
    {"HashAlone", "#", 0, FieldVerdict::Pending, 0},
    {"Empty", "", 0, FieldVerdict::Pending, 0},
    {"ThreeDigitsOnTheirWay", "#12A", 0, FieldVerdict::Pending, 0},
    {"NotHex", "#GG0000", 0, FieldVerdict::Refuse, 0},
    {"Seven", "#FF80001", 0, FieldVerdict::Refuse, 0},
    {"TwoHashes", "##FF8000", 0, FieldVerdict::Refuse, 0},
    {"Name", "red", 0, FieldVerdict::Refuse, 0},
    {"MinusOne", "-1", 0, FieldVerdict::Refuse, 0},
    {"LongPaste", "#" + std::string(299, 'A'), 0, FieldVerdict::Refuse, 0},
};

class HtmlFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(HtmlFields, Check) {
    const FieldCase& c = GetParam();
    FieldCheck check = CheckHtmlText(c.text);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(check.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(ColorSpace, HtmlFields, ::testing::ValuesIn(kHtmlFields),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorSpace, HtmlTextIsHashAndUpperCaseRedFirst) {
    // Printing the COLORREF as a plain hex number would give C08000, so the bytes have to be taken
    // out red first.
    EXPECT_EQ(HtmlText(RGB(0, 128, 192)), "#0080C0");
    EXPECT_EQ(HtmlText(RGB(255, 255, 255)), "#FFFFFF");
    EXPECT_EQ(HtmlText(0), "#000000");
}

} // namespace
} // namespace plush::controls
