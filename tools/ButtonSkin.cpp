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

// Divides the button from the edit part: the outline colours, switching at mid-height.
void DrawDivider(raster::Surface& strip, int top, const BarLook& bar) {
    for (int y = kOutlineTop; y <= kOutlineBottom; ++y)
        strip.Set(0, top + y, ToOpaque(y <= kUpperLast ? bar.outlineTop : bar.outlineBottom));
}

// Rows 11 to 14, columns 5 to 11, the point at (8, 14): an outline of the triangle round
// a two-row fill.
void DrawArrow(raster::Surface& strip, int top, const ButtonLook& look) {
    constexpr int kTop = 11, kPoint = 8;
    for (int row = 0; row < 4; ++row) {
        const int y = top + kTop + row;
        const int from = kPoint - 3 + row, to = kPoint + 3 - row;
        for (int x = from; x <= to; ++x) {
            const bool edge = row == 0 || x == from || x == to;
            const Color c = edge ? look.arrowOutline : (row == 1 ? look.arrowUpper : look.arrowLower);
            strip.Set(x, y, ToOpaque(c));
        }
    }
}

} // namespace

raster::Surface DrawButtonSkin() {
    raster::Surface strip(kButtonWidth, 4 * kFrameHeight);
    for (int i = 0; i < 4; ++i) {
        const ButtonLook look = Frame(i);
        const int top = i * kFrameHeight;
        DrawBarEnd(strip, top, kButtonWidth, BarSide::Right, look.bar);
        DrawDivider(strip, top, look.bar);
        DrawArrow(strip, top, look);
    }
    return strip;
}

} // namespace plush::tools
