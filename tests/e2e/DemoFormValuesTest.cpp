// The demo form's six controls as its description stores them: the order they are read
// in, place, size and tab order; the five skinned combos' style, prototype, colours,
// skins, strings, selection, font and the margins of the list and face; the check box's
// caption, state, font and handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/graphics/PictureResources.h"
#include "platform/vcl/graphics/TBitmap.h"
#include "platform/win32/Gdi.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

// Compares a newly shown form with two tables of expected values. The first table is walked by
// index against the form's components, so the order of its rows is itself checked. The second
// feeds a parameterized test that runs once per row, each time on a form of its own, and finds its
// combo through a function stored in the row. No test here sends input, so the values are those
// the form has once it is shown.
struct StoredPlace {
    const char* name;
    const char* className;
    int left, top, width, height, tabOrder;
};

// In description order.
const StoredPlace kPlaces[] = {
    {"PlushComboBox1", "TPlushComboBox", 16, 16, 121, 27, 0},
    {"PlushComboBox2", "TPlushComboBox", 176, 16, 145, 27, 1},
    {"PlushIComboBox1", "TPlushIComboBox", 224, 96, 137, 27, 2},
    {"PlushDComboBox1", "TPlushDComboBox", 96, 57, 186, 27, 3},
    {"CheckBox1", "TCheckBox", 8, 62, 82, 17, 4},
    {"PlushCComboBox1", "TPlushCComboBox", 24, 96, 145, 27, 5},
};

// The counts are asserted first so that the loop's index stays within both the components and the
// table. The centres are compared doubled to avoid halves: 2 * 62 + 17 and 2 * 57 + 27 are both
// 141.
TEST_F(DemoForm, ControlsAreReadInDescriptionOrderWithTheirPlacesAndTabOrder) {
    ASSERT_EQ(Form()->ComponentCount(), 6);
    ASSERT_EQ(Form()->ControlCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const StoredPlace& k = kPlaces[i];
        SCOPED_TRACE(k.name);
        // A component that is no windowed control gives null here, and the assertion ends the test
        // before it is used.
        auto* control = dynamic_cast<TWinControl*>(Form()->Components(i));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Name(), k.name);
        EXPECT_EQ(control->ClassName(), k.className);
        EXPECT_EQ(control->Parent(), Form());
        EXPECT_EQ(control->Left(), k.left);
        EXPECT_EQ(control->Top(), k.top);
        EXPECT_EQ(control->Width(), k.width);
        EXPECT_EQ(control->Height(), k.height);
        EXPECT_EQ(control->TabOrder(), k.tabOrder);
        EXPECT_TRUE(control->TabStop());
        EXPECT_TRUE(control->Enabled());
    }
    // The check box and the drive combo share a vertical centre.
    EXPECT_EQ(2 * Form()->CheckBox1->Top() + Form()->CheckBox1->Height(),
              2 * Form()->PlushDComboBox1->Top() + Form()->PlushDComboBox1->Height());
}

// Both text combos store this list; their indexes 1 and 3 must agree with the texts "Item 2" and
// "Item 4" in kCombos.
const std::vector<std::string> kTextItems = {"Item 1", "Item 2", "Long-long item 3", "Item 4", "Item 5",
                                             "Item 6", "Item 7"};
const std::vector<std::string> kPictureItems = {"PlushItem 1", "PlushItem 2", "PlushItem 3",
                                                "PlushItem 4", "PlushItem 5", "Big"};

// The combo is reached through a function because the table exists before any form does; the
// lambdas capture nothing, so they convert to plain pointers. The marker for no stored index is
// -2, as -1 already means that nothing is selected.
struct StoredCombo {
    const char* name;
    TCustomPlushComboBox* (*combo)(TForm1*);
    EComboStyle style;
    const char* prototype; // null: none
    TColor color;
    const char* editSkin;                  // null: no skins of its own
    const std::vector<std::string>* items; // null: the list is built, not stored
    int itemIndex;                         // -2: none stored
    const char* text;                      // null: none stored
};

// A row has either an edit skin or a prototype, not both. The drive combo's items, index and text
// are left open because they depend on the drives present, and no drive table is set here.
const StoredCombo kCombos[] = {
    {"PlushComboBox1", [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushComboBox1; }, ccsDropDownList,
     nullptr, clWindow, "skins/editA.bmp", &kTextItems, 1, "Item 2"},
    {"PlushComboBox2", [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushComboBox2; }, ccsDropDown,
     nullptr, 16579320, "skins/editB.bmp", &kTextItems, 3, "Item 4"},
    {"PlushIComboBox1", [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushIComboBox1; },
     ccsDropDownList, "PlushComboBox1", clWindow, nullptr, &kPictureItems, 2, "PlushItem 3"},
    {"PlushDComboBox1", [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushDComboBox1; }, ccsDropDown,
     "PlushComboBox2", 16579320, nullptr, nullptr, -2, nullptr},
    {"PlushCComboBox1", [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushCComboBox1; }, ccsDropDown,
     "PlushComboBox2", 16579320, nullptr, nullptr, 0, "custom"},
};

