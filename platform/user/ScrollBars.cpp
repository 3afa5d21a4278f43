// Standard scroll bars: values kept per window, geometry shared by painting
// and hit-testing, presses on arrows and track turned into WM_VSCROLL/WM_HSCROLL.
#include "platform/user/ScrollBars.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/user/NonClient.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"
#include "platform/win32/Controls.h"

namespace plush::user {

namespace {

ScrollBarPainter& Painter() {
    return CurrentSession().ScrollPainter();
}

// Null for an unknown window and for SB_BOTH or SB_CTL, as only SB_HORZ and SB_VERT index the
// per-window array. The pointer leads into the window object, so look it up again after sending
// messages, which may destroy the window.
ScrollState* StateOf(HWND hwnd, int bar) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
    return &w->scroll[bar];
}

// The highest position the thumb can reach: the last page ends at max.
int MaxPos(const ScrollState& s) {
    // For 0..100 with page 10 this is 91, so the last page covers 91 to 100. Pages 0 and 1 both
    // give max. A page larger than the range gives a value below min, which callers must allow
    // for.
    return s.max - std::max<int>(static_cast<int>(s.page) - 1, 0);
}

void Clamp(ScrollState& s) {
    // The inner max keeps the bounds in order, as std::clamp requires: with 0..100 and page 200
    // MaxPos is -99, and the position becomes 0.
    s.pos = std::clamp(s.pos, s.min, std::max(s.min, MaxPos(s)));
    // Outside a thumb drag the tracking position equals the real one.
    s.trackPos = s.pos;
}

bool ShowsBar(HWND hwnd, int bar) {
    WindowObject* w = FindWindow(hwnd);
    return w && (w->style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL));
}

UINT DisabledArrows(HWND hwnd, int bar) {
    WindowObject* w = FindWindow(hwnd);
    return w && (bar == SB_HORZ || bar == SB_VERT) ? w->disabledArrows[bar] : 0;
}

void Redraw(HWND hwnd, int bar, BOOL redraw) {
    if (redraw && ShowsBar(hwnd, bar)) InvalidateFrame(hwnd);
}

// Lays the arrows and the thumb along one axis from `start` to `end`.
void LayOut(const ScrollState& s, int start, int end, int arrow, int minThumb, int& upEnd, int& downStart,
            int& thumbStart, int& thumbEnd) {
    int length = end - start;
    arrow = std::min(arrow, length / 2);
    upEnd = start + arrow;
    downStart = end - arrow;
    thumbStart = thumbEnd = upEnd;
    int track = downStart - upEnd;
    int range = s.max - s.min + 1;
    if (MaxPos(s) <= s.min || track <= 0 || range <= 0) return;
    int thumb =
        s.page ? std::max(minThumb, static_cast<int>(static_cast<long long>(track) * s.page / range)) : arrow;
    thumb = std::min(thumb, track);
    thumbStart = upEnd + static_cast<int>(static_cast<long long>(track - thumb) * (s.pos - s.min) /
                                          (MaxPos(s) - s.min));
    thumbEnd = thumbStart + thumb;
}

// The position the thumb shows when its leading edge is at `edge` (window coordinates).
int PositionForThumb(HWND hwnd, int bar, int edge) {
    ScrollState* s = StateOf(hwnd, bar);
    ScrollBarParts parts = ScrollBarGeometry(hwnd, bar);
    bool vertical = bar == SB_VERT;
    int trackStart = vertical ? parts.lineUp.bottom : parts.lineUp.right;
    int trackEnd = vertical ? parts.lineDown.top : parts.lineDown.left;
    int thumb = vertical ? parts.thumb.bottom - parts.thumb.top : parts.thumb.right - parts.thumb.left;
    int travel = trackEnd - trackStart - thumb;
    // No travel means the bar is hidden or the thumb fills its track, so the position stays as it
    // is.
    if (!s || travel <= 0) return s ? s->pos : 0;
    int offset = std::clamp(edge - trackStart, 0, travel);
    // Inverse of LayOut, rounded to the nearest position. With travel 181 and positions 0..91,
    // offset 89 gives (8099 + 90) / 181 = 45, the position LayOut drew there; plain truncation
    // would give 44 and make the thumb creep.
    return s->min +
           static_cast<int>((static_cast<long long>(offset) * (MaxPos(*s) - s->min) + travel / 2) / travel);
}

