// Pointer, keyboard and text events become WM_MOUSE*/WM_*BUTTON*, WM_KEY*,
// WM_SYSKEY* and WM_CHAR. Positions arrive in screen coordinates.
#include "platform/user/Input.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/text/Utf8.h"
#include "platform/user/Activation.h"
#include "platform/user/Cursors.h"
#include "platform/user/DensityChange.h"
#include "platform/user/Placement.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::user {

struct ClickMemory {
    HWND hwnd = nullptr;
    display::MouseButton button = display::MouseButton::Left;
    POINT pt{};
    std::uint64_t timeMs = 0;
    bool armed = false;
};

struct InputState {
    display::FifoQueue<MSG> queue;
    ClickMemory lastClick;
    HWND tracked = nullptr;                // the window waiting for WM_MOUSELEAVE
    display::SurfaceId pointerSurface = 0; // where the display last saw the pointer
    // The active window whose surface lost the keyboard, until the display says whether another
    // surface of ours took it (a FocusIn follows) or something else did.
    HWND focusLeft = nullptr;
    HWND menuKeyboard = nullptr; // a tracked menu's window, which takes the keys meanwhile
};

InputState& Session::Input() {
    return m_input.Get();
}

namespace {

InputState& State() {
    return CurrentSession().Input();
}

constexpr UINT kDoubleClickMs = 500;

BYTE& Key(int vk) {
    return CurrentSession().KeyState(vk);
}
bool IsDown(int vk) {
    return (Key(vk) & 0x80) != 0;
}

void SetKey(int vk, bool down) {
    BYTE& k = Key(vk);
    if (down && !(k & 0x80)) k ^= 0x01;
    k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
}

void SyncModifiers(unsigned modifiers) {
    SetKey(VK_SHIFT, modifiers & display::kModShift);
    SetKey(VK_CONTROL, modifiers & display::kModCtrl);
    SetKey(VK_MENU, modifiers & display::kModAlt);
}

WPARAM MouseKeys() {
    WPARAM mk = 0;
    if (IsDown(VK_LBUTTON)) mk |= MK_LBUTTON;
    if (IsDown(VK_RBUTTON)) mk |= MK_RBUTTON;
    if (IsDown(VK_MBUTTON)) mk |= MK_MBUTTON;
    if (IsDown(VK_SHIFT)) mk |= MK_SHIFT;
    if (IsDown(VK_CONTROL)) mk |= MK_CONTROL;
    return mk;
}

int ButtonKey(display::MouseButton b) {
    switch (b) {
    case display::MouseButton::Right:
        return VK_RBUTTON;
    case display::MouseButton::Middle:
        return VK_MBUTTON;
    default:
        return VK_LBUTTON;
    }
}

UINT ButtonMessage(display::MouseButton b, int kind) { // kind 0 down, 1 up, 2 double click
    UINT base = b == display::MouseButton::Right    ? WM_RBUTTONDOWN
                : b == display::MouseButton::Middle ? WM_MBUTTONDOWN
                                                    : WM_LBUTTONDOWN;
    return base + static_cast<UINT>(kind);
}

void Queue(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowManager& wm = WindowManager::Instance();
    display::FifoQueue<MSG>& q = State().queue;
    // Pointer moves to the same window collapse into the latest, as the platform's do.
    if (msg == WM_MOUSEMOVE && !q.empty() && q.back().message == WM_MOUSEMOVE && q.back().hwnd == hwnd) {
        q.back().wParam = wParam, q.back().lParam = lParam;
        return;
    }
    q.push_back({hwnd, msg, wParam, lParam, wm.State().MessageTime(), wm.State().PointerPos()});
}

HWND WindowOfSurface(display::SurfaceId id) {
    for (HWND top : CurrentSession().TopLevels())
        if (WindowObject* w = FindWindow(top); w && w->surface && w->surface->id == id) return top;
    return nullptr;
}

// A disabled child window takes no pointer input: the point counts as over its
// nearest enabled ancestor. A disabled top-level window keeps it (and refuses it).
HWND EnabledAncestor(HWND hit) {
    HWND target = hit;
    for (WindowObject* w = FindWindow(hit); w && w->IsChild(); w = FindWindow(w->parent))
        if (w->IsDisabledFlag()) target = w->parent;
    return target;
}

// The display knows which surface is really under the pointer (a real window
// system stacks windows itself); the window tree answers within it.
HWND PointerTarget() {
    WindowManager& wm = WindowManager::Instance();
    if (wm.State().CaptureWindow()) return wm.State().CaptureWindow();
    if (display::SurfaceId surface = State().pointerSurface)
        if (HWND root = WindowOfSurface(surface))
            if (HWND hit = WindowUnderPointIn(root, wm.State().PointerPos())) return EnabledAncestor(hit);
    return EnabledAncestor(WindowUnderPoint(wm.State().PointerPos()));
}

LPARAM PointParam(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

bool AcceptsInput(HWND hwnd) {
    for (WindowObject* w = FindWindow(hwnd); w; w = w->IsChild() ? FindWindow(w->parent) : nullptr)
        if (w->IsDisabledFlag()) return false;
    return hwnd != nullptr;
}

// The window the pointer is over for leave tracking: the capture window counts as under it.
HWND HoverWindow(LRESULT* hitOut) {
    WindowManager& wm = WindowManager::Instance();
    if (wm.State().CaptureWindow()) {
        if (hitOut) *hitOut = HTCLIENT;
        return wm.State().CaptureWindow();
    }
    HWND under = PointerTarget();
    if (!under || !AcceptsInput(under)) return nullptr;
    LRESULT hit = SendMessageA(under, WM_NCHITTEST, 0,
                               PointParam(wm.State().PointerPos().x, wm.State().PointerPos().y));
    if (hitOut) *hitOut = hit;
    return hit == HTCLIENT ? under : nullptr;
}

// Posts WM_MOUSELEAVE to the tracked window unless `over` (the window under the pointer for
// leave tracking) is that window.
void LeaveUnlessOver(HWND over) {
    InputState& s = State();
    if (!s.tracked) return;
    if (!FindWindow(s.tracked)) {
        s.tracked = nullptr;
        return;
    }
    if (over == s.tracked) return;
    HWND leaving = s.tracked;
    s.tracked = nullptr;
    PostMessageA(leaving, WM_MOUSELEAVE, 0, 0);
}

bool IsDoubleClick(HWND target, display::MouseButton button, POINT pt, std::uint64_t timeMs) {
    ClickMemory& last = State().lastClick;
    WindowObject* w = FindWindow(target);
    bool dbl = w && (w->windowClass->style & CS_DBLCLKS) && last.armed && last.hwnd == target &&
               last.button == button && timeMs - last.timeMs <= kDoubleClickMs &&
               std::abs(pt.x - last.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
               std::abs(pt.y - last.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    last = {target, button, pt, timeMs, !dbl};
    return dbl;
}

// WM_MOUSEACTIVATE may activate the clicked window's top-level window and may eat the click.
bool ActivateOnPress(HWND target, LRESULT hit, UINT msg) {
    WindowManager& wm = WindowManager::Instance();
    HWND root = RootOf(target);
    WindowObject* r = FindWindow(root);
    if (!r || root == wm.State().ActiveWindow() || (r->exStyle & WS_EX_NOACTIVATE)) return true;
    LRESULT how = SendMessageA(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root),
                               MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(msg)));
    if (how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT) ActivateByClick(root);
    return how != MA_ACTIVATEANDEAT && how != MA_NOACTIVATEANDEAT;
}

void DeliverPointer(const display::Event& e, HWND target, LRESULT hit, int kind) {
    WindowObject* w = FindWindow(target);
    if (!w) return;
    POINT client = CurrentSession().PointerPos();
    ScreenToClient(target, &client);
    if (e.type == display::EventType::MouseMove) {
        if (hit == HTCLIENT)
            Queue(target, WM_MOUSEMOVE, MouseKeys(), PointParam(client.x, client.y));
        else
            Queue(target, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), PointParam(e.x, e.y));
        return;
    }
    UINT msg = ButtonMessage(e.button, kind);
    if (hit == HTCLIENT)
        Queue(target, msg, MouseKeys(), PointParam(client.x, client.y));
    else if (e.button == display::MouseButton::Left)
        Queue(target, msg - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit),
              PointParam(e.x, e.y));
}

