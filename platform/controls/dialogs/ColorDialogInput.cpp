// The colour dialog's keys and pointer: Tab round the stops, Return to
// confirm, Escape to cancel, the arrows within the grids, the spectrum and the
// bar, clicks and drags there, and the picker that takes the colour of any
// pixel on the screen with one click.
#include <algorithm>
#include <optional>

#include "platform/controls/dialogs/ColorDialogWindow.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"
#include "platform/win32/Controls.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::controls {

namespace {

using L = ColorDialogLayout;

bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The spectrum and the bar take clicks on their borders too; the bar also beside it, on its pointer.
RECT SpectrumHitArea(const ColorDialogGeometry& g) {
    RECT s = g.Spectrum();
    InflateRect(&s, g.Stroke(), g.Stroke());
    return s;
}

RECT LumBarHitArea(const ColorDialogGeometry& g) {
    const RECT b = g.LumBar();
    const int size = g.LumPointerSize();
    return {b.left - g.Stroke(), b.top - size, g.LumPointerX() + size + g.Stroke(), b.bottom + size};
}

// What the screen shows at a point: the pixel of the program's window there, as last painted;
// elsewhere (the desktop, another program) the screen's own pixel.
std::optional<COLORREF> ColorAtScreen(POINT p) {
    HWND deepest = WindowFromPoint(p);
    if (!deepest) {
        const COLORREF c = ScreenPixel(p);
        if (c == static_cast<COLORREF>(CLR_INVALID)) return std::nullopt;
        return c;
    }
    for (HWND h : {deepest, GetAncestor(deepest, GA_ROOT)}) {
        RECT r{};
        if (!GetWindowRect(h, &r)) continue;
        ScopedWindowDC dc(h, DcArea::Window);
        COLORREF c = GetPixel(dc, p.x - r.left, p.y - r.top);
        if (c != static_cast<COLORREF>(CLR_INVALID)) return c;
    }
    return std::nullopt;
}

bool IsPushButton(HWND h) {
    return h && (SendMessageA(h, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

} // namespace

ColorDialogPart ColorDialogWindow::FocusedPart() const {
    if (!m_hwnd || GetFocus() != m_hwnd) return ColorDialogPart::None;
    return m_stops[m_focusStop].part;
}

void ColorDialogWindow::OnKeyDown(int vk) {
    switch (vk) {
    case VK_ESCAPE:
        if (m_picking) return StopPicking();
        return End(false);
    case VK_RETURN:
        return End(true);
    case VK_TAB:
        return MoveFocus(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
    default:
        if (GetFocus() == m_hwnd) OnPartKey(vk);
        return;
    }
}

// The arrows move within the focused part: a grid's cursor (choosing that cell's colour), the
// spectrum's cross by one pixel, the bar's pointer by one row; pixels and rows of the 96-dpi
// layout, so a key does as much at every density.
void ColorDialogWindow::OnPartKey(int vk) {
    int dx = vk == VK_LEFT ? -1 : vk == VK_RIGHT ? 1 : 0;
    int dy = vk == VK_UP ? -1 : vk == VK_DOWN ? 1 : 0;
    if (dx == 0 && dy == 0) return;
    switch (m_stops[m_focusStop].part) {
    case ColorDialogPart::Basic:
    case ColorDialogPart::Custom: {
        ColorGrid grid =
            m_stops[m_focusStop].part == ColorDialogPart::Basic ? ColorGrid::Basic : ColorGrid::Custom;
        int count = grid == ColorGrid::Basic ? L::kBasicCount : L::kCustomCount;
        int at = CursorCell(grid);
        int column = std::clamp(at % L::kColumns + dx, 0, L::kColumns - 1);
        int row = std::clamp(at / L::kColumns + dy, 0, count / L::kColumns - 1);
        return ChooseCell(grid, row * L::kColumns + column);
    }
    case ColorDialogPart::Spectrum: {
        POINT cross = L::CrossAt(m_hsl);
        int hue = dx ? L::HueAtX(cross.x + dx) : m_hsl.hue;
        int sat = dy ? L::SatAtY(cross.y + dy) : m_hsl.sat;
        return SetHsl({hue, sat, m_hsl.lum});
    }
    case ColorDialogPart::LumBar:
        if (dy) SetHsl({m_hsl.hue, m_hsl.sat, L::LumAtY(L::LumPointerY(m_hsl.lum) + dy)});
        return;
    default:
        return;
    }
}

void ColorDialogWindow::OnButtonDown(POINT p) {
    if (m_picking) {
        POINT screen = p;
        ClientToScreen(m_hwnd, &screen);
        return FinishPicking(screen);
    }
    for (ColorGrid grid : {ColorGrid::Basic, ColorGrid::Custom}) {
        int cell = m_geometry.CellAt(grid, p);
        if (cell < 0) continue;
        FocusPart(grid == ColorGrid::Basic ? ColorDialogPart::Basic : ColorDialogPart::Custom);
        return ChooseCell(grid, cell);
    }
    if (Inside(SpectrumHitArea(m_geometry), p)) {
        FocusPart(ColorDialogPart::Spectrum);
        m_drag = Drag::Spectrum;
    } else if (Inside(LumBarHitArea(m_geometry), p)) {
        FocusPart(ColorDialogPart::LumBar);
        m_drag = Drag::LumBar;
    } else {
        return;
    }
    SetCapture(m_hwnd);
    DragTo(p);
}

void ColorDialogWindow::OnMouseMove(POINT p) {
    if (m_drag != Drag::None) DragTo(p);
}

void ColorDialogWindow::OnButtonUp() {
    if (m_drag == Drag::None) return;
    m_drag = Drag::None;
    if (GetCapture() == m_hwnd) ReleaseCapture();
}

void ColorDialogWindow::DragTo(POINT p) {
    if (m_drag == Drag::Spectrum) SetHsl({m_geometry.HueAtX(p.x), m_geometry.SatAtY(p.y), m_hsl.lum});
    if (m_drag == Drag::LumBar) SetHsl({m_hsl.hue, m_hsl.sat, m_geometry.LumAtY(p.y)});
}

void ColorDialogWindow::MoveFocus(int step) {
    auto n = static_cast<int>(m_stops.size());
    HWND focus = GetFocus();
    int at = static_cast<int>(m_focusStop);
    for (int i = 0; i < n; ++i)
        if (m_stops[static_cast<std::size_t>(i)].hwnd && m_stops[static_cast<std::size_t>(i)].hwnd == focus)
            at = i;
    FocusStop(static_cast<std::size_t>(((at + step) % n + n) % n));
}

void ColorDialogWindow::FocusStop(std::size_t stop) {
    if (stop >= m_stops.size()) return;
    m_focusStop = stop;
    const Stop& s = m_stops[stop];
    if (s.hwnd) {
        SetFocus(s.hwnd);
        // A field taken by the keyboard has its text selected, ready to be typed over.
        if (FieldOf(s.hwnd) >= 0) SendMessageA(s.hwnd, EM_SETSEL, 0, -1);
        return;
    }
    if (GetFocus() != m_hwnd) SetFocus(m_hwnd);
    UpdateDefaultButton(nullptr);
    Invalidate();
}

void ColorDialogWindow::FocusPart(ColorDialogPart part) {
    for (std::size_t i = 0; i < m_stops.size(); ++i)
        if (m_stops[i].part == part && !m_stops[i].hwnd) return FocusStop(i);
}

void ColorDialogWindow::NoteChildFocus(HWND child) {
    for (std::size_t i = 0; i < m_stops.size(); ++i)
        if (m_stops[i].hwnd == child) m_focusStop = i;
    UpdateDefaultButton(child);
    Invalidate();
}

// A focused push button is the one Return presses, so it wears the default frame; elsewhere OK does.
void ColorDialogWindow::UpdateDefaultButton(HWND focused) {
    HWND def = IsPushButton(focused) ? focused : m_ok;
    for (HWND b : {m_add, m_pick, m_ok, m_cancel})
        if (IsWindow(b)) SendMessageA(b, BM_SETSTYLE, b == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void ColorDialogWindow::StartPicking() {
    if (m_picking) return;
    m_picking = true;
    SetCapture(m_hwnd);
    SetCursor(LoadCursorA(nullptr, IDC_CROSS));
    SendMessageA(m_pick, BM_SETSTATE, TRUE, 0);
}

void ColorDialogWindow::FinishPicking(POINT screen) {
    std::optional<COLORREF> color = ColorAtScreen(screen);
    StopPicking();
    if (!color) return;
    m_chosenCell = -1;
    SetRgb(*color);
}

void ColorDialogWindow::StopPicking() {
    if (!m_picking) return;
    m_picking = false;
    if (GetCapture() == m_hwnd) ReleaseCapture();
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    if (IsWindow(m_pick)) SendMessageA(m_pick, BM_SETSTATE, FALSE, 0);
}

} // namespace plush::controls
