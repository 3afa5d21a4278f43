// The form writer: only values off their defaults, in the syntax the reader takes,
// so read → write → read gives the same values and the same text.
#include <gtest/gtest.h>

#include "platform/vcl/core/Classes.h"
#include "tests/vcl/TestClasses.h"

namespace {

// The tests read a form from text into TTestForm, write it back and compare the result with text
// fixed here. This first literal is the input, spelled loosely on purpose: a hex number, a joined
// caption, sets out of order, values equal to their defaults. The second literal is what the
// writer must make of it. Widget2 names Widget1 as its Buddy before Widget1 appears, so the reader
// has to settle that reference later.
const char* const kSource = R"(object Form1: TTestForm
  Tag = 7
  object Widget2: TTestWidget
    Color = 255
    Buddy = Widget1
    Point.OnChange = ButtonClick
  end
  object Widget1: TTestWidget
    Count = 3
    Active = False
    Shape = tsTriangle
    Anchors = [taBottom, taLeft]
    Caption = 'It''s a '#13#10'test' + ' joined'#$263A
    HotKey = 'Z'
    Ratio = -2.25
    Data = { 0A0b FF }
    Point.X = 10
    Lines.Strings = ('one' 'two')
    Items = <item Caption = 'first' Weight = 3 end item end>
    OnClick = ButtonClick
    object Inner: TTestWidget
      Count = $10
      Active = True
    end
  end
end
)";

// Properties come out in the writer's order, not the input's: Buddy now follows Point.OnChange.
// 255 becomes clRed, $10 becomes 16, and Inner loses Active = True, which is the default. The raw
// string is broken off around the caption's last character because escapes are not read inside
// one; #$263A is E2 98 BA in UTF-8.
const char* const kWritten = R"(object Form1: TTestForm
  Tag = 7
  object Widget2: TTestWidget
    Color = clRed
    Point.OnChange = ButtonClick
    Buddy = Widget1
  end
  object Widget1: TTestWidget
    Count = 3
    Active = False
    Shape = tsTriangle
    Anchors = [taLeft, taBottom]
    Caption = 'It''s a '#13#10'test joined)"
                             "\xE2\x98\xBA"
                             R"('
    HotKey = 'Z'
    Ratio = -2.25
    Data = {
      0A0BFF}
    Point.X = 10
    Lines.Strings = (
      'one'
      'two')
    Items = <
      item
        Caption = 'first'
        Weight = 3
      end
      item
        Caption = 'Item 2'
      end>
    OnClick = ButtonClick
    object Inner: TTestWidget
      Count = 16
    end
  end
end
)";

class FormWriterTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTestClasses(); }
};

TEST_F(FormWriterTest, WritesOnlyValuesOffTheirDefaults) {
    TTestForm form(nullptr);
    ReadFormText(&form, kSource, "source.dfm");
    EXPECT_EQ(WriteFormText(&form), kWritten);
}

// Equal text alone would not show that references land in the right form, so the objects are
// checked too: Buddy must be the second form's own Widget1.
TEST_F(FormWriterTest, ReadWriteReadKeepsValuesAndText) {
    TTestForm first(nullptr);
    ReadFormText(&first, kSource, "source.dfm");
    const std::string text = WriteFormText(&first);
    TTestForm second(nullptr);
    ReadFormText(&second, text, "written.dfm");
    EXPECT_EQ(WriteFormText(&second), text);
    EXPECT_EQ(second.Widget2->Buddy(), second.Widget1);
    EXPECT_EQ(second.Widget1->FCaption, first.Widget1->FCaption);
    EXPECT_EQ(second.Widget1->FData, first.Widget1->FData);
    EXPECT_EQ(second.Widget1->Items()->Count(), 2);
}

TEST_F(FormWriterTest, ComponentsMadeInCodeWriteTheirChanges) {
    TTestForm form(nullptr);
    form.SetName("F");
    // The form is passed as owner and the test never deletes the widget itself.
    auto* w = new TTestWidget(&form);
    w->SetName("W");
    w->SetParentComponent(&form);
    w->FColor = 0x123456; // no identifier for it: written as a number
    // 0.1 has no exact binary form; the writer must give the short spelling, not the digits of the
    // stored value.
    w->FRatio = 0.1;
    // 40 bytes make one row of 32 (64 digits) and one of 8 (16 digits), with the brace closing on
    // the last row.
    w->FData.assign(40, 0xAB); // binary rows hold 32 bytes
    EXPECT_EQ(WriteFormText(&form), "object F: TTestForm\n"
                                    "  object W: TTestWidget\n"
                                    "    Color = 1193046\n"
                                    "    Ratio = 0.1\n"
                                    "    Data = {\n"
                                    "      ABABABABABABABABABABABABABABABABABABABABABABABABABABABABABABABAB\n"
                                    "      ABABABABABABABAB}\n"
                                    "  end\n"
                                    "end\n");
}

// Control characters leave the quotes and become # codes, so a text made only of them has no
// quotes, while an empty one still needs its pair.
TEST(FormString, QuotingTable) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"", "''"},           {"plain", "'plain'"},
        {"it's", "'it''s'"},  {"\r\n", "#13#10"},
        {"a\tb", "'a'#9'b'"}, {"\xC3\xA9t\xC3\xA9", "'\xC3\xA9t\xC3\xA9'"}, // UTF-8 stays as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteFormString(c.input), c.expected) << c.input;
}

} // namespace
