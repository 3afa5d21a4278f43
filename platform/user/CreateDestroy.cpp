// CreateWindowExA and DestroyWindow, with the platform's order of messages:
// creation WM_GETMINMAXINFO (top-level), WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE,
// WM_SIZE, WM_MOVE, WM_PARENTNOTIFY, then the showing; destruction hides the
// window, sends WM_DESTROY parents first and WM_NCDESTROY children first.
#include <algorithm>

#include "platform/user/Activation.h"
#include "platform/user/Caret.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/Placement.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

using namespace plush;
using namespace plush::user;

namespace {

// Where the platform puts a top-level window that asked for the default place.
constexpr int kDefaultX = 26;
constexpr int kDefaultY = 26;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// A default x decides y as well, and a default width the height: a top-level window asking for x =
// CW_USEDEFAULT, y = 100 lands at 26, 26. Negative sizes become 0.
void ApplyDefaultPlacement(bool child, int& x, int& y, int& cx, int& cy) {
    if (x == CW_USEDEFAULT) {
        x = child ? 0 : kDefaultX;
        y = child ? 0 : kDefaultY;
    }
    if (cx == CW_USEDEFAULT) {
        cx = child ? 0 : kDefaultWidth;
        cy = child ? 0 : kDefaultHeight;
    }
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
}

// WM_GETMINMAXINFO lets a top-level window bound its size before anything else.
void ApplyMinMax(HWND hwnd, int& cx, int& cy) {
    // The query comes before the style test, so a window without a sizing frame is asked too,
    // though its answer is not applied. The window is looked up afterwards because its procedure
    // may have destroyed it.
    MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
    WindowObject* w = FindWindow(hwnd);
    if (!w || !(w->style & WS_THICKFRAME)) return;
    // std::clamp needs its upper bound not below the lower one. If the window answers minimum 200
    // and maximum 100, the range becomes 200 to 200 and the minimum wins.
    cx = std::clamp<int>(cx, mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
    cy = std::clamp<int>(cy, mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
}

std::shared_ptr<WindowObject> MakeWindow(const std::shared_ptr<const WindowClass>& cls, DWORD exStyle,
                                         DWORD style, HWND parent, HMENU menu, HINSTANCE instance) {
    auto w = std::make_shared<WindowObject>();
    w->windowClass = cls;
    w->proc = cls->proc;
    w->style = style & ~WS_VISIBLE; // shown at the end of creation
    w->exStyle = exStyle;
    w->instance = instance;
    w->extra.assign(static_cast<std::size_t>(cls->windowExtra), 0);
    // The same two arguments mean different things by style. For a child, parent is the parent and
    // menu carries the control id; otherwise parent names the owner, raised to its root so that a
    // child window never becomes an owner.
    if (style & WS_CHILD) {
        w->parent = parent;
        w->id = static_cast<LONG_PTR>(reinterpret_cast<std::uintptr_t>(menu));
    } else {
        w->owner = parent ? RootOf(parent) : nullptr;
    }
    return w;
}

// Refused also covers a window that a handler destroyed during creation, so the caller must check
// that the handle still exists before destroying it.
enum class Creation { Done, RefusedEarly, Refused };

// WM_NCCREATE refusing frees the window with WM_NCDESTROY alone; WM_CREATE
// refusing destroys it as DestroyWindow does.
Creation RunCreationMessages(HWND hwnd, CREATESTRUCTA& cs) {
    if (!SendToWindow(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) return Creation::RefusedEarly;
    WindowObject* w = FindWindow(hwnd);
    // Each message can run code that destroys the window, so w is looked up again after every send
    // before it is used.
    if (!w) return Creation::Refused;
    RECT calc = w->rect;
    SendToWindow(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calc));
    if ((w = FindWindow(hwnd)) == nullptr) return Creation::Refused;
    // The answer is in the coordinates of w->rect, while client is kept relative to the window's
    // corner. A window at 100,100 to 300,200 that answers 104,120 to 296,196 gets the client area
    // 4,20 to 196,96.
    w->client = {calc.left - w->rect.left, calc.top - w->rect.top, calc.right - w->rect.left,
                 calc.bottom - w->rect.top};
    w->life = WindowLife::Alive;
    // Only -1 refuses here, unlike WM_NCCREATE, where 0 does.
    if (SendToWindow(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) return Creation::Refused;
    if ((w = FindWindow(hwnd)) == nullptr) return Creation::Refused;
    SendToWindow(hwnd, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(static_cast<WORD>(w->ClientWidth()), static_cast<WORD>(w->ClientHeight())));
    if ((w = FindWindow(hwnd)) == nullptr) return Creation::Refused;
    SendToWindow(hwnd, WM_MOVE, 0,
                 MAKELPARAM(static_cast<WORD>(w->rect.left + w->client.left),
                            static_cast<WORD>(w->rect.top + w->client.top)));
    return FindWindow(hwnd) ? Creation::Done : Creation::Refused;
}

// Tells a child's parent of its creation or destruction, with the event in the low word and the
// child's id in the high word. The parent's handler may destroy the child, so callers check the
// handle afterwards.
void NotifyParent(HWND hwnd, UINT event) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !w->IsChild() || (w->exStyle & WS_EX_NOPARENTNOTIFY)) return;
    SendToWindow(w->parent, WM_PARENTNOTIFY, MAKEWPARAM(static_cast<WORD>(event), static_cast<WORD>(w->id)),
                 reinterpret_cast<LPARAM>(hwnd));
}

void SendDestroyMessages(HWND hwnd) {
    SendToWindow(hwnd, WM_DESTROY, 0, 0);
    WindowObject* w = FindWindow(hwnd);
    if (!w) return;
    // The list is copied because a WM_DESTROY handler may change it, and each child is checked
    // because an earlier handler may have removed it.
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        if (FindWindow(child)) SendDestroyMessages(child);
}

void FreeWindow(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        FreeWindow(child);
    SendToWindow(hwnd, WM_NCDESTROY, 0, 0);
    if ((w = FindWindow(hwnd)) == nullptr) return;
    WindowManager& wm = WindowManager::Instance();
    wm.State().AllTimers().KillAllOf(hwnd);
    wm.State().Posted().EraseIf([&](const MSG& m) { return m.hwnd == hwnd; });
    ForgetWindowInput(hwnd);
    ForgetCaretOf(hwnd);
    if (w->surface) {
        RetireWindowDCs(hwnd);
        if (wm.HasDisplay()) wm.Display().DestroySurface(w->surface->id);
        w->surface.reset();
    }
    UnlinkWindow(*w);
    wm.Remove(hwnd);
    RefreshWindowDCs(); // what it covered is uncovered for the DCs of the windows below
}

// The last window of a chain of owners: one that owns no other live top-level window.
HWND UnownedLast(const std::vector<HWND>& tops) {
    for (HWND top : tops) {
        bool owns = std::any_of(tops.begin(), tops.end(), [&](HWND other) {
            WindowObject* o = FindWindow(other);
            return other != top && o && o->owner == top;
        });
        if (!owns) return top;
    }
    return tops.front(); // owners set through window longs may loop
}

void DestroyQuietly(HWND hwnd) {
    for (HWND h : SubtreeOf(hwnd))
        if (WindowObject* d = FindWindow(h)) d->life = WindowLife::Destroying;
    SendDestroyMessages(hwnd);
    FreeWindow(hwnd);
}

void MoveFocusAndCaptureOut(HWND hwnd) {
    WindowManager& wm = WindowManager::Instance();
    if (wm.State().CaptureWindow() && IsSelfOrAncestor(hwnd, wm.State().CaptureWindow())) ReleaseCapture();
    WindowObject* w = FindWindow(hwnd);
    if (!w) return;
    if (wm.State().FocusWindow() && IsSelfOrAncestor(hwnd, wm.State().FocusWindow()))
        SetFocus(w->IsChild() ? w->parent : nullptr);
    if (wm.State().ActiveWindow() == hwnd) DeactivateDestroyed(hwnd);
}

} // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    WindowManager& wm = WindowManager::Instance();
    std::shared_ptr<const WindowClass> cls = wm.State().Classes().Find(className);
    if (!cls) return nullptr;
    if (parent && !FindWindow(parent)) return nullptr;
    if ((style & WS_CHILD) && !parent) return nullptr;
    bool child = (style & WS_CHILD) != 0;
    ApplyDefaultPlacement(child, x, y, width, height);

