// The drive table a test or the command line puts in place of the machine's.
#include <gtest/gtest.h>

#include "platform/shell/Drives.h"

using namespace plush::shell;

// Letters come back in lower case (D gives 'd'), an entry without a kind is Fixed, and the mount
// point stays empty because the text has no field for it.
TEST(DriveTable, ParsesLettersLabelsAndKinds) {
    const auto drives =
        ParseDriveTable("c=System, D=Data:fixed,e=USB STICK:removable,f=DVD:optical,n=Share:network");
    const std::vector<Drive> expected{{'c', "System", DriveKind::Fixed, ""},
                                      {'d', "Data", DriveKind::Fixed, ""},
                                      {'e', "USB STICK", DriveKind::Removable, ""},
                                      {'f', "DVD", DriveKind::Optical, ""},
                                      {'n', "Share", DriveKind::Network, ""}};
    EXPECT_EQ(drives, expected);
    // Empty text is a valid table with no drives, whereas an empty entry between two commas is an
    // error.
    EXPECT_TRUE(ParseDriveTable("").empty());
}

TEST(DriveTable, RejectsWhatIsNotATable) {
    // In order: no equals sign, two letters, a digit, a repeated letter, an unknown kind, an empty
    // entry, no letter.
    for (const char* bad : {"c", "cc=System", "1=One", "c=A,c=B", "d=Data:tape", "c=System,,d=Data", "=x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseDriveTable(bad), DriveTableError);
    }
    // Drives handed over directly skip the parser, so a repeated letter has to be caught here too.
    EXPECT_THROW(SetDriveTable({{'c', "A", DriveKind::Fixed, ""}, {'c', "B", DriveKind::Fixed, ""}}),
                 DriveTableError);
    // '{' follows 'z' in ASCII, so this tests the upper end of the letter range.
    EXPECT_THROW(SetDriveTable({{'{', "A", DriveKind::Fixed, ""}}), DriveTableError);
}

TEST(DriveTable, NamesAsAFileManagerDoes) {
    EXPECT_EQ(DisplayName({'c', "System", DriveKind::Fixed, ""}), "System (C:)");
    EXPECT_EQ(DisplayName({'q', "USB STICK", DriveKind::Fixed, ""}), "USB STICK (Q:)");
    EXPECT_EQ(DisplayName({'d', "", DriveKind::Fixed, ""}), "(D:)");
}
