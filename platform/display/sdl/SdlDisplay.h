// Real windows through SDL2: every surface an SDL window presented through its window
// surface (software, no GL), SDL's input translated into display events in screen coordinates.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/sdl/SdlX11.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Cursor;
union SDL_Event;

namespace plush::display {

// Which of SDL's video drivers to ask for, from DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER (null
// or empty when unset). Windows are placed in screen coordinates (a list below its combo, a menu
// at the pointer), which X11 allows and Wayland does not, so the choice is x11, in a Wayland
// session through XWayland; a driver the user named is left to SDL. `error` says why there is
// nothing to open: no display at all, or a Wayland session without XWayland.
struct VideoDriverChoice {
    std::string driver; // the hint to give SDL; empty: SDL_VIDEODRIVER's own
    std::string error;
};
VideoDriverChoice ChooseVideoDriver(const char* display, const char* waylandDisplay,
                                    const char* sdlVideoDriver);

class SdlDisplay : public Display {
  public:
    // Null, with `error` saying why, when no display can be opened.
    static std::unique_ptr<SdlDisplay> Open(std::string& error);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SurfaceId CreateSurface(const SurfaceDesc& desc) override;
    void DestroySurface(SurfaceId id) override;
    void SetSurfaceRect(SurfaceId id, const raster::Rect& windowRect,
                        const raster::Rect& clientRect) override;
    void ShowSurface(SurfaceId id, bool visible) override;
    void RaiseSurface(SurfaceId id) override;
    void SetTitle(SurfaceId id, const std::string& title) override;
    void SetIcon(const raster::Surface& icon) override;
    void MinimizeSurface(SurfaceId id) override;
    void RestoreSurface(SurfaceId id) override;
    void SetCursor(CursorShape shape) override;
    // For timing start-up: the process ends as soon as the first framed window is shown with
    // its first frame presented.
    void ExitAfterFirstFrame() { m_exitAfterFirstFrame = true; }
    // SDL windows made so far: a popup's only once it is first shown; for tests.
    std::size_t WindowsMade() const { return m_windowsMade; }
    // A framed surface's SDL window is its client area (the system draws the frame), so only
    // the client part of the pixels is shown; a popup is shown whole.
    void Present(SurfaceId id, const raster::Surface& pixels, std::span<const raster::Rect> dirty) override;
    void ReservePixels(SurfaceId id) override;

    bool PollEvent(Event& event) override;
    bool WaitEvent(Event& event, int timeoutMs) override;
    std::uint64_t NowMs() override;

    raster::Rect ScreenRect() const override;
    raster::Rect WorkArea() const override;

    // On X11 the capture grabs the pointer for the whole screen: a press over the desktop or
    // another program comes to the capturing surface, and another program taking the focus
    // ends the capture with CaptureLost.
    void CaptureMouse(SurfaceId id) override;
    void ReleaseMouse() override;
    std::optional<raster::Pixel> ScreenPixel(int x, int y) const override;

    // A real screen: someone may be there, and input comes from them alone.
    bool HasPerson() const override { return true; }
    ScriptedInput* Scripting() override { return nullptr; }

    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;

  protected:
    // On X11 the Xft.dpi resource, else the default.
    int SystemDpi() const override { return m_x11.ResourceDpi() > 0 ? m_x11.ResourceDpi() : kDefaultDpi; }

  private:
    struct Window {
        SDL_Window* window = nullptr; // a popup's is made when it is first presented or shown
        SurfaceDesc desc;
    };

    SdlDisplay() = default;

    Window* Find(SurfaceId id);
    SDL_Window* MakeWindow(const SurfaceDesc& desc);
    bool EnsureWindow(Window& w);
    SurfaceId SurfaceOfWindow(std::uint32_t windowId) const;
    static bool IsShown(SDL_Window* window);
    // The part of the window's pixels its SDL window shows, in window coordinates.
    static raster::Rect ShownPart(const SurfaceDesc& desc);
    void PlaceWindow(const Window& w);
    // Where SDL is asked to put the window: the corner of what it shows, or, before a framed
    // window is mapped, the corner of the frame the window manager will draw around it.
    raster::Rect RequestedRect(const Window& w);
    // The frame the window manager draws around a framed window: read from a shown one, else
    // what was read last (none without a manager).
    void ReadFrameExtents();
    static void ApplySizeLimits(SDL_Window* window, const SurfaceDesc& desc);

    // Event translation; false when an SDL event means nothing to the window system.
    bool Translate(const SDL_Event& in, Event& out);
    bool TranslateWindowEvent(const SDL_Event& in, Event& out);
    bool TranslateX11(const SDL_Event& in, Event& out);
    // SDL lets go of the pointer on its own now and then: the grab is taken again while the
    // capture holds, and the capture is lost when a grab we held cannot be taken again.
    void KeepGrab();
    void LoseCapture();
    bool TakePending(Event& out);
    bool TranslateMoved(SurfaceId id, Event& out);
    bool TranslateFocusGained(SurfaceId id, Event& out);
    bool TranslateFocusLost(SurfaceId id, Event& out);
    bool PopupGainsFocusNext();
    void ReturnFocusFromPopup();
    // The X input focus is on a window of another program (not ours, not none).
    bool FocusIsWithAnotherProgram() const;
    void PointerEvent(EventType type, std::uint32_t windowId, int localX, int localY, Event& out);
    // Where a window shows on the screen, as SDL last heard from the system.
    raster::Rect ScreenRectOf(SDL_Window* window) const;
    // The surface under a screen point: popups first, then the window SDL named, then other
    // windows, each kind from the top of the stack down.
    SurfaceId HitTest(int x, int y, SurfaceId named) const;
    void MoveToTop(SurfaceId id);

    std::map<SurfaceId, Window> m_windows;
    std::vector<SurfaceId> m_stack; // bottom to top as far as we know: creation, raising, activation
    SurfaceId m_nextId = 1;
    SurfaceId m_capture = 0;
    SurfaceId m_focus = 0;
    SDL_Surface* m_icon = nullptr;
    std::map<CursorShape, SDL_Cursor*> m_cursors; // system cursors, made on first use
    CursorShape m_cursorShape = CursorShape::Arrow;
    bool m_exitAfterFirstFrame = false;
    // The work area costs a round trip to the X server, and every top-level window made asks
    // for it: it is read once between two reads of the event queue, where a change would show.
    mutable std::optional<raster::Rect> m_workArea;
    std::size_t m_windowsMade = 0;
    int m_frameLeft = 0;
    int m_frameTop = 0;
    SdlX11 m_x11;
    std::deque<Event> m_pending; // events made beside the one an SDL event became
};

} // namespace plush::display
