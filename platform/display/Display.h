// Where top-level windows meet a screen. A display knows rectangles of pixels
// ("surfaces") at screen positions, presents their dirty parts and delivers
// input in screen coordinates; it knows nothing of windows or messages.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/raster/Surface.h"

namespace plush::display {

using SurfaceId = std::uint32_t; // 0 is no surface

// Pixels per inch of a screen that says nothing of its density, and the density every
// system metric and default font is given at.
inline constexpr int kDefaultDpi = 96;

enum class SurfaceKind {
    Framed, // a main window or dialog: the system frames it and it is on the task bar
    Popup,  // a drop-down list or menu: borderless, always on top, off the task bar
};

struct SurfaceDesc {
    SurfaceKind kind = SurfaceKind::Framed;
    std::string title;
    raster::Rect windowRect; // the whole window, frame included, in screen coordinates
    raster::Rect clientRect; // the client area in window coordinates (inside windowRect's size)
    bool resizable = false;
    bool minimizable = true;
    bool maximizable = false;
    // The client area's smallest and largest size while the user resizes a resizable surface;
    // 0 leaves that bound to the system.
    int minClientWidth = 0;
    int minClientHeight = 0;
    int maxClientWidth = 0;
    int maxClientHeight = 0;
    // A dialog: the window manager frames it as one and keeps it above its owner.
    bool dialog = false;
    SurfaceId owner = 0; // the surface it belongs to, 0 for none
};

// The pointer's look over our surfaces; None hides it.
enum class CursorShape {
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    SizeAll,
    No,
    Hand,
    AppStarting,
    Help,
    None,
};

enum class EventType {
    None,
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,    // typed text, UTF-8, after keyboard layout and dead keys
    Close,   // the user asked to close the surface (its frame's close button)
    Exposed, // the surface's pixels must be presented again
    FocusIn,
    FocusOut,
    Quit,      // the whole session ends
    Moved,     // the system moved or resized the surface (its frame dragged): `rect` is the new window rect
    Minimized, // the system minimised the surface (its frame's button, the task bar)
    Restored,  // the system restored a minimised surface
    // The capture ended without being released: another program took the pointer or the focus.
    // `surface` is the one that held it.
    CaptureLost,
    // The screen's density changed (a setting of the desktop, a script's `scale`): `dpi` is the
    // new one, which Dpi() answers from now on.
    DpiChanged,
};

enum class MouseButton { Left, Right, Middle };

// Modifier bits of an event.
inline constexpr unsigned kModShift = 1;
inline constexpr unsigned kModCtrl = 2;
inline constexpr unsigned kModAlt = 4;

// Pointer events name the surface under the pointer (the capturing one while captured); a
// MouseMove with surface 0 means the pointer left every surface. Keys name the focused surface.
// Printable characters arrive only as Text, after their KeyDown; control characters (Return, Tab,
// Backspace, Escape, Ctrl+letter) never do: a window manager derives those from KeyDown.
struct Event {
    EventType type = EventType::None;
    SurfaceId surface = 0; // the surface under the pointer, or the one with the keyboard focus
    int x = 0;             // pointer position in screen coordinates
    int y = 0;
    MouseButton button = MouseButton::Left;
    int clicks = 1;       // 2 for the second press of a double click
    int wheelNotches = 0; // positive away from the user
    int virtualKey = 0;   // the platform's virtual-key code (VK_*)
    bool repeat = false;  // KeyDown: the key was already down (auto-repeat)
    unsigned modifiers = 0;
    std::string text; // for EventType::Text
    std::uint64_t timeMs = 0;
    raster::Rect rect; // for EventType::Moved, in screen coordinates
    int dpi = 0;       // for EventType::DpiChanged
};

// Which part of a surface a picture shows.
enum class ShotArea { Window, Client };

// Input, time and pictures a program drives itself: a virtual screen that scripts and tests
// feed. Its clock moves only when told to, and it gets no input it was not given.
class ScriptedInput {
  public:
    virtual ~ScriptedInput() = default;

