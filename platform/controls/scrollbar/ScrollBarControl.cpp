// The scroll bar control: its values, SBM_* messages, painting and presses.
#include "platform/controls/scrollbar/ScrollBarControl.h"
#include "platform/controls/core/ControlClass.h"

#include <algorithm>

#include "platform/controls/core/WindowStateRegistry.h"
#include "platform/controls/scrollbar/ScrollBar.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"

namespace plush::controls {

namespace {

struct ScrollBarWindow {
    HWND hwnd = nullptr;
    bool vertical = true;
    user::ScrollState state;
    ScrollBarTracker tracker;
};

WindowStateRegistry<ScrollBarWindow>& Registry() {
    static WindowStateRegistry<ScrollBarWindow> registry;
    return registry;
}

int MaxPos(const user::ScrollState& s) {
    return s.max - std::max<int>(static_cast<int>(s.page) - 1, 0);
}

void Clamp(user::ScrollState& s) {
    s.pos = std::clamp(s.pos, s.min, std::max(s.min, MaxPos(s)));
    s.trackPos = s.pos;
}

user::ScrollBarParts PartsOf(const ScrollBarWindow& w) {
    RECT c{};
    GetClientRect(w.hwnd, &c);
    return LayOutScrollBar(c, w.vertical, w.state, GetDpiForWindow(w.hwnd));
}

void Paint(ScrollBarWindow& w) {
    ScopedPaint paint(w.hwnd);
    if (!paint.Dc()) return;
    PaintScrollBarParts(paint.Dc(), w.vertical ? SB_VERT : SB_HORZ, PartsOf(w),
                        IsWindowEnabled(w.hwnd) != FALSE, w.tracker.Pressed(), GetDpiForWindow(w.hwnd));
}

LRESULT SetInfo(ScrollBarWindow& w, const SCROLLINFO* info, BOOL redraw) {
    if (!info) return 0;
    if (info->fMask & SIF_RANGE) w.state.min = info->nMin, w.state.max = std::max(info->nMin, info->nMax);
    if (info->fMask & SIF_PAGE) w.state.page = info->nPage;
    if (info->fMask & SIF_POS) w.state.pos = info->nPos;
    Clamp(w.state);
    if (redraw) InvalidateRect(w.hwnd, nullptr, TRUE);
    return w.state.pos;
}

LRESULT GetInfo(const ScrollBarWindow& w, SCROLLINFO* info) {
    if (!info) return FALSE;
    if (info->fMask & SIF_RANGE) info->nMin = w.state.min, info->nMax = w.state.max;
    if (info->fMask & SIF_PAGE) info->nPage = w.state.page;
    if (info->fMask & SIF_POS) info->nPos = w.state.pos;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = w.tracker.Active() ? w.tracker.TrackPosition() : w.state.pos;
    return TRUE;
}

void Press(ScrollBarWindow& w, POINT p) {
    HWND hwnd = w.hwnd;
    bool vertical = w.vertical;
    ScrollBarTracker::Bar bar;
    bar.parts = [hwnd] {
        std::shared_ptr<ScrollBarWindow> s = Registry().Find(hwnd);
        return s ? PartsOf(*s) : user::ScrollBarParts{};
    };
    bar.state = [hwnd] {
        std::shared_ptr<ScrollBarWindow> s = Registry().Find(hwnd);
        return s ? s->state : user::ScrollState{};
    };
    bar.send = [hwnd, vertical](int code, int pos) {
        HWND parent = GetParent(hwnd);
        if (!parent) return;
        SendMessageA(parent, vertical ? WM_VSCROLL : WM_HSCROLL,
                     MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
                     reinterpret_cast<LPARAM>(hwnd));
        InvalidateRect(hwnd, nullptr, FALSE);
    };
    if (!w.tracker.Press(hwnd, vertical ? SB_VERT : SB_HORZ, std::move(bar), p)) return;
    SetCapture(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT Handle(ScrollBarWindow& w, UINT msg, WPARAM wParam, LPARAM lParam) {
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (msg) {
    case SBM_SETSCROLLINFO:
        return SetInfo(w, reinterpret_cast<const SCROLLINFO*>(lParam), static_cast<BOOL>(wParam));
    case SBM_GETSCROLLINFO:
        return GetInfo(w, reinterpret_cast<SCROLLINFO*>(lParam));
    case SBM_SETPOS: {
        int old = w.state.pos;
        w.state.pos = static_cast<int>(wParam);
        Clamp(w.state);
        if (lParam) InvalidateRect(w.hwnd, nullptr, TRUE);
        return old;
    }
    case SBM_GETPOS:
        return w.state.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        SCROLLINFO si{sizeof si, SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0, 0, 0};
        SetInfo(w, &si, msg == SBM_SETRANGEREDRAW);
        return w.state.pos;
    }
    case SBM_GETRANGE:
        if (wParam) *reinterpret_cast<int*>(wParam) = w.state.min;
        if (lParam) *reinterpret_cast<int*>(lParam) = w.state.max;
        return 0;
    case WM_PAINT:
        Paint(w);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        Press(w, p);
        return 0;
    case WM_MOUSEMOVE:
        if (w.tracker.Active()) w.tracker.Move(p);
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (w.tracker.Active()) w.tracker.Release();
        if (msg == WM_LBUTTONUP && GetCapture() == w.hwnd) ReleaseCapture();
        InvalidateRect(w.hwnd, nullptr, FALSE);
        return 0;
    case WM_TIMER:
        if (wParam == ScrollBarTracker::kRepeatTimer) w.tracker.OnTimer();
        return 0;
    case WM_ENABLE:
        InvalidateRect(w.hwnd, nullptr, TRUE);
        return 0;
    default:
        return DefWindowProcA(w.hwnd, msg, wParam, lParam);
    }
}

LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (!cs) return FALSE;
        auto w = std::make_shared<ScrollBarWindow>();
        w->hwnd = hwnd;
        w->vertical = (static_cast<DWORD>(cs->style) & SBS_VERT) != 0;
        Registry().Add(hwnd, w);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    std::shared_ptr<ScrollBarWindow> self = Registry().Find(hwnd);
    if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        Registry().Remove(hwnd);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    return Handle(*self, msg, wParam, lParam);
}

} // namespace

user::ScrollBarParts LayOutScrollBar(const RECT& area, bool vertical, const user::ScrollState& s, UINT dpi) {
    user::ScrollBarParts p;
    p.bar = area;
    int start = vertical ? area.top : area.left, end = vertical ? area.bottom : area.right;
    int breadth = vertical ? area.right - area.left : area.bottom - area.top;
    int arrow = std::min(breadth, (end - start) / 2);
    int upEnd = start + arrow, downStart = end - arrow;
    int thumbStart = upEnd, thumbEnd = upEnd;
    int track = downStart - upEnd, range = s.max - s.min + 1;
    if (MaxPos(s) > s.min && track > 0 && range > 0) {
        int thumb = s.page ? std::max(user::MinThumbLength(dpi),
                                      static_cast<int>(static_cast<long long>(track) * s.page / range))
                           : arrow;
        thumb = std::min(thumb, track);
        thumbStart = upEnd + static_cast<int>(static_cast<long long>(track - thumb) * (s.pos - s.min) /
                                              (MaxPos(s) - s.min));
        thumbEnd = thumbStart + thumb;
    }
    if (vertical) {
        p.lineUp = {area.left, area.top, area.right, upEnd};
        p.lineDown = {area.left, downStart, area.right, area.bottom};
        p.thumb = {area.left, thumbStart, area.right, thumbEnd};
    } else {
        p.lineUp = {area.left, area.top, upEnd, area.bottom};
        p.lineDown = {downStart, area.top, area.right, area.bottom};
        p.thumb = {thumbStart, area.top, thumbEnd, area.bottom};
    }
    return p;
}

void RegisterScrollBarClass() {
    RegisterControlClass(kScrollBarClass, ScrollBarProc, CS_DBLCLKS);
}

} // namespace plush::controls
