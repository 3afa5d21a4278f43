// The machine's user-visible file systems from its mount table, mapped to drive
// letters: the root file system as c:, then block-device and network mounts in
// mount-point order; pseudo and container file systems, subtree binds and
// second mounts of one device are left out.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/Drives.h"

namespace plush::shell {

// One line of /proc/self/mountinfo, with its escapes (\040 …) decoded.
struct MountEntry {
    unsigned major = 0;
    unsigned minor = 0;
    std::string root; // the part of the file system mounted
    std::string mountPoint;
    std::string fsType;
    std::string source;
};

// Lines that do not have the form are skipped.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// What the mapping asks of the machine beyond the mount table.
struct MountProbe {
    std::function<std::string(const std::string& source)> label; // file-system label, or ""
    std::function<bool(unsigned major, unsigned minor)> removable;
};

// The machine's answers: /dev/disk/by-label and /sys/dev/block.
MountProbe MachineProbe();

// Keeps each mount point's letter for as long as it lives.
class LetterBook {
  public:
    // The mount point's letter: its own if it has one and it is free, else the
    // first free letter d … z, a, b not kept for another mount point, else any
    // free one; 0 when all are used.
    char LetterFor(const std::string& mountPoint, const std::string& used);

  private:
    std::map<std::string, char> m_letters;
};

std::vector<Drive> MapMounts(const std::vector<MountEntry>& mounts, const MountProbe& probe,
                             LetterBook& book);

} // namespace plush::shell
