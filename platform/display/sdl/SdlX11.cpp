// The X11 side of the SDL display: the screen-wide grab, the root window's pixels and the
// window manager's hints. Xlib's macros (None, Bool, Status …) stay inside this file.
#include "platform/display/sdl/SdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace plush::display {
namespace {

::Display* Connection(void* display) {
    return static_cast<::Display*>(display);
}

bool X11WindowOf(SDL_Window* window, ::Display*& display, ::Window& xwindow) {
    if (!window) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return true;
}

// Another program's window may go while we look at it: its errors are ignored, not fatal.
int IgnoreError(::Display*, XErrorEvent*) {
    return 0;
}

class IgnoredErrors {
  public:
    explicit IgnoredErrors(::Display* display) : m_display(display), m_old(XSetErrorHandler(IgnoreError)) {}
    ~IgnoredErrors() {
        XSync(m_display, False);
        XSetErrorHandler(m_old);
    }
    IgnoredErrors(const IgnoredErrors&) = delete;
    IgnoredErrors& operator=(const IgnoredErrors&) = delete;

  private:
    ::Display* m_display;
    int (*m_old)(::Display*, XErrorEvent*);
};

// A colour channel of a TrueColor pixel, scaled to eight bits.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long value = (pixel & mask) >> shift, top = mask >> shift;
    return static_cast<std::uint8_t>(value * 255 / top);
}

// The X server went away (it stopped, or the session ended). Xlib would call exit() next, whose
// clean-up talks to the dead connection again under Xlib's own lock and never returns; the
// program ends here instead, saying why.
[[noreturn]] int LostConnection(::Display*) {
    static constexpr char kWhy[] = ": lost the connection to the X server\n";
    const char* name = program_invocation_short_name;
    (void)!write(STDERR_FILENO, name, std::strlen(name));
    (void)!write(STDERR_FILENO, kWhy, sizeof kWhy - 1);
    _exit(1);
}

// Requests reach the server after the program sent them, so a window may be gone by then (a
// wake-up SDL sends to a window just destroyed, one of another program's): that error is
// dropped. Any other error is reported and the program goes on; Xlib's own handler would end it.
int ReportError(::Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    char text[160] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "%s: X error: %s (request %d)\n", program_invocation_short_name, text,
                 static_cast<int>(error->request_code));
    return 0;
}

// The Motif hints' bits.
constexpr long kHintFunctions = 1, kHintDecorations = 2;
constexpr long kFuncResize = 2, kFuncMove = 4, kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32;
constexpr long kDecorBorder = 2, kDecorResizeH = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32,
               kDecorMaximize = 64;

constexpr unsigned kGrabMask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

bool ButtonOf(unsigned x, MouseButton& button, int& notches) {
    switch (x) {
    case Button1:
        button = MouseButton::Left;
        return true;
    case Button2:
        button = MouseButton::Middle;
        return true;
    case Button3:
        button = MouseButton::Right;
        return true;
    case Button4:
        notches = 1;
        return true;
    case Button5:
        notches = -1;
        return true;
    default:
        return false;
    }
}

} // namespace

void SdlX11::Open() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    XSetIOErrorHandler(LostConnection);
    XSetErrorHandler(ReportError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    // SDL names its connection only through a window: a hidden one, never mapped, is made for
    // that and goes at once.
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (!probe) return;
    ::Display* display = nullptr;
    ::Window xwindow = 0;
    if (X11WindowOf(probe, display, xwindow))
        m_resourceDpi = DpiFromResources(XResourceManagerString(display));
    SDL_DestroyWindow(probe);
}

int SdlX11::DpiFromResources(const char* resources) {
    if (!resources) return 0;
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(resources);
    if (!db) return 0;
    char* type = nullptr;
    XrmValue value{};
    int dpi = 0;
    if (XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        const std::string text(value.addr, value.size && value.addr[value.size - 1] == '\0' ? value.size - 1
                                                                                            : value.size);
        char* end = nullptr;
        const double read = std::strtod(text.c_str(), &end);
        // A density no screen has (a typing error, a negative) is taken as none given.
        if (end != text.c_str() && *end == '\0' && read >= 24 && read <= 960)
            dpi = static_cast<int>(std::lround(read));
    }
    XrmDestroyDatabase(db);
    return dpi;
}

