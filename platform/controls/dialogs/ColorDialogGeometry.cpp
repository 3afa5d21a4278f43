// The colour dialog's geometry at a density.
//
// Dialogs lay out in units of their font, so a dialog grows with its font. The unit here is the
// font's character height, not its measured average width and cell height: those are rounded per
// glyph and per metric (the dialog font maps to DejaVu Sans; at 12 and 24 pixels its average
// width is 7 and 13, its cell 14 and 28), which would make the dialog 982 pixels wide at 2x
// instead of 1058 and its fields out of step with the text. The character height is asked for
// in whole pixels at each density, so every length grows exactly with it.
#include "platform/controls/dialogs/ColorDialogGeometry.h"

#include <algorithm>

#include "platform/controls/theme/Theme.h"

namespace plush::controls {

namespace {

using L = ColorDialogLayout;

// Non-negative a / b rounded to the nearest, halves up.
int RoundDiv(long long a, long long b) {
    return static_cast<int>((2 * a + b) / (2 * b));
}

int Width(const RECT& r) {
    return static_cast<int>(r.right - r.left);
}

int Height(const RECT& r) {
    return static_cast<int>(r.bottom - r.top);
}

} // namespace

int ColorDialogGeometry::FontHeight(UINT dpi) {
    return ScaledLength(kFontHeight96, dpi);
}

ColorDialogGeometry::ColorDialogGeometry(UINT dpi)
    : m_dpi(dpi == 0 || dpi > 100000 ? 96 : dpi), m_font(FontHeight(m_dpi)), m_stroke(ScaledStroke(1, m_dpi)),
      m_spectrum(Scaled(L::kSpectrum)), m_lumBar(Scaled(L::kLumBar)) {}

int ColorDialogGeometry::Scaled(int at96) const {
    return MulDiv(at96, m_font, kFontHeight96);
}

RECT ColorDialogGeometry::Scaled(const RECT& r) const {
    return {Scaled(r.left), Scaled(r.top), Scaled(r.right), Scaled(r.bottom)};
}

SIZE ColorDialogGeometry::Client() const {
    return {Scaled(L::kClient.cx), Scaled(L::kClient.cy)};
}

RECT ColorDialogGeometry::Cell(ColorGrid grid, int index) const {
    return Scaled(L::Cell(grid, index));
}

int ColorDialogGeometry::CellAt(ColorGrid grid, POINT p) const {
    const int count = grid == ColorGrid::Basic ? L::kBasicCount : L::kCustomCount;
    for (int i = 0; i < count; ++i) {
        RECT r = Cell(grid, i);
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
    }
    return -1;
}

RECT ColorDialogGeometry::NumberField(int i) const {
    return Scaled(L::NumberField(i));
}

RECT ColorDialogGeometry::NumberLabel(int i) const {
    return Scaled(L::NumberLabel(i));
}

int ColorDialogGeometry::LumPointerX() const {
    return Scaled(L::kLumPointerX);
}

int ColorDialogGeometry::LumPointerSize() const {
    return Scaled(L::kLumPointerSize);
}

int ColorDialogGeometry::HueAtX(int x) const {
    const int width = std::max(Width(m_spectrum), 1);
    const int column = std::clamp(x - static_cast<int>(m_spectrum.left), 0, width - 1);
    return std::min(static_cast<int>(static_cast<long long>(column) * (kHueMax + 1) / width), kHueMax);
}

double ColorDialogGeometry::HueAtColumn(int x) const {
    const int width = std::max(Width(m_spectrum), 1);
    const double column = x - m_spectrum.left + 0.5;
    return std::clamp(column * (kHueMax + 1) / width - 0.5, 0.0, static_cast<double>(kHueMax));
}

namespace {

// Rows from the top: the last row is value 0, the first the highest.
int RowValue(int y, const RECT& r, int max) {
    const int last = std::max(Height(r) - 1, 1);
    const int row = std::clamp(y - static_cast<int>(r.top), 0, last);
    return RoundDiv(static_cast<long long>(last - row) * max, last);
}

int RowOf(int value, const RECT& r, int max) {
    const int last = std::max(Height(r) - 1, 1);
    return static_cast<int>(r.top) + last -
           RoundDiv(static_cast<long long>(std::clamp(value, 0, max)) * last, max);
}

} // namespace

int ColorDialogGeometry::SatAtY(int y) const {
    return RowValue(y, m_spectrum, kSatMax);
}

int ColorDialogGeometry::LumAtY(int y) const {
    return RowValue(y, m_lumBar, kLumMax);
}

POINT ColorDialogGeometry::CrossAt(Hsl hsl) const {
    // The middle of the hue's columns (the hue's own column at 96 dpi).
    const int width = Width(m_spectrum);
    const long long hue = std::clamp(hsl.hue, 0, kHueMax);
    const int x = static_cast<int>((2 * hue + 1) * width / (2 * (kHueMax + 1)));
    return {static_cast<LONG>(m_spectrum.left + x), RowOf(hsl.sat, m_spectrum, kSatMax)};
}

int ColorDialogGeometry::LumPointerY(int lum) const {
    return RowOf(lum, m_lumBar, kLumMax);
}

} // namespace plush::controls
