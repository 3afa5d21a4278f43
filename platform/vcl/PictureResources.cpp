// Picture references: validation and the replaceable reader.
#include "platform/vcl/PictureResources.h"

#include "platform/raster/Codecs.h"
#include "platform/vcl/SysUtils.h"

namespace {

#ifdef PLUSH_SOURCE_DIR
// Turns picture references into file bytes, through an installed reader or, without one, from a
// directory that can be changed at run time. ReadPictureResource checks the reference before
// either route sees it and reports standard exceptions from both as EInvalidGraphic. The directory
// and the reader are shared by the whole process and are created on first use.
constexpr const char* kDefaultDirectory = PLUSH_SOURCE_DIR "/resources";
#else
constexpr const char* kDefaultDirectory = "resources";
#endif

std::string& Directory() {
    static std::string directory = kDefaultDirectory;
    return directory;
}

TPictureResourceReader& Reader() {
    static TPictureResourceReader reader;
    return reader;
}

std::vector<std::uint8_t> ReadFromDirectory(const std::string& reference) {
    return plush::raster::ReadFileBytes(Directory() + "/" + reference);
}

} // namespace

void SetPictureResourceReader(TPictureResourceReader Reader_) {
    // Passing an empty function brings back reading from the directory.
    Reader() = std::move(Reader_);
}

void SetPictureResourceDirectory(const std::string& Directory_) {
    Directory() = Directory_.empty() ? std::string(kDefaultDirectory) : Directory_;
}

const std::string& PictureResourceDirectory() {
    return Directory();
}

bool IsValidPictureReference(const std::string& Reference) {
    if (Reference.empty() || Reference.front() == '/' || Reference.back() == '/') return false;
    // The unsigned cast keeps bytes above 127, as in UTF-8 names, from comparing as negative and
    // being refused as control characters.
    for (char c : Reference)
        if (static_cast<unsigned char>(c) < ' ' || c == '\\' || c == 127) return false;
    size_t start = 0;
    // For "icons/ok.bmp" the parts start at 0 and 6, then start becomes 13, past the size of 12,
    // and the loop ends. "a//b" fails on its empty part.
    while (start <= Reference.size()) {
        size_t end = Reference.find('/', start);
        if (end == std::string::npos) end = Reference.size();
        const std::string part = Reference.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::vector<std::uint8_t> ReadPictureResource(const std::string& Reference) {
    if (!IsValidPictureReference(Reference))
        throw EInvalidGraphic("Picture reference '%s' does not name a file under the resources", Reference);
    try {
        return Reader() ? Reader()(Reference) : ReadFromDirectory(Reference);
    } catch (const EInvalidGraphic&) {
        // Rethrown as it is, so its message is not wrapped by the general handler below.
        throw;
    } catch (const std::exception& e) {
        throw EInvalidGraphic("Cannot read picture '%s': %s", Reference, std::string(e.what()));
    }
}
