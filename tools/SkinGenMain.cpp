// plush_skingen: draws the demo's skins, icon and pictures into resources/, and on
// request enlarged previews of them.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/raster/Codecs.h"
#include "tools/SkinFiles.h"
#include "tools/SkinPreview.h"

namespace {

// Parses the options, then has GenerateFiles build the whole set in memory before writing it file
// by file, with the previews last. Parsing finishes before any output, so a usage error exits with
// 2 and leaves the disk untouched.
int Usage() {
    std::fprintf(stderr, "usage: plush_skingen [--out RESOURCES_DIR] [--preview DIR]\n");
    return 2;
}

void WriteResources(const std::filesystem::path& out) {
    for (const plush::tools::GeneratedFile& file : plush::tools::GenerateFiles()) {
        const std::filesystem::path path = out / file.path;
        // The generated paths carry subfolders such as skins/, which must exist before the write.
        std::filesystem::create_directories(path.parent_path());
        plush::raster::WriteFileBytes(path.string(), file.bytes);
        std::printf("wrote %s (%zu bytes)\n", path.string().c_str(), file.bytes.size());
    }
}

void WritePreviews(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    plush::raster::WriteFileBytes((dir / "strips.png").string(),
                                  plush::raster::EncodePng(plush::tools::PreviewStrips(8)));
    plush::raster::WriteFileBytes((dir / "faces.png").string(),
                                  plush::raster::EncodePng(plush::tools::PreviewFaces(4)));
    std::printf("wrote previews to %s\n", dir.string().c_str());
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(PLUSH_SOURCE_DIR) / "resources";
    std::filesystem::path preview;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option needs a value, so a last argument standing alone is refused here, before its
        // name is checked; this also keeps argv[++i] in range.
        if (i + 1 >= argc) return Usage();
        if (arg == "--out")
            out = argv[++i];
        else if (arg == "--preview")
            preview = argv[++i];
        else
            return Usage();
    }
    try {
        WriteResources(out);
        // An empty path means no previews were asked for.
        if (!preview.empty()) WritePreviews(preview);
    } catch (const std::exception& e) {
        // A failure part way exits with 1, and files written before it stay.
        std::fprintf(stderr, "plush_skingen: %s\n", e.what());
        return 1;
    }
    return 0;
}
