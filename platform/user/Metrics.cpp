// System metrics: the screen from the display, the rest the platform's
// classic values at 96 dots per inch.
#include "platform/display/Display.h"
#include "platform/user/User.h"
#include "platform/user/WindowManager.h"

using namespace plush;
using namespace plush::user;

// Answers size queries from the display's current screen and work area or from fixed numbers. The
// two lambdas ask the display anew in each case that calls them, so a changed screen shows in the
// next call and nothing here needs refreshing.
int GetSystemMetrics(int index) {
    auto screen = [] { return WindowManager::Instance().Display().ScreenRect(); };
    auto work = [] { return WindowManager::Instance().Display().WorkArea(); };
    switch (index) {
    case SM_CXSCREEN:
    // The virtual screen equals the one screen, in keeping with the single monitor reported for
    // SM_CMONITORS.
    case SM_CXVIRTUALSCREEN:
        return screen().Width();
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
        return screen().Height();
    case SM_CXFULLSCREEN:
        return work().Width();
    case SM_CYFULLSCREEN:
        // Less the 23 of SM_CYCAPTION: a work area 738 high leaves 715. The two numbers must
        // change together.
        return work().Height() - 23;
    case SM_CXMAXIMIZED:
        // Twice the frame width of 3 reported below, one for each side: a work area 1024 wide
        // gives 1030.
        return work().Width() + 6;
    case SM_CYMAXIMIZED:
        return work().Height() + 6;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CYSMCAPTION:
        return 17;
    case SM_CXBORDER:
    case SM_CYBORDER:
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return 20;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXMIN:
        return 112;
    case SM_CYMIN:
        return 27;
    case SM_CXMINTRACK:
        return 112;
    case SM_CYMINTRACK:
        return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS:
        return 1;
    default: // SM_SWAPBUTTON and everything not listed
        // Zero is also a valid answer, so a caller cannot tell an unlisted index from a metric
        // that is zero.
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
