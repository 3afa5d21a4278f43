// The SDL display's input: SDL events translated into display events in screen coordinates,
// routed to the surface under the pointer or to the capturing one.
#include <SDL.h>

#include <vector>

#include "platform/display/sdl/SdlDisplay.h"
#include "platform/display/sdl/SdlKeys.h"

namespace plush::display {
namespace {

bool ButtonFromSdl(Uint8 sdl, MouseButton& button) {
    switch (sdl) {
    case SDL_BUTTON_LEFT:
        button = MouseButton::Left;
        return true;
    case SDL_BUTTON_RIGHT:
        button = MouseButton::Right;
        return true;
    case SDL_BUTTON_MIDDLE:
        button = MouseButton::Middle;
        return true;
    default:
        return false;
    }
}

} // namespace

bool SdlDisplay::IsShown(SDL_Window* window) {
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0;
}

raster::Rect SdlDisplay::ScreenRectOf(SDL_Window* window) const {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    return {x, y, x + w, y + h};
}

SurfaceId SdlDisplay::HitTest(int x, int y, SurfaceId named) const {
    const auto under = [&](SurfaceId id) {
        const Window& w = m_windows.at(id);
        return IsShown(w.window) && ScreenRectOf(w.window).Contains(x, y);
    };
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
        if (m_windows.at(*it).desc.kind == SurfaceKind::Popup && under(*it)) return *it;
    }
    if (named && under(named)) return named;
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
        if (under(*it)) return *it;
    }
    return 0;
}

// SDL reports a position in the window it names, which during a grab may lie outside it;
// the window's place turns it into screen coordinates. With no window of ours named, the
// global pointer position stands in.
void SdlDisplay::PointerEvent(EventType type, std::uint32_t windowId, int localX, int localY, Event& out) {
    out.type = type;
    const SurfaceId named = SurfaceOfWindow(windowId);
    if (named) {
        const raster::Rect place = ScreenRectOf(m_windows.at(named).window);
        out.x = place.left + localX;
        out.y = place.top + localY;
    } else {
        SDL_GetGlobalMouseState(&out.x, &out.y);
    }
    out.surface = m_capture ? m_capture : HitTest(out.x, out.y, named);
    out.modifiers = ModifiersFromSdl(SDL_GetModState());
}

// Moves and resizes the system made (a dragged frame) become Moved; the ones we asked for do not,
// nor does the move of a window just hidden (a window manager hands it back its frame's place).
bool SdlDisplay::TranslateMoved(SurfaceId id, Event& out) {
    Window& w = m_windows.at(id);
    if (!IsShown(w.window)) return false;
    const raster::Rect shown = ShownPart(w.desc);
    const raster::Rect now = ScreenRectOf(w.window);
    const raster::Rect windowRect{now.left - shown.left, now.top - shown.top,
                                  now.right + (w.desc.windowRect.Width() - shown.right),
                                  now.bottom + (w.desc.windowRect.Height() - shown.bottom)};
    if (windowRect == w.desc.windowRect) return false;
    w.desc.clientRect.right = w.desc.clientRect.left + now.Width();
    w.desc.clientRect.bottom = w.desc.clientRect.top + now.Height();
    w.desc.windowRect = windowRect;
    out.type = EventType::Moved;
    out.surface = id;
    out.rect = windowRect;
    return true;
}

// Popups never hold the keyboard. Without a window manager SDL hands the input focus to every
// window it shows, popups too; the focus goes straight back to the framed window that had it,
// and neither that window's passing loss nor the popup's gain is reported.
bool SdlDisplay::TranslateFocusGained(SurfaceId id, Event& out) {
    if (m_windows.at(id).desc.kind == SurfaceKind::Popup) {
        ReturnFocusFromPopup();
        return false;
    }
    if (m_focus == id) return false;
    m_focus = id;
    MoveToTop(id); // the system raises the window it activates
    out.type = EventType::FocusIn;
    return true;
}

bool SdlDisplay::TranslateFocusLost(SurfaceId id, Event& out) {
    if (m_windows.at(id).desc.kind == SurfaceKind::Popup || m_focus != id || PopupGainsFocusNext())
        return false;
    m_focus = 0;
    out.type = EventType::FocusOut;
    return true;
}

bool SdlDisplay::PopupGainsFocusNext() {
    SDL_PumpEvents();
    SDL_Event pending[32];
    const int count = SDL_PeepEvents(pending, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i) {
        if (pending[i].window.event != SDL_WINDOWEVENT_FOCUS_GAINED) continue;
        const SurfaceId gaining = SurfaceOfWindow(pending[i].window.windowID);
        return gaining && m_windows.at(gaining).desc.kind == SurfaceKind::Popup;
    }
    return false;
}

bool SdlDisplay::FocusIsWithAnotherProgram() const {
    std::vector<SDL_Window*> ours;
    for (const auto& [id, w] : m_windows)
        if (w.window) ours.push_back(w.window);
    return m_x11.FocusIsElsewhere(ours);
}

void SdlDisplay::ReturnFocusFromPopup() {
    const auto it = m_windows.find(m_focus);
    if (it != m_windows.end() && IsShown(it->second.window)) SDL_SetWindowInputFocus(it->second.window);
}

