// SHGetFileInfoA and GetLogicalDrives on a known drive table.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/controls/imagelist/ImageList.h"
#include "platform/shell/Drives.h"
#include "platform/shell/Shell.h"
#include "platform/shell/SystemImageLists.h"

using namespace plush::shell;

namespace {

// Checks the shell's drive answers against a fixed table of four drives, so the expected bits,
// names and icons do not depend on the machine. SetUp installs the drawn icon source and the
// table, each test then queries through SHGetFileInfoA or GetLogicalDrives, and TearDown puts back
// the machine's drives and lifts any withholding of the image lists. That state is shared by the
// whole process, so a test that left it changed would affect the next one. The last test runs
// outside the fixture, on the machine's own drives.
class ShellInfo : public ::testing::Test {
  protected:
    void SetUp() override {
        SetIconThemeSource({}, "none"); // drawn icons only: the test needs no theme
        SetDriveTable({{'a', "Floppy", DriveKind::Removable, ""},
                       {'c', "System", DriveKind::Fixed, ""},
                       {'e', "DVD", DriveKind::Optical, ""},
                       {'z', "Share", DriveKind::Network, ""}});
    }
    void TearDown() override {
        WithholdSystemImageLists(false);
        UseMachineDrives();
    }

    // Every byte starts as 0x5A, so a field the call forgets to clear shows up. A zeroed record
    // would hide that.
    static SHFILEINFOA Stale() {
        SHFILEINFOA info;
        std::memset(&info, 0x5A, sizeof info);
        return info;
    }
};

} // namespace

TEST_F(ShellInfo, TheMaskHasOneBitPerDrive) {
    // Bit 0 stands for A, so the letters a, c, e and z give bits 0, 2, 4 and 25, or 0x02000015.
    EXPECT_EQ(GetLogicalDrives(), (1u << 0) | (1u << 2) | (1u << 4) | (1u << 25));
}

TEST_F(ShellInfo, DisplayNamesOfRoots) {
    struct Case {
        const char* path;
        const char* name;
        DWORD_PTR result;
    };
    // A root is a letter of either case and a colon, with a backslash, a slash or nothing after
    // it. D is missing from the table, a folder is not a root, and '{' follows 'z' in ASCII, which
    // catches a letter range that ends one too late.
    for (const Case& c :
         {Case{"c:\\", "System (C:)", 1}, Case{"E:", "DVD (E:)", 1}, Case{"z:/", "Share (Z:)", 1},
          Case{"d:\\", "", 0}, Case{"c:\\Windows", "", 0}, Case{"", "", 0}, Case{"{:\\", "", 0}}) {
        SCOPED_TRACE(c.path);
        SHFILEINFOA info = Stale();
        EXPECT_EQ(SHGetFileInfoA(c.path, 0, &info, sizeof info, SHGFI_DISPLAYNAME), c.result);
        EXPECT_STREQ(info.szDisplayName, c.name);
        EXPECT_EQ(info.iIcon, 0); // cleared, never stale
        EXPECT_EQ(info.szTypeName[0], '\0');
    }
}

