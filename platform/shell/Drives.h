// The drives the shell shows: the machine's file systems mapped to letters, or a
// table put in their place by a test or the demo's command line.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plush::shell {

// In the order of the icons in the system image lists.
enum class DriveKind { Fixed, Removable, Optical, Network };
inline constexpr int kDriveKindCount = 4;

struct Drive {
    char letter = 'c'; // 'a' … 'z'
    std::string label; // "System" for the root file system
    DriveKind kind = DriveKind::Fixed;
    std::string mountPoint; // empty for a drive of a given table

    friend bool operator==(const Drive&, const Drive&) = default;
};

// "Label (X:)".
std::string DisplayName(const Drive& drive);
// "Local Disk", "Removable Disk", "CD Drive", "Network Drive".
const char* TypeName(DriveKind kind);

// The drives now, in letter order: the given table, else the machine's mounts read afresh.
std::vector<Drive> ReadDrives();
// The drives as last read (read once if never), for looking up a root.
const std::vector<Drive>& LastDrives();

// Puts a table in place of the machine's drives (letters must be distinct
// 'a' … 'z'; a bad table raises DriveTableError); UseMachineDrives goes back.
void SetDriveTable(std::vector<Drive> drives);
void UseMachineDrives();

// The machine's drives are read from this mount table: /proc/self/mountinfo, or a file in
// its form put in its place (a test's, the demo's --mountinfo); empty goes back to the kernel's.
inline constexpr const char* kKernelMountTable = "/proc/self/mountinfo";
void SetMountTableFile(std::string path);
const std::string& MountTableFile();

class DriveTableError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// A table written as "c=System,d=Data,e=USB STICK:removable,f=DVD:optical,n=Share:network":
// entries separated by commas, each a letter, '=', the label and an optional
// kind (fixed, removable, optical, network; fixed when left out).
std::vector<Drive> ParseDriveTable(std::string_view text);

} // namespace plush::shell
