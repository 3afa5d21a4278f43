// Drives that come and go: the mount table watched (a file put in its place, and the kernel's
// own in a mount namespace of the test's), the change compared drive by drive, and the
// top-level windows told with WM_DEVICECHANGE.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/Display.h"
#include "platform/shell/DriveWatch.h"
#include "platform/shell/MountTableWatcher.h"
#include "platform/user/User.h"
#include "platform/win32/Dbt.h"
#include "tests/support/TestOutput.h"

using namespace plush::shell;
using plush::test::ScratchPath;

namespace {

constexpr const char* kRoot = "28 1 8:2 / / rw - ext4 /dev/sda2 rw\n";

// A mount of a device the machine does not have, so that the machine's labels and flags stay out.
std::string Mount(int id, const std::string& point, const std::string& type = "ext4") {
    return std::to_string(id) + " 28 250:" + std::to_string(id) + " / " + point + " rw - " + type +
           " /dev/plushtest" + std::to_string(id) + " rw\n";
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
}

// Written beside it and renamed over it, as a tool that replaces files does.
void Replace(const std::string& path, const std::string& text) {
    Write(path + ".new", text);
    std::filesystem::rename(path + ".new", path);
}

Drive D(char letter, const char* label, DriveKind kind = DriveKind::Fixed, const char* point = "") {
    return {letter, label, kind, point};
}

} // namespace

TEST(DriveChange, ComparesDriveByDrive) {
    struct Case {
        const char* name;
        std::vector<Drive> before, after;
        DriveChange expected;
    };
    const Drive c = D('c', "System"), d = D('d', "Data"), e = D('e', "Stick", DriveKind::Removable);
    const Drive n = D('n', "Share", DriveKind::Network);
    const Case cases[] = {
        {"nothing", {c, d}, {c, d}, {}},
        {"arrival", {c}, {c, e}, {.arrived = 1u << 4}},
        {"removal", {c, d, e}, {c, e}, {.removed = 1u << 3}},
        {"both", {c, d}, {c, e}, {.removed = 1u << 3, .arrived = 1u << 4}},
        {"another drive under the letter",
         {c, d},
         {c, D('d', "Other")},
         {.removed = 1u << 3, .arrived = 1u << 3}},
        {"network apart", {c, d}, {c, n}, {.removed = 1u << 3, .arrivedNetwork = 1u << 13}},
        {"all gone", {c, d, n}, {}, {.removed = (1u << 2) | (1u << 3), .removedNetwork = 1u << 13}},
        {"letters past z are no volume", {D('{', "x")}, {}, {}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(CompareDrives(t.before, t.after), t.expected);
    }
}

TEST(MountTableWatcher, SeesAPlainFileWrittenReplacedOrRemoved) {
    const std::string path = ScratchPath("watched-mountinfo");
    Write(path, kRoot);
    MountTableWatcher w(path);
    EXPECT_FALSE(w.Polled());
    EXPECT_FALSE(w.Changed());
    Write(path, std::string(kRoot) + Mount(40, "/media/a"));
    EXPECT_TRUE(w.Changed());
    EXPECT_FALSE(w.Changed()) << "one change is told once";
    Replace(path, kRoot);
    EXPECT_TRUE(w.Changed());
    std::filesystem::remove(path);
    EXPECT_TRUE(w.Changed());
    EXPECT_FALSE(w.Changed());
    Write(path, kRoot);
    EXPECT_TRUE(w.Changed()) << "back again";
}

TEST(MountTableWatcher, WaitsForAChangeOrGivesUp) {
    const std::string path = ScratchPath("waited-mountinfo");
    Write(path, kRoot);
    MountTableWatcher w(path);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(w.WaitForChange(std::chrono::milliseconds(60)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Write(path, std::string(kRoot) + Mount(41, "/media/b"));
    });
    EXPECT_TRUE(w.WaitForChange(std::chrono::seconds(5)));
    writer.join();
}

TEST(MountTableWatcher, AFileThatCannotBeOpenedIsNamed) {
    try {
        MountTableWatcher w("/nonexistent/plush/mountinfo");
        FAIL() << "opened";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/plush/mountinfo"), std::string::npos) << e.what();
    }
}

// The kernel's table in a mount namespace of a child process: a mount and an unmount each
// raise POLLPRI once. Needs the right to make a namespace (root here) whose mounts stay in it:
// in a chroot "/" is no mount point, cannot be made private, and a mount would reach the host.
TEST(MountTableWatcher, TheKernelsTableReportsMountsByPoll) {
    const std::string folder = ScratchPath("poll-mount-point");
    std::filesystem::create_directories(folder);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0) _exit(errno == EPERM ? 77 : 10);
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(errno == EINVAL ? 78 : 11);
        MountTableWatcher w(kKernelMountTable);
        if (!w.Polled()) _exit(12);
        if (w.Changed()) _exit(13);
        if (mount("plushtest", folder.c_str(), "tmpfs", 0, nullptr) != 0) _exit(14);
        if (!w.Changed()) _exit(15);
        if (w.Changed()) _exit(16);
        if (umount(folder.c_str()) != 0) _exit(17);
        if (!w.WaitForChange(std::chrono::seconds(2))) _exit(18);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no right to make a mount namespace";
    if (WEXITSTATUS(status) == 78)
        GTEST_SKIP() << "the root is no mount point (a chroot): mounts would leave the namespace";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's step that failed (see the exit codes above)";
}

