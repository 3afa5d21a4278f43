// The SDL display: opening, windows for surfaces, presenting, clipboard and icon.
#include "platform/display/sdl/SdlDisplay.h"

#include "platform/display/sdl/ComposeCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

namespace plush::display {
namespace {

// Larger windows are refused rather than allocated: nothing on a screen is that big.
constexpr int kMaxWindowSide = 16384;

// The frame's minimise and maximise buttons are told to the window manager apart (SdlX11).
Uint32 WindowFlags(const SurfaceDesc& desc) {
    if (desc.kind == SurfaceKind::Popup)
        return SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP |
               SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_POPUP_MENU;
    return SDL_WINDOW_HIDDEN | (desc.resizable ? SDL_WINDOW_RESIZABLE : 0);
}

bool IsSizeAcceptable(const raster::Rect& r) {
    return r.Width() >= 0 && r.Height() >= 0 && r.Width() <= kMaxWindowSide && r.Height() <= kMaxWindowSide;
}

// The window's own position of what it shows: the client area of a framed window, all of a popup.
raster::Rect ScreenPartOf(const SurfaceDesc& desc, const raster::Rect& shown) {
    return {desc.windowRect.left + shown.left, desc.windowRect.top + shown.top,
            desc.windowRect.left + shown.right, desc.windowRect.top + shown.bottom};
}

raster::Rect FromSdl(const SDL_Rect& r) {
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

} // namespace

VideoDriverChoice ChooseVideoDriver(const char* display, const char* waylandDisplay,
                                    const char* sdlVideoDriver) {
    const auto set = [](const char* v) { return v && *v; };
    if (set(sdlVideoDriver)) return {};
    if (set(display)) return {"x11", ""};
    if (set(waylandDisplay))
        return {"",
                "a Wayland session without XWayland (WAYLAND_DISPLAY is set, DISPLAY is not): windows are "
                "placed through X11, so XWayland is needed; start it (most Wayland desktops do), or set "
                "SDL_VIDEODRIVER=wayland to try without it (lists and menus may open elsewhere)"};
    return {"", "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set"};
}

std::unique_ptr<SdlDisplay> SdlDisplay::Open(std::string& error) {
    const VideoDriverChoice choice = ChooseVideoDriver(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                                       std::getenv("SDL_VIDEODRIVER"));
    if (!choice.error.empty()) {
        error = choice.error;
        return nullptr;
    }
    if (!choice.driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, choice.driver.c_str());
    // Pixels are ours: a plain shared-memory put, no GL stack to load.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The window system closes windows itself and decides when the session ends.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click that activates a window is still a click, as the platform delivers it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Capture is the window system's decision (SetCapture), not a side effect of a held button.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // A desktop program leaves the screen saver alone.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL opens the input method as the video system starts: its compose table comes compiled.
    PrepareComposeCache();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the display: ") + SDL_GetError();
        return nullptr;
    }
    SDL_StartTextInput();
    std::unique_ptr<SdlDisplay> display(new SdlDisplay());
    display->m_x11.Open();
    return display;
}

SdlDisplay::~SdlDisplay() {
    for (auto& [id, w] : m_windows)
        if (w.window) SDL_DestroyWindow(w.window);
    if (m_icon) SDL_FreeSurface(m_icon);
    for (auto& [shape, cursor] : m_cursors)
        SDL_FreeCursor(cursor);
    m_x11.Close();
    SDL_StopTextInput();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlDisplay::Window* SdlDisplay::Find(SurfaceId id) {
    const auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : &it->second;
}

SurfaceId SdlDisplay::SurfaceOfWindow(std::uint32_t windowId) const {
    for (const auto& [id, w] : m_windows) {
        if (w.window && SDL_GetWindowID(w.window) == windowId) return id;
    }
    return 0;
}

raster::Rect SdlDisplay::ShownPart(const SurfaceDesc& desc) {
    if (desc.kind == SurfaceKind::Popup) return {0, 0, desc.windowRect.Width(), desc.windowRect.Height()};
    return desc.clientRect;
}

// A window manager puts the frame of a window it maps where the window asked to be, the client
// area inside it; SDL asks for the client area's own place only once the window is mapped. So an
// unmapped framed window asks for its frame's corner, the client's place less the frame the
// manager drew around the framed windows it showed: it then shows where it is placed, and a window
// rebuilt in another's place does not move by a frame.
raster::Rect SdlDisplay::RequestedRect(const Window& w) {
    raster::Rect screen = ScreenPartOf(w.desc, ShownPart(w.desc));
    if (w.desc.kind != SurfaceKind::Framed || (w.window && IsShown(w.window))) return screen;
    ReadFrameExtents();
    return {screen.left - m_frameLeft, screen.top - m_frameTop, screen.right - m_frameLeft,
            screen.bottom - m_frameTop};
}

// A window just mapped may not be framed yet: only a frame seen is kept.
void SdlDisplay::ReadFrameExtents() {
    for (const auto& [id, w] : m_windows) {
        if (w.desc.kind != SurfaceKind::Framed || !IsShown(w.window)) continue;
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(w.window, &top, &left, nullptr, nullptr) != 0 || (top == 0 && left == 0))
            continue;
        m_frameLeft = left;
        m_frameTop = top;
        return;
    }
}

// Each move or resize waits for the X server to answer, so only what differs from where
// SDL last heard the window is (which costs no round trip) is sent.
void SdlDisplay::PlaceWindow(const Window& w) {
    if (!w.window) return;
    const raster::Rect screen = RequestedRect(w);
    const raster::Rect now = ScreenRectOf(w.window);
    if (screen.left != now.left || screen.top != now.top)
        SDL_SetWindowPosition(w.window, screen.left, screen.top);
    const int width = std::max(1, screen.Width()), height = std::max(1, screen.Height());
    if (width != now.Width() || height != now.Height()) SDL_SetWindowSize(w.window, width, height);
}

SDL_Window* SdlDisplay::MakeWindow(const SurfaceDesc& desc) {
    const raster::Rect screen = RequestedRect(Window{nullptr, desc});
    SDL_Window* window =
        SDL_CreateWindow(desc.title.c_str(), screen.left, screen.top, std::max(1, screen.Width()),
                         std::max(1, screen.Height()), WindowFlags(desc));
    if (!window) return nullptr;
    ++m_windowsMade;
    if (m_icon && desc.kind == SurfaceKind::Framed) SDL_SetWindowIcon(window, m_icon);
    ApplySizeLimits(window, desc);
    m_x11.Attach(window);
    const Window* owner = Find(desc.owner);
    m_x11.DescribeFrame(window, desc, owner ? owner->window : nullptr);
    return window;
}

// A popup (a list, a menu) often is never shown, so its SDL window waits for its first frame.
SurfaceId SdlDisplay::CreateSurface(const SurfaceDesc& desc) {
    if (!IsSizeAcceptable(desc.windowRect)) return 0;
    SDL_Window* window = nullptr;
    if (desc.kind != SurfaceKind::Popup) {
        window = MakeWindow(desc);
        if (!window) return 0;
    }
    const SurfaceId id = m_nextId++;
    m_windows[id] = Window{window, desc};
    m_stack.push_back(id);
    return id;
}

bool SdlDisplay::EnsureWindow(Window& w) {
    if (!w.window) w.window = MakeWindow(w.desc);
    return w.window != nullptr;
}

void SdlDisplay::DestroySurface(SurfaceId id) {
    Window* w = Find(id);
    if (!w) return;
    if (w->window) SDL_DestroyWindow(w->window);
    m_windows.erase(id);
    std::erase(m_stack, id);
    if (m_capture == id) ReleaseMouse();
    if (m_focus == id) m_focus = 0;
}

void SdlDisplay::SetSurfaceRect(SurfaceId id, const raster::Rect& windowRect,
                                const raster::Rect& clientRect) {
    Window* w = Find(id);
    if (!w || !IsSizeAcceptable(windowRect)) return;
    w->desc.windowRect = windowRect;
    w->desc.clientRect = clientRect;
    PlaceWindow(*w);
}

void SdlDisplay::ShowSurface(SurfaceId id, bool visible) {
    Window* w = Find(id);
    if (!w) return;
    if (visible) {
        if (!EnsureWindow(*w)) return;
        // The frame may have become known since the window was placed.
        if (!IsShown(w->window)) PlaceWindow(*w);
        SDL_ShowWindow(w->window);
    } else if (w->window) {
        SDL_HideWindow(w->window);
    }
    if (visible && m_exitAfterFirstFrame && w->desc.kind == SurfaceKind::Framed) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    // A hidden popup that held the input focus would leave it with nobody; the focus another
    // program took (the list closing because of it) stays there.
    if (!visible && w->desc.kind == SurfaceKind::Popup && !FocusIsWithAnotherProgram())
        ReturnFocusFromPopup();
}

// A popup stays above everything by its own flag; raising it would take the keyboard focus.
void SdlDisplay::RaiseSurface(SurfaceId id) {
    Window* w = Find(id);
    if (!w) return;
    MoveToTop(id);
    if (w->desc.kind == SurfaceKind::Framed) SDL_RaiseWindow(w->window);
}

void SdlDisplay::MoveToTop(SurfaceId id) {
    std::erase(m_stack, id);
    m_stack.push_back(id);
}

// A window without a sizing frame is created without SDL_WINDOW_RESIZABLE, which SDL turns into
// equal minimum and maximum size hints: the system can neither resize nor maximise it. A sizing
// one gets the window's own limits (from WM_GETMINMAXINFO) for the client area SDL shows.
void SdlDisplay::ApplySizeLimits(SDL_Window* window, const SurfaceDesc& desc) {
    if (!desc.resizable || desc.kind != SurfaceKind::Framed) return;
    if (desc.minClientWidth > 0 && desc.minClientHeight > 0)
        SDL_SetWindowMinimumSize(window, desc.minClientWidth, desc.minClientHeight);
    if (desc.maxClientWidth > 0 && desc.maxClientHeight > 0)
        SDL_SetWindowMaximumSize(window, desc.maxClientWidth, desc.maxClientHeight);
}

void SdlDisplay::MinimizeSurface(SurfaceId id) {
    if (Window* w = Find(id); w && w->desc.kind == SurfaceKind::Framed) SDL_MinimizeWindow(w->window);
}

void SdlDisplay::RestoreSurface(SurfaceId id) {
    if (Window* w = Find(id); w && w->desc.kind == SurfaceKind::Framed) SDL_RestoreWindow(w->window);
}

namespace {

SDL_SystemCursor SystemCursorFor(CursorShape shape) {
    switch (shape) {
    case CursorShape::IBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorShape::Wait:
        return SDL_SYSTEM_CURSOR_WAIT;
    case CursorShape::Cross:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case CursorShape::SizeNWSE:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case CursorShape::SizeNESW:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    case CursorShape::SizeWE:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case CursorShape::SizeNS:
        return SDL_SYSTEM_CURSOR_SIZENS;
    case CursorShape::SizeAll:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case CursorShape::No:
        return SDL_SYSTEM_CURSOR_NO;
    case CursorShape::Hand:
        return SDL_SYSTEM_CURSOR_HAND;
    case CursorShape::AppStarting:
        return SDL_SYSTEM_CURSOR_WAITARROW;
    default: // SDL has no up arrow or help cursor: the arrow stands in
        return SDL_SYSTEM_CURSOR_ARROW;
    }
}

} // namespace

// Called on every pointer move, so a shape already shown costs nothing.
void SdlDisplay::SetCursor(CursorShape shape) {
    if (shape == m_cursorShape) return;
    m_cursorShape = shape;
    m_x11.SetGrabCursor(shape == CursorShape::Cross);
    if (shape == CursorShape::None) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_Cursor*& cursor = m_cursors[shape];
    if (!cursor) cursor = SDL_CreateSystemCursor(SystemCursorFor(shape));
    if (cursor) SDL_SetCursor(cursor);
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlDisplay::SetTitle(SurfaceId id, const std::string& title) {
    if (Window* w = Find(id)) {
        w->desc.title = title;
        if (w->window) SDL_SetWindowTitle(w->window, title.c_str());
    }
}

void SdlDisplay::SetIcon(const raster::Surface& icon) {
    if (m_icon) SDL_FreeSurface(m_icon);
    m_icon = nullptr;
    if (icon.IsEmpty()) return;
    m_icon = SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_icon) return;
    SDL_ConvertPixels(icon.Width(), icon.Height(), SDL_PIXELFORMAT_ARGB8888, icon.Data(), icon.Width() * 4,
                      SDL_PIXELFORMAT_ARGB8888, m_icon->pixels, m_icon->pitch);
    for (auto& [id, w] : m_windows) {
        if (w.desc.kind == SurfaceKind::Framed) SDL_SetWindowIcon(w.window, m_icon);
    }
}

namespace {

// SDL holds a window's pixels in memory of its own; without them the window cannot show,
// which its owner must hear of rather than show a window never drawn.
SDL_Surface* WindowSurface(SDL_Window* window) {
    SDL_ClearError();
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target && std::string_view(SDL_GetError()).find("Out of memory") != std::string_view::npos)
        throw std::bad_alloc();
    return target;
}

} // namespace

