#include "platform/controls/core/ControlClass.h"

#include "platform/user/User.h"

namespace plush::controls {

bool RegisterControlClass(LPCSTR name, WNDPROC proc, UINT style, HCURSOR cursor) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(nullptr, name, &existing)) return true;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hCursor = cursor;
    wc.lpszClassName = name; // no class brush: each control colours itself through WM_CTLCOLOR*
    return RegisterClassExA(&wc) != 0;
}

} // namespace plush::controls
