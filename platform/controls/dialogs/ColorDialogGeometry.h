// The colour dialog at a window's density: the 96-dpi layout (ColorDialogLayout)
// grown as the dialog font grows, and the spectrum's and luminance bar's mapping
// between their device pixels and their values. The window paints, hit-tests and
// places its children from here.
#pragma once

#include "platform/controls/dialogs/ColorDialogLayout.h"
#include "platform/controls/dialogs/ColorSpace.h"
#include "platform/win32/Types.h"

namespace plush::controls {

class ColorDialogGeometry {
  public:
    // The dialog font's character height at 96 dpi; it grows with the density.
    static constexpr int kFontHeight96 = 12;
    static int FontHeight(UINT dpi);

    explicit ColorDialogGeometry(UINT dpi = 96);

    UINT Dpi() const { return m_dpi; }
    // A 96-dpi length, and a 96-dpi rectangle edge by edge, at this density.
    int Scaled(int at96) const;
    RECT Scaled(const RECT& at96) const;
    // The width of the lines: borders, the cross, frames (whole pixels, one at 96 dpi).
    int Stroke() const { return m_stroke; }

    SIZE Client() const;
    RECT Cell(ColorGrid grid, int index) const;
    int CellAt(ColorGrid grid, POINT p) const; // -1 on no cell
    RECT NumberField(int i) const;
    RECT NumberLabel(int i) const;
    RECT Spectrum() const { return m_spectrum; }
    RECT LumBar() const { return m_lumBar; }
    int LumPointerX() const;
    int LumPointerSize() const;

    // Values at a device point (clamped to the rectangle), and back: each device column of the
    // spectrum is one 240th of the hues wide, each device row its own saturation (luminance in
    // the bar), so a denser screen shows a finer field, not a larger one.
    int HueAtX(int x) const;
    int SatAtY(int y) const;
    int LumAtY(int y) const;
    POINT CrossAt(Hsl hsl) const;
    int LumPointerY(int lum) const;
    // The hue at the centre of a spectrum column, between the whole hues, for painting.
    double HueAtColumn(int x) const;

  private:
    UINT m_dpi;
    int m_font;
    int m_stroke;
    RECT m_spectrum;
    RECT m_lumBar;
};

} // namespace plush::controls