// Hit test, then WM_SETCURSOR (not while captured), then the mouse message, as on the platform.
void HandlePointer(const display::Event& e) {
    WindowManager& wm = WindowManager::Instance();
    wm.State().SetPointerPos({e.x, e.y});
    bool press = e.type == display::EventType::MouseDown;
    if (press || e.type == display::EventType::MouseUp) SetKey(ButtonKey(e.button), press);
    State().pointerSurface = e.surface;
    HWND target = PointerTarget();
    const bool accepted = target && (wm.State().CaptureWindow() ||
                                     AcceptsInput(target)); // a disabled window's input goes nowhere
    LRESULT hit = HTCLIENT;
    if (accepted && !wm.State().CaptureWindow())
        hit = SendMessageA(target, WM_NCHITTEST, 0, PointParam(e.x, e.y));
    // The one hit test serves the leave check too: this is the window HoverWindow would find.
    LeaveUnlessOver(wm.State().CaptureWindow()    ? wm.State().CaptureWindow()
                    : accepted && hit == HTCLIENT ? target
                                                  : nullptr);
    NoteHoverPointer(wm.State().PointerPos());
    if (!accepted) {
        if (!wm.State().CaptureWindow()) SetArrowCursor();
        return;
    }
    UINT down = ButtonMessage(e.button, 0);
    if (!wm.State().CaptureWindow() && (press || e.type == display::EventType::MouseMove)) {
        SendSetCursor(target, hit, press ? down : WM_MOUSEMOVE);
        if (!FindWindow(target)) return;
    }
    if (e.type == display::EventType::MouseMove) return DeliverPointer(e, target, hit, 0);
    if (press) {
        if (!wm.State().CaptureWindow() && !ActivateOnPress(target, hit, down)) return;
        if (!FindWindow(target)) return;
        bool dbl = hit == HTCLIENT && IsDoubleClick(target, e.button, wm.State().PointerPos(), e.timeMs);
        return DeliverPointer(e, target, hit, dbl ? 2 : 0);
    }
    DeliverPointer(e, target, hit, 1);
}