    // Moves the virtual clock on.
    virtual void AdvanceTime(std::uint64_t ms) = 0;
    // Queues an input event stamped with the current time.
    virtual void PushEvent(Event event) = 0;
    // Takes the screen to another density (pixels per inch) and queues DpiChanged, as a desktop
    // whose scale is changed would.
    virtual void ChangeDpi(int dpi) = 0;
    // Raise std::runtime_error naming the path (or the surface) on failure.
    virtual void WriteScreenshot(const std::string& path) const = 0;
    virtual void WriteSurfaceShot(SurfaceId id, ShotArea area, const std::string& path) const = 0;
};

class Display {
  public:
    virtual ~Display() = default;

    // What the display is able to do, so callers never need to know which backend it is.
    // Whether a person is there to answer a dialog and to give input while the program waits:
    // without one, input comes only from what the program itself feeds in.
    virtual bool HasPerson() const = 0;
    // The scripted side of the display; null where input comes only from a person.
    virtual ScriptedInput* Scripting() = 0;

    // Surfaces start hidden; 0 when one cannot be made. Calls naming an unknown surface do nothing.
    // A display that keeps pixels of its own raises std::bad_alloc from CreateSurface,
    // SetSurfaceRect and Present when they cannot be had, the surface left as it was.
    virtual SurfaceId CreateSurface(const SurfaceDesc& desc) = 0;
    virtual void DestroySurface(SurfaceId id) = 0;
    virtual void SetSurfaceRect(SurfaceId id, const raster::Rect& windowRect,
                                const raster::Rect& clientRect) = 0;
    virtual void ShowSurface(SurfaceId id, bool visible) = 0;
    virtual void RaiseSurface(SurfaceId id) = 0;
    virtual void SetTitle(SurfaceId id, const std::string& title) = 0;
    virtual void SetIcon(const raster::Surface& icon) = 0; // straight alpha
    // Minimising keeps the surface and its pixels. The system may report a change we asked for
    // back as Minimized / Restored, so a receiver ignores one that changes nothing.
    virtual void MinimizeSurface(SurfaceId id) = 0;
    virtual void RestoreSurface(SurfaceId id) = 0;
    // One shape for the whole display: the window manager sets it as the pointer moves.
    virtual void SetCursor(CursorShape shape) = 0;

    // Presents the dirty rectangles (window coordinates) of a surface's pixels,
    // which hold the whole window, frame included, and are opaque.
    virtual void Present(SurfaceId id, const raster::Surface& pixels,
                         std::span<const raster::Rect> dirty) = 0;
    // Makes sure the surface can take its pixels before it is first presented at its size, so
    // that a window that cannot show fails as it is shown; std::bad_alloc when it cannot.
    virtual void ReservePixels(SurfaceId) {}

    // Non-blocking; false when no event is waiting.
    virtual bool PollEvent(Event& event) = 0;
    // Waits up to timeoutMs (−1: no limit) for an event.
    virtual bool WaitEvent(Event& event, int timeoutMs) = 0;
    // Milliseconds since the display opened; virtual time on the headless display.
    virtual std::uint64_t NowMs() = 0;

    virtual raster::Rect ScreenRect() const = 0;
    virtual raster::Rect WorkArea() const = 0;

    // The screen's density in pixels per inch: the one the program chose (a scale it was
    // started with), else the one the system reports.
    int Dpi() const { return m_chosenDpi > 0 ? m_chosenDpi : SystemDpi(); }
    // 0 goes back to the system's. Set before the display is installed: the window system
    // reads the density as it takes the display.
    void ChooseDpi(int dpi) { m_chosenDpi = dpi > 0 ? dpi : 0; }

    // While captured, pointer events keep coming to `id` even outside it, over other programs
    // and the desktop too, until released or until CaptureLost says the system ended it.
    virtual void CaptureMouse(SurfaceId id) = 0;
    virtual void ReleaseMouse() = 0;
    // The colour the screen shows at a point, whatever is there (another program, the
    // desktop); nullopt where the screen cannot be read.
    virtual std::optional<raster::Pixel> ScreenPixel(int x, int y) const {
        (void)x, (void)y;
        return std::nullopt;
    }

    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

  protected:
    // What the system says the screen's density is; 96 where it says nothing.
    virtual int SystemDpi() const { return kDefaultDpi; }

  private:
    int m_chosenDpi = 0;
};

} // namespace plush::display
