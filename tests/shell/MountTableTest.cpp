// Mapping a mount table to drives: what is shown, in which order, under which letters.
#include <gtest/gtest.h>

#include "platform/shell/MountTable.h"

using namespace plush::shell;

namespace {

// A desktop with a container runtime: pseudo file systems, a bind of a subtree,
// a second mount of the home disk, a snap, a stick under /media and a DVD.
constexpr const char* kDesktop = "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
                                 "23 28 0:22 / /sys rw,relatime - sysfs sysfs rw\n"
                                 "24 28 0:6 / /dev rw,relatime - devtmpfs udev rw\n"
                                 "27 24 0:25 / /dev/pts rw,relatime - devpts devpts rw\n"
                                 "28 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
                                 "30 28 8:1 / /boot/efi rw,relatime shared:2 - vfat /dev/sda1 rw\n"
                                 "31 28 8:17 / /home rw,relatime shared:3 - ext4 /dev/sdb1 rw\n"
                                 "32 28 0:30 / /run rw - tmpfs tmpfs rw\n"
                                 "33 28 7:0 / /snap/core/123 ro - squashfs /dev/loop0 ro\n"
                                 "34 28 8:17 /alice/shared /srv/shared rw - ext4 /dev/sdb1 rw\n"
                                 "35 28 8:17 / /mnt/home\\040again rw - ext4 /dev/sdb1 rw\n"
                                 "36 28 0:40 / /var/lib/docker/overlay2/x/merged rw - overlay overlay rw\n"
                                 "37 28 8:33 / /media/alice/USB\\040STICK rw,nosuid - vfat /dev/sdc1 rw\n"
                                 "38 28 11:0 / /media/alice/DVD ro - iso9660 /dev/sr0 ro\n"
                                 "39 28 0:50 / /mnt/nas rw - nfs4 nas:/export rw\n"
                                 "40 28 0:51 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
                                 "41 28 8:49 / /data rw - ext4 /dev/sdd1 rw\n";

// Fixed answers in place of questions to the machine, so the results depend only on the table text
// and the letter book.
MountProbe Probe() {
    MountProbe p;
    p.label = [](const std::string& source) {
        return source == "/dev/sdb1" ? std::string("Home") : std::string();
    };
    // 8:49 is /data in the desktop table, so that drive is Removable by the probe alone. The
    // stick, 8:33, gets false here and is still expected as Removable.
    p.removable = [](unsigned major, unsigned minor) { return major == 8 && minor == 49; };
    return p;
}

} // namespace

// One good line among four bad ones: each bad line is dropped without an exception or the loss of
// its neighbours. The good line carries two optional fields before the dash, so the file system
// type can't be read at a fixed position, and \040 is the octal escape for a space.
TEST(MountTable, ParsesFieldsAndEscapes) {
    const auto m =
        ParseMountInfo("37 28 8:33 / /media/a/USB\\040STICK rw shared:5 master:2 - vfat /dev/sdc1 rw\n"
                       "garbage line\n"
                       "1 2 x:y / /x rw - ext4 /dev/a rw\n"
                       "1 2 8:1 / relative rw - ext4 /dev/a rw\n"
                       "1 2 8:1 / /no/dash rw ext4 /dev/a rw");
    // Stops the test here on a wrong count, because the lines below index the first entry.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].major, 8u);
    EXPECT_EQ(m[0].minor, 33u);
    EXPECT_EQ(m[0].mountPoint, "/media/a/USB STICK");
    EXPECT_EQ(m[0].fsType, "vfat");
    EXPECT_EQ(m[0].source, "/dev/sdc1");
}

TEST(MountTable, MapsADesktopAsAFileManagerShowsIt) {
    LetterBook book;
    const auto drives = MapMounts(ParseMountInfo(kDesktop), Probe(), book);
    // The root comes first, then the rest by mount point, not by table order: /home precedes /data
    // in the table but follows it here. "Home" comes from the probe; the other labels are the last
    // part of the path. The disk 8:17 appears once, at /home, without its subtree bind or its
    // second mount.
    const std::vector<Drive> expected{
        {'c', "System", DriveKind::Fixed, "/"},
        {'d', "data", DriveKind::Removable, "/data"},
        {'e', "Home", DriveKind::Fixed, "/home"},
        {'f', "DVD", DriveKind::Optical, "/media/alice/DVD"},
        {'g', "USB STICK", DriveKind::Removable, "/media/alice/USB STICK"},
        {'h', "nas", DriveKind::Network, "/mnt/nas"},
    };
    EXPECT_EQ(drives, expected);
}

