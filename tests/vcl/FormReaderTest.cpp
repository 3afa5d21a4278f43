// The form reader: every value kind, sub-objects, references, events, the reading
// hooks and Loaded order, and the errors, each naming the file and line.
#include <gtest/gtest.h>

#include <fstream>
#include <span>

#include "platform/vcl/core/Classes.h"
#include "tests/support/TestOutput.h"
#include "tests/vcl/TestClasses.h"

namespace {

// Feeds form descriptions to the reader and checks the components that result, the log written by
// the test classes, or the exact error text. The long sample is shared by several tests, while
// WidgetForm wraps a few property lines for a single case. Read starts from a new form each time,
// so no test sees the components of an earlier read. The log is shared between tests and compared
// as a whole, which is why SetUp clears it. A bad description must end in an EReadError whose
// message starts with the file name, followed by the line when the text itself is at fault.
const char* const kFullForm = R"(object Form1: TTestForm
  Tag = 7
  object Widget1: TTestWidget
    Count = 3
    Active = False
    Shape = tsTriangle
    Anchors = [taLeft, taBottom]
    Caption = 'It''s a '#13#10'test' +
      ' joined'#$263A
    Color = clRed
    HotKey = 'Z'
    Ratio = -2.25
    Data = {
      0A0b
      FF}
    Point.X = 10
    Point.Y = -4
    Lines.Strings = (
      'one'
      'two')
    Items = <
      item
        Caption = 'first'
        Weight = 3
      end
      item
      end>
    Buddy = Widget2
    OnClick = ButtonClick
    object Inner: TTestWidget
      Count = $10
    end
  end
  object Widget2: TTestWidget
    Color = 255
    Buddy = Widget1
    Point.OnChange = ButtonClick
  end
end
)";

std::string WidgetForm(const std::string& body) {
    return "object Form1: TTestForm\n  object Widget1: TTestWidget\n" + body + "\n  end\nend\n";
}

// One bad description and the whole message it must give; the name just labels a failing case in
// the output. The text is a std::string because many cases are put together at run time.
struct ErrorCase {
    const char* name;
    std::string text;
    const char* expected;
};

class FormReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTestClasses();
        TestLog().clear();
    }
    std::unique_ptr<TTestForm> Read(const std::string& text) {
        auto form = std::make_unique<TTestForm>(nullptr);
        ReadFormText(form.get(), text, "test.dfm");
        return form;
    }
    // Each text fails to read with exactly its message.
    void ExpectErrors(std::span<const ErrorCase> cases) {
        for (const ErrorCase& c : cases) {
            try {
                Read(c.text);
                ADD_FAILURE() << c.name << ": no error";
            } catch (const EReadError& e) {
                EXPECT_EQ(e.Message(), c.expected) << c.name;
            }
        }
    }
};

