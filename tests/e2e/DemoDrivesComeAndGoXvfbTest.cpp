// The demo's drive combo in real windows under a private Xvfb server while drives come and go:
// the mount table (a file of the test's) changes, and within a second the combo holds the new
// rows, its chosen drive kept or, when it went, c: chosen; the open list then shows the new
// drive's icon in its row.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/Unit1.h"
#include "platform/controls/imagelist/ImageList.h"
#include "platform/shell/DriveWatch.h"
#include "platform/shell/Drives.h"
#include "platform/shell/Shell.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoXvfbFixture.h"
#include "tests/gdi/GdiFixture.h"
#include "tests/support/TestOutput.h"

namespace plush::e2e::test {
namespace {

constexpr const char* kRoot = "28 1 8:2 / / rw - ext4 /dev/sda2 rw\n";
constexpr const char* kData = "40 28 250:40 / /data rw - ext4 /dev/plushtest40 rw\n";
constexpr const char* kStick = "41 28 250:41 / /media/stick rw - vfat /dev/plushtest41 rw\n";

class DrivesComeAndGoInXvfb : public DemoWindow {
  protected:
    void SetUp() override {
        m_shotPrefix = "e2e-xvfb-drives-come-and-go-";
        m_table = plush::test::ScratchPath("xvfb-drives.mountinfo");
        Write(std::string(kRoot) + kData);
        shell::SetMountTableFile(m_table);
        DemoWindow::SetUp();
        m_watch.emplace();
    }
    void TearDown() override {
        m_watch.reset();
        DemoWindow::TearDown();
        shell::SetMountTableFile("");
    }
    void Write(const std::string& text) {
        std::ofstream(m_table + ".new") << text;
        std::filesystem::rename(m_table + ".new", m_table);
    }
    // How long until the combo holds `rows` rows; fails past two seconds.
    std::chrono::milliseconds TimeUntilRows(int rows) {
        TPlushDComboBox* c = m_form->PlushDComboBox1;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(PumpUntil([&] { return c->Items()->Count() == rows; }, std::chrono::seconds(2)));
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     start);
    }
    static std::string Chosen(TPlushDComboBox* c) {
        return c->ItemIndex() < 0 ? "" : c->Items()->Strings(c->ItemIndex());
    }

    std::string m_table;
    std::optional<shell::DriveWatch> m_watch;
};

TEST_F(DrivesComeAndGoInXvfb, TheComboFollowsWithinASecond) {
    TPlushDComboBox* c = m_form->PlushDComboBox1;
    ASSERT_EQ(c->Items()->Count(), 2);
    EXPECT_EQ(Chosen(c), "data (D:)");

    Write(std::string(kRoot) + kData + kStick);
    const auto arrival = TimeUntilRows(3);
    RecordProperty("arrival_ms", static_cast<int>(arrival.count()));
    EXPECT_LT(arrival.count(), 1000);
    EXPECT_EQ(Chosen(c), "data (D:)");

    PointerTo(270, 70, "click 1");
    ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown(); }));
    PumpUntil(nullptr, std::chrono::milliseconds(200)); // mapped and painted
    const raster::Surface screen = Screen("open");
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    SendMessageA(c->Handle(), CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
    RECT list{};
    GetWindowRect(info.hwndList, &list);
    EXPECT_EQ(list.bottom - list.top, 3 * 22 + 2);
    // The stick's removable-drive icon in row 2, over the even rows' colour.
    gdi::test::MemoryCanvas icon(16, 16, 0xDFECF4);
    SHFILEINFOA file{};
    auto images = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoA("e:\\", 0, &file, sizeof file, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    ImageList_Draw(images, file.iIcon, icon.dc(), 0, 0, ILD_TRANSPARENT);
    int wrong = 0;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            wrong += (screen.At(list.left + 4 + i, list.top + 4 + 2 * 22 + j) & 0xFFFFFF) !=
                     (icon.at(i, j) & 0xFFFFFF);
    EXPECT_EQ(wrong, 0);

    // The chosen drive goes while the list is open: the list closes, c: is chosen.
    int changes = 0;
    c->FOnChange = [&](TObject*) { ++changes; };
    Write(std::string(kRoot) + kStick);
    const auto removal = TimeUntilRows(2);
    RecordProperty("removal_ms", static_cast<int>(removal.count()));
    EXPECT_LT(removal.count(), 1000);
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(Chosen(c), "System (C:)");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(c->Items()->Strings(1), "stick (E:)") << "the stick keeps its letter";
}

} // namespace
} // namespace plush::e2e::test
