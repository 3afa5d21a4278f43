// Top-level windows on the display: each owns a surface there and a backing
// surface holding the whole window; only the dirty parts are presented.
#include <algorithm>
#include <new>

#include "platform/user/NonClient.h"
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
    // The dialog frame marks a dialog (the message box, the colour dialog); its owner's surface
    // keeps it above that window on the screen too.
    d.dialog = d.kind == display::SurfaceKind::Framed && (w.exStyle & WS_EX_DLGMODALFRAME) != 0;
    if (const WindowObject* owner = FindWindow(w.owner); owner && owner->surface)
        d.owner = owner->surface->id;
    // The display limits the client area it shows; the window's limits include its frame.
    RECT probe = ClientRectFor(w.style, w.exStyle, {0, 0, 1000, 1000});
    int frameX = 1000 - (probe.right - probe.left), frameY = 1000 - (probe.bottom - probe.top);
    if (w.minTrack.x > 0 || w.minTrack.y > 0) {
        d.minClientWidth = std::max(1, static_cast<int>(w.minTrack.x) - frameX);
        d.minClientHeight = std::max(1, static_cast<int>(w.minTrack.y) - frameY);
    }
    if (w.maxTrack.x > 0 && w.maxTrack.y > 0) {
        d.maxClientWidth = std::max(1, static_cast<int>(w.maxTrack.x) - frameX);
        d.maxClientHeight = std::max(1, static_cast<int>(w.maxTrack.y) - frameY);
    }
    return d;
}

// A window may be far larger than any screen (a list of a few enormous rows); its backing
// surface holds at most this much of it, from its top-left corner, and what lies beyond
// is never drawn, as if it were off the screen.
constexpr int kLargestSurfaceSide = 8192;

void ResetPixels(TopLevelSurface& s, const WindowObject& w) {
    const int width = std::min(w.Width(), kLargestSurfaceSide),
              height = std::min(w.Height(), kLargestSurfaceSide);
    try {
        s.pixels.Reset(width, height);
    } catch (const std::bad_alloc&) {
        throw raster::NotEnoughMemory("window", width, height);
    }
}

// A window whose pixels cannot be had is hidden with none, so that nothing draws on or
// presents memory that is not there and nothing asks for it again until it is shown anew.
[[noreturn]] void FailWithoutPixels(HWND hwnd, WindowObject& w, const raster::NotEnoughMemory& error) {
    TopLevelSurface& s = *w.surface;
    RetireWindowDCs(hwnd);
    s.pixels = raster::Surface();
    s.dirty.clear();
    if (s.shown) WindowManager::Instance().Display().ShowSurface(s.id, false);
    s.shown = false;
    w.style &= ~WS_VISIBLE;
    throw error;
}

// Pixels are held only from the window's first showing: hidden popups (drop-down lists,
// dialogs not yet opened) cost no memory before they appear, and a hidden window draws nothing.
bool NeedsPixels(const TopLevelSurface& s, const WindowObject& w) {
    return w.IsVisibleFlag() && s.pixels.IsEmpty() && w.Width() > 0 && w.Height() > 0;
}

} // namespace

void CreateTopLevelSurface(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || w->surface) return;
    display::Display& d = WindowManager::Instance().Display();
    auto s = std::make_unique<TopLevelSurface>();
    try {
        s->id = d.CreateSurface(DescribeSurface(*w));
    } catch (const std::bad_alloc&) {
        throw raster::NotEnoughMemory("window", w->Width(), w->Height());
    }
    try {
        if (NeedsPixels(*s, *w)) ResetPixels(*s, *w);
    } catch (...) {
        d.DestroySurface(s->id);
        throw;
    }
    w->surface = std::move(s);
}

void SyncTopLevelSurface(HWND hwnd, bool sized, bool raised) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !w->surface) return;
    display::Display& d = WindowManager::Instance().Display();
    TopLevelSurface& s = *w->surface;
    try {
        d.SetSurfaceRect(s.id, {w->rect.left, w->rect.top, w->rect.right, w->rect.bottom},
                         {w->client.left, w->client.top, w->client.right, w->client.bottom});
    } catch (const std::bad_alloc&) {
        FailWithoutPixels(hwnd, *w, raster::NotEnoughMemory("window", w->Width(), w->Height()));
    }
    if ((sized && !s.pixels.IsEmpty()) || NeedsPixels(s, *w)) {
        try {
            ResetPixels(s, *w);
        } catch (const raster::NotEnoughMemory& e) {
            FailWithoutPixels(hwnd, *w, e);
        }
        try {
            d.ReservePixels(s.id);
        } catch (const std::bad_alloc&) {
            FailWithoutPixels(hwnd, *w, raster::NotEnoughMemory("window", w->Width(), w->Height()));
        }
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

// A surface is shown only once its first pixels are there to present. The display only
// copies pixels and queues its own events, so the list of top-level windows cannot change
// while it is walked.
void PresentAll() {
    WindowManager& wm = WindowManager::Instance();
    const std::vector<HWND>& tops = wm.State().TopLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        WindowObject* w = FindWindow(*it);
        if (!w || !w->surface || !w->IsVisibleFlag()) continue;
        TopLevelSurface& s = *w->surface;
        try {
            if (!s.shown) {
                s.dirty.assign(1, s.pixels.Bounds());
                wm.Display().Present(s.id, s.pixels, s.dirty);
                wm.Display().ShowSurface(s.id, true);
                s.shown = true;
            } else if (!s.dirty.empty()) {
                wm.Display().Present(s.id, s.pixels, s.dirty);
            }
        } catch (const std::bad_alloc&) {
            // The error ends the walk; hidden with no pixels, the window is skipped from now on.
            FailWithoutPixels(*it, *w, raster::NotEnoughMemory("window", w->Width(), w->Height()));
        }
        s.dirty.clear();
    }
}

} // namespace plush::user
