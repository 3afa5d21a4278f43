// SetWindowPos and what is built on it: moving, sizing, z-order, showing and
// hiding, with WM_WINDOWPOSCHANGING (whose record the window may rewrite) and
// WM_WINDOWPOSCHANGED.
#include "platform/user/Placement.h"

#include <algorithm>
#include <new>

#include "platform/user/Activation.h"
#include "platform/user/NonClient.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

using namespace plush;
using namespace plush::user;

namespace {

// Changes of place, size, z-order and visibility meet in SetWindowPos, which lets the window
// rewrite the request, asks for the new client area, stores the result, and only then activates,
// repaints and reports it. ShowWindow, MoveWindow and BringWindowToTop are built on it, with
// minimising and restoring handed to their own functions. The remaining functions enable windows,
// convert coordinates, find the window under a point and work out frame and tracking sizes. A
// child's rect is in its parent's client coordinates, while client is relative to the window's own
// corner. Handlers may destroy the window, so it is looked up again after messages.
RECT Offset(RECT r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Drops requests that would change nothing, such as showing a visible window, so the flags the
// window receives describe real changes. A child is never activated through here, and a window
// cannot be placed behind itself.
UINT NormaliseFlags(const WindowObject& w, HWND insertAfter, UINT flags) {
    if (w.IsChild()) flags |= SWP_NOACTIVATE;
    if ((flags & SWP_SHOWWINDOW) && w.IsVisibleFlag()) flags &= ~SWP_SHOWWINDOW;
    if ((flags & SWP_HIDEWINDOW) && !w.IsVisibleFlag()) flags &= ~SWP_HIDEWINDOW;
    if (insertAfter == w.handle) flags |= SWP_NOZORDER;
    return flags;
}

// Asks the window for its new client area after a size or frame change.
RECT CalcClient(HWND hwnd, const RECT& newRect, const WindowObject& w, WINDOWPOS& wp) {
    // The window gets its new rectangle, its old one and its old client, all in the same
    // coordinates, and overwrites the first with the new client area. The answer is then made
    // relative to the window: for a window at 100, 50, a reply starting at 103, 76 is stored as 3,
    // 26.
    NCCALCSIZE_PARAMS p{};
    p.rgrc[0] = newRect;
    p.rgrc[1] = w.rect;
    p.rgrc[2] = Offset(w.client, w.rect.left, w.rect.top);
    p.lppos = &wp;
    SendToWindow(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&p));
    return Offset(p.rgrc[0], -newRect.left, -newRect.top);
}

void ApplyZOrder(WindowObject& w, HWND insertAfter) {
    if (!w.IsChild()) {
        // Only these two special values touch the topmost bit; any other insertAfter leaves it as
        // it was.
        if (insertAfter == HWND_TOPMOST) w.exStyle |= WS_EX_TOPMOST;
        if (insertAfter == HWND_NOTOPMOST) w.exStyle &= ~WS_EX_TOPMOST;
    }
    LinkWindow(w, insertAfter);
}

// What must be painted again after a change; the backing surface holds whole
// windows, so a top-level window that only moved needs nothing.
void InvalidateAfterChange(HWND hwnd, const RECT& oldRect, bool wasShown, bool moved, bool sized,
                           UINT flags) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || (flags & SWP_NOREDRAW)) return;
    bool shown = IsShownOnScreen(hwnd);
    // A child that moved, changed size or vanished uncovers part of its parent. Its old rectangle
    // is already in the parent's client coordinates, so it can be passed on unchanged. This comes
    // before the test of shown, as a child just hidden needs it too.
    if (w->IsChild() && wasShown && (moved || sized || !shown)) {
        RECT old = oldRect;
        RedrawWindow(w->parent, &old, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    if (!shown) return;
    bool whole = sized || !wasShown || (w->IsChild() && moved);
    // A window that appears or changes size has its frame and background drawn at once; one
    // that only moved is painted later (its pixels are not carried along).
    UINT now = (sized || !wasShown) ? RDW_ERASENOW : 0;
    if (whole)
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | now);
    else if (flags & SWP_FRAMECHANGED)
        InvalidateFrame(hwnd);
}