void HandleWheel(const display::Event& e) {
    WindowManager& wm = WindowManager::Instance();
    wm.State().SetPointerPos({e.x, e.y});
    // The wheel goes to the window under the pointer (or the capture window).
    State().pointerSurface = e.surface;
    HWND target = PointerTarget();
    if (!target || (!wm.State().CaptureWindow() && !AcceptsInput(target))) return;
    // The delta is a signed 16-bit value: a turn of more notches than it holds comes as
    // several messages, each of at most 273 notches.
    constexpr int kMostNotches = 32767 / WHEEL_DELTA;
    for (long long left = e.wheelNotches; left != 0;) {
        const int notches = static_cast<int>(std::clamp<long long>(left, -kMostNotches, kMostNotches));
        left -= notches;
        WPARAM w = MAKEWPARAM(static_cast<WORD>(MouseKeys()), static_cast<WORD>(notches * WHEEL_DELTA));
        Queue(target, WM_MOUSEWHEEL, w, PointParam(e.x, e.y));
    }
}

// The keys' window: a tracked menu's while there is one, else the focus.
HWND KeyTarget() {
    HWND menu = State().menuKeyboard;
    return menu && FindWindow(menu) ? menu : CurrentSession().FocusWindow();
}

void HandleKey(const display::Event& e) {
    WindowManager& wm = WindowManager::Instance();
    bool down = e.type == display::EventType::KeyDown;
    bool wasDown = IsDown(e.virtualKey);
    SyncModifiers(e.modifiers);
    SetKey(e.virtualKey, down);
    bool alt = IsDown(VK_MENU) || e.virtualKey == VK_MENU;
    HWND target = KeyTarget() ? KeyTarget() : wm.State().ActiveWindow();
    if (!target) return;
    bool sys = (alt && !IsDown(VK_CONTROL)) || e.virtualKey == VK_F10 || !wm.State().FocusWindow();
    UINT msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    LPARAM lp = 1 | (alt ? (1 << 29) : 0) | ((wasDown || !down) ? (1 << 30) : 0);
    if (!down) lp |= static_cast<LPARAM>(1u << 31);
    Queue(target, msg, static_cast<WPARAM>(e.virtualKey), lp);
}

