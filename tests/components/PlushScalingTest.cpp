// The combo family read with a form on a denser screen: the stored margins, list width and
// offset, the picture combo's row heights and the drive rows scale with the form, and the
// painters' own offsets follow the control's density.
#include <gtest/gtest.h>

#include <memory>

#include "components/PlushCComboBox.h"
#include "components/PlushComboBox.h"
#include "components/PlushDComboBox.h"
#include "components/PlushIComboBox.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/shell/Drives.h"
#include "platform/shell/Shell.h"
#include "platform/shell/SystemImageLists.h"
#include "platform/user/User.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/streaming/FormReader.h"
#include "platform/win32/Controls.h"
#include "tests/support/HeadlessFormTest.h"

namespace plush::components::test {

// The drive and colour combos, with the width of the strip their face's icon takes shown.
class TScaledDrive : public TPlushDComboBox {
    PLUSH_CLASS(TScaledDrive)

  public:
    using TPlushDComboBox::GetIconWidth;
    using TPlushDComboBox::TPlushDComboBox;
};

class TScaledColor : public TPlushCComboBox {
    PLUSH_CLASS(TScaledColor)

  public:
    using TPlushCComboBox::GetIconWidth;
    using TPlushCComboBox::TPlushCComboBox;
};

} // namespace plush::components::test

using plush::components::test::TScaledColor;
using plush::components::test::TScaledDrive;
PLUSH_DEFINE_CLASS(TScaledDrive, TPlushDComboBox)
PLUSH_DEFINE_CLASS(TScaledColor, TPlushCComboBox)

namespace plush::components::test {
namespace {

// The demo's stored lengths, the picture combo with two rows of their own heights.
const char* const kForm =
    "object TestForm: TForm\n  PixelsPerInch = 96\n"
    "  object Text: TPlushComboBox\n    Left = 16\n    Top = 16\n    Width = 121\n"
    "    ItemMargin = 3\n    EditMargin.CX = 14\n    EditMargin.CY = 6\n"
    "    ListWidth = -20\n    ListPoint.X = 12\n    ListPoint.Y = -3\n  end\n"
    "  object Pictures: TPlushIComboBox\n    Left = 224\n    Top = 96\n    Width = 137\n"
    "    Prototype = Text\n"
    "    PlushItems = <\n      item\n        Height = 38\n      end\n"
    "      item\n        Height = 21\n      end>\n  end\n"
    "  object Drives: TScaledDrive\n    Left = 96\n    Top = 57\n    Width = 186\n  end\n"
    "  object Colors: TScaledColor\n    Left = 24\n    Top = 96\n    Width = 145\n  end\n"
    "end\n";

struct Row {
    int dpi;
    int itemMargin, editCX, editCY, listWidth, listX, listY; // the text combo's, and as copied
    int firstRow, secondRow;                                 // the picture combo's item heights
    int inset;                                               // 3 pixels at 96
    int driveFaceIcon, colorFaceBand;                        // 18 and 14 at 96
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.dpi << " pixels per inch";
}

// Worked out by hand: MulDiv(value, dpi, 96), halves away from zero.
const Row kRows[] = {
    {96, 3, 14, 6, -20, 12, -3, 38, 21, 3, 18, 14},
    {144, 5, 21, 9, -30, 18, -5, 57, 32, 5, 27, 21},
    {192, 6, 28, 12, -40, 24, -6, 76, 42, 6, 36, 28},
};

class PlushScaling : public plush::test::HeadlessFormTest, public ::testing::WithParamInterface<Row> {
  protected:
    void SetUp() override {
        HeadlessFormTest::SetUp();
        auto screen = std::make_unique<display::HeadlessDisplay>(1024, 768);
        screen->ChooseDpi(GetParam().dpi);
        user::SetDisplay(std::move(screen));
        shell::SetIconThemeSource({}, "none");
        shell::SetDriveTable(
            {{'c', "System", shell::DriveKind::Fixed, ""}, {'d', "Data", shell::DriveKind::Fixed, ""}});
        RegisterClasses({&TPlushComboBox::StaticClass(), &TPlushIComboBox::StaticClass(),
                         &TScaledDrive::StaticClass(), &TScaledColor::StaticClass()});
    }
    void TearDown() override {
        HeadlessFormTest::TearDown();
        shell::UseMachineDrives();
    }
};

TEST_P(PlushScaling, StoredLengthsAndOffsetsFollowTheDensity) {
    const Row& row = GetParam();
    auto* form = new TForm(nullptr);
    Adopt(form);
    ReadFormText(form, kForm, "family.dfm");
    form->Show();
    auto* text = dynamic_cast<TPlushComboBox*>(form->FindComponent("Text"));
    auto* pictures = dynamic_cast<TPlushIComboBox*>(form->FindComponent("Pictures"));
    auto* drives = dynamic_cast<TScaledDrive*>(form->FindComponent("Drives"));
    auto* colors = dynamic_cast<TScaledColor*>(form->FindComponent("Colors"));
    ASSERT_TRUE(text && pictures && drives && colors);
    for (TCustomPlushComboBox* c :
         {static_cast<TCustomPlushComboBox*>(text), static_cast<TCustomPlushComboBox*>(pictures)}) {
        SCOPED_TRACE(c->Name());
        EXPECT_EQ(c->ItemMargin(), row.itemMargin);
        EXPECT_EQ(c->EditMargin()->CX(), row.editCX);
        EXPECT_EQ(c->EditMargin()->CY(), row.editCY);
        EXPECT_EQ(c->ListWidth(), row.listWidth);
        EXPECT_EQ(c->ListPoint()->X(), row.listX);
        EXPECT_EQ(c->ListPoint()->Y(), row.listY);
    }
    EXPECT_EQ(pictures->PlushItems()->GetItem(0)->Height(), row.firstRow);
    EXPECT_EQ(pictures->PlushItems()->GetItem(1)->Height(), row.secondRow);
    EXPECT_EQ(text->Left(), 16 * row.dpi / 96);
    EXPECT_EQ(drives->Width(), 186 * row.dpi / 96);

    // The picture combo's list rows take the scaled heights.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(SendMessageA(pictures->Handle(), CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(SendMessageA(info.hwndList, LB_GETITEMHEIGHT, 0, 0), row.firstRow);
    EXPECT_EQ(SendMessageA(info.hwndList, LB_GETITEMHEIGHT, 1, 0), row.secondRow);

    // A drive row: the icon with the inset above and below it.
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_COMBOBOX;
    drives->Perform(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    EXPECT_EQ(static_cast<int>(measure.itemHeight), drives->ShellIconHeight() + 2 * row.inset);
    EXPECT_EQ(drives->GetIconWidth(), row.driveFaceIcon);
    EXPECT_EQ(colors->GetIconWidth(), row.colorFaceBand);
    EXPECT_EQ(drives->CurrentPPI(), row.dpi);
}

INSTANTIATE_TEST_SUITE_P(Densities, PlushScaling, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "At" + std::to_string(info.param.dpi); });

} // namespace
} // namespace plush::components::test
