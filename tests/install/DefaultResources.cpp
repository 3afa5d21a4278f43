// Built against an installed Plush: prints the picture reader's default folder and reads a
// built-in skin through it, with no folder set by the program; on a 2x screen the same name
// gives the skin's 2x twin.
#include <cstdio>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/graphics/PictureResources.h"

int main() {
    std::printf("%s\n", PictureResourceDirectory().c_str());
    if (ReadPictureResource("skins/button.bmp").empty()) return 1;
    plush::gdi::SetScreenDpi(192);
    const auto twin =
        ReadPictureUnderFolder(PictureResourceDirectory(), "skins/button@2x.bmp", "the resources");
    if (!twin || ReadPictureResource("skins/button.bmp") != *twin) {
        std::fprintf(stderr, "at 2x the default reader does not give skins/button@2x.bmp\n");
        return 1;
    }
    return 0;
}
