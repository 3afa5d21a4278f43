// The item skin: the highlight tile of a list row, 17 x 20 at 1×, opaque. A border with
// light corner pixels, a light rim, and a two-toned gloss fill; border and rim are one 1×
// pixel, ArtScale::Px(1) device pixels, wide at every scale.
#include "tools/ArtColor.h"
#include "tools/SkinArt.h"

namespace plush::tools {
namespace {

constexpr int kWidth = 17, kHeight = 20;

// Where the tile's bands lie in device pixels. The bottom bands are measured from the
// bottom edge, so the light row keeps the rim's width there.
struct ItemGeometry {
    int width, height;
    int line;             // the border's and the rim's width
    int mid, midEnd;      // the sides' darkest rows: 1× row 10
    int lowerFill;        // the fill's second tone: 1× rows 9 to 17
    int lightRow, bottom; // 1× rows 18 and 19

    explicit ItemGeometry(ArtScale s)
        : width(s.Px(kWidth)), height(s.Px(kHeight)), line(s.Px(1)), mid(s.Px(10)), midEnd(s.Px(11)),
          lowerFill(s.Px(9)), lightRow(height - 2 * line), bottom(height - line) {}
};

// The sides are darkest at mid-height and lighter toward the ends.
Color SideColor(const ItemGeometry& g, int y) {
    if (y <= g.mid) return RowGradient(Hex(0xA0B8CA), Hex(0x758F9B), g.line, g.mid, y);
    return RowGradient(Hex(0x758F9B), Hex(0xA9BFCB), g.midEnd - 1, g.bottom - 1, y);
}

Color FillColor(const ItemGeometry& g, int y) {
    if (y < g.lowerFill) return RowGradient(Hex(0xE2E7EE), Hex(0xBFDAED), 2 * g.line, g.lowerFill - 1, y);
    if (y < g.lightRow) return RowGradient(Hex(0x8FBDE4), Hex(0xACD8EF), g.lowerFill, g.lightRow - 1, y);
    return Hex(0xDEECF9);
}

Color RimColor(const ItemGeometry& g, int y) {
    return y < g.mid ? Hex(0xEEF4F6) : Hex(0xE2F0F9);
}

Color PixelColor(const ItemGeometry& g, int x, int y) {
    const bool side = x < g.line || x >= g.width - g.line, cap = y < g.line || y >= g.bottom;
    if (side && cap) return Hex(0xD6E5F2);
    if (y < g.line) return Hex(0x8B9EAC);
    if (y >= g.bottom) return Hex(0x9BACB6);
    if (side) return SideColor(g, y);
    const bool rim = y < 2 * g.line || x < 2 * g.line || x >= g.width - 2 * g.line;
    if (rim) return RimColor(g, y);
    return FillColor(g, y); // the light rows included: they stand in for the rim there
}

} // namespace

raster::Surface DrawItemSkin(ArtScale scale) {
    const ItemGeometry g(scale);
    raster::Surface skin(g.width, g.height);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            skin.Set(x, y, ToOpaque(PixelColor(g, x, y)));
    return skin;
}

} // namespace plush::tools
