// Where the pictures a form names by `File = '…'` come from: the built-in resources
// for the demo's own form; for a form read from a file, that file's folder first and
// then the built-in resources, never a file outside that folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plush::app {

// Pictures are read from the built-in resources only.
void UseEmbeddedPictures();

// Pictures are read relative to FormFile's folder, then from the built-in resources.
// Every path under the folder that a reference named is noted, found or not, so a
// watcher can follow the pictures a form asked for.
class FormFolderPictures {
  public:
    explicit FormFolderPictures(const std::string& formFile);
    // Puts this in place as the reader of picture references; it must outlive its use.
    void Install();
    // The files under the folder asked for since the last call.
    std::vector<std::string> TakeAskedFor();
    const std::string& Folder() const { return m_folder; }

  private:
    std::vector<std::uint8_t> Read(const std::string& reference);

    std::string m_folder;
    std::string m_place;
    std::vector<std::string> m_asked;
};

} // namespace plush::app
