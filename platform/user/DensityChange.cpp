// A density change reaching the windows, as WM_DPICHANGED.
#include "platform/user/DensityChange.h"

#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/user/Activation.h"
#include "platform/user/User.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowTree.h"

namespace plush::user {

namespace {

// Where the window stands, its client area scaled by new / old inside the frame the metrics
// give now.
RECT SuggestedRect(HWND hwnd, int oldDpi, int newDpi) {
    RECT window{}, client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    RECT r{0, 0, MulDiv(client.right, newDpi, oldDpi), MulDiv(client.bottom, newDpi, oldDpi)};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)));
    return {window.left, window.top, window.left + r.right - r.left, window.top + r.bottom - r.top};
}

} // namespace

void ChangeScreenDpi(int dpi) {
    const int old = gdi::ScreenDpi();
    gdi::SetScreenDpi(dpi);
    const int now = gdi::ScreenDpi(); // a density no screen has is taken as 96
    if (now == old) return;
    CancelMode();
    // A window a handler destroys on the way is passed over.
    const std::vector<HWND> tops = CurrentSession().TopLevels();
    for (HWND hwnd : tops) {
        if (!FindWindow(hwnd)) continue;
        RECT suggested = SuggestedRect(hwnd, old, now);
        SendMessageA(hwnd, WM_DPICHANGED, MAKEWPARAM(static_cast<WORD>(now), static_cast<WORD>(now)),
                     reinterpret_cast<LPARAM>(&suggested));
    }
}

} // namespace plush::user