// Like the platform, dragging the thumb runs its own loop until the button comes up:
// SB_THUMBTRACK while it moves, SB_THUMBPOSITION and SB_ENDSCROLL at the end.
void DragThumb(HWND hwnd, int bar, POINT start) {
    ScrollBarParts parts = ScrollBarGeometry(hwnd, bar);
    bool vertical = bar == SB_VERT;
    // Distance from the thumb's leading edge to the pointer, held constant during the drag so that
    // the thumb does not jump to the pointer at the first move.
    int grab = vertical ? start.y - parts.thumb.top : start.x - parts.thumb.left;
    UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
    ScrollState* s = StateOf(hwnd, bar);
    // Reported at the end if the drag stops before any mouse message arrives.
    int pos = s ? s->pos : 0;
    HWND before = SetCapture(hwnd);
    MSG m;
    // Handlers run inside this loop and may destroy the window or move the capture elsewhere;
    // either ends the drag.
    while (IsWindow(hwnd) && GetCapture() == hwnd) {
        if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (!WaitMessage()) break;
            continue;
        }
        if (m.message == WM_QUIT) {
            // Posted again so that the enclosing message loop sees the quit as well.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        if (m.hwnd == hwnd && (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP)) {
            POINT p{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
            // Mouse messages carry client coordinates but the bar's parts are in window
            // coordinates, so the point goes through the screen. The window's origin is read each
            // time because it may move during the drag.
            ClientToScreen(hwnd, &p);
            WindowObject* w = FindWindow(hwnd);
            if (!w) break;
            POINT o = WindowOriginOnScreen(*w);
            pos = PositionForThumb(hwnd, bar, (vertical ? p.y - o.y : p.x - o.x) - grab);
            // Keeps the full value for GetScrollInfo with SIF_TRACKPOS, since the message has only
            // 16 bits for it: position 70000 arrives as 4464. The real position is left for the
            // window to set in its handler.
            if (ScrollState* st = StateOf(hwnd, bar)) st->trackPos = pos;
            if (m.message == WM_LBUTTONUP) break;
            SendMessageA(hwnd, msg, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(pos)), 0);
            continue;
        }
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    // Whoever held the capture before (an open drop-down list) gets it back.
    if (GetCapture() == hwnd) {
        if (before && before != hwnd && IsWindow(before))
            SetCapture(before);
        else
            ReleaseCapture();
    }
    // A handler may have destroyed the window during the drag.
    if (!IsWindow(hwnd)) return;
    SendMessageA(hwnd, msg, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(pos)), 0);
    SendMessageA(hwnd, msg, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
}

} // namespace

int MinThumbLength(UINT dpi) {
    if (dpi == 0 || dpi > 100000) dpi = 96;
    return MulDiv(8, static_cast<int>(dpi), 96);
}

ScrollBarParts ScrollBarGeometry(HWND hwnd, int bar) {
    ScrollBarParts p;
    WindowObject* w = FindWindow(hwnd);
    if (!w || !ShowsBar(hwnd, bar)) return p;
    FrameMetrics m = FrameMetricsFor(w->style, w->exStyle);
    int inset = m.border + m.edge;
    int right = w->Width() - inset, bottom = w->Height() - inset;
    int top = inset + m.caption;
    const ScrollState& s = w->scroll[bar];
    const int minThumb = MinThumbLength(GetDpiForWindow(hwnd));
    int a, b, c, d;
    if (bar == SB_VERT) {
        p.bar = {right - m.vscroll, top, right, bottom - m.hscroll};
        LayOut(s, p.bar.top, p.bar.bottom, m.vscroll, minThumb, a, b, c, d);
        p.lineUp = {p.bar.left, p.bar.top, p.bar.right, a};
        p.lineDown = {p.bar.left, b, p.bar.right, p.bar.bottom};
        p.thumb = {p.bar.left, c, p.bar.right, d};
    } else {
        p.bar = {inset, bottom - m.hscroll, right - m.vscroll, bottom};
        LayOut(s, p.bar.left, p.bar.right, m.hscroll, minThumb, a, b, c, d);
        p.lineUp = {p.bar.left, p.bar.top, a, p.bar.bottom};
        p.lineDown = {b, p.bar.top, p.bar.right, p.bar.bottom};
        p.thumb = {c, p.bar.top, d, p.bar.bottom};
    }
    return p;
}

void SetScrollBarPainter(ScrollBarPainter painter) {
    Painter() = std::move(painter);
}

// FIXME: without an installed painter only the bar's area is filled; arrows and thumb are not drawn.
void PaintScrollBar(HWND hwnd, HDC dc, int bar) {
    ScrollBarParts parts = ScrollBarGeometry(hwnd, bar);
    if (parts.bar.right <= parts.bar.left || parts.bar.bottom <= parts.bar.top) return;
    if (Painter()) {
        Painter()(dc, bar, parts,
                  IsWindowEnabled(hwnd) != FALSE && DisabledArrows(hwnd, bar) != ESB_DISABLE_BOTH,
                  GetDpiForWindow(hwnd));
        return;
    }
    FillRect(dc, &parts.bar, GetSysColorBrush(COLOR_SCROLLBAR));
}