    auto window = MakeWindow(cls, exStyle, style, parent, menu, instance);
    window->rect = {x, y, x + width, y + height};
    WindowObject& w = *window;
    HWND hwnd = wm.Add(std::move(window));
    if (!hwnd) return nullptr;
    LinkWindow(w, HWND_TOP);
    if (!child) {
        ApplyMinMax(hwnd, width, height);
        if (WindowObject* again = FindWindow(hwnd)) again->rect = {x, y, x + width, y + height};
        try {
            CreateTopLevelSurface(hwnd);
        } catch (...) {
            // No message has reached the window yet: it goes as one refused early.
            FreeWindow(hwnd);
            throw;
        }
    }

    CREATESTRUCTA cs{param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                     windowName, className, exStyle};
    Creation creation = RunCreationMessages(hwnd, cs);
    if (creation == Creation::RefusedEarly) FreeWindow(hwnd);
    if (creation != Creation::Done) {
        if (FindWindow(hwnd)) DestroyWindow(hwnd);
        return nullptr;
    }
    NotifyParent(hwnd, WM_CREATE);
    if (!FindWindow(hwnd)) return nullptr;
    // The surface was made before WM_NCCREATE stored the name, so it takes its title now.
    if (!child) SetSurfaceTitle(hwnd);
    NotifyWinEvent(EVENT_OBJECT_CREATE, hwnd, OBJID_WINDOW, CHILDID_SELF);
    if (!FindWindow(hwnd)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
    return FindWindow(hwnd) ? hwnd : nullptr;
}

HWND CreateWindowA(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                   HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowExA(0, className, windowName, style, x, y, width, height, parent, menu, instance,
                           param);
}

BOOL DestroyWindow(HWND hwnd) {
    WindowManager& wm = WindowManager::Instance();
    WindowObject* w = FindWindow(hwnd);
    if (!w || w->life == WindowLife::Destroying) return FALSE;
    std::shared_ptr<WindowObject> keep = wm.Hold(hwnd);

    // Owned windows (drop-down lists, dialogs) go first.
    std::vector<HWND> owned;
    for (HWND top : wm.State().TopLevels())
        if (WindowObject* t = FindWindow(top); t && t->owner == hwnd) owned.push_back(top);
    for (HWND o : owned)
        DestroyWindow(o);

    if (!FindWindow(hwnd)) return TRUE;
    NotifyWinEvent(EVENT_OBJECT_DESTROY, hwnd, OBJID_WINDOW, CHILDID_SELF);
    if (!FindWindow(hwnd)) return TRUE;
    NotifyParent(hwnd, WM_DESTROY);
    if (!FindWindow(hwnd)) return TRUE;
    if (w->IsVisibleFlag())
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!FindWindow(hwnd)) return TRUE;
    MoveFocusAndCaptureOut(hwnd);
    if (!FindWindow(hwnd)) return TRUE;
    for (HWND h : SubtreeOf(hwnd))
        if (WindowObject* d = FindWindow(h); d && h != hwnd) d->life = WindowLife::Destroying;
    w->life = WindowLife::Destroying;
    SendDestroyMessages(hwnd);
    FreeWindow(hwnd);
    return TRUE;
}

void plush::user::DestroyEveryWindow() {
    WindowManager& wm = WindowManager::Instance();
    // Bounded, so that a window which makes another while it is destroyed cannot keep this going.
    for (std::size_t left = wm.AllWindows().size(); left > 0 && !wm.State().TopLevels().empty(); --left)
        DestroyQuietly(UnownedLast(wm.State().TopLevels()));
}

BOOL IsWindow(HWND hwnd) {
    return FindWindow(hwnd) ? TRUE : FALSE;
}
