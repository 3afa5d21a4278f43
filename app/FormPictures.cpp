// Picture readers for the demo's own form and for a form read from a file.
#include "app/FormPictures.h"

#include <filesystem>
#include <utility>

#include "app/EmbeddedResources.h"
#include "app/PictureScaling.h"
#include "platform/user/User.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/graphics/PictureResources.h"

namespace plush::app {

namespace {

// The screen's scale, which the pictures are chosen for as the form is read.
double ScreenScale() {
    return static_cast<double>(GetDpiForSystem()) / 96.0;
}

} // namespace

void UseEmbeddedPictures() {
    SetPictureResourceReader(
        [](const std::string& reference) {
            auto bytes = EmbeddedPictureAtScale(reference, ScreenScale());
            if (!bytes) throw EInvalidGraphic("No picture resource '%s'", reference);
            return std::move(*bytes);
        },
        "the program's resources");
}

FormFolderPictures::FormFolderPictures(const std::string& formFile) {
    const std::filesystem::path folder = std::filesystem::path(formFile).parent_path();
    m_folder = folder.empty() ? std::string(".") : folder.string();
    // A form named without a folder is in the current one, which the messages name in full.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    m_place = "the form's folder " + (folder.empty() && !error ? current.string() : m_folder);
}

void FormFolderPictures::Install() {
    SetPictureResourceReader([this](const std::string& reference) { return Read(reference); }, m_place);
}

std::vector<std::string> FormFolderPictures::TakeAskedFor() {
    return std::exchange(m_asked, {});
}

std::vector<std::uint8_t> FormFolderPictures::Read(const std::string& reference) {
    m_asked.push_back(m_folder + "/" + reference);
    const double scale = ScreenScale();
    if (auto bytes = ReadPictureUnderFolder(m_folder, reference, m_place)) {
        if (ResourceSetFor(scale).Scale == 1) return std::move(*bytes);
        // Denser twins beside the file, under the same rules as the file itself.
        PictureFiles files{reference, std::move(*bytes), {}};
        for (const ResourceSet& set : ResourceSets().subspan(1)) {
            const std::string twin = ResourcePathInSet(reference, set);
            m_asked.push_back(m_folder + "/" + twin);
            if (auto twinBytes = ReadPictureUnderFolder(m_folder, twin, m_place))
                files.twins.push_back({set.Scale, twin, std::move(*twinBytes)});
        }
        return PictureAtScale(files, scale);
    }
    if (auto bytes = EmbeddedPictureAtScale(reference, scale)) return std::move(*bytes);
    throw EInvalidGraphic("Cannot read picture '%s': no such file in %s nor among the program's resources",
                          reference, m_place);
}

} // namespace plush::app