namespace {

struct Told {
    WPARAM event;
    DWORD type;
    DWORD mask;
    WORD flags;
    friend bool operator==(const Told&, const Told&) = default;
};

std::vector<Told>* gTold = nullptr;

LRESULT Recorder(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DEVICECHANGE && gTold) {
        const auto* v = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(lParam);
        gTold->push_back({wParam, v->dbcv_devicetype, v->dbcv_unitmask, v->dbcv_flags});
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Two top-level windows on the virtual screen, the mount table a file of the test's.
class DriveWatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plush::user::UseHeadlessDisplay();
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = Recorder;
        wc.lpszClassName = "DriveWatchRecorder";
        ASSERT_TRUE(RegisterClassExA(&wc));
        for (HWND& w : m_windows)
            w = CreateWindowExA(0, "DriveWatchRecorder", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                nullptr, nullptr, nullptr);
        gTold = &m_told;
        m_table = ScratchPath("drive-watch-mountinfo");
        Write(m_table, kRoot);
        SetMountTableFile(m_table);
    }
    void TearDown() override {
        gTold = nullptr;
        SetMountTableFile("");
        plush::user::ResetForTests();
    }
    // What each of the two windows was told, once.
    std::vector<Told> ToldEach() {
        EXPECT_EQ(m_told.size() % 2, 0u);
        std::vector<Told> each;
        for (std::size_t i = 0; i < m_told.size(); i += 2) {
            EXPECT_EQ(m_told[i], m_told[i + 1]);
            each.push_back(m_told[i]);
        }
        m_told.clear();
        return each;
    }
    static std::string Letters() {
        std::string s;
        for (const Drive& d : ReadDrives())
            s += std::string(1, d.letter) + "=" + d.mountPoint + " ";
        return s;
    }

    HWND m_windows[2]{};
    std::vector<Told> m_told;
    std::string m_table;
};

constexpr DWORD kVolume = DBT_DEVTYP_VOLUME;
constexpr DWORD Bit(char c) {
    return 1u << (c - 'a');
}

} // namespace