// FIXME: a held arrow or track does not repeat; each press scrolls once.
void PressScrollBar(HWND hwnd, int bar, POINT screen) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return;
    POINT o = WindowOriginOnScreen(*w);
    POINT p{screen.x - o.x, screen.y - o.y};
    ScrollBarParts parts = ScrollBarGeometry(hwnd, bar);
    // Right and bottom edges are excluded, so adjoining parts never share a pixel.
    auto in = [&](const RECT& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; };
    bool vertical = bar == SB_VERT;
    int code = -1;
    UINT off = DisabledArrows(hwnd, bar);
    if (off == ESB_DISABLE_BOTH) return;
    // The whole bar is tested last because it contains the other parts; what remains for it is the
    // track on either side of the thumb.
    if (in(parts.lineUp))
        code = (off & ESB_DISABLE_LTUP) ? -1 : SB_LINEUP;
    else if (in(parts.lineDown))
        code = (off & ESB_DISABLE_RTDN) ? -1 : SB_LINEDOWN;
    else if (in(parts.thumb))
        return DragThumb(hwnd, bar, p);
    else if (in(parts.bar))
        code = (vertical ? p.y < parts.thumb.top : p.x < parts.thumb.left) ? SB_PAGEUP : SB_PAGEDOWN;
    // A press on a disabled arrow or outside the bar sends nothing, not even SB_ENDSCROLL.
    if (code < 0) return;
    UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
    // The stored position is not changed here: the window answers by setting a new one.
    SendMessageA(hwnd, msg, MAKEWPARAM(static_cast<WORD>(code), 0), 0);
    SendMessageA(hwnd, msg, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
}

} // namespace plush::user

using namespace plush;
using namespace plush::user;

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
    if (bar == SB_CTL) return SetControlScrollInfo(hwnd, info, redraw);
    ScrollState* s = StateOf(hwnd, bar);
    if (!s || !info) return 0;
    // A reversed range collapses to the single value nMin.
    if (info->fMask & SIF_RANGE) s->min = info->nMin, s->max = std::max(info->nMin, info->nMax);
    if (info->fMask & SIF_PAGE) s->page = info->nPage;
    if (info->fMask & SIF_POS) s->pos = info->nPos;
    // Clamped once all the fields are in, so one call can raise the range to 200 and set position
    // 150; clamping against the old 0..100 would lose it.
    Clamp(*s);
    Redraw(hwnd, bar, redraw);
    return s->pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    if (bar == SB_CTL) return GetControlScrollInfo(hwnd, info);
    ScrollState* s = StateOf(hwnd, bar);
    if (!s || !info) return FALSE;
    if (info->fMask & SIF_RANGE) info->nMin = s->min, info->nMax = s->max;
    if (info->fMask & SIF_PAGE) info->nPage = s->page;
    if (info->fMask & SIF_POS) info->nPos = s->pos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->trackPos;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    if (bar == SB_CTL) return SetControlScrollPos(hwnd, pos, redraw);
    ScrollState* s = StateOf(hwnd, bar);
    if (!s) return 0;
    // The result is the position before the call, unlike SetScrollInfo, which returns the new one.
    int old = s->pos;
    s->pos = pos;
    Clamp(*s);
    Redraw(hwnd, bar, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    if (bar == SB_CTL) return GetControlScrollPos(hwnd);
    ScrollState* s = StateOf(hwnd, bar);
    return s ? s->pos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
    if (bar == SB_CTL) return SetControlScrollRange(hwnd, min, max, redraw);
    ScrollState* s = StateOf(hwnd, bar);
    if (!s) return FALSE;
    s->min = min;
    s->max = std::max(min, max);
    // A narrower range pulls the position along: 80 becomes 50 when the range shrinks to 0..50
    // without a page.
    Clamp(*s);
    Redraw(hwnd, bar, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
    if (bar == SB_CTL) return GetControlScrollRange(hwnd, min, max);
    ScrollState* s = StateOf(hwnd, bar);
    if (!s || !min || !max) return FALSE;
    *min = s->min, *max = s->max;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return FALSE;
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    DWORD bits = bar == SB_VERT   ? WS_VSCROLL
                 : bar == SB_HORZ ? WS_HSCROLL
                 : bar == SB_BOTH ? WS_VSCROLL | WS_HSCROLL
                                  : 0;
    DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    // Nothing to lay out again when the bits already match, or when `bar` is no known value and
    // selects none.
    if (style == w->style) return TRUE;
    w->style = style;
    // The bars take their room from the client area, so the frame must be worked out again after
    // the style changes; the other flags keep place, size, order and activation.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

// Returns whether anything changed, as the platform does.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    if (bar == SB_CTL) return EnableControlArrows(hwnd, arrows);
    WindowObject* w = FindWindow(hwnd);
    if (!w || bar > SB_BOTH) return FALSE;
    arrows &= ESB_DISABLE_BOTH;
    bool changed = false;
    for (int b : {SB_HORZ, SB_VERT}) {
        if (bar != SB_BOTH && static_cast<int>(bar) != b) continue;
        // An unchanged bar is neither redrawn nor counted, so repeating a call returns FALSE.
        if (w->disabledArrows[b] == arrows) continue;
        w->disabledArrows[b] = arrows;
        changed = true;
        Redraw(hwnd, b, TRUE);
    }
    return changed ? TRUE : FALSE;
}
