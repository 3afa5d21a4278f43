// The item skin: the highlight tile of a list row, 17 x 20, opaque. A 1-pixel border
// with light corner pixels, a 1-pixel light rim, and a two-toned gloss fill.
#include "tools/ArtColor.h"
#include "tools/SkinArt.h"

namespace plush::tools {
namespace {

constexpr int kWidth = 17, kHeight = 20;
constexpr int kLast = kWidth - 1, kBottom = kHeight - 1;

// The sides are darkest at mid-height and lighter toward the ends.
Color SideColor(int y) {
    constexpr int kMid = 10;
    if (y <= kMid) return RowGradient(Hex(0xA0B8CA), Hex(0x758F9B), 1, kMid, y);
    return RowGradient(Hex(0x758F9B), Hex(0xA9BFCB), kMid, kBottom - 1, y);
}

Color FillColor(int y) {
    if (y <= 8) return RowGradient(Hex(0xE2E7EE), Hex(0xBFDAED), 2, 8, y);
    if (y <= 17) return RowGradient(Hex(0x8FBDE4), Hex(0xACD8EF), 9, 17, y);
    return Hex(0xDEECF9);
}

Color RimColor(int y) {
    return y < kHeight / 2 ? Hex(0xEEF4F6) : Hex(0xE2F0F9);
}

Color PixelColor(int x, int y) {
    const bool side = x == 0 || x == kLast, cap = y == 0 || y == kBottom;
    if (side && cap) return Hex(0xD6E5F2);
    if (y == 0) return Hex(0x8B9EAC);
    if (y == kBottom) return Hex(0x9BACB6);
    if (side) return SideColor(y);
    if (y == 1 || x == 1 || x == kLast - 1) return RimColor(y);
    return FillColor(y); // row 18 included: its light row stands in for the rim there
}

} // namespace

raster::Surface DrawItemSkin() {
    raster::Surface skin(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            skin.Set(x, y, ToOpaque(PixelColor(x, y)));
    return skin;
}

} // namespace plush::tools
