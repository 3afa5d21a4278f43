// RegisterClassExA and its relatives.
#include <cstring>

#include "platform/user/User.h"
#include "platform/user/WindowManager.h"

using namespace plush;
using namespace plush::user;

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc || wc->cbSize != sizeof(WNDCLASSEXA)) return 0;
    return CurrentSession().Classes().Register(*wc);
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
    if (!wc) return 0;
    // cbSize is filled in here, so the size check in RegisterClassExA passes; the small icon is
    // null.
    WNDCLASSEXA ex{sizeof(WNDCLASSEXA), wc->style,        wc->lpfnWndProc,   wc->cbClsExtra,
                   wc->cbWndExtra,      wc->hInstance,    wc->hIcon,         wc->hCursor,
                   wc->hbrBackground,   wc->lpszMenuName, wc->lpszClassName, nullptr};
    return RegisterClassExA(&ex);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    return CurrentSession().Classes().Unregister(className) ? TRUE : FALSE;
}

BOOL GetClassInfoExA(HINSTANCE, LPCSTR className, WNDCLASSEXA* wc) {
    auto cls = CurrentSession().Classes().Find(className);
    if (!cls || !wc) return FALSE;
    *wc = WNDCLASSEXA{sizeof(WNDCLASSEXA), cls->style,    cls->proc,         cls->classExtra,
                      cls->windowExtra,    cls->instance, cls->icon,         cls->cursor,
                      cls->background,     nullptr,       cls->name.c_str(), cls->smallIcon};
    return TRUE;
}
