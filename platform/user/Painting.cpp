// Window DCs and their visible regions. Children and the siblings above a
// window are always clipped out, so each window's pixels are its own and
// painting does not depend on the order windows paint in.
#include "platform/user/Painting.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

namespace plush::user {

namespace {

struct LiveDC {
    HDC dc;
    HWND root;
    // A window's DC kept by its caller follows the window: moved, sized, shown or hidden, it
    // draws where the window is now. Null for the screen's DC and for paint DCs.
    HWND window = nullptr;
    DCArea area = DCArea::Client;
};

} // namespace

struct PaintingState {
    std::vector<LiveDC> dcs;
    // Memory kept between calls, so that getting a DC or looking for the next window to paint
    // allocates nothing once it has grown.
    raster::Region visible;
    std::vector<HWND> pending;
};

PaintingState& Session::Painting() {
    return m_painting.Get();
}

namespace {

std::vector<LiveDC>& LiveDCs() {
    return CurrentSession().Painting().dcs;
}

raster::Rect WindowRectInRoot(const WindowObject& w) {
    POINT o = WindowOriginInRoot(w);
    return {o.x, o.y, o.x + w.Width(), o.y + w.Height()};
}

raster::Rect ClientRectInRoot(const WindowObject& w) {
    POINT o = WindowOriginInRoot(w);
    return {o.x + w.client.left, o.y + w.client.top, o.x + w.client.right, o.y + w.client.bottom};
}

void SubtractSiblingsAbove(raster::Region& region, const WindowObject& w, const std::vector<HWND>& siblings) {
    for (HWND s : siblings) {
        if (s == w.handle) break;
        if (WindowObject* sw = FindWindow(s); sw && sw->IsVisibleFlag())
            region.Subtract(WindowRectInRoot(*sw));
    }
}

} // namespace

bool IsDrawable(HWND hwnd) {
    for (WindowObject* w = FindWindow(hwnd); w; w = w->IsChild() ? FindWindow(w->parent) : nullptr) {
        if (!w->IsVisibleFlag() || !w->redraw) return false;
        if (!w->IsChild()) return w->surface != nullptr;
    }
    return false;
}

void SetRedrawFlag(HWND hwnd, bool on) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return;
    w->redraw = on;
    RefreshWindowDCs();
    if (!on) {
        // While redraw is off the window is as good as hidden: what was waiting is dropped.
        for (HWND h : SubtreeOf(hwnd))
            if (WindowObject* d = FindWindow(h)) {
                d->update.Clear();
                d->erasePending = d->framePending = d->internalPaint = false;
            }
    }
}

raster::Region VisibleRegion(HWND hwnd, DCArea area) {
    raster::Region region;
    VisibleRegionInto(hwnd, area, region);
    return region;
}

void VisibleRegionInto(HWND hwnd, DCArea area, raster::Region& region) {
    region.Clear();
    WindowObject* w = FindWindow(hwnd);
    if (!w || !IsDrawable(hwnd)) return;
    region.SetRect(area == DCArea::Client ? ClientRectInRoot(*w) : WindowRectInRoot(*w));
    // A child shows only inside this window's client area, so only that part of it is cut out.
    raster::Rect client = ClientRectInRoot(*w);
    for (HWND child : w->children)
        if (WindowObject* c = FindWindow(child); c && c->IsVisibleFlag())
            region.Subtract(raster::Intersect(WindowRectInRoot(*c), client));
    const WindowObject* cur = w;
    while (cur->IsChild()) {
        const WindowObject* parent = FindWindow(cur->parent);
        if (!parent) break;
        region.Intersect(ClientRectInRoot(*parent));
        SubtractSiblingsAbove(region, *cur, parent->children);
        cur = parent;
    }
    if (cur->surface) region.Intersect(cur->surface->pixels.Bounds());
}

namespace {

POINT DcOrigin(const WindowObject& w, DCArea area) {
    POINT o = WindowOriginInRoot(w);
    if (area == DCArea::Client) o.x += w.client.left, o.y += w.client.top;
    return o;
}

} // namespace