void MoveFocusOutOfHidden(HWND hwnd) {
    WindowManager& wm = WindowManager::Instance();
    WindowObject* w = FindWindow(hwnd);
    if (!w) return;
    if (wm.State().CaptureWindow() && IsSelfOrAncestor(hwnd, wm.State().CaptureWindow()) &&
        !IsShownOnScreen(wm.State().CaptureWindow()))
        ReleaseCapture();
    if (wm.State().FocusWindow() && IsSelfOrAncestor(hwnd, wm.State().FocusWindow()))
        SetFocus(w->IsChild() ? w->parent : nullptr);
    if (wm.State().ActiveWindow() == hwnd) DeactivateDestroyed(hwnd);
}

UINT ClientChangeFlags(const WindowObject& w, const RECT& oldRect, const RECT& oldClient) {
    UINT extra = 0;
    // Compares the client origin with the window's position added in. A window going from 10 to 12
    // while its client offset goes from 3 to 1 has its client at 13 both times, so the client did
    // not move.
    if (w.rect.left + w.client.left == oldRect.left + oldClient.left &&
        w.rect.top + w.client.top == oldRect.top + oldClient.top)
        extra |= kSwpNoClientMove;
    if (w.ClientWidth() == oldClient.right - oldClient.left &&
        w.ClientHeight() == oldClient.bottom - oldClient.top)
        extra |= kSwpNoClientSize;
    return extra;
}

} // namespace

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return FALSE;
    std::shared_ptr<WindowObject> keep = WindowManager::Instance().Hold(hwnd);
    flags = NormaliseFlags(*w, insertAfter, flags);
    WINDOWPOS wp{hwnd, insertAfter, x, y, cx, cy, flags};
    if (flags & SWP_NOMOVE) wp.x = w->rect.left, wp.y = w->rect.top;
    if (flags & SWP_NOSIZE) wp.cx = w->Width(), wp.cy = w->Height();
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendToWindow(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        if (!(w = FindWindow(hwnd))) return FALSE;
    }
    flags = wp.flags;
    RECT oldRect = w->rect, oldClient = w->client;
    RECT newRect = oldRect;
    if (!(flags & SWP_NOMOVE)) newRect = Offset(newRect, wp.x - oldRect.left, wp.y - oldRect.top);
    if (!(flags & SWP_NOSIZE))
        newRect.right = newRect.left + std::max(wp.cx, 0), newRect.bottom = newRect.top + std::max(wp.cy, 0);
    bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
    bool sized = newRect.right - newRect.left != w->Width() || newRect.bottom - newRect.top != w->Height();
    RECT newClient = oldClient;
    if (sized || (flags & SWP_FRAMECHANGED)) {
        newClient = CalcClient(hwnd, newRect, *w, wp);
        if (!(w = FindWindow(hwnd))) return FALSE;
    }
    bool wasShown = IsShownOnScreen(hwnd);
    w->rect = newRect;
    w->client = newClient;
    if (!(flags & SWP_NOZORDER)) ApplyZOrder(*w, wp.hwndInsertAfter);
    if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
    if (w->surface) {
        try {
            SyncTopLevelSurface(hwnd, sized, !(flags & SWP_NOZORDER));
        } catch (const std::bad_alloc&) {
            // The window went hidden, having no pixels: the focus and the capture leave it.
            RefreshWindowDCs();
            MoveFocusOutOfHidden(hwnd);
            throw;
        }
    }
    RefreshWindowDCs();
    // Activation, then the frame and background, then WM_WINDOWPOSCHANGED, as on the platform.
    if (!w->IsChild() && !(flags & SWP_NOACTIVATE) && !(w->exStyle & WS_EX_NOACTIVATE) &&
        IsShownOnScreen(hwnd))
        SetActiveWindow(hwnd);
    if (!(w = FindWindow(hwnd))) return TRUE;
    InvalidateAfterChange(hwnd, oldRect, wasShown, moved, sized, flags);
    if (!(w = FindWindow(hwnd))) return TRUE;
    wp.x = w->rect.left, wp.y = w->rect.top, wp.cx = w->Width(), wp.cy = w->Height();
    wp.flags = flags | ClientChangeFlags(*w, oldRect, oldClient);
    const bool topLevel = !w->IsChild();
    SendToWindow(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))
        NotifyWinEvent(flags & SWP_SHOWWINDOW ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, hwnd, OBJID_WINDOW,
                       CHILDID_SELF);
    // A top-level window that moves ends the modes of what it placed (an open list stays behind).
    if (moved && topLevel && FindWindow(hwnd)) CancelModeForMove(hwnd);
    // A hidden window gives up the focus, the capture and the activation once it is hidden.
    if (flags & SWP_HIDEWINDOW) MoveFocusOutOfHidden(hwnd);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// FIXME: maximising is not done: SW_MAXIMIZE shows the window as it is. Child windows are not
