// The SDL display's X11 side, for what SDL has no call for: a pointer grab that reaches over
// the whole screen while our own windows keep their events, the screen's pixels, and a
// frame's buttons, kind and owner for the window manager. It works through SDL's own
// connection to the X server and does nothing under any other video driver.
#pragma once

#include <optional>
#include <span>

#include "platform/display/Display.h"

struct SDL_Window;
union SDL_Event;

namespace plush::display {

class SdlX11 {
  public:
    // What an X event SDL passed on means here.
    enum class Seen {
        Other,
        RootPointer, // a pointer event outside every window of ours: only our grab gets these
        GrabMayEnd,  // SDL drops a grab on crossings, focus changes and buttons: take it again
        FocusMoved,  // one of our windows lost the keyboard focus
        Resources,   // the resources the X server holds (Xft.dpi among them) were changed
    };
    struct Pointer {
        EventType type = EventType::MouseMove;
        MouseButton button = MouseButton::Left;
        int wheelNotches = 0;
        int x = 0, y = 0; // screen coordinates
    };

    // Asks SDL to pass X events on when its video driver is X11, and reads the screen's
    // density from the resources the X server held as SDL connected.
    void Open();
    // Xft.dpi, the density desktop toolkits take, rounded; 0 where it is not set (or not X11).
    int ResourceDpi() const { return m_resourceDpi; }
    // Xft.dpi from a resource string (RESOURCE_MANAGER's text); 0 when it is missing or is no
    // density a screen has.
    static int DpiFromResources(const char* resources);
    // Reads Xft.dpi again from the server's resources, as they are now (after Seen::Resources).
    void RereadResourceDpi();
    // Learns the connection from a window, the first one made.
    void Attach(SDL_Window* window);
    bool Attached() const { return m_display != nullptr; }

    // An active grab on the root window with owner events: our windows get their events as
    // usual, and the rest of the screen reports to us (Seen::RootPointer). False when another
    // program holds the pointer.
    bool Grab();
    void Ungrab();
    bool Grabbed() const { return m_grabbed; }
    // While grabbed, the cross (a picker's) shows over the whole screen; any other shape only
    // over our windows, each window's own elsewhere.
    void SetGrabCursor(bool cross);
    // Frees what was made on the server, before SDL closes the connection.
    void Close();

    std::optional<raster::Pixel> RootPixel(int x, int y) const;
    // The frame's buttons and functions (_MOTIF_WM_HINTS), a dialog's window type and the
    // window it stays above (WM_TRANSIENT_FOR); set before the window is first mapped.
    void DescribeFrame(SDL_Window* window, const SurfaceDesc& desc, SDL_Window* owner) const;
    // Whether the keyboard focus is on a window of another program (not on none, nor on the
    // window under the pointer, nor on one of `ours`).
    bool FocusIsElsewhere(std::span<SDL_Window* const> ours) const;

    Seen Read(const SDL_Event& in, Pointer& pointer) const;

  private:
    unsigned long GrabCursor();

    void* m_display = nullptr; // SDL's Display*
    unsigned long m_root = 0;
    // _MOTIF_WM_HINTS, _NET_WM_WINDOW_TYPE, _NET_WM_WINDOW_TYPE_DIALOG: asked for in one round trip.
    unsigned long m_atoms[3] = {};
    int m_resourceDpi = 0;
    bool m_grabbed = false;
    bool m_cross = false;
    unsigned long m_crossCursor = 0; // made on first use
};

} // namespace plush::display
