// Picture readers for the demo's own form and for a form read from a file.
#include "app/FormPictures.h"

#include <filesystem>
#include <utility>

#include "app/EmbeddedResources.h"
#include "platform/user/User.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/graphics/PictureResources.h"
#include "platform/vcl/graphics/PictureScaling.h"

namespace plush::app {

void UseEmbeddedPictures() {
    SetPictureResourceReader(
        [](const std::string& reference) {
            auto bytes = EmbeddedPictureAtScale(reference, vcl::ScreenPictureScale());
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
    // The reader captures this, so the object must also stay at the same address.
    SetPictureResourceReader([this](const std::string& reference) { return Read(reference); }, m_place);
}

std::vector<std::string> FormFolderPictures::TakeAskedFor() {
    return std::exchange(m_asked, {});
}

std::vector<std::uint8_t> FormFolderPictures::Read(const std::string& reference) {
    m_asked.push_back(m_folder + "/" + reference);
    const double scale = vcl::ScreenPictureScale();
    // Denser twins beside the file, under the same rules as the file itself.
    const auto read = [this, &reference](const std::string& name) {
        if (name != reference) m_asked.push_back(m_folder + "/" + name);
        return ReadPictureUnderFolder(m_folder, name, m_place);
    };
    if (auto bytes = vcl::ReadPictureAtScale(reference, scale, read)) return std::move(*bytes);
    if (auto bytes = EmbeddedPictureAtScale(reference, scale)) return std::move(*bytes);
    throw EInvalidGraphic("Cannot read picture '%s': no such file in %s nor among the program's resources",
                          reference, m_place);
}

} // namespace plush::app
