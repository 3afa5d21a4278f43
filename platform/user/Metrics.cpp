// System metrics: the screen from the display, the rest the platform's classic values at 96
// dots per inch, in proportion (rounded as MulDiv does) at other densities.
#include "platform/display/Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/user/WindowManager.h"

using namespace plush;
using namespace plush::user;

UINT GetDpiForSystem() {
    return static_cast<UINT>(gdi::ScreenDpi());
}

UINT GetDpiForWindow(HWND hwnd) {
    // One screen: every window is at its density.
    return WindowManager::Instance().Find(hwnd) ? GetDpiForSystem() : 0;
}

int GetSystemMetrics(int index) {
    return GetSystemMetricsForDpi(index, GetDpiForSystem());
}

int GetSystemMetricsForDpi(int index, UINT dpi) {
    if (dpi == 0 || dpi > 100000) return 0;
    // Sizes of the frame, caption, scroll bars, boxes and icons grow with the density; screen
    // sizes are pixels already, and hairlines and the mouse's slop stay as they are.
    auto scaled = [dpi](int at96) { return MulDiv(at96, static_cast<int>(dpi), display::kDefaultDpi); };
    auto screen = [] { return WindowManager::Instance().Display().ScreenRect(); };
    auto work = [] { return WindowManager::Instance().Display().WorkArea(); };
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
        return screen().Width();
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
        return screen().Height();
    case SM_CXFULLSCREEN:
        return work().Width();
    case SM_CYFULLSCREEN:
        return work().Height() - scaled(23);
    case SM_CXMAXIMIZED:
        return work().Width() + 2 * scaled(3);
    case SM_CYMAXIMIZED:
        return work().Height() + 2 * scaled(3);
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return scaled(17);
    case SM_CYCAPTION:
        return scaled(23);
    case SM_CYSMCAPTION:
        return scaled(17);
    case SM_CXBORDER:
    case SM_CYBORDER:
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return scaled(2);
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME:
        return scaled(3);
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return scaled(32);
    case SM_CXSMICON:
    case SM_CYSMICON:
        return scaled(16);
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return scaled(13);
    case SM_CYMENU:
        return scaled(20);
    case SM_CXSIZE:
    case SM_CYSIZE:
        return scaled(18);
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return scaled(112);
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return scaled(27);
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS:
        return 1;
    default: // SM_SWAPBUTTON and everything not listed
        return 0;
    }
}

// Handles just the work area query, for which value must point to a RECT. Another action or a null
// value returns FALSE with nothing written, so callers need a fallback of their own.
BOOL SystemParametersInfoA(UINT action, UINT, LPVOID value, UINT) {
    if (action == SPI_GETWORKAREA && value) {
        auto w = WindowManager::Instance().Display().WorkArea();
        *static_cast<RECT*>(value) = {w.left, w.top, w.right, w.bottom};
        return TRUE;
    }
    return FALSE;
}
