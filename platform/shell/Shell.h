// The shell's services: the drive mask and the file information of a drive's
// root, with the system image lists that hold the drives' icons.
#pragma once

#include "platform/win32/Types.h"

inline constexpr int MAX_PATH = 260;

struct SHFILEINFOA {
    HICON hIcon;
    int iIcon;
    DWORD dwAttributes;
    CHAR szDisplayName[MAX_PATH];
    CHAR szTypeName[80];
};

inline constexpr UINT SHGFI_LARGEICON = 0x00000000;
inline constexpr UINT SHGFI_SMALLICON = 0x00000001;
inline constexpr UINT SHGFI_ICON = 0x00000100;
inline constexpr UINT SHGFI_DISPLAYNAME = 0x00000200;
inline constexpr UINT SHGFI_TYPENAME = 0x00000400;
inline constexpr UINT SHGFI_SYSICONINDEX = 0x00004000;

// Bit i set: drive 'a' + i is present. Each call reads the machine's mounts
// afresh (or answers the table put in their place).
DWORD GetLogicalDrives();

// Information about a drive's root ("c:\", "D:", "e:/"). The record is cleared
// first whenever it is large enough (fileInfoSize at least sizeof(SHFILEINFOA)),
// so what the shell cannot answer is left empty.
//   SHGFI_DISPLAYNAME: szDisplayName, the name a file manager shows ("System (C:)").
//   SHGFI_TYPENAME: szTypeName, the drive's kind ("Local Disk").
//   SHGFI_SYSICONINDEX: returns the system image list (SHGFI_SMALLICON: 16 × 16,
//     else 32 × 32) and puts the drive's icon index in iIcon; an empty path
//     returns the list alone.
// Returns 0 for a root that is not a present drive, a record that is too small
// and SHGFI_ICON (no icon handles are made); otherwise nonzero.
DWORD_PTR SHGetFileInfoA(LPCSTR path, DWORD fileAttributes, SHFILEINFOA* fileInfo, UINT fileInfoSize,
                         UINT flags);