class StoredValues : public DemoForm, public ::testing::WithParamInterface<StoredCombo> {
  protected:
    // Whether a strip holds the same pixels as the picture file.
    static bool SameAsFile(TBitmap* strip, const std::string& file) {
        TBitmap stored;
        stored.LoadFromFile(PictureResourceDirectory() + "/" + file);
        // Sizes are compared first so that the loops read no row or column outside either bitmap.
        // The pixels must then match in full, alpha byte included.
        if (strip->Width() != stored.Width() || strip->Height() != stored.Height()) return false;
        for (int y = 0; y < stored.Height(); ++y)
            for (int x = 0; x < stored.Width(); ++x)
                if (strip->ScanLine(y)[x] != stored.ScanLine(y)[x]) return false;
        return true;
    }
};

TEST_P(StoredValues, AreTheControlsOwn) {
    const StoredCombo& s = GetParam();
    TCustomPlushComboBox* c = s.combo(Form());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name(), s.name);
    EXPECT_EQ(c->ComboStyle(), s.style);
    EXPECT_EQ(c->Color(), s.color);
    // A null prototype is an expectation too: the combo must have none. A null text or item list,
    // by contrast, skips its check.
    if (s.prototype) {
        ASSERT_NE(c->Prototype(), nullptr);
        EXPECT_EQ(c->Prototype()->Name(), s.prototype);
    } else {
        EXPECT_EQ(c->Prototype(), nullptr);
    }
    if (s.itemIndex != -2) {
        EXPECT_EQ(c->ItemIndex(), s.itemIndex);
    }
    if (s.text) {
        EXPECT_EQ(c->Text(), s.text);
    }
    if (s.items) {
        // Asserted, not just expected, because the loop below indexes the expected list by the
        // combo's own count.
        ASSERT_EQ(c->Items()->Count(), static_cast<int>(s.items->size()));
        for (int i = 0; i < c->Items()->Count(); ++i)
            EXPECT_EQ(c->Items()->Strings(i), (*s.items)[static_cast<size_t>(i)]);
    }

    if (s.editSkin) {
        EXPECT_TRUE(SameAsFile(c->ItemBitmap(), "skins/item.bmp"));
        EXPECT_TRUE(SameAsFile(c->EditBitmap(), s.editSkin));
        EXPECT_TRUE(SameAsFile(c->ButtonBitmap(), "skins/button.bmp"));
    } else {
        // Zero width means an empty bitmap: a combo that borrows its look must not hold a copy of
        // the prototype's skins.
        EXPECT_EQ(c->ItemBitmap()->Width(), 0);
        EXPECT_EQ(c->EditBitmap()->Width(), 0);
        EXPECT_EQ(c->ButtonBitmap()->Width(), 0);
    }
    // Measured from its own skins or its prototype's.
    EXPECT_EQ(c->FrameHeight(), 27);
    // The combos without skins must report the same measures, which they can only take from their
    // prototype.
    EXPECT_EQ(c->ButtonWidth(), 24);

    // From here on the five combos share their values, so these are constants and not table
    // fields.
    EXPECT_EQ(c->ItemMargin(), 3);
    EXPECT_EQ(c->ListColor1(), 0xFFFFFF);
    // As 0x00BBGGRR this is 0xF4ECDF: red DF, green EC, blue F4.
    EXPECT_EQ(c->ListColor2(), 16051423);
    EXPECT_EQ(c->BackColor(), clBtnFace);
    EXPECT_EQ(c->EditMargin()->CX(), 14);
    EXPECT_EQ(c->EditMargin()->CY(), 6);
    // A negative width is taken off the control's own: the colour combo, 145 wide, opens a list of
    // 125.
    EXPECT_EQ(c->ListWidth(), -20);
    EXPECT_EQ(c->ListPoint()->X(), 12);
    // The offset counts from the control's bottom left corner. For the colour combo at (24, 96),
    // 27 high, the list lands at (24 + 12, 96 + 27 - 3) = (36, 120).
    EXPECT_EQ(c->ListPoint()->Y(), -3);
    EXPECT_EQ(c->DropDownCount(), 8);

    EXPECT_FALSE(c->ParentFont());
    EXPECT_EQ(c->Font()->Charset(), RUSSIAN_CHARSET);
    EXPECT_EQ(c->Font()->Color(), 4797223);
    EXPECT_EQ(c->Font()->Height(), -12);
    EXPECT_EQ(c->Font()->Name(), "Segoe UI");
    EXPECT_EQ(c->Font()->Style(), TFontStyles{});
}

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Demo, StoredValues, ::testing::ValuesIn(kCombos),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoForm, DriveComboStartsWithSmallIcons) {
    EXPECT_EQ(Form()->PlushDComboBox1->IconStyle(), isSmall);
}

TEST_F(DemoForm, CheckBoxIsCheckedInTheFormsFontAndCallsTheFormsHandler) {
    TCheckBox* box = Form()->CheckBox1;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Caption(), "Small icons -");
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(box->State(), cbChecked);
    // Since the font is inherited, the four checks below really test the form's font; changing
    // that font changes them as well.
    EXPECT_TRUE(box->ParentFont()) << "it stores no font of its own";
    EXPECT_EQ(box->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(box->Font()->Height(), -11);
    EXPECT_EQ(box->Font()->Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(box->Font()->Color(), clWindowText);

    // A bound handler is a pair, the object it is called on and the method's entry. Both are
    // checked, as the right method on another object would still be wrong.
    const TMethodRef& bound = box->FOnClick.BoundMethod();
    EXPECT_EQ(bound.Data, Form());
    ASSERT_NE(bound.Method, nullptr);
    EXPECT_EQ(bound.Method->Name, "CheckBox1Click");
}

} // namespace
} // namespace plush::e2e::test
