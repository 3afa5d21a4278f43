// Reading /proc/self/mountinfo and mapping its mounts to drives.
#include "platform/shell/MountTable.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace plush::shell {

namespace {

// Mountinfo writes space, tab, newline and backslash in paths as \ooo.
std::string DecodeOctal(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
            // A first digit of at most 3 keeps the value within a byte. For \040 the sum is 0 * 64
            // + 4 * 8 + 0 = 32, a space. A backslash without three such digits is copied as it
            // stands.
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
                out += static_cast<char>((a - '0') * 64 + (b - '0') * 8 + (c - '0'));
                // Skips the three digits; the loop's own step passes the backslash.
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// The fields are views into the line, so they are good only while the caller's text lives. Runs of
// spaces give no empty fields.
std::vector<std::string_view> SplitSpaces(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Reads "8:1" as 8 and 1. At most nine digits are taken, so the value cannot overflow 32 bits. On
// failure the outputs may already be partly written, and ParseMountInfo drops the entry.
bool ParseDevice(std::string_view field, unsigned& major, unsigned& minor) {
    const size_t colon = field.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= field.size()) return false;
    auto number = [](std::string_view s, unsigned& out) {
        if (s.empty() || s.size() > 9) return false;
        out = 0;
        for (char c : s) {
            if (c < '0' || c > '9') return false;
            out = out * 10 + static_cast<unsigned>(c - '0');
        }
        return true;
    };
    return number(field.substr(0, colon), major) && number(field.substr(colon + 1), minor);
}

// File systems that hold no user's files, or only a container's view of others.
bool IsPseudo(const std::string& type) {
    static const std::set<std::string> kPseudo{
        "autofs",      "binfmt_misc", "bpf",           "cgroup",
        "cgroup2",     "configfs",    "debugfs",       "devpts",
        "devtmpfs",    "efivarfs",    "fusectl",       "hugetlbfs",
        "mqueue",      "nsfs",        "overlay",       "aufs",
        "proc",        "pstore",      "ramfs",         "rpc_pipefs",
        "securityfs",  "selinuxfs",   "squashfs",      "sysfs",
        "tmpfs",       "tracefs",     "nfsd",          "fuse.gvfsd-fuse",
        "fuse.portal", "fuse.lxcfs",  "fuse.snapfuse", "shm",
        "zram"};
    return kPseudo.count(type) != 0;
}

bool IsNetwork(const std::string& type) {
    static const std::set<std::string> kNetwork{"nfs",       "nfs4",           "cifs", "smb3",
                                                "smbfs",     "fuse.sshfs",     "afs",  "ceph",
                                                "glusterfs", "fuse.glusterfs", "9p"};
    return kNetwork.count(type) != 0;
}

bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Under a folder: the folder itself or anything below it.
bool Under(const std::string& path, std::string_view folder) {
    // The character after the prefix decides: "/media/usb" is under "/media", but "/mediafiles" is
    // not.
    return StartsWith(path, folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The system's own trees, where block devices are mounted for the system (boot and EFI
// partitions among them), not for the user.
bool IsSystemTree(const std::string& mountPoint) {
    // Must come first, since the test for "/run" below would also take in the user's media mounted
    // there.
    if (Under(mountPoint, "/run/media")) return false;
    return Under(mountPoint, "/proc") || Under(mountPoint, "/sys") || Under(mountPoint, "/dev") ||
           Under(mountPoint, "/boot") || Under(mountPoint, "/run") || Under(mountPoint, "/snap") ||
           Under(mountPoint, "/var/lib/snapd");
}

// The order of the tests decides: a disc mounted under /media is Optical, not Removable, because
// its file system is looked at before its folder. The probe is asked last and may be left unset.
DriveKind KindOf(const MountEntry& m, const MountProbe& probe) {
    if (IsNetwork(m.fsType)) return DriveKind::Network;
    if (m.fsType == "iso9660" || m.fsType == "udf" || StartsWith(m.source, "/dev/sr") ||
        StartsWith(m.source, "/dev/cdrom"))
        return DriveKind::Optical;
    if (Under(m.mountPoint, "/media") || Under(m.mountPoint, "/run/media")) return DriveKind::Removable;
    if (probe.removable && probe.removable(m.major, m.minor)) return DriveKind::Removable;
    return DriveKind::Fixed;
}

std::string LastComponent(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The root drive always holds c, so it is not in the list; a and b are handed out last.
constexpr std::string_view kLetterOrder = "defghijklmnopqrstuvwxyzab";

} // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
    std::vector<MountEntry> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::vector<std::string_view> f = SplitSpaces(text.substr(pos, end - pos));
        pos = end + 1;
        // id parent major:minor root mount-point options [optional…] - type source super-options
        const auto dash = std::find(f.begin(), f.end(), std::string_view("-"));
        // Guards the indexing below: six fields before the dash cover f[2] to f[4], and two after
        // it cover dash[1] and dash[2].
        if (f.size() < 7 || dash == f.end() || dash - f.begin() < 6 || f.end() - dash < 3) continue;
        MountEntry m;
        if (!ParseDevice(f[2], m.major, m.minor)) continue;
        m.root = DecodeOctal(f[3]);
        m.mountPoint = DecodeOctal(f[4]);
        m.fsType = DecodeOctal(dash[1]);
        m.source = DecodeOctal(dash[2]);
        if (m.mountPoint.empty() || m.mountPoint[0] != '/') continue;
        out.push_back(std::move(m));
    }
    return out;
}

// `used` holds the letters given out in the current mapping, m_letters those remembered from
// earlier ones. If /mnt/a has d and /mnt/b has e, and /mnt/a goes away, /mnt/b keeps e and a new
// /mnt/c gets f, so that /mnt/a can come back as d.
char LetterBook::LetterFor(const std::string& mountPoint, const std::string& used) {
    auto isUsed = [&](char c) { return used.find(c) != std::string::npos; };
    auto kept = [&](char c) {
        return std::any_of(m_letters.begin(), m_letters.end(),
                           [&](const auto& e) { return e.second == c && e.first != mountPoint; });
    };
    const auto own = m_letters.find(mountPoint);
    // The mount's own letter may be taken in this mapping, if the fallback below gave it to
    // another mount point. A new one is then chosen and replaces it in the book.
    if (own != m_letters.end() && !isUsed(own->second)) return own->second;
    char chosen = 0;
    for (char c : kLetterOrder)
        if (!isUsed(c) && !kept(c)) {
            chosen = c;
            break;
        }
    // Each letter still free is kept for some other mount point, so one of those is taken. Both
    // then have it in the book, and whichever is asked for first gets it.
    if (!chosen)
        for (char c : kLetterOrder)
            if (!isUsed(c)) {
                chosen = c;
                break;
            }
    if (chosen) m_letters[mountPoint] = chosen;
    return chosen;
}

// The book must be the same one from call to call for letters to stay put.
std::vector<Drive> MapMounts(const std::vector<MountEntry>& mounts, const MountProbe& probe,
                             LetterBook& book) {
    // A later mount on the same point hides the earlier one.
    std::map<std::string, const MountEntry*> visible;
    // The map points into `mounts`, which must not change while it is in use.
    for (const MountEntry& m : mounts)
        visible[m.mountPoint] = &m;

    std::vector<Drive> drives;
    std::set<std::pair<unsigned, unsigned>> devices;
    // The process always has a root, also where the table does not show its mount (a chroot
    // whose folder is not a mount point of its own).
    drives.push_back({'c', "System", DriveKind::Fixed, "/"});
    const auto root = visible.find("/");
    // The root's device is entered first, so another mount of the same disk does not show up as a
    // second drive.
    if (root != visible.end()) devices.insert({root->second->major, root->second->minor});
    std::string used = "c";
    // The map iterates in mount-point order.
    for (const auto& [point, m] : visible) {
        // A mount whose root is not "/" shows only a subtree of its file system, as a bind mount
        // of a folder does.
        if (point == "/" || IsPseudo(m->fsType) || IsSystemTree(point) || m->root != "/") continue;
        const bool network = IsNetwork(m->fsType);
        if (!network && !StartsWith(m->source, "/dev/")) continue;
        // Runs after the filters, so a mount they leave out does not claim its device. Of a disk
        // mounted at /data and /mnt/data only /data is kept, being first in the map. Network
        // mounts are not compared by device.
        if (!network && !devices.insert({m->major, m->minor}).second) continue; // the same disk again
        if (drives.size() >= 26) break;
        const char letter = book.LetterFor(point, used);
        if (!letter) break;
        used += letter;
        std::string label = probe.label ? probe.label(m->source) : std::string();
        if (label.empty()) label = LastComponent(point);
        drives.push_back({letter, std::move(label), KindOf(*m, probe), point});
    }
    // Letters come from the book and not from the mount order, and a or b must stand before c, so
    // the list is sorted at the end.
    std::sort(drives.begin(), drives.end(),
              [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    return drives;
}

namespace {

// by-label names write unsafe bytes as \xHH.
std::string DecodeLabel(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
            std::isxdigit(static_cast<unsigned char>(name[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
            // Both characters are known to be hex digits, so stoi cannot throw here.
            // "USB\x20STICK" becomes "USB STICK", as 2 * 16 + 0 is 32.
            out += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

// The label is the name of a link to the device. Source and link are both resolved before
// comparing, so a source that is itself a link still matches. With no match or on an error the
// label is empty, and MapMounts uses the folder's name.
std::string MachineLabel(const std::string& source) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path device = fs::weakly_canonical(source, error);
    if (error) return {};
    for (fs::directory_iterator it("/dev/disk/by-label", error), end; !error && it != end;
         it.increment(error)) {
        // An error code of its own, because the loop stops on `error`: one link that cannot be
        // resolved must not end the search.
        std::error_code e;
        if (fs::weakly_canonical(it->path(), e) == device && !e)
            return DecodeLabel(it->path().filename().string());
    }
    return {};
}

// A missing or unreadable file counts as not set.
bool ReadFlag(const std::filesystem::path& file) {
    std::ifstream in(file);
    int value = 0;
    return in >> value && value == 1;
}

// A partition has no flag of its own; its disk, the folder above it, has.
bool MachineRemovable(unsigned major, unsigned minor) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path device =
        fs::canonical("/sys/dev/block/" + std::to_string(major) + ":" + std::to_string(minor), error);
    if (error) return false;
    if (fs::exists(device / "removable", error)) return ReadFlag(device / "removable");
    return ReadFlag(device.parent_path() / "removable");
}

} // namespace

MountProbe MachineProbe() {
    // The order must follow the fields of MountProbe: label, then removable.
    return {MachineLabel, MachineRemovable};
}

} // namespace plush::shell