TEST_F(ShellInfo, IconIndexByKindInTheListOfTheSize) {
    SHFILEINFOA info{};
    // With SHGFI_SYSICONINDEX the return value is the image list itself, and an empty path is
    // enough to get it.
    const auto small = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoA("", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    const auto large =
        reinterpret_cast<HIMAGELIST>(SHGetFileInfoA("", 0, &info, sizeof info, SHGFI_SYSICONINDEX));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    int cx = 0, cy = 0;
    ASSERT_TRUE(ImageList_GetIconSize(small, &cx, &cy));
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    ASSERT_TRUE(ImageList_GetIconSize(large, &cx, &cy));
    EXPECT_EQ(cx, 32);
    EXPECT_EQ(cy, 32);
    EXPECT_EQ(ImageList_GetImageCount(small), kDriveKindCount);
    EXPECT_EQ(ImageList_GetImageCount(large), kDriveKindCount);
    struct Case {
        const char* path;
        int icon;
    };
    // The index follows the drive's kind, not its letter or its place in the table, and is the
    // same in both lists.
    for (const Case& c : {Case{"a:\\", 1}, Case{"c:\\", 0}, Case{"e:\\", 2}, Case{"z:\\", 3}}) {
        SCOPED_TRACE(c.path);
        SHFILEINFOA one = Stale();
        EXPECT_EQ(SHGetFileInfoA(c.path, 0, &one, sizeof one, SHGFI_SYSICONINDEX | SHGFI_SMALLICON),
                  reinterpret_cast<DWORD_PTR>(small));
        EXPECT_EQ(one.iIcon, c.icon);
        // The name was not asked for, so it must come back empty rather than stale.
        EXPECT_EQ(one.szDisplayName[0], '\0');
        // With both flags the result is still the list handle, not the 1 that a name alone
        // returns.
        EXPECT_EQ(SHGetFileInfoA(c.path, 0, &one, sizeof one, SHGFI_SYSICONINDEX | SHGFI_DISPLAYNAME),
                  reinterpret_cast<DWORD_PTR>(large));
        EXPECT_EQ(one.iIcon, c.icon);
        EXPECT_NE(one.szDisplayName[0], '\0');
    }
    SHFILEINFOA missing = Stale();
    EXPECT_EQ(SHGetFileInfoA("d:\\", 0, &missing, sizeof missing, SHGFI_SYSICONINDEX), 0u);
}

TEST_F(ShellInfo, TypeNames) {
    SHFILEINFOA info{};
    ASSERT_NE(SHGetFileInfoA("e:\\", 0, &info, sizeof info, SHGFI_TYPENAME), 0u);
    EXPECT_STREQ(info.szTypeName, "CD Drive");
}

TEST_F(ShellInfo, RefusesWhatItCannotFillSafely) {
    SHFILEINFOA info = Stale();
    // One byte short is enough for a refusal.
    EXPECT_EQ(SHGetFileInfoA("c:\\", 0, &info, sizeof info - 1, SHGFI_DISPLAYNAME), 0u);
    EXPECT_EQ(static_cast<unsigned char>(info.szDisplayName[0]), 0x5Au); // a short record is not written
    EXPECT_EQ(SHGetFileInfoA("c:\\", 0, nullptr, sizeof info, SHGFI_DISPLAYNAME), 0u);
    EXPECT_EQ(SHGetFileInfoA(nullptr, 0, &info, sizeof info, SHGFI_DISPLAYNAME), 0u);
    EXPECT_EQ(SHGetFileInfoA("c:\\", 0, &info, sizeof info, SHGFI_ICON), 0u);
}

TEST_F(ShellInfo, LongLabelsAreCutToTheRecord) {
    SetDriveTable({{'c', std::string(400, 'x'), DriveKind::Fixed, ""}});
    SHFILEINFOA info = Stale();
    ASSERT_EQ(SHGetFileInfoA("c:\\", 0, &info, sizeof info, SHGFI_DISPLAYNAME), 1u);
    // The name fills the field and leaves the last byte for the terminator.
    EXPECT_EQ(std::strlen(info.szDisplayName), static_cast<size_t>(MAX_PATH - 1));
}

TEST_F(ShellInfo, WithheldListsAnswerNothing) {
    WithholdSystemImageLists(true);
    SHFILEINFOA info = Stale();
    EXPECT_EQ(SHGetFileInfoA("", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON), 0u);
    EXPECT_EQ(SHGetFileInfoA("c:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX), 0u);
    // The index is cleared even though the call fails.
    EXPECT_EQ(info.iIcon, 0);
}

TEST(MachineDrives, TheRootIsDriveC) {
    UseMachineDrives();
    // Only C is tested, since the other bits depend on the machine.
    EXPECT_NE(GetLogicalDrives() & (1u << 2), 0u);
    SHFILEINFOA info{};
    ASSERT_EQ(SHGetFileInfoA("c:\\", 0, &info, sizeof info, SHGFI_DISPLAYNAME), 1u);
    EXPECT_STREQ(info.szDisplayName, "System (C:)");
}
