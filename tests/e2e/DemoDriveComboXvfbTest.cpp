// The demo's drive combo in real windows under a private Xvfb server, on a given
// drive table: the face's small icon, the open list's icons, and the check box
// switching the rows to large icons and back, the drive staying selected.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/Unit1.h"
#include "platform/controls/ImageList.h"
#include "platform/display/sdl/SdlDisplay.h"
#include "platform/raster/Codecs.h"
#include "platform/shell/Drives.h"
#include "platform/shell/Shell.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoFormFixture.h"
#include "tests/gdi/GdiFixture.h"
#include "tests/support/TestOutput.h"
#include "tests/support/XvfbServer.h"

namespace plush::e2e::test {
namespace {

using plush::test::HaveProgram;
using plush::test::RunCommand;
using plush::test::XvfbSession;

class DrivesInXvfb : public ::testing::Test {
  protected:
    void SetUp() override {
        // xvfb, xdotool and imagemagick come with scripts/deps.sh.
        for (const char* tool : {"Xvfb", "xdotool", "import"})
            ASSERT_TRUE(HaveProgram(tool)) << tool << " is missing";
        shell::SetDriveTable(shell::ParseDriveTable("c=System,d=Data,e=USB STICK:removable,f=DVD:optical"));
        user::ResetForTests();
        std::string error;
        m_xvfb = XvfbSession::Start(1024, 768, error);
        ASSERT_TRUE(m_xvfb) << error;
        auto sdl = display::SdlDisplay::Open(error);
        ASSERT_TRUE(sdl) << error;
        user::SetDisplay(std::move(sdl));
        RegisterStandardControlClasses();
        m_form = new TForm1(nullptr);
        m_form->Show();
        PumpUntil(nullptr, std::chrono::milliseconds(400)); // let the X server map the window
    }
    void TearDown() override {
        delete m_form;
        m_form = nullptr;
        SetMouseControl(nullptr);
        user::ResetForTests();
        m_xvfb.reset();
        shell::UseMachineDrives();
    }

    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            user::PumpUntilIdle();
            if (done && done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void Click(int x, int y) {
        POINT p{x, y};
        ClientToScreen(m_form->Handle(), &p);
        int status = 0;
        RunCommand("xdotool mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1",
                   status);
        EXPECT_EQ(status, 0);
    }
    raster::Surface Screen(const std::string& name) {
        const std::string path = plush::test::OutputPath("e2e-xvfb-drives-" + name + ".png");
        int status = 0;
        RunCommand("import -window root PNG32:" + path, status);
        EXPECT_EQ(status, 0);
        return raster::DecodePng(raster::ReadFileBytes(path));
    }
    POINT Origin() {
        POINT p{0, 0};
        ClientToScreen(m_form->Handle(), &p);
        return p;
    }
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

    TForm1* m_form = nullptr;

  private:
    std::unique_ptr<XvfbSession> m_xvfb;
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
