// The generator's output: skins as BMP (24-bit item skin, 32-bit premultiplied strips),
// icons and the item pictures as ICO.
#include "tools/SkinFiles.h"

#include "platform/raster/Codecs.h"
#include "tools/IcoWriter.h"
#include "tools/SkinArt.h"

namespace plush::tools {

std::vector<GeneratedFile> GenerateFiles() {
    return {
        {"skins/item.bmp", raster::EncodeBmp(DrawItemSkin(), 24)},
        {"skins/editA.bmp", raster::EncodeBmp(DrawEditSkin(EditSkin::A), 32)},
        {"skins/editB.bmp", raster::EncodeBmp(DrawEditSkin(EditSkin::B), 32)},
        {"skins/button.bmp", raster::EncodeBmp(DrawButtonSkin(), 32)},
        {"MainIcon.ico", EncodeIco4(DrawAppIcon())},
        {"pictures/folder.ico", EncodeIco32(DrawFolderPicture())},
        {"pictures/books.ico", EncodeIco32(DrawBooksPicture())},
        {"pictures/computer.ico", EncodeIco32(DrawComputerPicture())},
    };
}

} // namespace plush::tools
