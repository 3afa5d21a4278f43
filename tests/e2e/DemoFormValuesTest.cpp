// The demo form's two text combos as its description stores them: place, tab order,
// style, skins, strings, selection, colours, font and the margins of the list and face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/Gdi.h"
#include "tests/e2e/DemoFormFixture.h"

namespace plush::e2e::test {
namespace {

struct StoredCombo {
    const char* name;
    TPlushComboBox* TForm1::*combo;
    int left, width, tabOrder;
    EComboStyle style;
    TColor color;
    int itemIndex;
    const char* text;
};

const StoredCombo kStored[] = {
    {"PlushComboBox1", &TForm1::PlushComboBox1, 16, 121, 0, ccsDropDownList, clWindow, 1, "Item 2"},
    {"PlushComboBox2", &TForm1::PlushComboBox2, 176, 145, 1, ccsDropDown, 16579320, 3, "Item 4"},
};

class StoredValues : public DemoForm, public ::testing::WithParamInterface<StoredCombo> {};

TEST_P(StoredValues, AreTheControlsOwn) {
    const StoredCombo& s = GetParam();
    TPlushComboBox* c = Form()->*s.combo;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name(), s.name);
    EXPECT_EQ(c->Left(), s.left);
    EXPECT_EQ(c->Top(), 16);
    EXPECT_EQ(c->Width(), s.width);
    EXPECT_EQ(c->Height(), 27);
    EXPECT_EQ(c->TabOrder(), s.tabOrder);
    EXPECT_EQ(c->ComboStyle(), s.style);
    EXPECT_EQ(c->Color(), s.color);
    EXPECT_EQ(c->ItemIndex(), s.itemIndex);
    EXPECT_EQ(c->Text(), s.text);

    const std::vector<std::string> items = {"Item 1", "Item 2", "Long-long item 3", "Item 4", "Item 5",
                                            "Item 6", "Item 7"};
    ASSERT_EQ(c->Items()->Count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(c->Items()->Strings(i), items[static_cast<size_t>(i)]);

    EXPECT_EQ(c->ItemBitmap()->Width(), 17);
    EXPECT_EQ(c->ItemBitmap()->Height(), 20);
    EXPECT_EQ(c->EditBitmap()->Width(), 20);
    EXPECT_EQ(c->EditBitmap()->Height(), 81);
    EXPECT_EQ(c->ButtonBitmap()->Width(), 24);
    EXPECT_EQ(c->ButtonBitmap()->Height(), 108);
    EXPECT_EQ(c->FrameHeight(), 27);
    EXPECT_EQ(c->ButtonWidth(), 24);

    EXPECT_EQ(c->ItemMargin(), 3);
    EXPECT_EQ(c->ListColor1(), 0xFFFFFF);
    EXPECT_EQ(c->ListColor2(), 16051423);
    EXPECT_EQ(c->BackColor(), clBtnFace);
    EXPECT_EQ(c->EditMargin()->CX(), 14);
    EXPECT_EQ(c->EditMargin()->CY(), 6);
    EXPECT_EQ(c->ListWidth(), -20);
    EXPECT_EQ(c->ListPoint()->X(), 12);
    EXPECT_EQ(c->ListPoint()->Y(), -3);
    EXPECT_EQ(c->DropDownCount(), 8);
    EXPECT_EQ(c->Prototype(), nullptr);

    EXPECT_FALSE(c->ParentFont());
    EXPECT_EQ(c->Font()->Charset(), RUSSIAN_CHARSET);
    EXPECT_EQ(c->Font()->Color(), 4797223);
    EXPECT_EQ(c->Font()->Height(), -12);
    EXPECT_EQ(c->Font()->Name(), "Segoe UI");
    EXPECT_EQ(c->Font()->Style(), TFontStyles{});
}

INSTANTIATE_TEST_SUITE_P(Demo, StoredValues, ::testing::ValuesIn(kStored),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plush::e2e::test
