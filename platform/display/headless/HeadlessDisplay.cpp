// The virtual screen: surfaces, z-order, focus, injected input and screenshots.
#include "platform/display/headless/HeadlessDisplay.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/raster/Codecs.h"

namespace plush::display {
namespace {

// Larger windows are refused rather than allocated: nothing on a screen is that big.
constexpr int kMaxSurfaceSide = 16384;

// An empty size is accepted; a rectangle with right before left or bottom before top has a
// negative size and is refused.
bool IsSizeAcceptable(const raster::Rect& r) {
    return r.Width() >= 0 && r.Height() >= 0 && r.Width() <= kMaxSurfaceSide && r.Height() <= kMaxSurfaceSide;
}

bool IsPointerEvent(EventType type) {
    return type == EventType::MouseMove || type == EventType::MouseDown || type == EventType::MouseUp ||
           type == EventType::Wheel;
}

bool IsKeyboardEvent(EventType type) {
    return type == EventType::KeyDown || type == EventType::KeyUp || type == EventType::Text;
}

// Copies `area` (source coordinates) of `from` to `to` at the same offset plus (dx, dy), clipped to both.
void CopyArea(const raster::Surface& from, raster::Rect area, raster::Surface& to, int dx, int dy,
              raster::Pixel alphaOr) {
    area = raster::Intersect(area, from.Bounds());
    // The target is clipped first and the source start is derived from it. Copying columns 0 to 10
    // with dx = -4 leaves the target 0 to 6 after clipping, and src starts at column 4.
    const raster::Rect target =
        raster::Intersect({area.left + dx, area.top + dy, area.right + dx, area.bottom + dy}, to.Bounds());
    if (target.IsEmpty()) return;
    for (int y = target.top; y < target.bottom; ++y) {
        const raster::Pixel* src = from.Row(y - dy) + (target.left - dx);
        raster::Pixel* dst = to.Row(y) + target.left;
        if (alphaOr == 0) {
            std::copy(src, src + target.Width(), dst);
            continue;
        }
        for (int x = 0; x < target.Width(); ++x)
            dst[x] = src[x] | alphaOr;
    }
}

// Keeps the old pixels at the top left; what no longer fits is cut off, and added space stays as a
// new Surface has it.
raster::Surface ResizedCopy(const raster::Surface& old, int width, int height) {
    raster::Surface resized(width, height);
    CopyArea(old, old.Bounds(), resized, 0, 0, 0);
    return resized;
}

void WritePng(const raster::Surface& surface, const std::string& path) {
    try {
        raster::WriteFileBytes(path, raster::EncodePng(surface));
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot write screenshot " + path + ": " + e.what());
    }
}

} // namespace

HeadlessDisplay::HeadlessDisplay(int screenWidth, int screenHeight)
    : m_screen{0, 0, std::clamp(screenWidth, 1, kMaxSurfaceSide),
               std::clamp(screenHeight, 1, kMaxSurfaceSide)} {}

// Null for an unknown id, which the methods below turn into a no-op, an empty result or, in
// WriteSurfaceShot, an exception.
const HeadlessDisplay::SurfaceState* HeadlessDisplay::Find(SurfaceId id) const {
    const auto it = m_surfaces.find(id);
    return it == m_surfaces.end() ? nullptr : &it->second;
}

HeadlessDisplay::SurfaceState* HeadlessDisplay::Find(SurfaceId id) {
    const auto it = m_surfaces.find(id);
    return it == m_surfaces.end() ? nullptr : &it->second;
}

SurfaceId HeadlessDisplay::CreateSurface(const SurfaceDesc& desc) {
    if (!IsSizeAcceptable(desc.windowRect)) return 0;
    // The pixels first: when they cannot be had, the error leaves no surface behind.
    raster::Surface pixels(desc.windowRect.Width(), desc.windowRect.Height());
    const SurfaceId id = m_nextId++;
    SurfaceState& state = m_surfaces[id];
    state.desc = desc;
    state.pixels = std::move(pixels);
    m_stack.push_back(id);
    return id;
}

// m_surfaces and m_stack must hold the same ids: UpdateFocus, ZOrder and SurfaceAt call
// m_surfaces.at for stack entries, which throws on a missing one. So both are cleaned before
// UpdateFocus runs.
void HeadlessDisplay::DestroySurface(SurfaceId id) {
    if (!m_surfaces.erase(id)) return;
    std::erase(m_stack, id);
    // Otherwise PushEvent would go on sending pointer events to an id that no longer exists.
    if (m_capture == id) m_capture = 0;
    if (m_focus == id) m_focus = 0; // no FocusOut: the surface is gone
    UpdateFocus();
}

// A refused rectangle leaves both old ones in place. A pure move keeps the pixel buffer; a change
// of size copies it into a new one.
void HeadlessDisplay::SetSurfaceRect(SurfaceId id, const raster::Rect& windowRect,
                                     const raster::Rect& clientRect) {
    SurfaceState* state = Find(id);
    if (!state || !IsSizeAcceptable(windowRect)) return;
    state->desc.windowRect = windowRect;
    state->desc.clientRect = clientRect;
    if (state->pixels.Width() != windowRect.Width() || state->pixels.Height() != windowRect.Height())
        state->pixels = ResizedCopy(state->pixels, windowRect.Width(), windowRect.Height());
}

void HeadlessDisplay::ShowSurface(SurfaceId id, bool visible) {
    SurfaceState* state = Find(id);
    if (!state || state->visible == visible) return;
    state->visible = visible;
    if (visible && state->desc.kind == SurfaceKind::Framed) m_focusElsewhere = false;
    UpdateFocus();
}

// Independent of `visible`: a surface that is hidden or minimized is neither drawn on the screen
// nor given the focus. No Minimized event is queued; PushMinimize adds that.
void HeadlessDisplay::MinimizeSurface(SurfaceId id) {
    SurfaceState* state = Find(id);
    if (!state || state->minimized) return;
    state->minimized = true;
    UpdateFocus();
}

void HeadlessDisplay::RestoreSurface(SurfaceId id) {
    SurfaceState* state = Find(id);
    if (!state || !state->minimized) return;
    state->minimized = false;
    UpdateFocus();
}

// MinimizeSurface runs first, so any focus events precede Minimized in the queue, and Minimized is
// queued even if the surface was minimized already.
void HeadlessDisplay::PushMinimize(SurfaceId id) {
    if (!Find(id)) return;
    MinimizeSurface(id);
    QueueSurfaceEvent(EventType::Minimized, id);
}

void HeadlessDisplay::PushRestore(SurfaceId id) {
    if (!Find(id)) return;
    RestoreSurface(id);
    QueueSurfaceEvent(EventType::Restored, id);
}

void HeadlessDisplay::PushFocusLoss() {
    m_focusElsewhere = true;
    if (!m_focus) return;
    QueueSurfaceEvent(EventType::FocusOut, m_focus);
    m_focus = 0;
}

void HeadlessDisplay::RaiseSurface(SurfaceId id) {
    const SurfaceState* state = Find(id);
    if (!state) return;
    if (state->desc.kind == SurfaceKind::Framed) m_focusElsewhere = false;
    std::erase(m_stack, id);
    m_stack.push_back(id);
    UpdateFocus();
}

void HeadlessDisplay::SetTitle(SurfaceId id, const std::string& title) {
    if (SurfaceState* state = Find(id)) state->desc.title = title;
}

void HeadlessDisplay::SetIcon(const raster::Surface& icon) {
    m_icon = icon;
}

// Copies just the dirty rectangles, at the same coordinates in both surfaces, so `pixels` is laid
// out like the whole window. CopyArea clips rectangles that reach outside.
void HeadlessDisplay::Present(SurfaceId id, const raster::Surface& pixels,
                              std::span<const raster::Rect> dirty) {
    SurfaceState* state = Find(id);
    if (!state) return;
    for (const raster::Rect& r : dirty)
        CopyArea(pixels, r, state->pixels, 0, 0, 0);
}

// The keyboard follows the topmost visible framed surface, as a window system activates the
// window it shows or raises; popups never take it.
void HeadlessDisplay::UpdateFocus() {
    if (m_focusElsewhere) return;
    SurfaceId top = 0;
    for (SurfaceId id : m_stack) {
        const SurfaceState& state = m_surfaces.at(id);
        if (state.visible && !state.minimized && state.desc.kind == SurfaceKind::Framed) top = id;
    }
    if (top == m_focus) return;
    // Only the latest move of the focus is news: a stale FocusIn would have the window manager
    // raise a surface that lost the focus since, and two surfaces would take it from each other.
    m_queue.EraseIf(
        [](const Event& e) { return e.type == EventType::FocusIn || e.type == EventType::FocusOut; });
    if (m_focus) QueueSurfaceEvent(EventType::FocusOut, m_focus);
    m_focus = top;
    if (m_focus) QueueSurfaceEvent(EventType::FocusIn, m_focus);
}

void HeadlessDisplay::QueueSurfaceEvent(EventType type, SurfaceId id) {
    Event event;
    event.type = type;
    event.surface = id;
    event.timeMs = m_nowMs;
    m_queue.push_back(event);
}

bool HeadlessDisplay::PollEvent(Event& event) {
    if (m_queue.empty()) return false;
    event = std::move(m_queue.front());
    m_queue.pop_front();
    return true;
}

// The clock is virtual: with no event queued the whole timeout passes at once, without sleeping.
// The test for > 0 keeps a negative timeout from wrapping to a huge unsigned value.
bool HeadlessDisplay::WaitEvent(Event& event, int timeoutMs) {
    if (PollEvent(event)) return true;
    if (timeoutMs > 0) m_nowMs += static_cast<std::uint64_t>(timeoutMs);
    return false;
}

void HeadlessDisplay::CaptureMouse(SurfaceId id) {
    if (Find(id)) m_capture = id;
}

void HeadlessDisplay::ReleaseMouse() {
    m_capture = 0;
}

std::optional<raster::Pixel> HeadlessDisplay::ScreenPixel(int x, int y) const {
    if (!m_screen.Contains(x, y)) return std::nullopt;
    const SurfaceState* state = Find(SurfaceAt(x, y));
    if (!state) return kDesktopColor;
    const int px = x - state->desc.windowRect.left, py = y - state->desc.windowRect.top;
    if (!state->pixels.Bounds().Contains(px, py)) return raster::MakePixel(0, 0, 0, 255);
    return state->pixels.At(px, py) | raster::MakePixel(0, 0, 0, 255);
}

std::unique_ptr<HeadlessDisplay> HeadlessDisplay::AtDpi(int dpi) {
    const std::int64_t density = dpi > 0 ? dpi : kDefaultDpi;
    // Rounded halves up, as MulDiv rounds positive lengths; no side beyond what a window may be.
    const auto scaled = [density](int length) {
        return static_cast<int>(
            std::min<std::int64_t>((length * density + kDefaultDpi / 2) / kDefaultDpi, kMaxSurfaceSide));
    };
    auto screen = std::make_unique<HeadlessDisplay>(scaled(kPlainWidth), scaled(kPlainHeight));
    screen->ChooseDpi(dpi);
    return screen;
}

// The pixels stay: a monitor whose scale setting changes keeps its resolution.
void HeadlessDisplay::ChangeDpi(int dpi) {
    ChooseDpi(dpi);
    Event e;
    e.type = EventType::DpiChanged;
    e.dpi = Dpi();
    PushEvent(e);
}

void HeadlessDisplay::PushEvent(Event event) {
    event.timeMs = m_nowMs;
    if (event.type == EventType::CaptureLost) {
        if (!m_capture) return;
        event.surface = std::exchange(m_capture, 0);
    } else if (IsPointerEvent(event.type)) {
        event.surface = m_capture ? m_capture : SurfaceAt(event.x, event.y);
        // With the keyboard elsewhere, a press on a framed surface gives it the focus, as a window
        // system focuses the window clicked.
        const SurfaceState* pressed = Find(event.surface);
        if (event.type == EventType::MouseDown && m_focusElsewhere && pressed &&
            pressed->desc.kind == SurfaceKind::Framed) {
            m_focusElsewhere = false;
            m_focus = event.surface;
            QueueSurfaceEvent(EventType::FocusIn, m_focus);
        }
    } else if (IsKeyboardEvent(event.type) && event.surface == 0)
        event.surface = m_focus;
    m_queue.push_back(std::move(event));
}

// Bottom to top, with hidden and minimized surfaces included. For a stack of framed 1, popup 2,
// framed 3 the order is 1, 3, 2.
std::vector<SurfaceId> HeadlessDisplay::ZOrder() const {
    std::vector<SurfaceId> order;
    for (SurfaceKind kind : {SurfaceKind::Framed, SurfaceKind::Popup}) {
        for (SurfaceId id : m_stack) {
            if (m_surfaces.at(id).desc.kind == kind) order.push_back(id);
        }
    }
    return order;
}

// The top of ZOrder() first: popups above framed surfaces, each kind from the top of the
// stack down. Walked in place, since every pointer event asks.
SurfaceId HeadlessDisplay::SurfaceAt(int x, int y) const {
    for (SurfaceKind kind : {SurfaceKind::Popup, SurfaceKind::Framed}) {
        for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
            const SurfaceState& state = m_surfaces.at(*it);
            if (state.desc.kind == kind && state.visible && !state.minimized &&
                state.desc.windowRect.Contains(x, y))
                return *it;
        }
    }
    return 0;
}