// minimised either (the minimising commands show them as they are).
BOOL ShowWindow(HWND hwnd, int cmd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return FALSE;
    // Tested before the visibility comparison below, which would otherwise return early for a
    // window that is already visible.
    if (!w->IsChild() && IsMinimizeCommand(cmd)) return MinimizeTopLevel(hwnd, cmd);
    if ((w->style & WS_MINIMIZE) && (cmd == SW_RESTORE || cmd == SW_SHOWNORMAL || cmd == SW_SHOWDEFAULT))
        return RestoreTopLevel(hwnd);
    bool wasVisible = w->IsVisibleFlag();
    bool show = cmd != SW_HIDE;
    // Showing a visible window ends here: no message is sent, and it is neither raised nor
    // activated.
    if (show == wasVisible) return wasVisible ? TRUE : FALSE;
    SendToWindow(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!(w = FindWindow(hwnd))) return wasVisible ? TRUE : FALSE;
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    // Children and windows shown with SW_SHOWNA keep their z-order; with the other show commands a
    // top-level window rises to HWND_TOP.
    if (w->IsChild() || !show || cmd == SW_SHOWNA) flags |= SWP_NOZORDER;
    if (w->IsChild() || !show || cmd == SW_SHOWNA || cmd == SW_SHOWNOACTIVATE || cmd == SW_SHOWMINNOACTIVE)
        flags |= SWP_NOACTIVATE;
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
    // The result tells whether the window was visible before, not whether the call worked.
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    return IsShownOnScreen(hwnd) ? TRUE : FALSE;
}

BOOL BringWindowToTop(HWND hwnd) {
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return FALSE;
    bool wasDisabled = w->IsDisabledFlag();
    if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
    WindowManager& wm = WindowManager::Instance();
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        if (wm.State().CaptureWindow() && IsSelfOrAncestor(hwnd, wm.State().CaptureWindow()))
            SendToWindow(wm.State().CaptureWindow(), WM_CANCELMODE, 0, 0);
        if (wm.State().FocusWindow() && IsSelfOrAncestor(hwnd, wm.State().FocusWindow())) SetFocus(nullptr);
    }
    SendToWindow(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    // Looks at the window's own flag only; a child of a disabled parent still counts as enabled.
    return w && !w->IsDisabledFlag() ? TRUE : FALSE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !rect) return FALSE;
    POINT o = WindowOriginOnScreen(*w);
    *rect = {o.x, o.y, o.x + w->Width(), o.y + w->Height()};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !rect) return FALSE;
    *rect = {0, 0, w->ClientWidth(), w->ClientHeight()};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !point) return FALSE;
    POINT o = ClientOriginOnScreen(*w);
    point->x += o.x, point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !point) return FALSE;
    POINT o = ClientOriginOnScreen(*w);
    point->x -= o.x, point->y -= o.y;
    return TRUE;
}

// A null handle stands for the screen, with origin 0, 0. From a client at 100, 50 to one at 30, 20
// each point moves by 70, 30, and the result holds 70 in the low word and 30 in the high word. An
// unknown handle gives 0, the same answer as a shift of nothing.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    POINT a{0, 0}, b{0, 0};
    if (from) {
        WindowObject* w = FindWindow(from);
        if (!w) return 0;
        a = ClientOriginOnScreen(*w);
    }
    if (to) {
        WindowObject* w = FindWindow(to);
        if (!w) return 0;
        b = ClientOriginOnScreen(*w);
    }
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i)
        points[i].x += dx, points[i].y += dy;
    return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

