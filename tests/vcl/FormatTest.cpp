// Format: the library's directives, and the errors for bad formats.
#include <gtest/gtest.h>

#include "platform/vcl/core/Classes.h"

namespace {

// Rows pair a finished text with the text expected, and one loop compares them. The good formats
// run while the table is being built, so an exception there ends the test before any row is
// compared. The bad formats are therefore kept as callables and run one at a time inside a try
// block. A last test checks that exception constructors format their message in the same way.
struct FormatCase {
    const char* name;
    std::string actual;
    const char* expected;
};

TEST(Format, DirectivesProduceTheLibrarysText) {
    // Precision means something different by type: least digits for %d (the sign not counted, so
    // -7 gives -0007), decimal places for %f, significant digits for %e (-0.00123 with 3 gives
    // -1.23E-003), longest length for %s. 2.25 is an exact tie and rounds away from zero to 2.3,
    // but 2.675 is stored slightly below its spelling and gives 2.67. After %0:s a plain %s goes
    // on with argument 1, hence "b a b".
    const FormatCase cases[] = {
        {"list error", Format(SListIndexError, 5), "List index out of bounds (5)"},
        {"negative", Format("%d", -42), "-42"},
        {"precision pads digits", Format("%.4d", -7), "-0007"},
        {"width right-aligns", Format("[%5d]", 42), "[   42]"},
        {"minus left-aligns", Format("[%-5d]", 42), "[42   ]"},
        {"star width", Format("[%*d]", 4, 7), "[   7]"},
        {"star precision", Format("%.*d", 3, 7), "007"},
        {"hex is upper case", Format("%x", 0xBEEF), "BEEF"},
        {"custom colour line", Format("ColorA=%.8x", 0x00C0C0C0u), "ColorA=00C0C0C0"},
        {"negative hex is 32 bits", Format("%x", -1), "FFFFFFFF"},
        {"unsigned of negative", Format("%u", -1), "4294967295"},
        {"string", Format("Cannot assign a %s to a %s", "nil", std::string("TFoo")),
         "Cannot assign a nil to a TFoo"},
        {"string precision cuts", Format("%.3s", "abcdef"), "abc"},
        {"char is a string", Format("%s", 'x'), "x"},
        {"percent", Format("100%%"), "100%"},
        {"fixed default two places", Format("%f", 3.14159), "3.14"},
        {"fixed rounds half away from zero", Format("%.1f", 2.25), "2.3"},
        {"fixed no places", Format("%.0f", 2.5), "3"},
        {"fixed negative half", Format("%.0f", -0.5), "-1"},
        {"fixed carries", Format("%.2f", 9.999), "10.00"},
        {"fixed small", Format("%.3f", 0.0004), "0.000"},
        {"rounds the binary value, not its spelling", Format("%.2f", 2.675), "2.67"},
        {"fixed large", Format("%.1f", 123456789.25), "123456789.3"},
        {"general trims zeros", Format("%g", 1.5), "1.5"},
        {"general integer value", Format("%g", 100.0), "100"},
        {"general large is scientific", Format("%g", 1e20), "1E+020"},
        {"general small is scientific", Format("%g", 0.000001), "1E-006"},
        {"general keeps 0.00001", Format("%g", 0.00001), "0.00001"},
        {"scientific", Format("%e", 1234.5), "1.23450000000000E+003"},
        {"scientific precision", Format("%.3e", -0.00123), "-1.23E-003"},
        {"thousands", Format("%n", 1234567.891), "1,234,567.89"},
        {"thousands negative", Format("%.0n", -1234.0), "-1,234"},
        {"argument index", Format("%1:s %0:s %s", "a", "b"), "b a b"},
        {"extra arguments are ignored", Format("%d", 1, 2), "1"},
        {"upper-case type letters", Format("%D %S", 3, "x"), "3 x"},
        {"64-bit", Format("%d", INT64_MIN), "-9223372036854775808"},
        {"infinity", Format("%f", 1.0 / 0.0), "INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(Format, BadFormatsRaiseConvertError) {
    struct BadCase {
        const char* name;
        std::function<std::string()> call;
    };
    // Types are matched strictly: the integer 1 is not accepted for %f or %s. Too few arguments is
    // an error, though the table above lets extra ones pass.
    const BadCase cases[] = {
        {"missing argument", [] { return Format("%d %d", 1); }},
        {"string for %d", [] { return Format("%d", "x"); }},
        {"integer for %s", [] { return Format("%s", 1); }},
        {"integer for %f", [] { return Format("%f", 1); }},
        {"unknown type", [] { return Format("%q", 1); }},
        {"truncated directive", [] { return Format("abc %", 1); }},
        {"dot without precision", [] { return Format("%.d", 1); }},
        {"index out of range", [] { return Format("%3:d", 1); }},
        {"absurd width", [] { return Format("%99999999d", 1); }},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // A non-fatal failure, so the remaining rows still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EConvertError& e) {
            // Only a fragment of the message is compared, which leaves the rest of its wording
            // free to differ by format.
            EXPECT_NE(e.Message().find("invalid or incompatible"), std::string::npos) << c.name;
        }
    }
}

TEST(Format, ExceptionFormatsItsMessage) {
    // With arguments after it, the first string is a format; what() must return the same finished
    // text as Message().
    EListError e(SListIndexError, 3);
    EXPECT_EQ(e.Message(), "List index out of bounds (3)");
    EXPECT_STREQ(e.what(), "List index out of bounds (3)");
    EXPECT_EQ(Exception("plain %d text").Message(), "plain %d text"); // one argument is not a format
}

} // namespace