void SdlDisplay::ReservePixels(SurfaceId id) {
    Window* w = Find(id);
    if (w && EnsureWindow(*w)) WindowSurface(w->window);
}

void SdlDisplay::Present(SurfaceId id, const raster::Surface& pixels, std::span<const raster::Rect> dirty) {
    Window* w = Find(id);
    if (!w || pixels.IsEmpty() || !EnsureWindow(*w)) return;
    SDL_Surface* target = WindowSurface(w->window);
    if (!target) return;
    const raster::Rect shown = raster::Intersect(ShownPart(w->desc), pixels.Bounds());
    const raster::Rect targetBounds{shown.left, shown.top, shown.left + target->w, shown.top + target->h};
    // In memory kept between presents: a repaint presents without allocating.
    static std::vector<SDL_Rect> updated;
    updated.clear();
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    for (const raster::Rect& r : dirty) {
        const raster::Rect part = raster::Intersect(raster::Intersect(r, shown), targetBounds);
        if (part.IsEmpty()) continue;
        const SDL_Rect local{part.left - shown.left, part.top - shown.top, part.Width(), part.Height()};
        auto* dst = static_cast<std::uint8_t*>(target->pixels) +
                    static_cast<std::ptrdiff_t>(local.y) * target->pitch +
                    static_cast<std::ptrdiff_t>(local.x) * target->format->BytesPerPixel;
        SDL_ConvertPixels(local.w, local.h, SDL_PIXELFORMAT_ARGB8888, pixels.Row(part.top) + part.left,
                          pixels.Width() * 4, target->format->format, dst, target->pitch);
        updated.push_back(local);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (!updated.empty())
        SDL_UpdateWindowSurfaceRects(w->window, updated.data(), static_cast<int>(updated.size()));
}

std::uint64_t SdlDisplay::NowMs() {
    return SDL_GetTicks64();
}

raster::Rect SdlDisplay::ScreenRect() const {
    SDL_Rect r{0, 0, 0, 0};
    SDL_GetDisplayBounds(0, &r);
    return FromSdl(r);
}

raster::Rect SdlDisplay::WorkArea() const {
    if (!m_workArea) {
        SDL_Rect r{0, 0, 0, 0};
        m_workArea = SDL_GetDisplayUsableBounds(0, &r) != 0 ? ScreenRect() : FromSdl(r);
    }
    return *m_workArea;
}

// SDL's own capture grabs only from a window with the keyboard focus, and then keeps every
// event for that window: on X11 the grab is ours. Either may be refused while another program
// holds the pointer; routing to the capture still holds within the program, and ours is tried
// again as the pointer crosses our windows.
void SdlDisplay::CaptureMouse(SurfaceId id) {
    if (!Find(id)) return;
    m_capture = id;
    if (m_x11.Attached())
        m_x11.Grab();
    else
        SDL_CaptureMouse(SDL_TRUE);
}

void SdlDisplay::ReleaseMouse() {
    if (!m_capture) return;
    m_capture = 0;
    if (m_x11.Attached())
        m_x11.Ungrab();
    else
        SDL_CaptureMouse(SDL_FALSE);
}

// Only a grab we held can be lost: one never taken is only tried again.
void SdlDisplay::KeepGrab() {
    if (!m_capture || !m_x11.Attached()) return;
    const bool held = m_x11.Grabbed();
    if (!m_x11.Grab() && held) LoseCapture();
}

void SdlDisplay::LoseCapture() {
    const SurfaceId lost = m_capture;
    if (!lost) return;
    ReleaseMouse();
    Event e;
    e.type = EventType::CaptureLost;
    e.surface = lost;
    e.timeMs = SDL_GetTicks64();
    m_pending.push_back(e);
}

std::optional<raster::Pixel> SdlDisplay::ScreenPixel(int x, int y) const {
    return m_x11.RootPixel(x, y);
}

std::string SdlDisplay::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SdlDisplay::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace plush::display
