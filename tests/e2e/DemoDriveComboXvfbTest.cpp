// The demo's drive combo in real windows under a private Xvfb server, on a given
// drive table: the face's small icon, the open list's icons, and the check box
// switching the rows to large icons and back, the drive staying selected.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/Unit1.h"
#include "platform/controls/imagelist/ImageList.h"
#include "platform/raster/Codecs.h"
#include "platform/shell/Drives.h"
#include "platform/shell/Shell.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoFormFixture.h"
#include "tests/e2e/DemoXvfbFixture.h"
#include "tests/gdi/GdiFixture.h"
#include "tests/support/TestOutput.h"

namespace plush::e2e::test {
namespace {

class DrivesInXvfb : public DemoWindow {
  protected:
    void SetUp() override {
        m_shotPrefix = "e2e-xvfb-drives-";
        shell::SetDriveTable(shell::ParseDriveTable("c=System,d=Data,e=USB STICK:removable,f=DVD:optical"));
        DemoWindow::SetUp();
    }
    void TearDown() override {
        DemoWindow::TearDown();
        shell::UseMachineDrives();
    }

    void Click(int x, int y) { PointerTo(x, y, "click 1"); }
    // Screen pixels at (x, y), screen coordinates, that differ from the drive's
    // icon blended over `back`.
    static int IconDifferences(const raster::Surface& shot, int x, int y, const char* root, bool small,
                               raster::Pixel back) {
        const int size = small ? 16 : 32;
        gdi::test::MemoryCanvas canvas(size, size, back);
        SHFILEINFOA info{};
        auto list = reinterpret_cast<HIMAGELIST>(
            SHGetFileInfoA(root, 0, &info, sizeof info, SHGFI_SYSICONINDEX | (small ? SHGFI_SMALLICON : 0)));
        ImageList_Draw(list, info.iIcon, canvas.dc(), 0, 0, ILD_TRANSPARENT);
        int wrong = 0;
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i)
                wrong += (shot.At(x + i, y + j) & 0xFFFFFF) != (canvas.at(i, j) & 0xFFFFFF);
        return wrong;
    }
    HWND List() {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        SendMessageA(m_form->PlushDComboBox1->Handle(), CB_GETCOMBOBOXINFO, 0,
                     reinterpret_cast<LPARAM>(&info));
        return info.hwndList;
    }
    // Opens the list with a click on its button and looks at rows 0 and 2 (row 1 is highlighted).
    void OpenAndCheckRows(const std::string& name, bool small) {
        TPlushDComboBox* c = m_form->PlushDComboBox1;
        Click(270, 70);
        ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown(); }));
        PumpUntil(nullptr, std::chrono::milliseconds(200)); // mapped and painted
        const raster::Surface screen = Screen(name);
        RECT list{};
        GetWindowRect(List(), &list);
        const int row = small ? 22 : 38;
        EXPECT_EQ(list.bottom - list.top, 4 * row + 2);
        EXPECT_EQ(IconDifferences(screen, list.left + 4, list.top + 4, "c:\\", small, 0xDFECF4), 0);
        EXPECT_EQ(IconDifferences(screen, list.left + 4, list.top + 4 + 2 * row, "e:\\", small, 0xDFECF4), 0);
        Click(360, 120); // outside: the list closes without a choice
        ASSERT_TRUE(PumpUntil([&] { return !c->DroppedDown(); }));
    }
};

TEST_F(DrivesInXvfb, TheFaceListAndCheckBoxOnARealScreen) {
    TPlushDComboBox* c = m_form->PlushDComboBox1;
    EXPECT_EQ(c->ItemIndex(), 1);
    const POINT o = Origin();
    EXPECT_EQ(IconDifferences(Screen("start"), o.x + 96 + 14, o.y + 57 + 5, "d:\\", true, 0xF8FAFC), 0);
    OpenAndCheckRows("open-small", true);
    Click(14, 70);
    ASSERT_TRUE(PumpUntil([&] { return c->IconStyle() == isLarge; }));
    EXPECT_EQ(c->ItemIndex(), 1);
    OpenAndCheckRows("open-large", false);
    Click(14, 70);
    ASSERT_TRUE(PumpUntil([&] { return c->IconStyle() == isSmall; }));
    EXPECT_EQ(c->ItemIndex(), 1);
    OpenAndCheckRows("open-small-again", true);
}

} // namespace
} // namespace plush::e2e::test
