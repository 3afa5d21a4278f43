// The colour dialog's painting: the face, the labels, the two grids of
// swatches, the spectrum with its cross, the luminance bar with its pointer
// and the current colour's swatch, drawn into a buffer and copied at once.
// Everything is drawn at the dialog's density: the spectrum and the bar are
// computed pixel by pixel at that size, the shapes laid out there.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/controls/dialogs/ColorDialogWindow.h"
#include "platform/controls/theme/Theme.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"

namespace plush::controls {

namespace {

using L = ColorDialogLayout;

constexpr int kSpectrumLum = kLumMax / 2; // the spectrum shows every hue and saturation at half luminance
constexpr int kCrossArm = 6, kCrossGap = 3, kFocusGap = 3; // at 96 dpi

RECT Inflated(RECT r, int by) {
    InflateRect(&r, by, by);
    return r;
}

void DrawLabel(HDC dc, const char* text, RECT r, UINT align) {
    DrawTextA(dc, text, -1, &r, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

} // namespace

void ColorDialogWindow::Paint() {
    ScopedPaint paint(m_hwnd);
    if (!paint.Dc()) return;
    const SIZE client = m_geometry.Client();
    ScopedMemoryDC buffer(paint.Dc());
    ScopedGdiObject<HBITMAP> pixels(CreateCompatibleBitmap(paint.Dc(), client.cx, client.cy));
    ScopedSelectObject selected(buffer, pixels);
    PaintInto(buffer);
    BitBlt(paint.Dc(), 0, 0, client.cx, client.cy, buffer, 0, 0, SRCCOPY);
}

void ColorDialogWindow::PaintInto(HDC dc) const {
    const ColorDialogGeometry& g = m_geometry;
    const SIZE client = g.Client();
    FillSolid(dc, {0, 0, client.cx, client.cy}, ThemeColor(ThemeColorRole::Face));
    PaintLabels(dc);
    PaintGrid(dc, ColorGrid::Basic);
    PaintGrid(dc, ColorGrid::Custom);
    PaintSpectrum(dc);
    PaintLumBar(dc);
    const RECT swatch = g.Scaled(L::kSwatch);
    DrawFlatBorder(dc, Inflated(swatch, g.Stroke()), ThemeColor(ThemeColorRole::FieldBorder), g.Stroke());
    FillSolid(dc, swatch, m_rgb);
}

void ColorDialogWindow::PaintLabels(HDC dc) const {
    ScopedSelectObject font(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ThemeColor(ThemeColorRole::FaceText));
    const ColorDialogGeometry& g = m_geometry;
    DrawLabel(dc, "Basic colors:", g.Scaled(L::kBasicLabel), DT_LEFT);
    DrawLabel(dc, "Custom colors:", g.Scaled(L::kCustomLabel), DT_LEFT);
    static constexpr const char* names[6] = {"Hue:", "Sat:", "Lum:", "Red:", "Green:", "Blue:"};
    for (int i = 0; i < 6; ++i)
        DrawLabel(dc, names[i], g.NumberLabel(i), DT_RIGHT);
    DrawLabel(dc, "HTML:", g.Scaled(L::kHtmlLabel), DT_RIGHT);
    DrawLabel(dc, "Color", g.Scaled(L::kSwatchLabel), DT_CENTER);
}

// Each cell in a grey ring; the cell the colour came from in a black frame round it, and the
// cursor cell of the focused grid in a focus rectangle outside that.
void ColorDialogWindow::PaintGrid(HDC dc, ColorGrid grid) const {
    const ColorDialogGeometry& g = m_geometry;
    const int stroke = g.Stroke();
    bool basic = grid == ColorGrid::Basic;
    int count = basic ? L::kBasicCount : L::kCustomCount;
    for (int i = 0; i < count; ++i) {
        RECT cell = g.Cell(grid, i);
        COLORREF c =
            basic ? BasicColors()[static_cast<std::size_t>(i)] : m_custom[static_cast<std::size_t>(i)];
        DrawFlatBorder(dc, cell, ThemeColor(ThemeColorRole::FieldBorder), stroke);
        FillSolid(dc, Inflated(cell, -stroke), c);
    }
    if (m_chosenCell >= 0 && m_chosenGrid == grid) {
        // A frame two strokes deep round the cell.
        RECT cell = g.Cell(grid, m_chosenCell);
        DrawFlatBorder(dc, Inflated(cell, 2 * stroke), ThemeColor(ThemeColorRole::FaceText), 2 * stroke);
    }
    ColorDialogPart part = basic ? ColorDialogPart::Basic : ColorDialogPart::Custom;
    if (FocusedPart() == part) {
        RECT focus = Inflated(g.Cell(grid, CursorCell(grid)), g.Scaled(kFocusGap));
        DrawFocusRect(dc, &focus);
    }
}

// Each column is its own hue, each row its own saturation, at the dialog's density: a denser
// screen shows a finer spectrum, never the 96-dpi one enlarged.
void ColorDialogWindow::PaintSpectrum(HDC dc) const {
    const ColorDialogGeometry& g = m_geometry;
    const RECT s = g.Spectrum();
    int width = s.right - s.left, height = s.bottom - s.top;
    DrawFlatBorder(dc, Inflated(s, g.Stroke()), ThemeColor(ThemeColorRole::FieldBorder), g.Stroke());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    ScopedGdiObject<HBITMAP> image(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (image && bits) {
        auto* row = static_cast<std::uint32_t*>(bits);
        for (int y = 0; y < height; ++y, row += width) {
            int sat = g.SatAtY(s.top + y);
            for (int x = 0; x < width; ++x) {
                COLORREF c = HslToRgb(g.HueAtColumn(s.left + x), sat, kSpectrumLum);
                row[x] = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
                         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
            }
        }
        ScopedMemoryDC source(dc);
        ScopedSelectObject selected(source, image);
        BitBlt(dc, s.left, s.top, width, height, source, 0, 0, SRCCOPY);
    }
    {
        // The cross: four arms a stroke thick round a gap, centred on the point, cut at the
        // spectrum's edge.
        POINT c = g.CrossAt(m_hsl);
        ScopedSaveDC saved(dc);
        IntersectClipRect(dc, s.left, s.top, s.right, s.bottom);
        COLORREF ink = ThemeColor(ThemeColorRole::WindowText);
        const int arm = g.Scaled(kCrossArm), gap = g.Scaled(kCrossGap), t = g.Stroke();
        const int left = c.x - t / 2, right = left + t, top = c.y - t / 2, bottom = top + t;
        FillSolid(dc, {left - gap - arm, top, left - gap, bottom}, ink);
        FillSolid(dc, {right + gap, top, right + gap + arm, bottom}, ink);
        FillSolid(dc, {left, top - gap - arm, right, top - gap}, ink);
        FillSolid(dc, {left, bottom + gap, right, bottom + gap + arm}, ink);
    }
    if (FocusedPart() == ColorDialogPart::Spectrum) {
        RECT focus = Inflated(s, g.Scaled(kFocusGap));
        DrawFocusRect(dc, &focus);
    }
}

// The bar shows the current hue and saturation from full luminance at the top to none at the bottom.
// Each row its own luminance at the dialog's density; the pointer a triangle a pixel wider each column.
void ColorDialogWindow::PaintLumBar(HDC dc) const {
    const ColorDialogGeometry& g = m_geometry;
    const RECT b = g.LumBar();
    DrawFlatBorder(dc, Inflated(b, g.Stroke()), ThemeColor(ThemeColorRole::FieldBorder), g.Stroke());
    for (int y = b.top; y < b.bottom; ++y)
        FillSolid(dc, {b.left, y, b.right, y + 1}, HslToRgb({m_hsl.hue, m_hsl.sat, g.LumAtY(y)}));
    int at = g.LumPointerY(m_hsl.lum);
    COLORREF ink = ThemeColor(ThemeColorRole::FaceText);
    const int x = g.LumPointerX(), size = g.LumPointerSize();
    for (int i = 0; i < size; ++i)
        FillSolid(dc, {x + i, at - i, x + i + 1, at + i + 1}, ink);
    if (FocusedPart() == ColorDialogPart::LumBar) {
        const int gap = g.Scaled(kFocusGap);
        RECT focus{b.left - gap, b.top - gap, x + size + g.Stroke(), b.bottom + gap};
        DrawFocusRect(dc, &focus);
    }
}

} // namespace plush::controls