TEST_F(FormReaderTest, ReadsEveryValueKind) {
    auto form = Read(kFullForm);
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Tag(), 7);
    TTestWidget* w = form->Widget1;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Name(), "Widget1");
    EXPECT_EQ(w->Count(), 3);
    EXPECT_FALSE(w->FActive);
    EXPECT_EQ(w->FShape, tsTriangle);
    EXPECT_EQ(w->FAnchors, (TTestAnchors{taLeft, taBottom}));
    // The doubled quote gives one quote, #13#10 gives CR LF, and the + carries the string on to
    // the next line. #$263A is a hexadecimal code and becomes the three UTF-8 bytes E2 98 BA.
    EXPECT_EQ(w->FCaption, "It's a \r\ntest joined\xE2\x98\xBA");
    // The name clRed must give the same value, 255, that Widget2 stores as a plain number.
    EXPECT_EQ(w->FColor, 0xFF);
    EXPECT_EQ(w->FHotKey, 'Z');
    EXPECT_EQ(w->FRatio, -2.25);
    // The digit pairs run on over the line break and may be in either case: 0A, 0b, FF give three
    // bytes.
    EXPECT_EQ(w->FData, (std::vector<std::uint8_t>{0x0A, 0x0B, 0xFF}));
    EXPECT_EQ(w->Point()->X(), 10);
    EXPECT_EQ(w->Point()->Y(), -4);
    EXPECT_EQ(w->Lines()->ToVector(), (std::vector<std::string>{"one", "two"}));
    ASSERT_EQ(w->Items()->Count(), 2);
    auto* first = static_cast<TTestItem*>(w->Items()->Items(0));
    auto* second = static_cast<TTestItem*>(w->Items()->Items(1));
    EXPECT_EQ(first->FCaption, "first");
    EXPECT_EQ(first->FWeight, 3);
    EXPECT_EQ(second->FCaption, "Item 2"); // nothing stored: the item's own defaults
    // Widget1 names Widget2 before the text has declared it, and the two name each other, so this
    // holds only if references are resolved after the objects are read.
    EXPECT_EQ(w->Buddy(), form->Widget2);
    EXPECT_EQ(form->Widget2->Buddy(), w);
    EXPECT_EQ(form->Widget2->FColor, 255);
    // Inner stands inside Widget1 in the text but is found through the form, because the form owns
    // it.
    auto* inner = static_cast<TTestWidget*>(form->FindComponent("Inner"));
    ASSERT_NE(inner, nullptr);
    // The $ marks a hexadecimal number, so $10 is 16.
    EXPECT_EQ(inner->Count(), 16);
}

TEST_F(FormReaderTest, OwnerIsTheRootAndParentTheEnclosingObject) {
    auto form = Read(kFullForm);
    auto* inner = static_cast<TTestWidget*>(form->FindComponent("Inner"));
    // The three are Widget1, Inner and Widget2: the nested object is counted with the form, not
    // with the widget around it.
    EXPECT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(inner->Owner(), form.get());
    EXPECT_EQ(inner->ParentSeen, form->Widget1);
    EXPECT_EQ(form->Widget1->ParentSeen, form.get());
}

TEST_F(FormReaderTest, EventsBindToTheRootsPublishedMethods) {
    auto form = Read(kFullForm);
    form->Widget1->FOnClick(form->Widget1);
    // A new X fires the point's OnChange, which the description binds to ButtonClick as well. The
    // sender is the point, not Widget2, hence the second entry in Clicks.
    form->Widget2->Point()->SetX(1);
    EXPECT_EQ(form->Clicks, (std::vector<TObject*>{form->Widget1, form->Widget2->Point()}));
    EXPECT_EQ(form->Widget1->FOnClick.BoundMethod().Method->Name, "ButtonClick");
}

TEST_F(FormReaderTest, CollectionIsReadInsideOneBracket) {
    auto form = Read(kFullForm);
    // Two items were read, yet there is one update, and it names no single item. An update for
    // each item would show up here as further entries.
    EXPECT_EQ(form->Widget1->Items()->Updates, (std::vector<TCollectionItem*>{nullptr}));
}

TEST_F(FormReaderTest, ValuesArriveInsideReadStateReferencesAfterLoadedInOrder) {
    auto form = Read(kFullForm);
    // There are three widgets but two SetCount lines, as Widget2 stores no Count. The two SetBuddy
    // lines come after both of them, although Widget1's Buddy stands before Inner in the text.
    EXPECT_EQ(TestLog(), (std::vector<std::string>{
                             "SetCount:reading loading", // Widget1's own values, inside its ReadState
                             "SetCount:reading loading", // Inner, with Widget1's bracket closed
                             "SetBuddy:not reading",     // references, once everything is read
                             "SetBuddy:not reading",
                             "Loaded:Form1", // then Loaded in reading order, still loading
                             "Loaded:Widget1",
                             "Loaded:Inner",
                             "Loaded:Widget2",
                         }));
    // Loaded still runs in the loading state, so the flags have to be cleared after the last
    // Loaded; none may remain on a component or on the form.
    for (int i = 0; i < form->ComponentCount(); ++i) {
        EXPECT_FALSE(form->Components(i)->ComponentState().Contains(csLoading));
        EXPECT_FALSE(form->Components(i)->ComponentState().Contains(csReading));
    }
    EXPECT_FALSE(form->ComponentState().Contains(csLoading));
}

