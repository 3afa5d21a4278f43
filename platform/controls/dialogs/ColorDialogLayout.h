// Where everything of the colour dialog lies, in client coordinates, and the
// mapping between the spectrum's and the luminance bar's pixels and their
// values. Painting, hit-testing and the tests all take it from here.
#pragma once

#include <array>

#include "platform/controls/dialogs/ColorSpace.h"
#include "platform/win32/Types.h"

namespace plush::controls {

enum class ColorGrid { Basic, Custom };

struct ColorDialogLayout {
    static constexpr SIZE kClient{529, 359};

    // The swatch grids: cells of 24 x 20, 3 pixels apart, 8 to a row.
    static constexpr int kCellWidth = 24, kCellHeight = 20, kCellGap = 3, kColumns = 8;
    static constexpr int kBasicCount = 48, kCustomCount = 16;
    static constexpr RECT kBasicLabel{11, 8, 224, 24};
    static constexpr POINT kBasicOrigin{11, 26};
    static constexpr RECT kCustomLabel{11, 170, 224, 186};
    static constexpr POINT kCustomOrigin{11, 188};
    static constexpr RECT kAddButton{11, 243, 224, 266};

    // The spectrum: hue across (one column a step), saturation up; the bar beside it: luminance up.
    // Both have a one-pixel border outside these rectangles.
    static constexpr RECT kSpectrum{245, 27, 245 + kHueMax + 1, 27 + 181};
    static constexpr RECT kLumBar{495, 27, 507, 27 + 181};
    static constexpr int kLumPointerX = 509; // the pointer's tip, right of the bar's border
    static constexpr int kLumPointerSize = 5;

    static constexpr RECT kSwatch{245, 220, 301, 282}; // inside its border
    static constexpr RECT kSwatchLabel{244, 285, 302, 301};

    // The fields: hue, saturation, luminance left; red, green, blue right; the HTML field below.
    static constexpr int kFieldTop = 219, kFieldPitch = 24, kFieldHeight = 20;
    static constexpr int kHslLabelLeft = 308, kHslFieldLeft = 360, kRgbLabelLeft = 402, kRgbFieldLeft = 450;
    static constexpr int kNumberFieldWidth = 36;
    static constexpr RECT kHtmlLabel{308, 291, 356, 311};
    static constexpr RECT kHtmlField{360, 291, 432, 311};
    static constexpr RECT kPickButton{440, 289, 518, 312};

    static constexpr RECT kOkButton{361, 325, 436, 348};
    static constexpr RECT kCancelButton{443, 325, 518, 348};

    // Field i: 0 hue, 1 saturation, 2 luminance, 3 red, 4 green, 5 blue.
    static RECT NumberField(int i);
    static RECT NumberLabel(int i);

    static RECT Cell(ColorGrid grid, int index);
    // The cell under a point, or -1.
    static int CellAt(ColorGrid grid, POINT p);

    // Spectrum and bar values at a point (clamped to the rectangle), and back.
    static int HueAtX(int x);
    static int SatAtY(int y);
    static int LumAtY(int y);
    static POINT CrossAt(Hsl hsl);
    static int LumPointerY(int lum);
};

// The 48 basic colours, row by row.
const std::array<COLORREF, ColorDialogLayout::kBasicCount>& BasicColors();

} // namespace plush::controls
