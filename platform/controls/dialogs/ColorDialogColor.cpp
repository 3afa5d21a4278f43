// The colour the dialog holds. An RGB value given (passed in, typed, picked
// from a cell or the screen) is kept exactly and the hue, saturation and
// luminance are worked out from it for showing; hue, saturation or luminance
// given (typed, the spectrum, the bar) are kept as given and the RGB value
// follows. Nothing shown is ever read back, so no rounding creeps in.
#include <string>

#include "platform/controls/dialogs/ColorDialogWindow.h"
#include "platform/user/User.h"
#include "platform/win32/ScopedValue.h"

namespace plush::controls {

void ColorDialogWindow::SetRgb(COLORREF rgb, int fromField) {
    m_rgb = rgb;
    m_hsl = RgbToHsl(rgb);
    ShowColor(fromField);
}

void ColorDialogWindow::SetHsl(Hsl hsl, int fromField) {
    m_hsl = hsl;
    m_rgb = HslToRgb(hsl);
    ShowColor(fromField);
}

// Writes every field but the one being typed in, and repaints the spectrum, the bar and the swatch.
void ColorDialogWindow::ShowColor(int exceptField) {
    const auto& basic = BasicColors();
    if (m_chosenCell >= 0) {
        COLORREF cell = m_chosenGrid == ColorGrid::Basic ? basic[static_cast<std::size_t>(m_chosenCell)]
                                                         : m_custom[static_cast<std::size_t>(m_chosenCell)];
        if (cell != m_rgb) m_chosenCell = -1;
    }
    for (int f = 0; f < kColorFieldCount; ++f)
        if (f != exceptField) WriteField(f, CanonicalText(f));
    Invalidate();
}

void ColorDialogWindow::ChooseCell(ColorGrid grid, int index) {
    if (grid == ColorGrid::Basic) {
        if (index < 0 || index >= ColorDialogLayout::kBasicCount) return;
        m_basicCursor = index;
    } else {
        if (index < 0 || index >= ColorDialogLayout::kCustomCount) return;
        m_customCursor = index;
    }
    m_chosenGrid = grid;
    m_chosenCell = index;
    const auto& basic = BasicColors();
    auto i = static_cast<std::size_t>(index);
    SetRgb(grid == ColorGrid::Basic ? basic[i] : m_custom[i]);
}

// The current colour goes into the custom cell under the cursor, and the cursor moves on to the next.
void ColorDialogWindow::AddCustomColor() {
    m_custom[static_cast<std::size_t>(m_customCursor)] = m_rgb;
    m_customCursor = (m_customCursor + 1) % ColorDialogLayout::kCustomCount;
    Invalidate();
}

void ColorDialogWindow::Invalidate() {
    if (IsWindow(m_hwnd)) InvalidateRect(m_hwnd, nullptr, FALSE);
}

} // namespace plush::controls