TEST_F(FormReaderTest, CharacterCodesBecomeUtf8) {
    // 65 is A, and $e9 is U+00E9, written as C3 A9. 55357 and 56832 are the surrogates D83D and
    // DE00, which only together make a character, U+1F600, written as F0 9F 98 80. Converting each
    // code by itself would give bytes that are not valid UTF-8.
    auto form = Read(WidgetForm("    Caption = #65#$e9'x'#55357#56832"));
    EXPECT_EQ(form->Widget1->FCaption, "A\xC3\xA9x\xF0\x9F\x98\x80");
}

TEST_F(FormReaderTest, NilReferenceAndUnnamedObjects) {
    // A single word after 'object' is the class, and the component's name stays empty. The word
    // nil clears the reference and must not be looked up as a component name.
    auto form = Read("object F: TTestForm\n  object TTestWidget\n    Buddy = nil\n  end\nend\n");
    ASSERT_EQ(form->ComponentCount(), 1);
    EXPECT_EQ(form->Components(0)->Name(), "");
}

TEST_F(FormReaderTest, InheritedObjectChangesAnExistingComponent) {
    auto form = std::make_unique<TTestForm>(nullptr);
    // The form owns this widget and deletes it, so the plain pointer needs no delete here.
    auto* existing = new TTestWidget(form.get());
    existing->SetName("Widget1");
    // 'inherited' looks the component up by name and sets values on it. The count staying at 1
    // shows that no second Widget1 was made.
    ReadFormText(form.get(),
                 "inherited Form1: TTestForm\n  inherited Widget1: TTestWidget\n    Count = 4\n  end\nend\n",
                 "test.dfm");
    EXPECT_EQ(form->ComponentCount(), 1);
    EXPECT_EQ(existing->Count(), 4);
}

