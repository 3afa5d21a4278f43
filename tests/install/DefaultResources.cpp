// Built against an installed Plush: prints the picture reader's default folder and reads a
// built-in skin through it, with no folder set by the program.
#include <cstdio>

#include "platform/vcl/graphics/PictureResources.h"

int main() {
    std::printf("%s\n", PictureResourceDirectory().c_str());
    return ReadPictureResource("skins/button.bmp").empty() ? 1 : 0;
}