HDC MakeWindowDC(HWND hwnd, DCArea area, const raster::Region* clip) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return nullptr;
    HWND root = RootOf(hwnd);
    WindowObject* r = FindWindow(root);
    if (!r || !r->surface) return nullptr;
    // Worked out in memory kept between calls, as the DC copies it into its own: a paint
    // that gets a DC each time allocates nothing for it. Nothing here sends a message.
    raster::Region& visible = CurrentSession().Painting().visible;
    VisibleRegionInto(hwnd, area, visible);
    if (clip) visible.Intersect(*clip);
    HDC dc = gdi::CreateSurfaceDC(&r->surface->pixels, DcOrigin(*w, area), visible,
                                  [root](const raster::Rect& damaged) {
                                      if (WindowObject* top = FindWindow(root); top && top->surface)
                                          top->surface->AddDirty(damaged);
                                  });
    if (dc) LiveDCs().push_back({dc, root, clip ? nullptr : hwnd, area});
    return dc;
}

void RefreshWindowDCs() {
    raster::Region& visible = CurrentSession().Painting().visible;
    for (const LiveDC& live : LiveDCs()) {
        if (!live.window) continue;
        WindowObject* w = FindWindow(live.window);
        WindowObject* r = FindWindow(live.root);
        if (!w || !r || !r->surface || RootOf(live.window) != live.root) continue;
        VisibleRegionInto(live.window, live.area, visible);
        gdi::RetargetSurfaceDC(live.dc, &r->surface->pixels, DcOrigin(*w, live.area), visible);
    }
}

void RetireWindowDCs(HWND hwnd) {
    static raster::Surface nowhere;
    for (LiveDC& live : LiveDCs())
        if (hwnd && live.root == hwnd) gdi::RetargetSurfaceDC(live.dc, &nowhere, {0, 0}, raster::Region());
}

void DeleteLiveDCs() {
    std::vector<LiveDC> dcs = std::move(LiveDCs());
    LiveDCs().clear();
    for (const LiveDC& live : dcs)
        DeleteDC(live.dc);
}

bool NeedsPaint(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    return w && (!w->update.IsEmpty() || w->internalPaint || w->framePending) && IsDrawable(hwnd);
}

bool NeedsClientPaint(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    return w && (!w->update.IsEmpty() || w->internalPaint) && IsDrawable(hwnd);
}

// Breadth first under each top-level window, as SubtreeOf lists them, in one list kept
// between calls: the message loop asks on every turn, and nothing here sends a message.
HWND NextWindowToPaint(HWND filter) {
    std::vector<HWND>& pending = CurrentSession().Painting().pending;
    for (HWND top : CurrentSession().TopLevels()) {
        pending.assign(1, top);
        for (std::size_t i = 0; i < pending.size(); ++i) {
            WindowObject* w = FindWindow(pending[i]);
            if (!w) continue;
            const HWND h = pending[i];
            if ((!filter || h == filter || IsChild(filter, h)) && NeedsPaint(h)) return h;
            pending.insert(pending.end(), w->children.begin(), w->children.end());
        }
    }
    return nullptr;
}

} // namespace plush::user

using namespace plush;
using namespace plush::user;

namespace {

// The screen's DC serves for measuring text and making compatible bitmaps;
// nothing draws on the screen itself, so a memory DC does.
HDC ScreenDC() {
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc) LiveDCs().push_back({dc, nullptr});
    return dc;
}

} // namespace

HDC GetDC(HWND hwnd) {
    return hwnd ? MakeWindowDC(hwnd, DCArea::Client, nullptr) : ScreenDC();
}
HDC GetWindowDC(HWND hwnd) {
    return hwnd ? MakeWindowDC(hwnd, DCArea::Window, nullptr) : ScreenDC();
}

int ReleaseDC(HWND, HDC dc) {
    auto& dcs = LiveDCs();
    auto it = std::find_if(dcs.begin(), dcs.end(), [&](const LiveDC& l) { return l.dc == dc; });
    if (it == dcs.end()) return 0;
    dcs.erase(it);
    DeleteDC(dc);
    return 1;
}
