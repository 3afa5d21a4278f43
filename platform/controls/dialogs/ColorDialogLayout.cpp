// The colour dialog's geometry and its table of basic colours.
#include "platform/controls/dialogs/ColorDialogLayout.h"

#include <algorithm>

#include "platform/win32/Gdi.h"

namespace plush::controls {

namespace {

using L = ColorDialogLayout;

constexpr int kSpectrumRows = L::kSpectrum.bottom - L::kSpectrum.top; // 181: values 240 … 0, 4/3 a row
constexpr int kLastRow = kSpectrumRows - 1;

// Non-negative a / b rounded to the nearest, halves up.
int RoundDiv(int a, int b) {
    return (2 * a + b) / (2 * b);
}

int RowValue(int y, int top) {
    int row = std::clamp(y - top, 0, kLastRow);
    return RoundDiv((kLastRow - row) * kSatMax, kLastRow);
}

int RowOf(int value, int top) {
    return top + kLastRow - RoundDiv(std::clamp(value, 0, kSatMax) * kLastRow, kSatMax);
}

POINT Origin(ColorGrid grid) {
    return grid == ColorGrid::Basic ? L::kBasicOrigin : L::kCustomOrigin;
}

int Count(ColorGrid grid) {
    return grid == ColorGrid::Basic ? L::kBasicCount : L::kCustomCount;
}

} // namespace

RECT ColorDialogLayout::NumberField(int i) {
    int left = i < 3 ? kHslFieldLeft : kRgbFieldLeft;
    int top = kFieldTop + (i % 3) * kFieldPitch;
    return {left, top, left + kNumberFieldWidth, top + kFieldHeight};
}

RECT ColorDialogLayout::NumberLabel(int i) {
    int left = i < 3 ? kHslLabelLeft : kRgbLabelLeft;
    int right = (i < 3 ? kHslFieldLeft : kRgbFieldLeft) - 4;
    int top = kFieldTop + (i % 3) * kFieldPitch;
    return {left, top, right, top + kFieldHeight};
}

RECT ColorDialogLayout::Cell(ColorGrid grid, int index) {
    POINT o = Origin(grid);
    int x = o.x + (index % kColumns) * (kCellWidth + kCellGap);
    int y = o.y + (index / kColumns) * (kCellHeight + kCellGap);
    return {x, y, x + kCellWidth, y + kCellHeight};
}

int ColorDialogLayout::CellAt(ColorGrid grid, POINT p) {
    for (int i = 0; i < Count(grid); ++i) {
        RECT r = Cell(grid, i);
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
    }
    return -1;
}

int ColorDialogLayout::HueAtX(int x) {
    return std::clamp(x - kSpectrum.left, 0, kHueMax);
}

int ColorDialogLayout::SatAtY(int y) {
    return RowValue(y, kSpectrum.top);
}

int ColorDialogLayout::LumAtY(int y) {
    return RowValue(y, kLumBar.top);
}

POINT ColorDialogLayout::CrossAt(Hsl hsl) {
    return {kSpectrum.left + std::clamp(hsl.hue, 0, kHueMax), RowOf(hsl.sat, kSpectrum.top)};
}

int ColorDialogLayout::LumPointerY(int lum) {
    return RowOf(lum, kLumBar.top);
}

const std::array<COLORREF, ColorDialogLayout::kBasicCount>& BasicColors() {
    static const std::array<COLORREF, ColorDialogLayout::kBasicCount> colors = {
        RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),   RGB(128, 255, 255),
        RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255), RGB(255, 0, 0),     RGB(255, 255, 0),
        RGB(128, 255, 0),   RGB(0, 255, 64),    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192),
        RGB(255, 0, 255),   RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
        RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),   RGB(128, 0, 0),
        RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),    RGB(0, 0, 255),     RGB(0, 0, 160),
        RGB(128, 0, 128),   RGB(128, 0, 255),   RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),
        RGB(0, 64, 64),     RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
        RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128), RGB(64, 128, 128),
        RGB(192, 192, 192), RGB(64, 0, 64),     RGB(255, 255, 255),
    };
    return colors;
}

} // namespace plush::controls