void SdlX11::Attach(SDL_Window* window) {
    if (m_display) return;
    ::Display* display = nullptr;
    ::Window xwindow = 0;
    if (!X11WindowOf(window, display, xwindow)) return;
    m_display = display;
    m_root = DefaultRootWindow(display);
    char names[][27] = {"_MOTIF_WM_HINTS", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG"};
    char* list[] = {names[0], names[1], names[2]};
    Atom atoms[3] = {};
    if (XInternAtoms(display, list, 3, False, atoms))
        for (int i = 0; i < 3; ++i)
            m_atoms[i] = atoms[i];
    // A desktop changes its scale by rewriting the resources on the root window: their property
    // changes are asked for as well as whatever SDL asks for there.
    XWindowAttributes root{};
    if (XGetWindowAttributes(display, m_root, &root))
        XSelectInput(display, m_root, root.your_event_mask | PropertyChangeMask);
}

void SdlX11::RereadResourceDpi() {
    if (!m_display) return;
    ::Display* display = Connection(m_display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The resources are text of some kilobytes at most; a megabyte covers any real set.
    constexpr long kLongs = 1 << 18;
    if (XGetWindowProperty(display, m_root, XA_RESOURCE_MANAGER, 0, kLongs, False, XA_STRING, &type, &format,
                           &count, &after, &data) != Success) {
        return;
    }
    const std::string text = data && format == 8 ? std::string(reinterpret_cast<char*>(data), count) : "";
    if (data) XFree(data);
    m_resourceDpi = DpiFromResources(text.c_str());
}

// Taking the grab again while we hold it only renews it; the X server answers at once.
bool SdlX11::Grab() {
    if (!m_display) return false;
    const int result = XGrabPointer(Connection(m_display), m_root, True, kGrabMask, GrabModeAsync,
                                    GrabModeAsync, None, GrabCursor(), CurrentTime);
    m_grabbed = result == GrabSuccess;
    return m_grabbed;
}

unsigned long SdlX11::GrabCursor() {
    if (!m_cross) return None;
    if (!m_crossCursor) m_crossCursor = XCreateFontCursor(Connection(m_display), XC_crosshair);
    return m_crossCursor;
}

void SdlX11::SetGrabCursor(bool cross) {
    if (cross == m_cross) return;
    m_cross = cross;
    if (!m_display || !m_grabbed) return;
    XChangeActivePointerGrab(Connection(m_display), kGrabMask, GrabCursor(), CurrentTime);
    XFlush(Connection(m_display));
}

void SdlX11::Close() {
    if (m_display && m_crossCursor) XFreeCursor(Connection(m_display), m_crossCursor);
    m_crossCursor = 0;
    m_display = nullptr;
}

void SdlX11::Ungrab() {
    if (!m_display || !m_grabbed) return;
    m_grabbed = false;
    XUngrabPointer(Connection(m_display), CurrentTime);
    XFlush(Connection(m_display));
}

std::optional<raster::Pixel> SdlX11::RootPixel(int x, int y) const {
    if (!m_display) return std::nullopt;
    ::Display* display = Connection(m_display);
    const int screen = DefaultScreen(display);
    if (x < 0 || y < 0 || x >= DisplayWidth(display, screen) || y >= DisplayHeight(display, screen))
        return std::nullopt;
    const Visual* visual = DefaultVisual(display, screen);
    if (visual->c_class != TrueColor && visual->c_class != DirectColor) return std::nullopt;
    IgnoredErrors quiet(display);
    XImage* image = XGetImage(display, m_root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return raster::MakePixel(Channel(p, visual->blue_mask), Channel(p, visual->green_mask),
                             Channel(p, visual->red_mask), 255);
}

void SdlX11::DescribeFrame(SDL_Window* window, const SurfaceDesc& desc, SDL_Window* owner) const {
    ::Display* display = nullptr;
    ::Window xwindow = 0;
    if (desc.kind != SurfaceKind::Framed || !X11WindowOf(window, display, xwindow)) return;
    // The frame offers what the window can do: no maximise button on a window that cannot be
    // maximised, none to minimise a dialog.
    long functions = kFuncMove | kFuncClose, decorations = kDecorBorder | kDecorTitle | kDecorMenu;
    if (desc.resizable) functions |= kFuncResize, decorations |= kDecorResizeH;
    if (desc.minimizable) functions |= kFuncMinimize, decorations |= kDecorMinimize;
    if (desc.maximizable) functions |= kFuncMaximize, decorations |= kDecorMaximize;
    const long hints[5] = {kHintFunctions | kHintDecorations, functions, decorations, 0, 0};
    const Atom motif = m_atoms[0], type = m_atoms[1], dialog = m_atoms[2];
    if (display != Connection(m_display) || !motif || !type || !dialog) return;
    XChangeProperty(display, xwindow, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
    if (desc.dialog)
        XChangeProperty(display, xwindow, type, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&dialog), 1);
    ::Display* ownerDisplay = nullptr;
    ::Window ownerWindow = 0;
    if (X11WindowOf(owner, ownerDisplay, ownerWindow) && ownerDisplay == display)
        XSetTransientForHint(display, xwindow, ownerWindow);
}

bool SdlX11::FocusIsElsewhere(std::span<SDL_Window* const> ours) const {
    if (!m_display) return false;
    ::Display* display = Connection(m_display);
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == None || focus == PointerRoot) return false;
    std::vector<::Window> mine;
    for (SDL_Window* w : ours) {
        ::Display* d = nullptr;
        ::Window x = 0;
        if (X11WindowOf(w, d, x)) mine.push_back(x);
    }
    IgnoredErrors quiet(display);
    // The focus may sit on a window inside one of ours; a window manager's frame holds ours.
    for (::Window w = focus; w && w != m_root;) {
        if (std::find(mine.begin(), mine.end(), w) != mine.end()) return false;
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, w, &root, &parent, &children, &count)) return false; // gone meanwhile
        if (children) XFree(children);
        w = parent;
    }
    return true;
}