void HandleText(const display::Event& e) {
    HWND target = KeyTarget();
    if (!target) return;
    std::size_t pos = 0;
    while (pos < e.text.size()) {
        char32_t cp = text::DecodeUtf8(e.text, pos);
        Queue(target, WM_CHAR, static_cast<WPARAM>(cp), 1);
    }
}

// The shown, enabled window `owner` owns (its modal dialog), or null.
HWND EnabledOwnedWindow(HWND owner) {
    for (HWND top : CurrentSession().TopLevels())
        if (WindowObject* t = FindWindow(top);
            t && t->owner == owner && t->IsVisibleFlag() && !t->IsDisabledFlag())
            return top;
    return nullptr;
}

// The display gave a surface the keyboard. While some window of ours is active only a main
// window takes the activation from it; when none is (the program gets the keyboard back from
// another one) a dialog does too, and a window disabled by its dialog hands it to the dialog.
void ActivateOnFocusIn(HWND hwnd, const WindowObject& w) {
    const bool returning = CurrentSession().ActiveWindow() == nullptr;
    if (w.IsDisabledFlag()) {
        if (HWND dialog = returning ? EnabledOwnedWindow(hwnd) : nullptr) SetActiveWindow(dialog);
        return;
    }
    if ((w.exStyle & WS_EX_NOACTIVATE) || ((w.style & WS_POPUP) && !returning)) return;
    SetActiveWindow(hwnd);
}

// The system ended the capture (another program took the pointer or the focus): the window
// holding it loses it as if released, with WM_CAPTURECHANGED.
void HandleCaptureLost(const display::Event& e) {
    WindowObject* root = FindWindow(RootOf(WindowManager::Instance().State().CaptureWindow()));
    if (root && root->surface && root->surface->id == e.surface) ReleaseCapture();
}

