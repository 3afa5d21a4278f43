// The drive table: the machine's mounts, read afresh on each ReadDrives, or a
// table given in their place.
#include "platform/shell/Drives.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/shell/MountTable.h"

namespace plush::shell {

namespace {

struct DriveState {
    std::optional<std::vector<Drive>> given;
    std::vector<Drive> last;
    bool read = false;
    LetterBook letters; // the machine's letters stay with their mount points
    std::string mountTable = kKernelMountTable;
};

DriveState& State() {
    static DriveState state;
    return state;
}

std::vector<Drive> MachineDrives() {
    std::ifstream in(State().mountTable);
    std::stringstream text;
    text << in.rdbuf();
    return MapMounts(ParseMountInfo(text.str()), MachineProbe(), State().letters);
}

std::string Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

DriveKind ParseKind(const std::string& word, std::string_view entry) {
    if (word == "fixed") return DriveKind::Fixed;
    if (word == "removable") return DriveKind::Removable;
    if (word == "optical") return DriveKind::Optical;
    if (word == "network") return DriveKind::Network;
    throw DriveTableError("drive '" + std::string(entry) + "': unknown kind '" + word +
                          "' (fixed, removable, optical or network)");
}

// Letters already met are collected in `seen`. The range kept here is what the letter arithmetic
// in DisplayName relies on.
void CheckTable(const std::vector<Drive>& drives) {
    std::string seen;
    for (const Drive& d : drives) {
        if (d.letter < 'a' || d.letter > 'z')
            throw DriveTableError(std::string("drive letter '") + d.letter + "' is not a letter a to z");
        if (seen.find(d.letter) != std::string::npos)
            throw DriveTableError(std::string("drive ") + d.letter + ": is given twice");
        seen += d.letter;
    }
}

} // namespace

std::string DisplayName(const Drive& drive) {
    // Needs a lower-case letter: 'd' - 'a' + 'A' is 'D', so label "Data" gives "Data (D:)" and an
    // empty label "(D:)".
    const char upper = static_cast<char>(drive.letter - 'a' + 'A');
    std::string name = drive.label.empty() ? std::string() : drive.label + " ";
    return name + "(" + upper + ":)";
}

const char* TypeName(DriveKind kind) {
    switch (kind) {
    case DriveKind::Removable:
        return "Removable Disk";
    case DriveKind::Optical:
        return "CD Drive";
    case DriveKind::Network:
        return "Network Drive";
    default:
        return "Local Disk";
    }
}

std::vector<Drive> ReadDrives() {
    DriveState& s = State();
    // The given table is copied, not moved, so it serves the next read too. The list that
    // LastDrives refers to is overwritten here.
    s.last = s.given ? *s.given : MachineDrives();
    s.read = true;
    return s.last;
}

const std::vector<Drive>& LastDrives() {
    if (!State().read) ReadDrives();
    return State().last;
}

void SetDriveTable(std::vector<Drive> drives) {
    // Checked before the state is touched, so a bad table throws and leaves the former drives in
    // force.
    CheckTable(drives);
    std::sort(drives.begin(), drives.end(),
              [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    DriveState& s = State();
    s.given = std::move(drives);
    s.last = *s.given;
    s.read = true;
}

void UseMachineDrives() {
    DriveState& s = State();
    s.given.reset();
    // The old list stays in `last`; clearing the flag makes LastDrives read the machine again. The
    // letter book is kept, so mounts get their former letters back.
    s.read = false;
}

void SetMountTableFile(std::string path) {
    DriveState& s = State();
    s.mountTable = path.empty() ? std::string(kKernelMountTable) : std::move(path);
    // Another table is another machine: its mount points owe nothing to the last one's letters.
    s.letters = {};
    s.read = false;
}

const std::string& MountTableFile() {
    return State().mountTable;
}

std::vector<Drive> ParseDriveTable(std::string_view text) {
    std::vector<Drive> drives;
    size_t pos = 0;
    // With `<=`, a text ending in a comma gets one more pass with an empty entry, which ends the
    // loop below. An empty text takes the same way and gives an empty table.
    while (pos <= text.size()) {
        size_t end = text.find(',', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view entry = text.substr(pos, end - pos);
        pos = end + 1;
        const std::string e = Trim(entry);
        if (e.empty()) {
            if (end == text.size()) break;
            throw DriveTableError("an empty drive entry in '" + std::string(text) + "'");
        }
        if (e.size() < 2 || e[1] != '=' || !std::isalpha(static_cast<unsigned char>(e[0])))
            throw DriveTableError("drive '" + e + "': write it as LETTER=LABEL[:KIND], e.g. d=Data:fixed");
        Drive d;
        d.letter = static_cast<char>(std::tolower(static_cast<unsigned char>(e[0])));
        std::string rest = e.substr(2);
        // The last colon splits, so "d=A:B:fixed" has the label "A:B". A label with a colon
        // therefore needs its kind written out: "d=A:B" fails on the unknown kind "B".
        const size_t colon = rest.rfind(':');
        if (colon != std::string::npos) {
            d.kind = ParseKind(Trim(rest.substr(colon + 1)), e);
            rest = rest.substr(0, colon);
        }
        d.label = Trim(rest);
        drives.push_back(std::move(d));
    }
    // Finds letters given twice across entries. The order stays as written; SetDriveTable does the
    // sorting.
    CheckTable(drives);
    return drives;
}

} // namespace plush::shell