TEST(MountTable, ARootTheTableDoesNotShowIsStillDriveC) {
    // In a chroot the table lists the host's mounts outside the new root, and none for "/".
    const std::string table = "40 1 8:17 / /data rw - ext4 /dev/sdb1 rw\n";
    LetterBook book;
    const auto drives = MapMounts(ParseMountInfo(table), Probe(), book);
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[0], (Drive{'c', "System", DriveKind::Fixed, "/"}));
    // The root that was added holds c, so /data starts at d although it is the only mount in the
    // table.
    EXPECT_EQ(drives[1].letter, 'd');
}

// An overlay is left out of the desktop's drives but has to be shown when it is the root. The bind
// of /hosts onto a single file gives no drive.
TEST(MountTable, AContainerRootIsStillDriveC) {
    LetterBook book;
    const auto drives = MapMounts(ParseMountInfo("1 0 0:60 / / rw - overlay overlay rw\n"
                                                 "2 1 0:61 / /proc rw - proc proc rw\n"
                                                 "3 1 254:1 /hosts /etc/hosts rw - ext4 /dev/vda rw\n"),
                                  Probe(), book);
    ASSERT_EQ(drives.size(), 1u);
    EXPECT_EQ(drives[0], (Drive{'c', "System", DriveKind::Fixed, "/"}));
}

TEST(MountTable, LettersStayWithTheirMountPoints) {
    // All three calls share this book, which carries the letters from one to the next; with a new
    // book for the second call, /mnt/other would get e.
    LetterBook book;
    const std::string root = "28 1 8:2 / / rw - ext4 /dev/sda2 rw\n";
    const std::string stick = "37 28 8:33 / /media/stick rw - vfat /dev/sdc1 rw\n";
    const std::string data = "41 28 8:49 / /data rw - ext4 /dev/sdd1 rw\n";
    auto letterOf = [](const std::vector<Drive>& drives, const std::string& point) {
        for (const Drive& d : drives)
            if (d.mountPoint == point) return d.letter;
        // Not a drive letter, so a mount point that is missing fails the comparison.
        return '?';
    };
    // The stick precedes /data in this text, yet /data gets the earlier letter, as letters are
    // given in mount point order.
    const auto both = MapMounts(ParseMountInfo(root + stick + data), Probe(), book);
    EXPECT_EQ(letterOf(both, "/data"), 'd');
    EXPECT_EQ(letterOf(both, "/media/stick"), 'e');
    // The stick goes; /data keeps d:, and a new mount does not take the stick's e:.
    const std::string other = "42 28 8:65 / /mnt/other rw - ext4 /dev/sde1 rw\n";
    const auto later = MapMounts(ParseMountInfo(root + data + other), Probe(), book);
    EXPECT_EQ(letterOf(later, "/data"), 'd');
    EXPECT_EQ(letterOf(later, "/mnt/other"), 'f');
    // The stick comes back to its letter.
    const auto again = MapMounts(ParseMountInfo(root + stick + data + other), Probe(), book);
    EXPECT_EQ(letterOf(again, "/media/stick"), 'e');
}

TEST(MountTable, NoMoreThanTwentySixDrives) {
    std::string table = "28 1 8:2 / / rw - ext4 /dev/sda2 rw\n";
    // Numbers below ten get a leading zero, so that sorting by name is also sorting by number.
    for (int i = 0; i < 40; ++i)
        table += "5 28 9:" + std::to_string(i) + " / /mnt/d" + (i < 10 ? "0" : "") + std::to_string(i) +
                 " rw - ext4 /dev/md" + std::to_string(i) + " rw\n";
    LetterBook book;
    const auto drives = MapMounts(ParseMountInfo(table), Probe(), book);
    // There are 41 mounts for 26 letters: the root has c, d00 to d22 take d to z, d23 and d24 take
    // a and b, and d25 to d39 get no drive.
    ASSERT_EQ(drives.size(), 26u);
    EXPECT_EQ(drives.front().letter, 'a'); // after z, a and b are given
    EXPECT_EQ(drives.front().mountPoint, "/mnt/d23");
    // The list is in letter order, so the root comes third, behind a and b.
    EXPECT_EQ(drives[2].mountPoint, "/");
    EXPECT_EQ(drives.back().letter, 'z');
}
