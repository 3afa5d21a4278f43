// The button strip: four frames of the bar's right end, with the divider in column 0
// and the down arrow centred in the straight part left of the curve.
#include "tools/BarEnd.h"
#include "tools/SkinArt.h"

namespace plush::tools {
namespace {

constexpr int kButtonWidth = 24;

struct ButtonLook {
    BarLook bar;
    Color arrowOutline, arrowUpper, arrowLower;
};

ButtonLook Frame(int index) {
    const Color top = Hex(0x3B5676), bottom = Hex(0x2C496C);
    switch (index) {
    case 0: // normal
        return {{top, bottom, Hex(0xF0F6FB), Hex(0xBFD8EF), Hex(0x75A3D1), Hex(0xA0C4E6)},
                Hex(0x507DAE),
                Hex(0xE3E8F1),
                Hex(0xF4F6FA)};
    case 1: // hot
        return {{top, bottom, Hex(0xF7FAFE), Hex(0xDEEDFB), Hex(0xA9D2F2), Hex(0xCCE1F7)},
                Hex(0x6A88AD),
                Hex(0xE3E8F1),
                Hex(0xF4F6FA)};
    case 2: // dropped down
        return {{top, bottom, Hex(0xD0DCE8), Hex(0x9EBAD3), Hex(0x3C6692), Hex(0x658FB7)},
                Hex(0x295E93),
                Hex(0x88A4C4),
                Hex(0x91ABC8)};
    default: // disabled
        return {{Hex(0x6F6F6F), Hex(0x646464), Hex(0xFBFBFB), Hex(0xE3E3E3), Hex(0xC1C1C1), Hex(0xDCDCDC)},
                Hex(0x909090),
                Hex(0xEAEAEA),
                Hex(0xF7F7F7)};
    }
}

// Divides the button from the edit part: the outline colours, switching at mid-height,
// as wide as the bar's outline.
void DrawDivider(raster::Surface& strip, int top, const BarLook& bar, ArtScale s) {
    for (int y = s.Px(kOutlineTop); y < s.Px(kOutlineBottom + 1); ++y)
        for (int x = 0; x < s.Px(1); ++x)
            strip.Set(x, top + y, ToOpaque(y < s.Px(kUpperLast + 1) ? bar.outlineTop : bar.outlineBottom));
}

// At 1× rows 11 to 14, columns 5 to 11, the point at (8, 14): an outline of the triangle
// round a two-row fill. Denser arrows keep its top edge and its sides' 45° steps of one
// device pixel, so they are sharper, not blockier. The outline is floor(scale) wide: at
// 1.5× a wider one would leave no room for the lower fill.
void DrawArrow(raster::Surface& strip, int top, const ButtonLook& look, ArtScale s) {
    const int first = s.Px(11), left = s.Px(5), right = s.Px(12), lowerFrom = s.Px(13);
    const int line = static_cast<int>(s.factor);
    for (int row = 0; left + row < right - row; ++row) {
        const int y = first + row;
        const int from = left + row, to = right - row; // to is exclusive
        for (int x = from; x < to; ++x) {
            const bool edge = row < line || x < from + line || x >= to - line;
            const Color c = edge ? look.arrowOutline : (y < lowerFrom ? look.arrowUpper : look.arrowLower);
            strip.Set(x, top + y, ToOpaque(c));
        }
    }
}

} // namespace

raster::Surface DrawButtonSkin(ArtScale scale) {
    const int frameHeight = scale.Px(kFrameHeight);
    raster::Surface strip(scale.Px(kButtonWidth), 4 * frameHeight);
    for (int i = 0; i < 4; ++i) {
        const ButtonLook look = Frame(i);
        const int top = i * frameHeight;
        DrawBarEnd(strip, top, strip.Width(), BarSide::Right, look.bar, scale);
        DrawDivider(strip, top, look.bar, scale);
        DrawArrow(strip, top, look, scale);
    }
    return strip;
}

} // namespace plush::tools