SdlX11::Seen SdlX11::Read(const SDL_Event& in, Pointer& pointer) const {
    if (in.type != SDL_SYSWMEVENT || !in.syswm.msg || in.syswm.msg->subsystem != SDL_SYSWM_X11)
        return Seen::Other;
    const XEvent& x = in.syswm.msg->msg.x11.event;
    switch (x.type) {
    case ButtonPress:
    case ButtonRelease:
        if (x.xbutton.window != x.xbutton.root) return Seen::GrabMayEnd;
        if (!ButtonOf(x.xbutton.button, pointer.button, pointer.wheelNotches)) return Seen::Other;
        if (pointer.wheelNotches != 0 && x.type == ButtonRelease) return Seen::Other;
        pointer.type = pointer.wheelNotches    ? EventType::Wheel
                       : x.type == ButtonPress ? EventType::MouseDown
                                               : EventType::MouseUp;
        pointer.x = x.xbutton.x_root, pointer.y = x.xbutton.y_root;
        return Seen::RootPointer;
    case MotionNotify:
        if (x.xmotion.window != x.xmotion.root) return Seen::Other;
        pointer.type = EventType::MouseMove;
        pointer.x = x.xmotion.x_root, pointer.y = x.xmotion.y_root;
        return Seen::RootPointer;
    case EnterNotify:
    case LeaveNotify:
        // A crossing our own grab caused needs no new grab.
        return x.xcrossing.mode == NotifyGrab ? Seen::Other : Seen::GrabMayEnd;
    case FocusIn:
        return Seen::GrabMayEnd;
    case PropertyNotify:
        return x.xproperty.window == m_root && x.xproperty.atom == XA_RESOURCE_MANAGER ? Seen::Resources
                                                                                       : Seen::Other;
    case FocusOut:
        // Keyboard grabs (a window manager's key bindings) move no focus.
        if (x.xfocus.mode == NotifyGrab || x.xfocus.mode == NotifyUngrab || x.xfocus.detail == NotifyInferior)
            return Seen::GrabMayEnd;
        return Seen::FocusMoved;
    default:
        return Seen::Other;
    }
}

} // namespace plush::display
