// Mount tables as bytes (the text of /proc/self/mountinfo): parsed, then mapped to drive
// letters twice with one letter book, as two readings of a changing machine are. The
// probe's answers (labels, removable media) come from the input too. Every drive has a
// letter of its own, a to z, and a mount point the table named (or is c:, the root).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/MountTable.h"

namespace {

void CheckDrives(const std::vector<plush::shell::Drive>& drives,
                 const std::vector<plush::shell::MountEntry>& mounts) {
    std::set<char> letters;
    for (const plush::shell::Drive& d : drives) {
        if (d.letter < 'a' || d.letter > 'z' || !letters.insert(d.letter).second) std::abort();
        bool named = d.letter == 'c' && d.mountPoint == "/"; // the process always has a root
        for (const plush::shell::MountEntry& m : mounts)
            named = named || m.mountPoint == d.mountPoint;
        if (!named) std::abort(); // a drive the table does not hold
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 16384) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<plush::shell::MountEntry> mounts = plush::shell::ParseMountInfo(text);
    // The input's bytes answer the probe, so labels and removable media vary with it.
    plush::shell::MountProbe probe;
    probe.label = [&](const std::string& source) {
        const std::size_t k = source.size() % (size + 1);
        return k % 3 == 0 ? std::string() : std::string(text.substr(k, 12));
    };
    probe.removable = [&](unsigned major, unsigned minor) {
        return size > 0 && (data[(major * 31u + minor) % size] & 1) != 0;
    };
    plush::shell::LetterBook book;
    CheckDrives(plush::shell::MapMounts(mounts, probe, book), mounts);
    // The second reading without the first half of the mounts: letters are kept or freed.
    const std::vector<plush::shell::MountEntry> later(
        mounts.begin() + static_cast<std::ptrdiff_t>(mounts.size() / 2), mounts.end());
    CheckDrives(plush::shell::MapMounts(later, probe, book), later);
    CheckDrives(plush::shell::MapMounts(mounts, probe, book), mounts);
    return 0;
}