raster::Surface HeadlessDisplay::ComposeScreen() const {
    raster::Surface screen(m_screen.Width(), m_screen.Height());
    std::fill(screen.Data(), screen.Data() + static_cast<std::size_t>(screen.Width()) * screen.Height(),
              kDesktopColor);
    for (SurfaceId id : ZOrder()) {
        const SurfaceState& state = m_surfaces.at(id);
        if (!state.visible || state.minimized) continue;
        // Surfaces are opaque: whatever alpha the pixels carry, the screen shows them whole.
        CopyArea(state.pixels, state.pixels.Bounds(), screen, state.desc.windowRect.left - m_screen.left,
                 state.desc.windowRect.top - m_screen.top, raster::MakePixel(0, 0, 0, 255));
    }
    return screen;
}

raster::Surface HeadlessDisplay::SurfacePixels(SurfaceId id) const {
    const SurfaceState* state = Find(id);
    return state ? state->pixels : raster::Surface();
}

void HeadlessDisplay::WriteScreenshot(const std::string& path) const {
    WritePng(ComposeScreen(), path);
}

// Takes the surface's own pixels, so it works for a hidden, minimized or covered window.
void HeadlessDisplay::WriteSurfaceShot(SurfaceId id, ShotArea area, const std::string& path) const {
    const SurfaceState* state = Find(id);
    if (!state)
        throw std::runtime_error("cannot write screenshot " + path + ": no surface " + std::to_string(id));
    const raster::Rect part = area == ShotArea::Client
                                  ? raster::Intersect(state->desc.clientRect, state->pixels.Bounds())
                                  : state->pixels.Bounds();
    raster::Surface shot(part.Width(), part.Height());
    // Shifts the part to the origin: with a client area starting at (4, 20), that pixel lands at
    // (0, 0).
    CopyArea(state->pixels, part, shot, -part.left, -part.top, raster::MakePixel(0, 0, 0, 255));
    WritePng(shot, path);
}

// False also for an unknown id.
bool HeadlessDisplay::IsMinimized(SurfaceId id) const {
    const SurfaceState* state = Find(id);
    return state && state->minimized;
}

bool HeadlessDisplay::IsVisible(SurfaceId id) const {
    const SurfaceState* state = Find(id);
    return state && state->visible;
}

std::string HeadlessDisplay::Title(SurfaceId id) const {
    const SurfaceState* state = Find(id);
    return state ? state->desc.title : std::string();
}

SurfaceDesc HeadlessDisplay::Desc(SurfaceId id) const {
    const SurfaceState* state = Find(id);
    return state ? state->desc : SurfaceDesc();
}

} // namespace plush::display