TEST_F(FormReaderTest, EveryErrorNamesFileAndLine) {
    const ErrorCase cases[] = {
        {"unknown property", "object Form1: TTestForm\n  Foo = 1\nend\n",
         "test.dfm:2: unknown property 'Foo' of TTestForm"},
        {"unknown sub-property", WidgetForm("    Point.Z = 1"),
         "test.dfm:3: unknown property 'Z' of TTestPoint"},
        {"not an object", WidgetForm("    Count.X = 1"),
         "test.dfm:3: property 'Count' of TTestWidget has no properties of its own"},
        {"unknown class", "object Form1: TTestForm\n  object X: TFoo\n  end\nend\n",
         "test.dfm:2: unknown class 'TFoo'"},
        {"unresolved reference", WidgetForm("    Buddy = Combo9"),
         "test.dfm:3: unresolved reference 'Combo9'"},
        {"reference of the wrong class", WidgetForm("    Buddy = Form1"),
         "test.dfm:3: bad value for property 'Buddy' of TTestWidget: 'Form1' is a TTestForm, not a "
         "TTestWidget"},
        {"string for an integer", WidgetForm("    Count = 'x'"),
         "test.dfm:3: bad value for property 'Count' of TTestWidget: expected an integer, found a string"},
        {"integer out of range", WidgetForm("    Count = 99999999999"),
         "test.dfm:3: bad value for property 'Count' of TTestWidget: 99999999999 is out of range (-536870912 "
         "to 536870912)"},
        {"unknown enumeration value", WidgetForm("    Shape = tsHexagon"),
         "test.dfm:3: bad value for property 'Shape' of TTestWidget: 'tsHexagon' is not a value of "
         "TTestShape"},
        {"unknown set member", WidgetForm("    Anchors = [taLeft, taMiddle]"),
         "test.dfm:3: bad value for property 'Anchors' of TTestWidget: 'taMiddle' is not a value of "
         "TTestAnchor"},
        {"bad boolean", WidgetForm("    Active = Yes"),
         "test.dfm:3: bad value for property 'Active' of TTestWidget: expected True or False"},
        {"unknown colour name", WidgetForm("    Color = clNope"),
         "test.dfm:3: bad value for property 'Color' of TTestWidget: unknown identifier 'clNope' for "
         "TTestColor"},
        {"two characters for a char", WidgetForm("    HotKey = 'ab'"),
         "test.dfm:3: bad value for property 'HotKey' of TTestWidget: expected one character"},
        {"set for a string", WidgetForm("    Caption = [a]"),
         "test.dfm:3: bad value for property 'Caption' of TTestWidget: expected a string, found a set"},
        {"value for a held object", WidgetForm("    Point = 3"),
         "test.dfm:3: bad value for property 'Point' of TTestWidget: its values are stored one by one, as "
         "Point.Name = value"},
        {"number in a string list", WidgetForm("    Lines.Strings = (\n      1)"),
         "test.dfm:3: bad value for the lines of TStringList: expected a string, found an integer"},
        {"unknown property in an item", WidgetForm("    Items = <\n      item\n        Size = 2\n      end>"),
         "test.dfm:5: unknown property 'Size' of TTestItem"},
        {"unknown method", WidgetForm("    OnClick = Nope"),
         "test.dfm:3: unknown method 'Nope' of TTestForm"},
        {"method of the wrong kind", WidgetForm("    OnClick = WrongSignature"),
         "test.dfm:3: method 'WrongSignature' of TTestForm does not fit event 'OnClick'"},
        {"duplicate name",
         "object Form1: TTestForm\n  object A: TTestWidget\n  end\n  object a: TTestWidget\n  end\nend\n",
         "test.dfm:4: a component named 'a' already exists"},
        {"field of another class", "object Form1: TTestForm\n  object Widget1: TTestForm\n  end\nend\n",
         "test.dfm:2: field 'Widget1' of TTestForm is a TTestWidget, not a TTestForm"},
        {"setter raises", WidgetForm("    Name = '1x'"), "test.dfm:3: '1x' is not a valid component name"},
        {"missing end", "object Form1: TTestForm\n  object Widget1: TTestWidget\n    Count = 1\n",
         "test.dfm:4: syntax error: expected 'end' of object 'Widget1'"},
        {"missing equals", WidgetForm("    Count 1"),
         "test.dfm:3: syntax error: expected '=' after the property name"},
        {"unterminated string", WidgetForm("    Caption = 'abc"),
         "test.dfm:3: syntax error: unterminated string"},
        {"text after the end", "object Form1: TTestForm\nend\nobject X: TTestForm\nend\n",
         "test.dfm:3: syntax error: text after the last 'end'"},
        {"no object", "Count = 1\n", "test.dfm:1: syntax error: expected 'object', 'inherited' or 'inline'"},
        {"bad binary digit", WidgetForm("    Data = {\n 0G }"),
         "test.dfm:4: bad value: binary data holds a character that is not hexadecimal"},
        {"odd binary digits", WidgetForm("    Data = { ABC }"),
         "test.dfm:3: bad value: binary data has an odd number of digits"},
        {"unterminated binary", "object Form1: TTestForm\n  object W: TTestWidget\n    Data = { AB\n",
         "test.dfm:3: syntax error: unterminated binary data"},
        {"binary runs into the next line", WidgetForm("    Data = { AB"),
         "test.dfm:4: bad value: binary data holds a character that is not hexadecimal"},
        {"bad character code", WidgetForm("    Caption = #55296"),
         "test.dfm:3: bad value: bad character code"},
        {"lone low surrogate", WidgetForm("    Caption = #56832"),
         "test.dfm:3: bad value: bad character code"},
        {"code too large", WidgetForm("    Caption = #99999999"),
         "test.dfm:3: bad value: bad character code"},
        {"stray character", WidgetForm("    Count = @"),
         "test.dfm:3: syntax error: unexpected character '@'"},
        {"control character", WidgetForm("    Count = \x7F"),
         "test.dfm:3: syntax error: unexpected character '\\x7F'"},
        {"unclosed set", WidgetForm("    Anchors = [taLeft taTop]"),
         "test.dfm:3: syntax error: expected ',' or ']' in a set"},
        {"sign without number", WidgetForm("    Count = -x"),
         "test.dfm:3: syntax error: expected a number after the sign"},
        {"unclosed list", WidgetForm("    Lines.Strings = ('a'"),
         "test.dfm:6: syntax error: expected ')' to close the list"},
        {"inherited object missing", "inherited Form1: TTestForm\n  inherited W: TTestWidget\n  end\nend\n",
         "test.dfm:2: inherited object 'W' does not exist in TTestForm"},
    };
    ExpectErrors(cases);
}

