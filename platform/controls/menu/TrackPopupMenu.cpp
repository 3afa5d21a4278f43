// TrackPopupMenu: the menu's window made, placed and tracked in a loop of its own until an item
// is chosen or the menu is cancelled. The keys go to the menu, whichever window has the focus;
// the pointer reaches it through the capture.
#include <string>
#include <vector>

#include "platform/controls/menu/Menu.h"
#include "platform/controls/menu/MenuObject.h"
#include "platform/controls/menu/PopupMenuWindow.h"
#include "platform/controls/theme/ControlFont.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/user/User.h"
#include "platform/win32/ScopedValue.h"

namespace plush::controls {

namespace {

HWND gTracked = nullptr; // the popup window of the menu being tracked

// The keys go to the menu's window while it is tracked, however the tracking ends.
class MenuKeyboard {
  public:
    explicit MenuKeyboard(HWND window) { plush::user::SetMenuKeyboard(window); }
    ~MenuKeyboard() { plush::user::SetMenuKeyboard(nullptr); }
    MenuKeyboard(const MenuKeyboard&) = delete;
    MenuKeyboard& operator=(const MenuKeyboard&) = delete;
};

int TextWidth(HDC dc, const std::string& text, UINT format) {
    RECT r{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), -1, &r, format | DT_CALCRECT | DT_SINGLELINE);
    return r.right - r.left;
}

MenuLayout Measure(const MenuObject& menu, HFONT font) {
    ScopedMemoryDC dc(nullptr);
    ScopedSelectObject select(dc, font);
    std::vector<MenuItemExtent> extents;
    for (const MenuItem& item : menu.items) {
        MenuItemExtent e;
        e.separator = item.IsSeparator();
        if (!e.separator) {
            const std::size_t tab = item.text.find('\t');
            e.textWidth = TextWidth(dc, item.text.substr(0, tab), 0);
            if (tab != std::string::npos)
                e.shortcutWidth = TextWidth(dc, item.text.substr(tab + 1), DT_NOPREFIX);
        }
        extents.push_back(e);
    }
    return LayOutMenu(extents, FontTextHeight(font));
}

bool IsKey(UINT msg) {
    return msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP ||
           msg == WM_CHAR || msg == WM_SYSCHAR;
}

// Runs until the menu is done or its window is gone; false when the session is ending.
bool Track(HWND window) {
    MSG msg;
    for (;;) {
        PopupMenuWindow* w = FindPopupMenu(window);
        if (!w || w->Done()) return true;
        if (GetCapture() != window) {
            w->Cancel();
            return true;
        }
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return false;
            }
            if (IsKey(msg.message) && msg.hwnd != window) {
                // Keys queued for the focus before the menu opened are the menu's too.
                if (msg.message != WM_KEYUP && msg.message != WM_SYSKEYUP) {
                    TranslateMessage(&msg);
                    SendMessageA(window, msg.message, msg.wParam, msg.lParam);
                }
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else if (!WaitMessage()) {
            return false; // nobody left to answer the menu
        }
    }
}

} // namespace

HWND TrackedMenuWindow() {
    return IsWindow(gTracked) ? gTracked : nullptr;
}

} // namespace plush::controls

using namespace plush::controls;

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params) {
    if (!FindMenu(menu) || !IsWindow(owner) || TrackedMenuWindow()) return FALSE;
    // The owner may fill or grey the items now.
    if (!(flags & TPM_NONOTIFY)) SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    MenuObject* m = FindMenu(menu);
    if (!m || m->items.empty() || !IsWindow(owner) || !RegisterPopupMenuClass()) return FALSE;
    // Whatever holds the mouse (an open list, a pressed button) ends its mode first.
    if (HWND captured = GetCapture()) SendMessageA(captured, WM_CANCELMODE, 0, 0);

    PopupMenuSetup setup;
    setup.menu = menu;
    setup.flags = flags;
    setup.font = ControlFontOrDefault(nullptr);
    setup.layout = Measure(*m, setup.font);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const RECT* exclude = params && params->cbSize >= sizeof(TPMPARAMS) ? &params->rcExclude : nullptr;
    const POINT at = PlaceMenu(setup.layout.size, {x, y}, flags, work, exclude);
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kPopupMenuClassName,
                                  "", WS_POPUP, at.x, at.y, setup.layout.size.cx, setup.layout.size.cy,
                                  GetAncestor(owner, GA_ROOT), nullptr, nullptr, &setup);
    if (!window) return FALSE;
    m->tracking = true;
    plush::ScopedValue<HWND> tracked(gTracked, window);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetCapture(window);
    UpdateWindow(window);
    {
        MenuKeyboard keys(window);
        Track(window);
    }
    const PopupMenuWindow* w = FindPopupMenu(window);
    const UINT_PTR chosen = w && w->Done() ? w->Chosen() : 0;
    if (GetCapture() == window) ReleaseCapture();
    DestroyWindow(window);
    if (MenuObject* still = FindMenu(menu)) {
        still->tracking = false;
        if (still->destroyOwed) DestroyMenu(menu);
    }
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    if (chosen && IsWindow(owner)) PostMessageA(owner, WM_COMMAND, chosen & 0xFFFF, 0);
    return chosen ? TRUE : FALSE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}
