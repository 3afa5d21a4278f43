// Picture references: a form description may name a picture of the program's
// resources ('skins/item.bmp') in place of storing its bytes. A reference is a
// relative path that stays inside the resources.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Reads the bytes a valid reference names; raises on failure.
using TPictureResourceReader = std::function<std::vector<std::uint8_t>(const std::string& Reference)>;

// Replaces how references are read (an embedded resource table, say); an empty reader
// brings back the default, which reads files under the resource directory. Place names
// where references lead, for the errors ("the resources", "the form's folder /x").
void SetPictureResourceReader(TPictureResourceReader Reader, const std::string& Place = "the resources");
// The directory the default reader reads from unless set: the resources installed with the
// library (share/plush/resources of its prefix), or in the build tree the source tree's resources/.
void SetPictureResourceDirectory(const std::string& Directory);
const std::string& PictureResourceDirectory();

// Whether Reference names a file inside the resources: not empty, relative, no ".."
// part, no backslash or control character.
bool IsValidPictureReference(const std::string& Reference);
// The bytes of a referenced picture. An invalid reference or one that cannot be read
// raises EInvalidGraphic naming it.
std::vector<std::uint8_t> ReadPictureResource(const std::string& Reference);

// The bytes of the file a valid Reference names under Folder, or nothing when no such
// file is there. The file's real path must stay inside Folder's real path: a symbolic
// link leading out of it raises EInvalidGraphic naming the reference and Place.
std::optional<std::vector<std::uint8_t>>
ReadPictureUnderFolder(const std::string& Folder, const std::string& Reference, const std::string& Place);
