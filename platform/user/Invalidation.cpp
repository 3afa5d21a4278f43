// Update regions: invalidating and validating, painting on request
// (BeginPaint/EndPaint, WM_NCPAINT, WM_ERASEBKGND) and painting at once.
#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/user/Caret.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

using namespace plush;
using namespace plush::user;

namespace {

raster::Rect ClientBounds(const WindowObject& w) {
    return {0, 0, w.ClientWidth(), w.ClientHeight()};
}

raster::Region AreaOf(const WindowObject& w, const RECT* rect, HRGN region) {
    raster::Region area(ClientBounds(w));
    // A region stands for exactly its own pixels (a stale handle for none) and, as on the
    // platform, the rectangle is then ignored.
    if (region) {
        const gdi::RegionObject* r = gdi::Find<gdi::RegionObject>(region);
        area.Intersect(r ? r->region : raster::Region());
    } else if (rect) {
        area.Intersect(raster::Rect{rect->left, rect->top, rect->right, rect->bottom});
    }
    return area;
}

void ApplyToWindow(WindowObject& w, const raster::Region& area, UINT flags) {
    if (flags & RDW_INVALIDATE) {
        if (!area.IsEmpty()) w.update.Union(area);
        if (flags & RDW_ERASE) w.erasePending = true;
        if (flags & RDW_FRAME) w.framePending = true;
    }
    if (flags & RDW_INTERNALPAINT) w.internalPaint = true;
    if (flags & RDW_VALIDATE) {
        w.update.Subtract(area);
        if (w.update.IsEmpty()) w.erasePending = false;
        if (flags & RDW_NOFRAME) w.framePending = false;
    }
    if (flags & RDW_NOINTERNALPAINT) w.internalPaint = false;
    if (flags & RDW_NOERASE) w.erasePending = false;
}

// Which children an invalidation or forced paint reaches: all with RDW_ALLCHILDREN, none
// with RDW_NOCHILDREN, and by default those of a window without WS_CLIPCHILDREN (whose own
// painting covers them), down to the first window that clips its children.
bool ReachesChildren(const WindowObject& w, UINT flags) {
    if (flags & RDW_NOCHILDREN) return false;
    return (flags & RDW_ALLCHILDREN) || !(w.style & WS_CLIPCHILDREN);
}

void ApplyToChildren(const WindowObject& w, const raster::Region& area, UINT flags) {
    if (!ReachesChildren(w, flags)) return;
    std::vector<HWND> children = w.children;
    for (HWND child : children) {
        WindowObject* c = FindWindow(child);
        if (!c || !IsDrawable(child)) continue;
        raster::Region sub = area;
        sub.Offset(-(c->rect.left + c->client.left), -(c->rect.top + c->client.top));
        sub.Intersect(ClientBounds(*c));
        bool touchesWindow = area.Intersects({c->rect.left, c->rect.top, c->rect.right, c->rect.bottom});
        if (!touchesWindow) continue;
        UINT childFlags = flags;
        ApplyToWindow(*c, sub, childFlags);
        ApplyToChildren(*c, sub, childFlags);
    }
}

void SendFramePaint(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !w->framePending) return;
    w->framePending = false;
    SendToWindow(hwnd, WM_NCPAINT, 1, 0);
}

// A client DC clipped to a region of the client area.
HDC UpdateRegionDC(HWND hwnd, const raster::Region& region) {
    WindowObject* w = FindWindow(hwnd);
    WindowObject* r = FindWindow(RootOf(hwnd));
    if (!w || !r) return nullptr;
    POINT o = ClientOriginOnScreen(*w);
    POINT rootOrigin = WindowOriginOnScreen(*r);
    raster::Region clip = region;
    clip.Offset(o.x - rootOrigin.x, o.y - rootOrigin.y);
    return MakeWindowDC(hwnd, DCArea::Client, &clip);
}

// The frame and the background at once (a window being shown gets them before it is
// told it moved); the update region stays for the WM_PAINT that follows.
void EraseNow(HWND hwnd) {
    SendFramePaint(hwnd);
    WindowObject* w = FindWindow(hwnd);
    if (!w || !w->erasePending || w->update.IsEmpty()) return;
    w->erasePending = false;
    HDC dc = UpdateRegionDC(hwnd, w->update);
    if (!dc) return;
    bool erased = SendToWindow(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
    ReleaseDC(hwnd, dc);
    if ((w = FindWindow(hwnd))) w->eraseRefused = !erased;
}

void PaintNow(HWND hwnd, UINT flags) {
    if (flags & RDW_UPDATENOW) {
        UpdateWindow(hwnd);
    } else if (flags & RDW_ERASENOW) {
        EraseNow(hwnd);
    }
    WindowObject* w = FindWindow(hwnd);
    if (!w || !ReachesChildren(*w, flags)) return;
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        PaintNow(child, flags);
}

} // namespace

void plush::user::PaintFrameNow(HWND hwnd) {
    SendFramePaint(hwnd);
}

void plush::user::InvalidateFrame(HWND hwnd) {
    RECT none{0, 0, 0, 0};
    RedrawWindow(hwnd, &none, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    if (!hwnd) {
        std::vector<HWND> tops = CurrentSession().TopLevels();
        for (HWND top : tops)
            RedrawWindow(top, nullptr, nullptr, flags | RDW_ALLCHILDREN);
        return TRUE;
    }
    WindowObject* w = FindWindow(hwnd);
    if (!w) return FALSE;
    if (!IsDrawable(hwnd)) return TRUE; // nothing of it is on screen to be painted again
    raster::Region area = AreaOf(*w, rect, region);
    ApplyToWindow(*w, area, flags);
    // Children sit in client coordinates of this window; so does the area.
    ApplyToChildren(*w, area, flags);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) PaintNow(hwnd, flags);
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    if (!hwnd) return FALSE;
    return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE);
}

BOOL UpdateWindow(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return FALSE;
    if (!NeedsPaint(hwnd)) return TRUE;
    if (w->update.IsEmpty() && !w->internalPaint) {
        SendFramePaint(hwnd);
        return TRUE;
    }
    SendToWindow(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return FALSE;
    const raster::Rect& b = w->update.Bounds();
    if (rect) *rect = {b.left, b.top, b.right, b.bottom};
    if (erase && w->erasePending && !w->update.IsEmpty()) {
        w->erasePending = false;
        HDC dc = MakeWindowDC(hwnd, DCArea::Client, nullptr);
        SendToWindow(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(hwnd, dc);
    }
    return w->update.IsEmpty() ? FALSE : TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !ps) return nullptr;
    *ps = PAINTSTRUCT{};
    HideCaretForPaint(hwnd);
    SendFramePaint(hwnd);
    if (!(w = FindWindow(hwnd))) return nullptr;
    raster::Region paint = w->update;
    bool erase = w->erasePending;
    bool refused = w->eraseRefused;
    w->update.Clear();
    w->erasePending = w->eraseRefused = w->internalPaint = false;
    HDC dc = UpdateRegionDC(hwnd, paint);
    ps->hdc = dc;
    const raster::Rect& b = paint.Bounds();
    ps->rcPaint = {b.left, b.top, b.right, b.bottom};
    ps->fErase = refused ? TRUE : FALSE;
    if (erase && dc)
        ps->fErase = SendToWindow(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (!ps) return FALSE;
    if (ps->hdc) ReleaseDC(hwnd, ps->hdc);
    ShowCaretAfterPaint(hwnd);
    return TRUE;
}
