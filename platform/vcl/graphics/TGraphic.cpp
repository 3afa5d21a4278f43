// TGraphic: loading and saving through files and references, the change event.
#include "platform/vcl/graphics/TGraphic.h"

#include "platform/raster/Codecs.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/graphics/PictureResources.h"

// Wraps the byte-level loading and saving of concrete graphics with file and resource access, so
// that a failed decode or write is reported with the file or reference it concerns. Both loaders
// fetch the complete bytes first and then hand them to the virtual LoadFromBytes. Changed passes
// the graphic itself to FOnChange.
PLUSH_DEFINE_CLASS(TGraphic, TPersistent)

namespace {

std::vector<std::uint8_t> ReadBytes(const std::string& fileName) {
    try {
        return plush::raster::ReadFileBytes(fileName);
    } catch (const std::exception& e) {
        throw EInvalidGraphic("Cannot read picture file: %s", std::string(e.what()));
    }
}

} // namespace

void TGraphic::LoadFromFile(const std::string& FileName) {
    const std::vector<std::uint8_t> bytes = ReadBytes(FileName);
    try {
        LoadFromBytes(bytes);
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic("Cannot load picture '%s': %s", FileName, e.Message());
    }
}

void TGraphic::SaveToFile(const std::string& FileName) const {
    try {
        // SaveToBytes finishes before WriteFileBytes is entered, so a failure while encoding
        // leaves an existing file untouched.
        plush::raster::WriteFileBytes(FileName, SaveToBytes());
    } catch (const std::exception& e) {
        throw EInvalidGraphic("Cannot write picture '%s': %s", FileName, std::string(e.what()));
    }
}

void TGraphic::LoadFromReference(const std::string& Reference) {
    const std::vector<std::uint8_t> bytes = ReadPictureResource(Reference);
    try {
        LoadFromBytes(bytes);
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic("Cannot load picture '%s': %s", Reference, e.Message());
    }
    // Must come after LoadFromBytes, since new content clears the reference through
    // ForgetReference. A failed load throws before this point.
    FReference = Reference;
}

void TGraphic::Changed() {
    FOnChange(this);
}