void HandleSurfaceEvent(const display::Event& e) {
    HWND hwnd = WindowOfSurface(e.surface);
    WindowObject* w = FindWindow(hwnd);
    if (!w) return;
    if (e.type == display::EventType::Close) {
        PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (e.type == display::EventType::Exposed) {
        w->surface->AddDirty(w->surface->pixels.Bounds());
    } else if (e.type == display::EventType::Moved) {
        // The user dragged the frame: the window follows with the usual position messages,
        // so everything placed in screen coordinates (drop-down lists) opens in the right place.
        // A size the window does not allow is put back: the display follows SetWindowPos.
        SIZE size = BoundedSystemSize(hwnd, e.rect.Width(), e.rect.Height());
        SetWindowPos(hwnd, nullptr, e.rect.left, e.rect.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (e.type == display::EventType::Minimized) {
        if (!(w->style & WS_MINIMIZE)) ShowWindow(hwnd, SW_MINIMIZE);
    } else if (e.type == display::EventType::Restored) {
        if (w->style & WS_MINIMIZE) ShowWindow(hwnd, SW_RESTORE);
    } else if (e.type == display::EventType::FocusOut) {
        if (hwnd == CurrentSession().ActiveWindow()) State().focusLeft = hwnd;
    } else if (e.type == display::EventType::FocusIn) {
        State().focusLeft = nullptr;
        ActivateOnFocusIn(hwnd, *w);
    }
}

} // namespace

display::FifoQueue<MSG>& InputQueue() {
    return State().queue;
}
HWND& LeaveTrackedWindow() {
    return State().tracked;
}

void HandleDisplayEvent(const display::Event& e) {
    WindowManager& wm = WindowManager::Instance();
    wm.State().SetMessageTime(static_cast<DWORD>(e.timeMs));
    switch (e.type) {
    case display::EventType::MouseMove:
    case display::EventType::MouseDown:
    case display::EventType::MouseUp:
        SyncModifiers(e.modifiers);
        return HandlePointer(e);
    case display::EventType::Wheel:
        SyncModifiers(e.modifiers);
        return HandleWheel(e);
    case display::EventType::KeyDown:
    case display::EventType::KeyUp:
        return HandleKey(e);
    case display::EventType::Text:
        return HandleText(e);
    case display::EventType::Quit:
        PostQuitMessage(0);
        return;
    case display::EventType::CaptureLost:
        return HandleCaptureLost(e);
    case display::EventType::DpiChanged:
        return ChangeScreenDpi(e.dpi);
    case display::EventType::Close:
    case display::EventType::Exposed:
    case display::EventType::Moved:
    case display::EventType::FocusIn:
    case display::EventType::FocusOut:
    case display::EventType::Minimized:
    case display::EventType::Restored:
        return HandleSurfaceEvent(e);
    default:
        return;
    }
}

bool SettleFocusLoss() {
    InputState& s = State();
    HWND left = s.focusLeft;
    s.focusLeft = nullptr;
    if (!left || left != CurrentSession().ActiveWindow() || !FindWindow(left)) return false;
    // Buttons released over another program's window are never reported to us.
    for (int vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
        SetKey(vk, false);
    DeactivateApplication();
    return true;
}

void CheckMouseLeave() {
    InputState& s = State();
    if (!s.tracked) return;
    if (!FindWindow(s.tracked)) {
        s.tracked = nullptr;
        return;
    }
    LeaveUnlessOver(HoverWindow(nullptr));
}

void SetMenuKeyboard(HWND menu) {
    State().menuKeyboard = menu;
}

void ForgetWindowInput(HWND hwnd) {
    InputState& s = State();
    if (s.tracked == hwnd) s.tracked = nullptr;
    if (s.focusLeft == hwnd) s.focusLeft = nullptr;
    if (s.lastClick.hwnd == hwnd) s.lastClick = {};
    CancelHover(hwnd);
    s.queue.EraseIf([&](const MSG& m) { return m.hwnd == hwnd; });
}

HWND TrackingHoverWindow() {
    return HoverWindow(nullptr);
}
WPARAM CurrentMouseKeys() {
    return MouseKeys();
}

} // namespace plush::user

using namespace plush;
using namespace plush::user;

SHORT GetKeyState(int virtualKey) {
    BYTE k = CurrentSession().KeyState(virtualKey);
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int virtualKey) {
    return static_cast<SHORT>(GetKeyState(virtualKey) & 0x8000);
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    *point = CurrentSession().PointerPos();
    return TRUE;
}

COLORREF ScreenPixel(POINT point) {
    const std::optional<raster::Pixel> p = WindowManager::Instance().Display().ScreenPixel(point.x, point.y);
    if (!p) return CLR_INVALID;
    return RGB(raster::PixelR(*p), raster::PixelG(*p), raster::PixelB(*p));
}

UINT GetDoubleClickTime() {
    return 500;
}

// One WM_MOUSELEAVE per request, posted when the pointer leaves the client
// area (to a child, another window, or while another window has the capture).
BOOL _TrackMouseEvent(TRACKMOUSEEVENT* track) {
    if (!track || (track->cbSize != sizeof(TRACKMOUSEEVENT) && track->cbSize != 16)) return FALSE;
    HWND& current = LeaveTrackedWindow();
    if (track->dwFlags & TME_QUERY) {
        HWND hover = HoverTrackedWindow();
        track->dwFlags = (current ? TME_LEAVE : 0) | (hover ? TME_HOVER : 0);
        track->hwndTrack = current ? current : hover;
        return TRUE;
    }
    if (track->dwFlags & TME_CANCEL) {
        if ((track->dwFlags & TME_LEAVE) && current == track->hwndTrack) current = nullptr;
        if (track->dwFlags & TME_HOVER) CancelHover(track->hwndTrack);
        return TRUE;
    }
    if (!FindWindow(track->hwndTrack)) return FALSE;
    if (track->dwFlags & TME_HOVER) TrackHover(track->hwndTrack, track->dwHoverTime);
    if (track->dwFlags & TME_LEAVE) {
        current = track->hwndTrack;
        CheckMouseLeave(); // a pointer already outside gets its WM_MOUSELEAVE at once
    }
    return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
    return _TrackMouseEvent(track);
}