namespace {

bool ContainsScreenPoint(const WindowObject& w, POINT p) {
    POINT o = WindowOriginOnScreen(w);
    // The right and bottom edges are outside, so of two windows that touch, only one contains a
    // point on the seam.
    return p.x >= o.x && p.y >= o.y && p.x < o.x + w.Width() && p.y < o.y + w.Height();
}

bool ClientContainsScreenPoint(const WindowObject& w, POINT p) {
    POINT o = ClientOriginOnScreen(w);
    return p.x >= o.x && p.y >= o.y && p.x < o.x + w.ClientWidth() && p.y < o.y + w.ClientHeight();
}

// Goes down one level per turn until no child contains the point. A point on a window's frame
// stops at that window, as children show only within the client area. The first match wins because
// children are listed from the top down. With skipDisabled, a disabled child is passed over for a
// sibling below it or else the parent.
HWND DeepestAt(HWND hwnd, POINT screen, bool skipDisabled) {
    for (;;) {
        WindowObject* w = FindWindow(hwnd);
        if (!w || !ClientContainsScreenPoint(*w, screen)) return hwnd;
        HWND next = nullptr;
        for (HWND child : w->children) {
            WindowObject* c = FindWindow(child);
            if (!c || !c->IsVisibleFlag() || (skipDisabled && c->IsDisabledFlag())) continue;
            if (ContainsScreenPoint(*c, screen)) {
                next = child;
                break;
            }
        }
        if (!next) return hwnd;
        hwnd = next;
    }
}

HWND TopLevelAt(POINT screen) {
    for (HWND top : CurrentSession().TopLevels())
        if (WindowObject* t = FindWindow(top);
            t && t->IsVisibleFlag() && !(t->style & WS_MINIMIZE) && ContainsScreenPoint(*t, screen))
            return top;
    return nullptr;
}

} // namespace

HWND plush::user::WindowUnderPoint(POINT screen) {
    HWND top = TopLevelAt(screen);
    return top ? DeepestAt(top, screen, false) : nullptr;
}

// Starts from the given root, so the answer does not depend on other top-level windows covering
// the point.
HWND plush::user::WindowUnderPointIn(HWND root, POINT screen) {
    WindowObject* r = FindWindow(root);
    if (!r || !r->IsVisibleFlag() || (r->style & WS_MINIMIZE) || !ContainsScreenPoint(*r, screen))
        return nullptr;
    return DeepestAt(root, screen, false);
}

HWND WindowFromPoint(POINT point) {
    HWND top = TopLevelAt(point);
    // Disabled children are skipped, but a disabled top-level window can still be returned.
    return top ? DeepestAt(top, point, true) : nullptr;
}

// The point is in the parent's client coordinates, as are the rects of its children. Only direct
// children are tested, hidden and disabled ones included. A point outside the client gives null,
// and one that hits no child gives the parent itself.
HWND ChildWindowFromPoint(HWND parent, POINT point) {
    WindowObject* w = FindWindow(parent);
    if (!w) return nullptr;
    if (point.x < 0 || point.y < 0 || point.x >= w->ClientWidth() || point.y >= w->ClientHeight())
        return nullptr;
    for (HWND child : w->children)
        if (WindowObject* c = FindWindow(child); c && point.x >= c->rect.left && point.x < c->rect.right &&
                                                 point.y >= c->rect.top && point.y < c->rect.bottom)
            return child;
    return parent;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect) return FALSE;
    // The reverse of ClientRectFor, from the same metrics: with border 3 and caption 23, a client
    // of 0, 0, 194, 71 grows to -3, -26, 197, 74, a window of 200 by 100.
    FrameMetrics m = FrameMetricsFor(style, exStyle);
    int inset = m.border + m.edge;
    rect->left -= inset;
    rect->top -= inset + m.caption;
    rect->right += inset + m.vscroll;
    rect->bottom += inset + m.hscroll;
    return TRUE;
}

MINMAXINFO plush::user::DefaultMinMaxInfo(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    raster::Rect screen = WindowManager::Instance().Display().ScreenRect();
    FrameMetrics m = w ? FrameMetricsFor(w->style, w->exStyle) : FrameMetrics{};
    MINMAXINFO mmi{};
    // A maximised window is larger than the screen by its border on each side: on a 1920 by 1080
    // screen, border 3 gives 1926 by 1086 at -3, -3. An unknown window counts as having no border.
    mmi.ptMaxSize = {screen.Width() + 2 * m.border, screen.Height() + 2 * m.border};
    mmi.ptMaxPosition = {-m.border, -m.border};
    mmi.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    mmi.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXIMIZED) + 8, GetSystemMetrics(SM_CYMAXIMIZED) + 8};
    return mmi;
}
