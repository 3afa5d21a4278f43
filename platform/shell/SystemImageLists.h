// The shell's two system image lists, of small and large icons (16 × 16 and 32 × 32 on
// a plain screen, in proportion on a denser one), one icon per drive kind in DriveKind
// order, made on first use and kept while the screen's density stays.
#pragma once

#include <string>
#include <vector>

#include "platform/shell/Drives.h"
#include "platform/win32/Types.h"

namespace plush::shell {

// The sizes at 96 pixels per inch.
inline constexpr int kSmallIconSize = 16;
inline constexpr int kLargeIconSize = 32;

// The icons' size at the screen's density, as the system metrics give it (SM_CXSMICON,
// SM_CXICON).
int SystemIconSize(bool small);

// The list of small or large icons at the screen's density; null while withheld. A list
// made at another density is thrown away and made again at this one.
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