// A stick under /media/b, then one under /media/a (earlier in mount-point order) while the first
// stays: each keeps the letter it came with, and the windows hear of each drive that came or went.
TEST_F(DriveWatchTest, TellsEveryWindowAndKeepsTheLettersOfDrivesThatStay) {
    DriveWatch watch;
    EXPECT_FALSE(watch.Check());
    Write(m_table, std::string(kRoot) + Mount(50, "/media/b"));
    EXPECT_TRUE(watch.Check());
    EXPECT_EQ(ToldEach(), (std::vector<Told>{{DBT_DEVICEARRIVAL, kVolume, Bit('d'), 0}}));
    Write(m_table, std::string(kRoot) + Mount(51, "/media/a") + Mount(50, "/media/b"));
    EXPECT_TRUE(watch.Check());
    EXPECT_EQ(ToldEach(), (std::vector<Told>{{DBT_DEVICEARRIVAL, kVolume, Bit('e'), 0}}));
    EXPECT_EQ(Letters(), "c=/ d=/media/b e=/media/a ");
    Replace(m_table, std::string(kRoot) + Mount(51, "/media/a") + Mount(52, "/mnt/nas", "nfs4"));
    EXPECT_TRUE(watch.Check());
    EXPECT_EQ(ToldEach(), (std::vector<Told>{{DBT_DEVICEREMOVECOMPLETE, kVolume, Bit('d'), 0},
                                             {DBT_DEVICEARRIVAL, kVolume, Bit('f'), DBTF_NET}}));
    EXPECT_EQ(Letters(), "c=/ e=/media/a f=/mnt/nas ");
    // Back under its mount point, the first stick gets its letter back.
    Write(m_table, std::string(kRoot) + Mount(50, "/media/b"));
    EXPECT_TRUE(watch.Check());
    EXPECT_EQ(ToldEach(), (std::vector<Told>{{DBT_DEVICEREMOVECOMPLETE, kVolume, Bit('e'), 0},
                                             {DBT_DEVICEREMOVECOMPLETE, kVolume, Bit('f'), DBTF_NET},
                                             {DBT_DEVICEARRIVAL, kVolume, Bit('d'), 0}}));
}

// A change of the table that changes no drive (a pseudo file system, a subtree bound) tells nobody.
TEST_F(DriveWatchTest, ATableChangeWithoutADriveTellsNobody) {
    DriveWatch watch;
    Write(m_table, std::string(kRoot) + Mount(60, "/run/user/1000", "tmpfs") +
                       "61 28 8:2 /home /srv/home rw - ext4 /dev/sda2 rw\n");
    EXPECT_FALSE(watch.Check());
    EXPECT_TRUE(m_told.empty());
}

// The loop looks at the table from a timer: a change shows once its period has passed.
TEST_F(DriveWatchTest, TheTimerFindsTheChangeWithinItsPeriod) {
    DriveWatch watch;
    Write(m_table, std::string(kRoot) + Mount(70, "/media/stick"));
    plush::user::PumpUntilIdle();
    EXPECT_TRUE(m_told.empty());
    plush::user::CurrentDisplay().Scripting()->AdvanceTime(DriveWatch::kCheckEveryMs);
    plush::user::PumpUntilIdle();
    EXPECT_EQ(ToldEach(), (std::vector<Told>{{DBT_DEVICEARRIVAL, kVolume, Bit('d'), 0}}));
}

TEST_F(DriveWatchTest, WaitingEndsWithTheChangeOrGivesUp) {
    DriveWatch watch;
    EXPECT_FALSE(watch.WaitForChange(std::chrono::milliseconds(50)));
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Write(m_table, std::string(kRoot) + Mount(80, "/media/late"));
    });
    EXPECT_TRUE(watch.WaitForChange(std::chrono::seconds(5)));
    writer.join();
    EXPECT_EQ(ToldEach(), (std::vector<Told>{{DBT_DEVICEARRIVAL, kVolume, Bit('d'), 0}}));
}

TEST_F(DriveWatchTest, OneWatchAtATimeAndATableThatCannotBeOpened) {
    {
        DriveWatch watch;
        EXPECT_THROW(DriveWatch second, std::logic_error);
    }
    DriveWatch again; // the first has gone
    SetMountTableFile("/nonexistent/plush/mountinfo");
    EXPECT_THROW(DriveWatch missing, std::system_error);
}
