// The demo's drive combo on a known drive table, driven by scripts on the virtual
// screen: the second drive selected at start with its small icon, the open list
// with every drive's icon and name, and the check box switching the icon size.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/imagelist/ImageList.h"
#include "platform/shell/Drives.h"
#include "platform/shell/Shell.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoFormFixture.h"
#include "tests/gdi/GdiFixture.h"

namespace plush::e2e::test {
namespace {

using gdi::test::MemoryCanvas;
using shell::DriveKind;

constexpr const char* kTable = "c=System,d=Data,e=USB STICK:removable,f=DVD:optical,n=Share:network";
constexpr raster::Pixel kEven = 0xDFECF4; // ListColor2, as red, green, blue
constexpr raster::Pixel kOdd = 0xFFFFFF;  // ListColor1
constexpr raster::Pixel kFace = 0xF8FAFC; // the drive combo's Color 0xFCFAF8

class DemoDrives : public DemoForm {
  protected:
    void SetUp() override {
        shell::SetDriveTable(shell::ParseDriveTable(kTable));
        DemoForm::SetUp();
    }
    void TearDown() override {
        DemoForm::TearDown();
        shell::UseMachineDrives();
    }

    TPlushDComboBox* Drives() { return Form()->PlushDComboBox1; }

    // The drive's icon from the system list (small or large) blended over `back`.
    static raster::Surface Icon(const char* root, bool small, raster::Pixel back) {
        const int size = small ? 16 : 32;
        MemoryCanvas canvas(size, size, back);
        SHFILEINFOA info{};
        auto list = reinterpret_cast<HIMAGELIST>(
            SHGetFileInfoA(root, 0, &info, sizeof info, SHGFI_SYSICONINDEX | (small ? SHGFI_SMALLICON : 0)));
        EXPECT_TRUE(ImageList_Draw(list, info.iIcon, canvas.dc(), 0, 0, ILD_TRANSPARENT));
        raster::Surface s(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                s.Set(x, y, canvas.at(x, y) & 0xFFFFFF);
        return s;
    }
    // Pixels of the screen at (x, y) in client coordinates that differ from the picture.
    int Differences(const raster::Surface& shot, int x, int y, const raster::Surface& picture) {
        const POINT o = Origin();
        int wrong = 0;
        for (int j = 0; j < picture.Height(); ++j)
            for (int i = 0; i < picture.Width(); ++i)
                wrong += (shot.At(o.x + x + i, o.y + y + j) & 0xFFFFFF) != picture.At(i, j);
        return wrong;
    }
    int Ink(const raster::Surface& shot, int x, int y, int cx, int cy, raster::Pixel back) {
        const POINT o = Origin();
        int ink = 0;
        for (int j = y; j < y + cy; ++j)
            for (int i = x; i < x + cx; ++i)
                ink += (shot.At(o.x + i, o.y + j) & 0xFFFFFF) != back;
        return ink;
    }
    HWND List() {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        SendMessageA(Drives()->Handle(), CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
        return info.hwndList;
    }
    // Every row but the highlighted one: its icon where it belongs, and its name's ink.
    void ExpectRows(const raster::Surface& shot, bool small) {
        const Placed list = PlacedFrom(List(), {Origin().x, Origin().y});
        const int row = small ? 22 : 38;
        const char* roots[] = {"c:\\", "d:\\", "e:\\", "f:\\", "n:\\"};
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE("row " + std::to_string(k));
            const int top = list.y + 1 + row * k;
            if (k == Drives()->ItemIndex()) continue;
            const raster::Pixel back = k % 2 ? kOdd : kEven;
            EXPECT_EQ(Differences(shot, list.x + 1 + 3, top + 3, Icon(roots[k], small, back)), 0);
            EXPECT_GT(Ink(shot, list.x + 1 + row, top, 60, row, back), 20) << "the drive's name";
        }
    }
};

TEST_F(DemoDrives, StartsOnTheSecondDriveWithItsSmallIcon) {
    TPlushDComboBox* c = Drives();
    ASSERT_EQ(c->Items()->Count(), 5);
    EXPECT_EQ(c->ItemIndex(), 1);
    EXPECT_EQ(c->Text(), "Data (D:)");
    EXPECT_EQ(c->IconStyle(), isSmall);
    EXPECT_TRUE(Form()->CheckBox1->Checked());
    const raster::Surface shot = Shot("start");
    // The icon at EditMargin.CX = 14, (27 − 16) / 2 = 5 on the face, over the control's colour.
    EXPECT_EQ(Differences(shot, 96 + 14, 57 + 5, Icon("d:\\", true, kFace)), 0);
}

TEST_F(DemoDrives, OpenListShowsEveryDriveWithIconAndName) {
    Run("click 270 70");
    ASSERT_TRUE(Drives()->DroppedDown());
    EXPECT_EQ(PlacedFrom(List(), Origin()), (Placed{108, 81, 166, 5 * 22 + 2}));
    ExpectRows(Shot("open-small"), true);
}

// The rows already listed are resized through the list window the combo
// remembers from its first opening, so the list is opened once first.
TEST_F(DemoDrives, TheCheckBoxSwitchesToLargeRowsAndBackKeepingTheDrive) {
    Run("click 270 70\nkey Escape\nclick 14 70");
    EXPECT_FALSE(Form()->CheckBox1->Checked());
    EXPECT_EQ(Drives()->IconStyle(), isLarge);
    EXPECT_EQ(Drives()->ItemIndex(), 1);
    Run("click 270 70");
    ASSERT_TRUE(Drives()->DroppedDown());
    EXPECT_EQ(PlacedFrom(List(), Origin()).cy, 5 * 38 + 2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SendMessageA(List(), LB_GETITEMHEIGHT, i, 0), 38);
    const raster::Surface large = Shot("open-large");
    ExpectRows(large, false);
    // The face keeps the small icon whatever the rows show.
    EXPECT_EQ(Differences(large, 96 + 14, 57 + 5, Icon("d:\\", true, kFace)), 0);
    Run("key Escape\nclick 14 70");
    EXPECT_TRUE(Form()->CheckBox1->Checked());
    EXPECT_EQ(Drives()->IconStyle(), isSmall);
    EXPECT_EQ(Drives()->ItemIndex(), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SendMessageA(List(), LB_GETITEMHEIGHT, i, 0), 22);
    Run("click 270 70");
    ExpectRows(Shot("open-small-again"), true);
}

TEST_F(DemoDrives, TheCaptionShowsWhole) {
    // "Small icons -" in the form's font ends before the check box's 82 pixels do.
    const raster::Surface shot = Shot("caption");
    const POINT o = Origin();
    int last = -1;
    for (int x = 8; x < 8 + 82; ++x)
        for (int y = 62; y < 62 + 17; ++y)
            if ((shot.At(o.x + x, o.y + y) & 0xFFFFFF) != 0xF0F0F0) last = x;
    EXPECT_LT(last, 8 + 82 - 2) << "the caption is cut at the check box's right edge";
    EXPECT_GT(last, 8 + 60) << "the caption's dash is drawn";
}

// Clearing the check box before the list ever opened: the rows are large as it opens.
TEST_F(DemoDrives, LargeIconsChosenBeforeTheFirstOpening) {
    Run("click 14 70\nclick 270 70");
    ASSERT_TRUE(Drives()->DroppedDown());
    EXPECT_EQ(PlacedFrom(List(), Origin()).cy, 5 * 38 + 2);
    ExpectRows(Shot("open-large-first"), false);
}

class DemoOneDrive : public DemoForm {
  protected:
    void SetUp() override {
        shell::SetDriveTable(shell::ParseDriveTable("c=System"));
        DemoForm::SetUp();
    }
    void TearDown() override {
        DemoForm::TearDown();
        shell::UseMachineDrives();
    }
};

TEST_F(DemoOneDrive, TheConstructorStepSelectsNothing) {
    EXPECT_EQ(Form()->PlushDComboBox1->Items()->Count(), 1);
    EXPECT_EQ(Form()->PlushDComboBox1->ItemIndex(), -1);
    Run("click 14 70"); // the handler copes with no selection
    EXPECT_EQ(Form()->PlushDComboBox1->IconStyle(), isLarge);
    EXPECT_EQ(Form()->PlushDComboBox1->ItemIndex(), -1);
}

} // namespace
} // namespace plush::e2e::test
