// Icon theme descriptions as bytes: the input holds two index.theme files (split at its
// first NUL byte), of a theme "Fuzz" and of a theme "Parent", in a folder that also holds
// icons at a few sizes (and one broken one). Each input is looked up along its chain at
// several sizes: an icon found is as large as asked; a chain names each theme once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/raster/Codecs.h"
#include "platform/shell/IconTheme.h"

namespace {

namespace fs = std::filesystem;

void WriteIcon(const fs::path& file, int size) {
    fs::create_directories(file.parent_path());
    plush::raster::Surface s(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            s.Set(x, y,
                  plush::raster::MakePixel(static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7),
                                           80, static_cast<std::uint8_t>(128 + x)));
    plush::raster::WriteFileBytes(file.string(), plush::raster::EncodePng(s));
}

// A base folder of this process's own, with the themes' icons; removed at exit.
const fs::path& Base() {
    static const fs::path base = [] {
        fs::path b = fs::temp_directory_path() / ("plush-icon-theme-fuzz-" + std::to_string(::getpid()));
        WriteIcon(b / "Fuzz/16x16/devices/drive-harddisk.png", 16);
        WriteIcon(b / "Fuzz/48x48/devices/drive-harddisk.png", 48);
        WriteIcon(b / "Fuzz/scalable/devices/drive-removable-media.png", 64);
        WriteIcon(b / "Parent/32x32/places/folder.png", 32);
        WriteIcon(b / "Parent/256x256/places/folder.png", 256);
        fs::create_directories(b / "Fuzz/24x24/devices");
        const std::uint8_t broken[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H'};
        plush::raster::WriteFileBytes((b / "Fuzz/24x24/devices/drive-harddisk.png").string(), broken);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Base(), ignored);
        });
        return b;
    }();
    return base;
}

void WriteText(const fs::path& file, std::string_view text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    plush::raster::WriteFileBytes(file.string(), bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return -1;
    const fs::path& base = Base();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\0');
    WriteText(base / "Fuzz/index.theme", text.substr(0, split));
    std::error_code ignored;
    fs::remove(base / "Parent/index.theme", ignored);
    if (split != std::string_view::npos) WriteText(base / "Parent/index.theme", text.substr(split + 1));

    const plush::shell::IconTheme theme({base.string()}, "Fuzz");
    for (int size : {16, 20, 24, 32, 48, 256}) {
        for (const std::vector<std::string>& names :
             {std::vector<std::string>{"drive-removable-media", "drive-harddisk"}, {"folder"}, {"missing"}}) {
            auto icon = theme.Find(names, size);
            if (icon && (icon->Width() != size || icon->Height() != size)) std::abort();
        }
    }
    const std::vector<std::string> chain = theme.Chain();
    if (std::set<std::string>(chain.begin(), chain.end()).size() != chain.size()) std::abort();
    return 0;
}