bool SdlDisplay::TranslateWindowEvent(const SDL_Event& in, Event& out) {
    const SurfaceId id = SurfaceOfWindow(in.window.windowID);
    if (!id) return false;
    out.surface = id;
    switch (in.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        out.type = EventType::Close;
        return true;
    case SDL_WINDOWEVENT_EXPOSED:
        out.type = EventType::Exposed;
        return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return TranslateFocusGained(id, out);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return TranslateFocusLost(id, out);
    case SDL_WINDOWEVENT_LEAVE:
        // The pointer left a window, perhaps for none of ours: tell it as a move to no surface.
        if (m_capture) return false;
        out.type = EventType::MouseMove;
        SDL_GetGlobalMouseState(&out.x, &out.y);
        out.surface = HitTest(out.x, out.y, 0);
        return out.surface == 0;
    case SDL_WINDOWEVENT_MINIMIZED:
        out.type = EventType::Minimized;
        return true;
    case SDL_WINDOWEVENT_RESTORED:
        out.type = EventType::Restored;
        return true;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return TranslateMoved(id, out);
    default:
        return false;
    }
}

// Pointer events outside our windows come only while our grab holds, for the capture.
bool SdlDisplay::TranslateX11(const SDL_Event& in, Event& out) {
    SdlX11::Pointer pointer;
    switch (m_x11.Read(in, pointer)) {
    case SdlX11::Seen::RootPointer:
        if (!m_capture) return false;
        out.type = pointer.type;
        out.surface = m_capture;
        out.x = pointer.x;
        out.y = pointer.y;
        out.button = pointer.button;
        out.wheelNotches = pointer.wheelNotches;
        out.modifiers = ModifiersFromSdl(SDL_GetModState());
        return true;
    case SdlX11::Seen::FocusMoved:
        if (m_capture && FocusIsWithAnotherProgram()) LoseCapture();
        KeepGrab();
        return TakePending(out);
    case SdlX11::Seen::GrabMayEnd:
        KeepGrab();
        return TakePending(out);
    case SdlX11::Seen::Resources: {
        // A density the program chose stays; the system's may have changed.
        const int before = Dpi();
        m_x11.RereadResourceDpi();
        if (Dpi() == before) return false;
        out.type = EventType::DpiChanged;
        out.dpi = Dpi();
        return true;
    }
    default:
        return false;
    }
}

bool SdlDisplay::TakePending(Event& out) {
    if (m_pending.empty()) return false;
    out = m_pending.front();
    m_pending.pop_front();
    return true;
}

bool SdlDisplay::Translate(const SDL_Event& in, Event& out) {
    out = Event();
    out.timeMs = in.common.timestamp;
    switch (in.type) {
    case SDL_MOUSEMOTION:
        PointerEvent(EventType::MouseMove, in.motion.windowID, in.motion.x, in.motion.y, out);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (!ButtonFromSdl(in.button.button, out.button)) return false;
        PointerEvent(in.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp,
                     in.button.windowID, in.button.x, in.button.y, out);
        // SDL counts on (3, 4 …); the platform pairs presses into double clicks.
        out.clicks = in.button.clicks % 2 == 0 ? 2 : 1;
        return true;
    case SDL_MOUSEWHEEL: {
        const int notches = in.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -in.wheel.y : in.wheel.y;
        if (notches == 0) return false;
        PointerEvent(EventType::Wheel, in.wheel.windowID, in.wheel.mouseX, in.wheel.mouseY, out);
        out.wheelNotches = notches;
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.virtualKey = VirtualKeyFromSdl(in.key.keysym.sym, in.key.keysym.scancode);
        if (!out.virtualKey) return false;
        out.type = in.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
        out.modifiers = ModifiersFromSdl(in.key.keysym.mod);
        out.repeat = in.key.repeat != 0;
        out.surface = SurfaceOfWindow(in.key.windowID);
        if (!out.surface) out.surface = m_focus;
        return true;
    case SDL_TEXTINPUT:
        out.type = EventType::Text;
        out.text = in.text.text;
        out.modifiers = ModifiersFromSdl(SDL_GetModState());
        out.surface = SurfaceOfWindow(in.text.windowID);
        if (!out.surface) out.surface = m_focus;
        return true;
    case SDL_WINDOWEVENT:
        return TranslateWindowEvent(in, out);
    case SDL_QUIT:
        out.type = EventType::Quit;
        return true;
    case SDL_SYSWMEVENT:
        return TranslateX11(in, out);
    default:
        return false;
    }
}

bool SdlDisplay::PollEvent(Event& event) {
    m_workArea.reset();
    if (TakePending(event)) return true;
    SDL_Event in;
    while (SDL_PollEvent(&in)) {
        if (Translate(in, event)) return true;
    }
    return false;
}

bool SdlDisplay::WaitEvent(Event& event, int timeoutMs) {
    m_workArea.reset();
    SDL_Event in;
    if (TakePending(event)) return true;
    if (timeoutMs < 0) {
        while (SDL_WaitEvent(&in)) {
            if (Translate(in, event)) return true;
        }
        return false;
    }
    const std::uint64_t deadline = SDL_GetTicks64() + static_cast<std::uint64_t>(timeoutMs);
    for (;;) {
        if (PollEvent(event)) return true;
        const std::uint64_t now = SDL_GetTicks64();
        if (now >= deadline) return false;
        if (SDL_WaitEventTimeout(&in, static_cast<int>(deadline - now)) && Translate(in, event)) return true;
    }
}

} // namespace plush::display
