// GetLogicalDrives and SHGetFileInfoA over the drive table and the system image lists.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

#include "platform/shell/Drives.h"
#include "platform/shell/Shell.h"
#include "platform/shell/SystemImageLists.h"

namespace {

using plush::shell::Drive;

// "x:", "x:\" or "x:/" names drive x; nothing else does.
std::optional<char> DriveLetterOf(const char* path) {
    // The length is checked before path[1] and path[2] are read, so an empty string or a lone
    // letter stops here.
    const size_t n = std::strlen(path);
    if (n < 2 || n > 3 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0])))
        return std::nullopt;
    if (n == 3 && path[2] != '\\' && path[2] != '/') return std::nullopt;
    // Lower case, because FindDrive compares letters exactly: "C:\" gives 'c'.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(path[0])));
}

// Searches what LastDrives gives, where GetLogicalDrives goes through ReadDrives; null when no
// entry has the letter.
const Drive* FindDrive(char letter) {
    const auto& drives = plush::shell::LastDrives();
    const auto it =
        std::find_if(drives.begin(), drives.end(), [&](const Drive& d) { return d.letter == letter; });
    return it == drives.end() ? nullptr : &*it;
}

// Copies as much as fits, always terminated.
template <size_t N> void CopyText(char (&to)[N], const std::string& from) {
    // One byte is kept for the terminator: a type name of 90 bytes is cut to 79 in szTypeName[80].
    const size_t n = std::min(from.size(), N - 1);
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

} // namespace

DWORD GetLogicalDrives() {
    DWORD mask = 0;
    // Letters count from 'a', so drives a and c give 1 | 4 = 5.
    for (const Drive& d : plush::shell::ReadDrives())
        mask |= DWORD(1) << (d.letter - 'a');
    return mask;
}

DWORD_PTR SHGetFileInfoA(LPCSTR path, DWORD, SHFILEINFOA* fileInfo, UINT fileInfoSize, UINT flags) {
    if (!path || (flags & SHGFI_ICON) != 0) return 0;
    const bool wantsRecord = (flags & (SHGFI_DISPLAYNAME | SHGFI_TYPENAME | SHGFI_SYSICONINDEX)) != 0;
    // Each flag that writes to the record is covered here, so the writes further down need no
    // check of their own.
    if (wantsRecord && (!fileInfo || fileInfoSize < sizeof(SHFILEINFOA))) return 0;
    // Cleared before the path is looked at, so a call that fails on an unknown drive still leaves
    // an empty record.
    if (fileInfo && fileInfoSize >= sizeof(SHFILEINFOA)) std::memset(fileInfo, 0, sizeof(SHFILEINFOA));
    HIMAGELIST list = nullptr;
    if (flags & SHGFI_SYSICONINDEX) {
        list = plush::shell::SystemImageList((flags & SHGFI_SMALLICON) != 0);
        if (!list) return 0;
        // Answered before the drive lookup, which would refuse an empty path.
        if (*path == '\0') return reinterpret_cast<DWORD_PTR>(list);
    }
    const std::optional<char> letter = DriveLetterOf(path);
    const Drive* drive = letter ? FindDrive(*letter) : nullptr;
    if (!drive) return 0;
    if (flags & SHGFI_DISPLAYNAME) CopyText(fileInfo->szDisplayName, plush::shell::DisplayName(*drive));
    if (flags & SHGFI_TYPENAME) CopyText(fileInfo->szTypeName, plush::shell::TypeName(drive->kind));
    if (list) {
        // MakeList adds one icon per kind in DriveKind order, so the kind's value is its index in
        // either list.
        fileInfo->iIcon = static_cast<int>(drive->kind);
        return reinterpret_cast<DWORD_PTR>(list);
    }
    return 1;
}