TEST_F(FormReaderTest, ATruncatedDescriptionFailsCleanlyAtEveryLength) {
    const std::string full = kFullForm;
    // This is the 'end' that closes the form. The loop takes only prefixes that stop short of it,
    // so each one is incomplete and has to be refused.
    const size_t end = full.rfind("end");
    for (size_t n = 0; n < end; ++n) {
        try {
            Read(full.substr(0, n));
            ADD_FAILURE() << "prefix of " << n << " bytes was accepted";
        } catch (const EReadError& e) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix without scanning the message.
            EXPECT_EQ(e.Message().rfind("test.dfm:", 0), 0u) << n;
        }
    }
}

TEST_F(FormReaderTest, HostileInputEndsInAnError) {
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "object TTestWidget\n";
    std::string longString = "object Form1: TTestForm\n  object W: TTestWidget\n    Caption = '" +
                             std::string(9u << 20, 'x') + "' + '" + std::string(9u << 20, 'y') +
                             "'\n  end\nend\n";
    std::string deepList = WidgetForm("    Lines.Strings = " + std::string(500, '('));
    const ErrorCase cases[] = {
        {"deep objects", deep, "test.dfm:65: syntax error: nesting deeper than 64 levels"},
        {"huge string", longString, "test.dfm:3: bad value: string longer than 16 MiB"},
        {"deep lists", deepList, "test.dfm:3: syntax error: nesting deeper than 64 levels"},
        {"binary garbage", std::string("\x01\xFF\xFE", 3),
         "test.dfm:1: syntax error: unexpected character outside a string"},
        {"empty file", "", "test.dfm:1: syntax error: expected 'object', 'inherited' or 'inline'"},
    };
    ExpectErrors(cases);
}

TEST_F(FormReaderTest, FailedReadLeavesNoComponentInTheLoadingState) {
    // The form is made here and not through Read, so that it outlives the exception and can be
    // looked at.
    auto form = std::make_unique<TTestForm>(nullptr);
    EXPECT_THROW(ReadFormText(form.get(), WidgetForm("    Buddy = Nobody"), "test.dfm"), EReadError);
    // The widget was created before its reference turned out to be unresolved, so it stays in the
    // form. Its state must be empty all the same, or it would count as loading for good.
    ASSERT_EQ(form->ComponentCount(), 1);
    EXPECT_TRUE(form->Components(0)->ComponentState().Empty());
    EXPECT_TRUE(form->ComponentState().Empty());
}

TEST_F(FormReaderTest, ReadsAFileAndNamesAMissingOne) {
    const std::string path = plush::test::OutputPath("reader-test.dfm");
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before it is read back.
    std::ofstream(path) << kFullForm;
    TTestForm form(nullptr);
    ReadFormFile(&form, path);
    EXPECT_EQ(form.Widget1->Count(), 3);
    TTestForm other(nullptr);
    try {
        ReadFormFile(&other, path + ".missing");
        ADD_FAILURE();
    } catch (const EReadError& e) {
        // The file was never opened, so the message has the path but no line number.
        EXPECT_EQ(e.Message(), path + ".missing: cannot open the form description");
    }
    const std::string dir = plush::test::OutputPath("");
    EXPECT_THROW(ReadFormFile(&other, dir), EReadError); // a folder is no description
    try {
        // The root folder exists on a POSIX system, and its path is known, so here the whole
        // message can be compared.
        ReadFormFile(&other, "/");
        ADD_FAILURE();
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "/: is a folder, not a form description");
    }
}

} // namespace
