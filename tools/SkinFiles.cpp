// The generator's output: skins as BMP (24-bit item skin, 32-bit premultiplied strips),
// icons and the item pictures as ICO. The skins and pictures come at every ArtScale, a
// denser set beside the 1× one with its mark in the name (skins/button@2x.bmp).
#include "tools/SkinFiles.h"

#include "platform/raster/Codecs.h"
#include "tools/IcoWriter.h"
#include "tools/SkinArt.h"

namespace plush::tools {
namespace {

void AddSet(std::vector<GeneratedFile>& files, ArtScale s) {
    const auto add = [&](const char* path, std::vector<std::uint8_t> bytes) {
        files.push_back({ScaledPath(path, s), std::move(bytes)});
    };
    add("skins/item.bmp", raster::EncodeBmp(DrawItemSkin(s), 24));
    add("skins/editA.bmp", raster::EncodeBmp(DrawEditSkin(EditSkin::A, s), 32));
    add("skins/editB.bmp", raster::EncodeBmp(DrawEditSkin(EditSkin::B, s), 32));
    add("skins/button.bmp", raster::EncodeBmp(DrawButtonSkin(s), 32));
    add("pictures/folder.ico", EncodeIco32(DrawFolderPicture(s)));
    add("pictures/books.ico", EncodeIco32(DrawBooksPicture(s)));
    add("pictures/computer.ico", EncodeIco32(DrawComputerPicture(s)));
}

} // namespace

std::vector<GeneratedFile> GenerateFiles() {
    std::vector<GeneratedFile> files;
    for (const ArtScale s : kArtScales)
        AddSet(files, s);
    files.push_back({"MainIcon.ico", EncodeIco4(DrawAppIcon())});
    return files;
}

} // namespace plush::tools
