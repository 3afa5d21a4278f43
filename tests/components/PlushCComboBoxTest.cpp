// TPlushCComboBox's list: the entries each style set gives, the enabled rule, pretty
// names, the selected colour and the remembered one, the custom entry, Default and None
// recoloured, entries kept across a new window, and the published properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/streaming/FormReader.h"
#include "platform/vcl/streaming/FormWriter.h"
#include "tests/components/PlushCComboBoxSupport.h"

namespace plush::components::test {
namespace {

// Drives combos on the test form through their setters and checks the result through names,
// colours, selection and enabled state. Two tables feed parameterized suites, while the other
// tests run a sequence in which a step relies on the list the previous one left. The expected
// indices follow from the order of the groups: the custom entry first, then 16 standard, 4
// extended and 30 system colours, with Default and None placed among the system ones. Switching a
// group on or off therefore shifts every index after it.
struct ListCase {
    const char* name;
    TColorBoxStyleSet style;
    // The exact length of the list; the rows sample only some of its entries.
    int count;
    std::vector<std::pair<int, const char*>> rows; // entries at their indices
    bool enabled;
};

// A count is the sum of its groups: AllSeven is 1 + 16 + 4 + 30 plus Default and None, 53 in all.
// Default and None sit at offsets 9 and 25 of the system block, so where that block starts at 21
// they land at 30 and 46. Without cbSystemColors there is no None entry even when its flag is set,
// which is why NoneAlone expects an empty, disabled control.
const ListCase kLists[] = {
    {"StandardOnly", {cbStandardColors}, 16, {{0, "clBlack"}, {9, "clRed"}, {15, "clWhite"}}, true},
    {"ExtendedOnly", {cbExtendedColors}, 4, {{0, "clMoneyGreen"}, {3, "clMedGray"}}, true},
    {"SystemOnly",
     {cbSystemColors},
     30,
     {{0, "clActiveBorder"},
      {8, "clCaptionText"},
      {9, "clGradientActiveCaption"},
      {23, "clMenuText"},
      {24, "clScrollBar"},
      {29, "clWindowText"}},
     true},
    {"SystemWithNoneAndDefault",
     {cbSystemColors, cbIncludeNone, cbIncludeDefault},
     32,
     {{0, "clActiveBorder"}, {9, "clDefault"}, {25, "clNone"}, {31, "clWindowText"}},
     true},
    {"NoneIsCutWithTheSystemRange", {cbStandardColors, cbIncludeNone}, 16, {{15, "clWhite"}}, true},
    {"AllSeven",
     kAllStyles,
     53,
     {{0, "custom"},
      {1, "Black"},
      {2, "Maroon"},
      {17, "MoneyGreen"},
      {21, "ActiveBorder"},
      {30, "Default"},
      {46, "None"},
      {48, "3DDkShadow"},
      {52, "WindowText"}},
     true},
    {"NoneAlone", {cbIncludeNone}, 0, {}, false},
    {"Empty", {}, 0, {}, false},
    {"CustomAlone", {cbCustomColor}, 1, {{0, "custom"}}, true},
};

class ColorLists : public PlushColorTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ColorLists, EntriesAndEnabledFlag) {
    const ListCase& k = GetParam();
    TExposedColor* c = MakeColor();
    c->SetStyle(k.style);
    const std::vector<std::string> names = Names(c);
    // A wrong size must stop the test here, because the loop below indexes the vector without a
    // bounds check.
    ASSERT_EQ(static_cast<int>(names.size()), k.count);
    for (auto [index, name] : k.rows)
        EXPECT_EQ(names[static_cast<size_t>(index)], name) << "entry " << index;
    EXPECT_EQ(c->PlushEnabled(), k.enabled);
    EXPECT_EQ(c->Enabled(), k.enabled);
    EXPECT_EQ(c->ItemIndex(), k.count > 0 ? 0 : -1) << "a list with entries has one selected";
    EXPECT_EQ(c->Items()->UpdateCount(), 0) << "the update bracket is closed";
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Styles, ColorLists, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

// The values are the table's; the system ones stay unresolved in the list.
TEST_F(PlushColorTest, DefaultStyleListsFiftyTableEntriesInOrder) {
    TExposedColor* c = MakeColor();
    EXPECT_EQ(c->Style(), (TColorBoxStyleSet{cbStandardColors, cbExtendedColors, cbSystemColors}));
    const std::vector<std::string> names = Names(c); // the first use makes the window
    ASSERT_EQ(names.size(), 50u);
    EXPECT_EQ(names.front(), "clBlack");
    EXPECT_EQ(names.back(), "clWindowText");
    for (const char* absent : {"clNone", "clDefault", "custom"})
        EXPECT_EQ(std::find(names.begin(), names.end(), absent), names.end()) << absent;
    // The low byte of a system value is the Win32 colour index: entry 20, the first of the system
    // block, holds 0x8000000A, and 10 is COLOR_ACTIVEBORDER. The comparison is unsigned so that
    // values with the high bit set can be written as plain hex.
    struct Value {
        int index;
        std::uint32_t value;
    } values[] = {{0, 0x00000000},  {1, 0x00000080},  {16, 0x00C0DCC0}, {17, 0x00F0CAA6},
                  {20, 0x8000000A}, {24, 0x8000000F}, {44, 0x80000000}, {49, 0x80000008}};
    for (auto [index, value] : values)
        EXPECT_EQ(static_cast<std::uint32_t>(c->Colors(index)), value) << "entry " << index;
}

// Default and None are listed with marker constants rather than a real colour, and the recolouring
// setters later find them by those markers. The custom entry starts as 0, black.
TEST_F(PlushColorTest, AllSevenFlagsGiveSpecialValuesToCustomDefaultAndNone) {
    TExposedColor* c = MakeColor();
    c->SetStyle(kAllStyles);
    EXPECT_EQ(c->Colors(0), 0);
    EXPECT_EQ(c->Colors(30), clDefault);
    EXPECT_EQ(c->Colors(46), clNone);
    EXPECT_EQ(c->Colors(52), clWindowText);
}

TEST_F(PlushColorTest, WritingTheStyleItHoldsRebuildsNothingAndLeavesEnabledAlone) {
    TExposedColor* c = MakeColor();
    c->SetStyle(kAllStyles);
    // The marker is the witness: 53 built entries and this one make 54, and a rebuild would drop
    // it.
    c->Items()->AddObject("marker", nullptr);
    // A rebuild of a list with entries enables the control, so a flag that stays false also shows
    // that the second write did nothing.
    c->SetEnabled(false);
    c->SetStyle(kAllStyles);
    EXPECT_EQ(c->Items()->Count(), 54);
    EXPECT_FALSE(c->PlushEnabled());
    c->SetStyle({cbCustomColor}); // a different set rebuilds and enables
    EXPECT_EQ(Names(c), std::vector<std::string>{"custom"});
    EXPECT_TRUE(c->PlushEnabled());
}

TEST_F(PlushColorTest, PrettyNamesDropAnExactClPrefixOnly) {
    struct Case {
        const char* name;
        bool pretty;
        const char* shown;
        TColor value;
    } cases[] = {
        {"cl3DDkShadow", true, "3DDkShadow", cl3DDkShadow},
        {"clBtnFace", true, "BtnFace", clBtnFace},
        {"clBtnFace", false, "clBtnFace", clBtnFace},
        {"CLRed", true, "CLRed", clRed}, // the prefix is compared case-sensitively, the colour is not
        {"255", true, "255", 255},
    };
    for (const Case& k : cases) {
        TExposedColor* c = MakeColor();
        // With the custom flag alone the built list has one entry, so the name passed to
        // ColorCallBack lands at index 1.
        c->SetStyle(k.pretty ? TColorBoxStyleSet{cbCustomColor, cbPrettyNames}
                             : TColorBoxStyleSet{cbCustomColor});
        c->ColorCallBack(k.name);
        EXPECT_EQ(c->ColorNames(0), "custom") << "the custom entry keeps its name";
        EXPECT_EQ(c->ColorNames(1), k.shown) << k.name;
        EXPECT_EQ(c->Colors(1), k.value) << k.name;
        delete c;
    }
}

TEST_F(PlushColorTest, DeleteColorAndDeleteRange) {
    TExposedColor* c = MakeColor();
    c->SetStyle({cbStandardColors});
    // Neither of these two calls may remove anything or raise an error; the count of 16 below
    // covers both.
    c->DeleteColor(0x00123456); // not listed
    c->DeleteRange(5, 4);       // last below first
    EXPECT_EQ(c->Items()->Count(), 16);
    // Red was entry 9, so lime, the next one, moves into its place.
    c->DeleteColor(clRed);
    EXPECT_EQ(c->Items()->Count(), 15);
    EXPECT_EQ(c->ColorNames(9), "clLime");
    // Both ends are included: entries 2, 3 and 4 go, the count falls from 15 to 12, and purple
    // moves from 5 to 2.
    c->DeleteRange(2, 4);
    EXPECT_EQ((std::vector<std::string>{c->ColorNames(1), c->ColorNames(2)}),
              (std::vector<std::string>{"clMaroon", "clPurple"}));
    EXPECT_EQ(c->Items()->Count(), 12);
}

TEST_F(PlushColorTest, ColorsOutOfRangeRaiseAndColorNamesAnswerEmpty) {
    TExposedColor* c = MakeColor();
    c->SetStyle(kAllStyles);
    // The full list runs from 0 to 52, so 53 is the first index past its end.
    for (int index : {53, -1, 1000}) {
        try {
            c->Colors(index);
            ADD_FAILURE() << "no error for " << index;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
        // The same index that raises for a colour gives an empty name, so callers can't rely on an
        // exception from ColorNames.
        EXPECT_EQ(c->ColorNames(index), "");
    }
}

struct SelectedCase {
    const char* name;
    bool custom;
    TColor written;
    // The value is -1 when nothing is selected.
    int index;      // selected afterwards
    TColor read;    // Selected afterwards
    TColor custom0; // entry 0's colour afterwards, with the custom entry
};

const SelectedCase kSelected[] = {
    {"ListedColor", false, clRed, 9, clRed, 0},
    {"ListedColorWithCustom", true, clRed, 10, clRed, 0},
    {"UnlistedWithCustomBecomesTheCustomEntry", true, 0x00123456, 0, 0x00123456, 0x00123456},
    {"UnlistedWithoutCustomSelectsNothing", false, 0x00123456, -1, kNoColorSelected, 0},
    {"NoColorClearsTheSelection", true, kNoColorSelected, -1, kNoColorSelected, 0},
    {"BlackIsTheCustomEntryOfTheFirstBuild", true, clBlack, 0, clBlack, 0},
    {"SystemColorByValue", false, clBtnFace, 24, clBtnFace, 0},
};

class SelectedColors : public PlushColorTest, public ::testing::WithParamInterface<SelectedCase> {};

TEST_P(SelectedColors, Write) {
    const SelectedCase& k = GetParam();
    TExposedColor* c = MakeColor();
    // None comes after clBtnFace in the system block, so including it leaves the expected index 24
    // unchanged.
    c->SetStyle(k.custom
                    ? TColorBoxStyleSet{cbStandardColors, cbExtendedColors, cbSystemColors, cbCustomColor}
                    : TColorBoxStyleSet{cbStandardColors, cbExtendedColors, cbSystemColors, cbIncludeNone});
    c->SetSelected(k.written);
    EXPECT_EQ(c->ItemIndex(), k.index);
    EXPECT_EQ(c->Selected(), k.read);
    // Without the custom flag entry 0 is an ordinary table colour, and custom0 says nothing about
    // it.
    if (k.custom) {
        EXPECT_EQ(c->Colors(0), k.custom0);
    }
}

INSTANTIATE_TEST_SUITE_P(Colors, SelectedColors, ::testing::ValuesIn(kSelected),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a window the colour is only remembered; the window's list then selects it.
TEST_F(PlushColorTest, WithoutAWindowSelectedIsRememberedAndTheFirstBuildSelectsIt) {
    // With a null owner no form frees the control, so the test deletes it at the end.
    auto* c = new TExposedColor(nullptr);
    c->SetSelected(clTeal);
    EXPECT_FALSE(c->HandleAllocated());
    EXPECT_EQ(c->Selected(), clTeal);
    c->SetParent(Form());
    c->SetBounds(10, 10, 145, 27);
    FillRowSkin(*c->ItemBitmap(), 17, 20);
    EXPECT_EQ(c->Items()->Count(), 50) << "the window's creation builds the list";
    // Teal is the seventh standard colour; the list built with the window looks up the remembered
    // colour instead of starting at entry 0.
    EXPECT_EQ(c->ItemIndex(), 6);
    EXPECT_EQ(c->Selected(), clTeal);
    delete c;
}

TEST_F(PlushColorTest, ARebuildSelectsTheColorLastWrittenNotTheLastPicked) {
    TExposedColor* c = MakeColor();
    c->SetSelected(clNavy);
    c->SetItemIndex(12); // picked since
    c->SetStyle({cbStandardColors, cbPrettyNames});
    EXPECT_EQ(c->ItemIndex(), 4);
    EXPECT_EQ(c->ColorNames(4), "Navy");
}

TEST_F(PlushColorTest, SwitchingCustomOnTakesTheColorOfTheOldFirstEntry) {
    TExposedColor* c = MakeColor();
    c->SetStyle({cbExtendedColors});
    c->SetSelected(clCream);
    c->SetStyle({cbExtendedColors, cbCustomColor});
    EXPECT_EQ(Names(c),
              (std::vector<std::string>{"custom", "clMoneyGreen", "clSkyBlue", "clCream", "clMedGray"}));
    EXPECT_EQ(c->Colors(0), clMoneyGreen);
    EXPECT_EQ(c->ItemIndex(), 3);
    // A colour not listed goes to the custom entry, which a rebuild keeps.
    c->SetSelected(0x00ABCDEF);
    c->SetStyle({cbExtendedColors, cbCustomColor, cbPrettyNames});
    EXPECT_EQ(c->Colors(0), 0x00ABCDEF);
    EXPECT_EQ(c->ItemIndex(), 0);
}

TEST_F(PlushColorTest, DefaultAndNoneRecoloredByTheirSpecialValues) {
    TExposedColor* c = MakeColor();
    c->SetStyle(kAllStyles);
    c->SetDefaultColorColor(0x0055BBFF);
    c->SetNoneColorColor(0x0009FFBB);
    EXPECT_EQ(c->Colors(30), 0x0055BBFF);
    EXPECT_EQ(c->Colors(46), 0x0009FFBB);
    EXPECT_EQ(c->DefaultColorColor(), 0x0055BBFF);
    // Recoloured, the entry no longer holds the special value: a second colour finds no entry.
    c->SetDefaultColorColor(0x00000001);
    EXPECT_EQ(c->Colors(30), 0x0055BBFF);
    EXPECT_EQ(c->DefaultColorColor(), 0x00000001);
    // A rebuild gives both their special values back.
    c->SetStyle(kAllStyles - TColorBoxStyleSet{cbPrettyNames});
    EXPECT_EQ(c->Colors(30), clDefault);
    EXPECT_EQ(c->Colors(46), clNone);
}

TEST_F(PlushColorTest, NoneIsRecoloredOnlyWhileItsFlagIsSet) {
    TExposedColor* c = MakeColor();
    c->SetStyle({cbSystemColors, cbIncludeDefault});
    c->Items()->AddObject("stray", reinterpret_cast<TObject*>(static_cast<std::intptr_t>(clNone)));
    c->SetNoneColorColor(0x0009FFBB);
    EXPECT_EQ(c->Colors(c->Items()->Count() - 1), clNone);
    EXPECT_EQ(c->NoneColorColor(), 0x0009FFBB);
    c->SetDefaultColorColor(0x0055BBFF);
    EXPECT_EQ(c->Colors(9), 0x0055BBFF) << "Default needs no flag of its own";
}

// A new window (here for Sorted) keeps the entries and their values: the list is not rebuilt.
TEST_F(PlushColorTest, ANewWindowKeepsTheCustomColorAndTheRecoloredEntriesInTableOrder) {
    TExposedColor* c = MakeColor();
    c->SetStyle(kAllStyles);
    c->SetSelected(0x00ABCDEF);
    c->SetDefaultColorColor(0x0055BBFF);
    c->SetNoneColorColor(0x0009FFBB);
    c->SetItemIndex(7);
    const HWND before = c->Handle();
    c->SetSorted(true);
    EXPECT_NE(c->Handle(), before);
    EXPECT_EQ(c->Items()->Count(), 53);
    EXPECT_EQ(c->Colors(0), 0x00ABCDEF);
    EXPECT_EQ(c->Colors(30), 0x0055BBFF);
    EXPECT_EQ(c->Colors(46), 0x0009FFBB);
    EXPECT_EQ(c->ColorNames(2), "Maroon");
    EXPECT_EQ(c->ItemIndex(), 7);
}

// Style and the two colours are stored; the list, being rebuilt, is not.
TEST_F(PlushColorTest, StoredFormKeepsStyleAndColorsButNotTheList) {
    RegisterClass(&TPlushCComboBox::StaticClass());
    TExposedColor* c = MakeColor();
    c->SetName("Colours");
    c->SetStyle({cbSystemColors, cbIncludeDefault, cbCustomColor, cbPrettyNames});
    c->SetDefaultColorColor(0x0055BBFF);
    const std::string text = WriteFormText(Form());
    EXPECT_NE(text.find("Style = [cbSystemColors, cbIncludeDefault, cbCustomColor, cbPrettyNames]"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("DefaultColorColor = 5618687"), std::string::npos) << text;
    for (const char* absent : {"Items", " Colors", "ColorNames", "NoneColorColor", "Selected", "Sorted"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in\n" << text;

    delete c;
    ReadFormText(Form(), text, "colours.dfm");
    auto* read = dynamic_cast<TPlushCComboBox*>(Form()->FindComponent("Colours"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Style(),
              (TColorBoxStyleSet{cbSystemColors, cbIncludeDefault, cbCustomColor, cbPrettyNames}));
    ASSERT_EQ(read->Items()->Count(), 32);
    EXPECT_EQ(read->ColorNames(10), "Default");
    EXPECT_EQ(read->Colors(10), 0x0055BBFF);
}

TEST_F(PlushColorTest, AnUnknownStyleFlagIsTheReadersError) {
    RegisterClass(&TPlushCComboBox::StaticClass());
    try {
        ReadFormText(Form(),
                     "object TestForm: TForm\n"
                     "  object Colours: TPlushCComboBox\n"
                     "    Style = [cbStandardColors, cbFavouriteColors]\n"
                     "  end\n"
                     "end\n",
                     "colours.dfm");
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        // The Style line is the third line of the text, hence the 3 after the file name.
        EXPECT_NE(e.Message().find("colours.dfm:3"), std::string::npos) << e.Message();
    }
}

TEST(PlushColorCombo, PublishedPropertiesAndPaletteEntry) {
    const TMetaClass& meta = TPlushCComboBox::StaticClass();
    struct Case {
        const char* name;
        TPropKind kind;
        // A set's default is a bit mask: standard, extended and system are its first three flags,
        // 1 + 2 + 4 = 7.
        std::int64_t def;
    } cases[] = {
        {"Style", TPropKind::Set, 7},
        {"Selected", TPropKind::IdentInteger, 0},
        {"DefaultColorColor", TPropKind::IdentInteger, 0},
        {"NoneColorColor", TPropKind::IdentInteger, 0},
        {"Sorted", TPropKind::Bool, 0},
    };
    for (const Case& k : cases) {
        const TPropInfo* p = meta.FindProperty(k.name);
        ASSERT_NE(p, nullptr) << k.name;
        EXPECT_EQ(p->Kind, k.kind) << k.name;
        EXPECT_EQ(p->OrdDefault, k.def) << k.name;
    }
    EXPECT_EQ(meta.FindProperty("Items"), nullptr) << "the list is rebuilt, never stored";
    ASSERT_NE(meta.FindProperty("Prototype"), nullptr) << "the base's properties stay published";

    // Register has to run before the lookup, since the palette entry is its result.
    Plushccombobox::Register();
    bool found = false;
    for (const TPaletteEntry& e : PaletteEntries())
        found |= e.Page == "Samples" && e.ComponentClass == &meta;
    EXPECT_TRUE(found);
    EXPECT_EQ(GetClass("TPlushCComboBox"), &meta);
}

} // namespace
} // namespace plush::components::test
