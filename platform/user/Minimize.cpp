// Minimising and restoring top-level windows: WS_MINIMIZE, WM_SIZE with SIZE_MINIMIZED or
// SIZE_RESTORED, the surface minimised on the display and the owned windows hidden meanwhile.
#include <algorithm>

#include "platform/user/Activation.h"
#include "platform/user/Placement.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

namespace plush::user {

namespace {

// Minimises and restores top-level windows by flipping WS_MINIMIZE inside a fixed order of calls.
// Going down, input is taken away, owned windows are hidden and activation is handed on before the
// surface is minimised and WM_SIZE is sent; coming back, the surface and WM_SIZE come first, then
// the owned windows and the activation. The hiddenWithOwner flag links the two halves. Since the
// messages sent on the way may destroy the window, its handle is looked up again between steps.
// The size limits for sizing are worked out here too.
constexpr int kForceMinimize = 11; // SW_FORCEMINIMIZE

std::vector<HWND> OwnedBy(HWND owner) {
    std::vector<HWND> owned;
    for (HWND top : CurrentSession().TopLevels())
        if (WindowObject* t = FindWindow(top); t && t->owner == owner) owned.push_back(top);
    return owned;
}

// Climbs from the root of hwnd along the owners, so focus in an edit field of a dialog owned by
// the window counts as inside it.
bool InWindowOrOwned(HWND window, HWND hwnd) {
    if (!hwnd) return false;
    HWND root = RootOf(hwnd);
    for (HWND r = root; r; r = FindWindow(r) ? FindWindow(r)->owner : nullptr)
        if (r == window) return true;
    return false;
}

// The window's drop-down lists and dialogs stop working with it: the capture and the focus go.
void TakeInputAway(HWND hwnd) {
    WindowManager& wm = WindowManager::Instance();
    if (InWindowOrOwned(hwnd, wm.State().CaptureWindow())) ReleaseCapture();
    if (InWindowOrOwned(hwnd, wm.State().FocusWindow())) SetFocus(nullptr);
}

void HideOwned(HWND hwnd) {
    for (HWND o : OwnedBy(hwnd)) {
        WindowObject* t = FindWindow(o);
        if (!t || !t->IsVisibleFlag()) continue;
        // Marks only windows that were visible, so one the program had hidden itself stays hidden
        // after the restore.
        t->hiddenWithOwner = true;
        ShowWindow(o, SW_HIDE);
    }
}

void ShowOwnedAgain(HWND hwnd) {
    for (HWND o : OwnedBy(hwnd)) {
        WindowObject* t = FindWindow(o);
        if (!t || !t->hiddenWithOwner) continue;
        t->hiddenWithOwner = false;
        ShowWindow(o, SW_SHOWNA);
    }
}

void SendSize(HWND hwnd, WPARAM kind) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return;
    // The client size is kept while minimised, so zero is sent explicitly. A restored 640 by 480
    // client gives 640 in the low word and 480 in the high word.
    WORD cx = kind == SIZE_MINIMIZED ? 0 : static_cast<WORD>(w->ClientWidth());
    WORD cy = kind == SIZE_MINIMIZED ? 0 : static_cast<WORD>(w->ClientHeight());
    SendToWindow(hwnd, WM_SIZE, kind, MAKELPARAM(cx, cy));
}

} // namespace

bool IsMinimizeCommand(int cmd) {
    return cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE ||
           cmd == kForceMinimize;
}

// The window keeps its place and size while minimised (GetWindowRect still answers them), so
// everything placed from it comes back where it was.
BOOL MinimizeTopLevel(HWND hwnd, int cmd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || w->IsChild()) return FALSE;
    bool wasVisible = w->IsVisibleFlag();
    if (w->style & WS_MINIMIZE) return wasVisible ? TRUE : FALSE;
    std::shared_ptr<WindowObject> keep = WindowManager::Instance().Hold(hwnd);
    w->style |= WS_MINIMIZE;
    // SW_SHOWNA matches neither the minimise nor the restore test in ShowWindow, so this call
    // cannot come back here.
    if (!wasVisible) ShowWindow(hwnd, SW_SHOWNA);
    if (!FindWindow(hwnd)) return FALSE;
    TakeInputAway(hwnd);
    HideOwned(hwnd);
    // SW_SHOWMINIMIZED leaves the window active (keys then come as WM_SYSKEYDOWN); the others
    // hand the activation on.
    if (cmd != SW_SHOWMINIMIZED) DeactivateDestroyed(hwnd);
    if (!(w = FindWindow(hwnd))) return FALSE;
    if (w->surface) WindowManager::Instance().Display().MinimizeSurface(w->surface->id);
    SendSize(hwnd, SIZE_MINIMIZED);
    return wasVisible ? TRUE : FALSE;
}

BOOL RestoreTopLevel(HWND hwnd) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || w->IsChild() || !(w->style & WS_MINIMIZE)) return FALSE;
    std::shared_ptr<WindowObject> keep = WindowManager::Instance().Hold(hwnd);
    bool wasVisible = w->IsVisibleFlag();
    w->style &= ~WS_MINIMIZE;
    if (w->surface) {
        WindowManager::Instance().Display().RestoreSurface(w->surface->id);
        // Marks the whole surface dirty so that all of it is presented again, not just what is
        // painted next.
        w->surface->AddDirty(w->surface->pixels.Bounds());
    }
    SendSize(hwnd, SIZE_RESTORED);
    if (!FindWindow(hwnd)) return wasVisible ? TRUE : FALSE;
    ShowOwnedAgain(hwnd);
    SetActiveWindow(hwnd);
    return wasVisible ? TRUE : FALSE;
}

MINMAXINFO QueryMinMaxInfo(HWND hwnd) {
    MINMAXINFO mmi = DefaultMinMaxInfo(hwnd);
    SendToWindow(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    if (WindowObject* w = FindWindow(hwnd)) {
        w->minTrack = mmi.ptMinTrackSize;
        // Keeps the maximum at or above the minimum, as std::clamp needs ordered bounds: a minimum
        // of 200 with a maximum of 100 is stored as 200 and 200.
        w->maxTrack = {std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x),
                       std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y)};
    }
    return mmi;
}

SIZE BoundedSystemSize(HWND hwnd, int cx, int cy) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return {cx, cy};
    // Without a sizing frame the requested size is ignored and the present one returned.
    if (!(w->style & WS_THICKFRAME)) return {w->Width(), w->Height()};
    QueryMinMaxInfo(hwnd);
    if (!(w = FindWindow(hwnd))) return {cx, cy};
    return {std::clamp<LONG>(cx, w->minTrack.x, w->maxTrack.x),
            std::clamp<LONG>(cy, w->minTrack.y, w->maxTrack.y)};
}

} // namespace plush::user
