// The shell's two system image lists, 16 × 16 and 32 × 32, one icon per drive
// kind in DriveKind order, made on first use and kept for the process.
#pragma once

#include <string>
#include <vector>

#include "platform/shell/Drives.h"
#include "platform/win32/Types.h"

namespace plush::shell {

inline constexpr int kSmallIconSize = 16;
inline constexpr int kLargeIconSize = 32;

// The list of small or large icons; null while withheld.
HIMAGELIST SystemImageList(bool small);

// Where the lists take their icons from; takes effect for lists made after it
// (the default: IconTheme::DefaultBaseDirs() and IconTheme::kDefaultTheme).
// Lists already made are thrown away.
void SetIconThemeSource(std::vector<std::string> baseDirs, std::string themeName);

// Makes SystemImageList answer null, as a shell without image lists would; for tests.
void WithholdSystemImageLists(bool withhold);

// The theme names tried for a kind, best first.
const std::vector<std::string>& IconNames(DriveKind kind);

} // namespace plush::shell
