// Picture references: validation, reading under a folder, and the replaceable reader.
#include "platform/vcl/graphics/PictureResources.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/raster/Codecs.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/graphics/PictureScaling.h"

namespace fs = std::filesystem;

namespace {

#ifdef PLUSH_SOURCE_DIR
// Turns a picture reference into bytes, through an installed reader or from files under a folder.
// Each reference is first checked as text, then, for files, the resolved path is compared with the
// resolved folder, because symbolic links can lead elsewhere although the text looks harmless. The
// folder, the reader and the place name used in errors are process-wide state, held in
// function-local statics and changed by the two setters without a lock.
constexpr const char* kDefaultDirectory = PLUSH_SOURCE_DIR "/resources";
#else
constexpr const char* kDefaultDirectory = "resources";
#endif

// An installed library reads the resources installed with it: PLUSH_RESOURCES_FROM_LIBDIR
// leads there from the library's own folder, wherever the prefix was moved. Linked into a
// program of the build tree, where nothing lies there, it reads the source tree's.
std::string DefaultDirectory() {
#ifdef PLUSH_RESOURCES_FROM_LIBDIR
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DefaultDirectory), &info) && info.dli_fname) {
        std::error_code error;
        const fs::path installed = fs::path(info.dli_fname).parent_path() / PLUSH_RESOURCES_FROM_LIBDIR;
        if (fs::is_directory(installed, error))
            return fs::absolute(installed, error).lexically_normal().string();
    }
#endif
    return kDefaultDirectory;
}

std::string& Directory() {
    static std::string directory = DefaultDirectory();
    return directory;
}

TPictureResourceReader& Reader() {
    static TPictureResourceReader reader;
    return reader;
}

std::string& Place() {
    static std::string place = "the resources";
    return place;
}

// The file, or its twin for the screen's density, as the program's own readers choose.
std::vector<std::uint8_t> ReadFromDirectory(const std::string& reference) {
    const auto read = [](const std::string& name) {
        return ReadPictureUnderFolder(Directory(), name, Place());
    };
    if (auto bytes = plush::vcl::ReadPictureAtScale(reference, plush::vcl::ScreenPictureScale(), read))
        return std::move(*bytes);
    throw EInvalidGraphic("Cannot read picture '%s': no such file in %s", reference, Place());
}

// Why a reference cannot name a file inside the place, or empty when it can.
std::string InvalidReason(const std::string& reference) {
    if (reference.empty()) return "the name is empty";
    if (reference.front() == '/') return "an absolute path leads out of it";
    for (char c : reference) {
        if (c == '\\') return "parts are separated by '/', not '\\'";
        // The unsigned cast lets bytes from 128 up pass, so names in UTF-8 are accepted.
        if (static_cast<unsigned char>(c) < ' ' || c == 127) return "the name holds a control character";
    }
    size_t start = 0;
    // The bound includes the size itself so that a trailing slash is noticed: "a/" gives the part
    // "a", then an empty part at position 2, which is refused.
    while (start <= reference.size()) {
        size_t end = reference.find('/', start);
        if (end == std::string::npos) end = reference.size();
        const std::string part = reference.substr(start, end - start);
        // Whole parts are compared, so a name such as "a..b" is accepted.
        if (part == "..") return "'..' leads out of it";
        if (part.empty() || part == ".") return "the path has an empty or '.' part";
        start = end + 1;
    }
    return {};
}

// Comparing component by component keeps "/res2/x" from counting as inside "/res", as a plain
// prefix test would. The folder itself is not inside: at least one component must remain.
bool IsInside(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return p != path.end();
}

} // namespace

void SetPictureResourceReader(TPictureResourceReader Reader_, const std::string& Place_) {
    Reader() = std::move(Reader_);
    // Tested after the assignment above, so it looks at the new reader: removing the reader also
    // resets the place name, whatever was passed.
    Place() = Reader() && !Place_.empty() ? Place_ : std::string("the resources");
}

void SetPictureResourceDirectory(const std::string& Directory_) {
    Directory() = Directory_.empty() ? std::string(kDefaultDirectory) : Directory_;
}

const std::string& PictureResourceDirectory() {
    return Directory();
}

bool IsValidPictureReference(const std::string& Reference) {
    return InvalidReason(Reference).empty();
}

std::vector<std::uint8_t> ReadPictureResource(const std::string& Reference) {
    if (const std::string why = InvalidReason(Reference); !why.empty())
        throw EInvalidGraphic("Picture reference '%s' does not name a file under %s: %s", Reference, Place(),
                              why);
    try {
        return Reader() ? Reader()(Reference) : ReadFromDirectory(Reference);
    } catch (const EInvalidGraphic&) {
        // These errors pass through with their own message; the handler below is for other
        // exceptions, which lack the reference and the expected type.
        throw;
    } catch (const std::exception& e) {
        throw EInvalidGraphic("Cannot read picture '%s': %s", Reference, std::string(e.what()));
    }
}

std::optional<std::vector<std::uint8_t>>
ReadPictureUnderFolder(const std::string& Folder, const std::string& Reference, const std::string& Place_) {
    if (const std::string why = InvalidReason(Reference); !why.empty())
        throw EInvalidGraphic("Picture reference '%s' does not name a file under %s: %s", Reference, Place_,
                              why);
    const fs::path path = fs::path(Folder) / Reference;
    std::error_code error;
    // canonical follows every link and fails when the target does not exist, so an error here
    // covers both a missing file and a dangling link.
    const fs::path real = fs::canonical(path, error);
    if (error) {
        // Nothing there at all is a picture to look for elsewhere; a link to nowhere is not.
        if (!fs::exists(fs::symlink_status(path, error))) return std::nullopt;
        throw EInvalidGraphic("Cannot read picture '%s': %s", Reference, error.message());
    }
    // The folder is resolved as well, since a link within its own path would make files that are
    // truly inside look foreign. An empty folder stands for the current directory, matching the
    // relative path built above.
    const fs::path realFolder = fs::canonical(Folder.empty() ? "." : Folder, error);
    if (error || !IsInside(real, realFolder))
        throw EInvalidGraphic("Picture reference '%s' does not name a file under %s: it leads to %s",
                              Reference, Place_, real.string());
    if (fs::is_directory(real, error))
        throw EInvalidGraphic("Cannot read picture '%s': it is a folder", Reference);
    return plush::raster::ReadFileBytes(real.string());
}
