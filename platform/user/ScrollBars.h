// The standard scroll bars a window's WS_VSCROLL / WS_HSCROLL give it: their
// values, their geometry (one owner for painting and hit-testing) and the
// painter the standard look installs.
#pragma once

#include <functional>

#include "platform/win32/Window.h"

namespace plush::user {

struct ScrollState {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
};

// The shortest thumb at a density: 8 pixels at 96 dpi, in proportion (as MulDiv rounds) at others.
int MinThumbLength(UINT dpi);

// The parts of one bar in window coordinates; the thumb is empty when the bar cannot scroll.
struct ScrollBarParts {
    RECT bar{};
    RECT lineUp{};   // the up (or left) arrow
    RECT lineDown{}; // the down (or right) arrow
    RECT thumb{};
};

ScrollBarParts ScrollBarGeometry(HWND hwnd, int bar);

// Draws one bar into a whole-window DC at the window's density. Without one, the bar area is only filled.
using ScrollBarPainter =
    std::function<void(HDC dc, int bar, const ScrollBarParts& parts, bool enabled, UINT dpi)>;
void SetScrollBarPainter(ScrollBarPainter painter);
void PaintScrollBar(HWND hwnd, HDC windowDC, int bar);

// DefWindowProc's press on a scroll bar: the arrows and the track send WM_VSCROLL / WM_HSCROLL.
// A thumb drag holds the capture until the button comes up, then gives it back to whoever had it.
void PressScrollBar(HWND hwnd, int bar, POINT screen);

// The scroll calls with SB_CTL: `hwnd` is a scroll bar control, which keeps its own values and
// answers the SBM_* messages these send.
int SetControlScrollInfo(HWND control, const SCROLLINFO* info, BOOL redraw);
BOOL GetControlScrollInfo(HWND control, SCROLLINFO* info);
int SetControlScrollPos(HWND control, int pos, BOOL redraw);
int GetControlScrollPos(HWND control);
BOOL SetControlScrollRange(HWND control, int min, int max, BOOL redraw);
BOOL GetControlScrollRange(HWND control, int* min, int* max);
BOOL EnableControlArrows(HWND control, UINT arrows);

} // namespace plush::user
