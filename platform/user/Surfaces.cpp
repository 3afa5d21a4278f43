// Top-level windows on the display: each owns a surface there and a backing
// surface holding the whole window; only the dirty parts are presented.
#include <algorithm>

#include "platform/user/Painting.h"
#include "platform/user/WindowTree.h"

namespace plush::user {

namespace {

display::SurfaceDesc DescribeSurface(const WindowObject& w) {
    display::SurfaceDesc d;
    bool caption = (w.style & WS_CAPTION) == WS_CAPTION;
    d.kind = (w.style & WS_POPUP) && !caption ? display::SurfaceKind::Popup : display::SurfaceKind::Framed;
    d.title = w.text;
    d.windowRect = {w.rect.left, w.rect.top, w.rect.right, w.rect.bottom};
    d.clientRect = {w.client.left, w.client.top, w.client.right, w.client.bottom};
    d.resizable = (w.style & WS_THICKFRAME) != 0;
    d.minimizable = (w.style & WS_MINIMIZEBOX) != 0;
    d.maximizable = (w.style & WS_MAXIMIZEBOX) != 0;
    return d;
}

} // namespace

void CreateTopLevelSurface(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || w->surface) return;
    auto s = std::make_unique<TopLevelSurface>();
    s->id = WindowManager::Instance().Display().CreateSurface(DescribeSurface(*w));
    s->pixels.Reset(w->Width(), w->Height());
    w->surface = std::move(s);
}

void SyncTopLevelSurface(HWND hwnd, bool sized, bool raised) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !w->surface) return;
    display::Display& d = WindowManager::Instance().Display();
    TopLevelSurface& s = *w->surface;
    d.SetSurfaceRect(s.id, {w->rect.left, w->rect.top, w->rect.right, w->rect.bottom},
                     {w->client.left, w->client.top, w->client.right, w->client.bottom});
    if (sized) {
        s.pixels.Reset(w->Width(), w->Height());
        s.dirty.clear();
        s.AddDirty(s.pixels.Bounds());
    }
    if (!w->IsVisibleFlag() && s.shown) {
        d.ShowSurface(s.id, false);
        s.shown = false;
    }
    if (raised && s.shown) d.RaiseSurface(s.id);
}

void SetSurfaceTitle(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (w && w->surface) WindowManager::Instance().Display().SetTitle(w->surface->id, w->text);
}

// A surface is shown only once its first pixels are there to present.
void PresentAll() {
    WindowManager& wm = WindowManager::Instance();
    std::vector<HWND> tops = wm.topLevels;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        WindowObject* w = FindWindow(*it);
        if (!w || !w->surface || !w->IsVisibleFlag()) continue;
        TopLevelSurface& s = *w->surface;
        if (!s.shown) {
            s.dirty.assign(1, s.pixels.Bounds());
            wm.Display().Present(s.id, s.pixels, s.dirty);
            wm.Display().ShowSurface(s.id, true);
            s.shown = true;
        } else if (!s.dirty.empty()) {
            wm.Display().Present(s.id, s.pixels, s.dirty);
        }
        s.dirty.clear();
    }
}

} // namespace plush::user
