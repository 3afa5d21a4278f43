// The colour dialog's painting: the face, the labels, the two grids of
// swatches, the spectrum with its cross, the luminance bar with its pointer
// and the current colour's swatch, drawn into a buffer and copied at once.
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
constexpr int kCrossArm = 6, kCrossGap = 3;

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
    ScopedMemoryDC buffer(paint.Dc());
    ScopedGdiObject<HBITMAP> pixels(CreateCompatibleBitmap(paint.Dc(), L::kClient.cx, L::kClient.cy));
    ScopedSelectObject selected(buffer, pixels);
    PaintInto(buffer);
    BitBlt(paint.Dc(), 0, 0, L::kClient.cx, L::kClient.cy, buffer, 0, 0, SRCCOPY);
}

void ColorDialogWindow::PaintInto(HDC dc) const {
    FillSolid(dc, {0, 0, L::kClient.cx, L::kClient.cy}, ThemeColor(ThemeColorRole::Face));
    PaintLabels(dc);
    PaintGrid(dc, ColorGrid::Basic);
    PaintGrid(dc, ColorGrid::Custom);
    PaintSpectrum(dc);
    PaintLumBar(dc);
    DrawFlatBorder(dc, Inflated(L::kSwatch, 1), ThemeColor(ThemeColorRole::FieldBorder));
    FillSolid(dc, L::kSwatch, m_rgb);
}

void ColorDialogWindow::PaintLabels(HDC dc) const {
    ScopedSelectObject font(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ThemeColor(ThemeColorRole::FaceText));
    DrawLabel(dc, "Basic colors:", L::kBasicLabel, DT_LEFT);
    DrawLabel(dc, "Custom colors:", L::kCustomLabel, DT_LEFT);
    static constexpr const char* names[6] = {"Hue:", "Sat:", "Lum:", "Red:", "Green:", "Blue:"};
    for (int i = 0; i < 6; ++i)
        DrawLabel(dc, names[i], L::NumberLabel(i), DT_RIGHT);
    DrawLabel(dc, "HTML:", L::kHtmlLabel, DT_RIGHT);
    DrawLabel(dc, "Color", L::kSwatchLabel, DT_CENTER);
}

// Each cell in a grey ring; the cell the colour came from in a black frame round it, and the
// cursor cell of the focused grid in a focus rectangle outside that.
void ColorDialogWindow::PaintGrid(HDC dc, ColorGrid grid) const {
    bool basic = grid == ColorGrid::Basic;
    int count = basic ? L::kBasicCount : L::kCustomCount;
    for (int i = 0; i < count; ++i) {
        RECT cell = L::Cell(grid, i);
        COLORREF c =
            basic ? BasicColors()[static_cast<std::size_t>(i)] : m_custom[static_cast<std::size_t>(i)];
        DrawFlatBorder(dc, cell, ThemeColor(ThemeColorRole::FieldBorder));
        FillSolid(dc, Inflated(cell, -1), c);
    }
    if (m_chosenCell >= 0 && m_chosenGrid == grid) {
        RECT cell = L::Cell(grid, m_chosenCell);
        DrawFlatBorder(dc, Inflated(cell, 2), ThemeColor(ThemeColorRole::FaceText));
        DrawFlatBorder(dc, Inflated(cell, 1), ThemeColor(ThemeColorRole::FaceText));
    }
    ColorDialogPart part = basic ? ColorDialogPart::Basic : ColorDialogPart::Custom;
    if (FocusedPart() == part) {
        RECT focus = Inflated(L::Cell(grid, CursorCell(grid)), 3);
        DrawFocusRect(dc, &focus);
    }
}

void ColorDialogWindow::PaintSpectrum(HDC dc) const {
    const RECT& s = L::kSpectrum;
    int width = s.right - s.left, height = s.bottom - s.top;
    DrawFlatBorder(dc, Inflated(s, 1), ThemeColor(ThemeColorRole::FieldBorder));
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
            int sat = L::SatAtY(s.top + y);
            for (int x = 0; x < width; ++x) {
                COLORREF c = HslToRgb({L::HueAtX(s.left + x), sat, kSpectrumLum});
                row[x] = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
                         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
            }
        }
        ScopedMemoryDC source(dc);
        ScopedSelectObject selected(source, image);
        BitBlt(dc, s.left, s.top, width, height, source, 0, 0, SRCCOPY);
    }
    {
        // The cross: four arms round a gap, cut at the spectrum's edge.
        POINT c = L::CrossAt(m_hsl);
        ScopedSaveDC saved(dc);
        IntersectClipRect(dc, s.left, s.top, s.right, s.bottom);
        COLORREF ink = ThemeColor(ThemeColorRole::WindowText);
        FillSolid(dc, {c.x - kCrossGap - kCrossArm, c.y, c.x - kCrossGap, c.y + 1}, ink);
        FillSolid(dc, {c.x + kCrossGap + 1, c.y, c.x + kCrossGap + 1 + kCrossArm, c.y + 1}, ink);
        FillSolid(dc, {c.x, c.y - kCrossGap - kCrossArm, c.x + 1, c.y - kCrossGap}, ink);
        FillSolid(dc, {c.x, c.y + kCrossGap + 1, c.x + 1, c.y + kCrossGap + 1 + kCrossArm}, ink);
    }
    if (FocusedPart() == ColorDialogPart::Spectrum) {
        RECT focus = Inflated(s, 3);
        DrawFocusRect(dc, &focus);
    }
}

// The bar shows the current hue and saturation from full luminance at the top to none at the bottom.
void ColorDialogWindow::PaintLumBar(HDC dc) const {
    const RECT& b = L::kLumBar;
    DrawFlatBorder(dc, Inflated(b, 1), ThemeColor(ThemeColorRole::FieldBorder));
    for (int y = b.top; y < b.bottom; ++y)
        FillSolid(dc, {b.left, y, b.right, y + 1}, HslToRgb({m_hsl.hue, m_hsl.sat, L::LumAtY(y)}));
    int at = L::LumPointerY(m_hsl.lum);
    COLORREF ink = ThemeColor(ThemeColorRole::FaceText);
    for (int i = 0; i < L::kLumPointerSize; ++i)
        FillSolid(dc, {L::kLumPointerX + i, at - i, L::kLumPointerX + i + 1, at + i + 1}, ink);
    if (FocusedPart() == ColorDialogPart::LumBar) {
        RECT focus{b.left - 3, b.top - 3, L::kLumPointerX + L::kLumPointerSize + 1, b.bottom + 3};
        DrawFocusRect(dc, &focus);
    }
}

} // namespace plush::controls
