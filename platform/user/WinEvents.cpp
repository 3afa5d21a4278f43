// The accessibility event hooks. Nothing is done for an event while no hook is set, so a
// program without assistive technology pays one empty check per state change.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/user/User.h"

namespace {

struct Hook {
    HWINEVENTHOOK handle;
    DWORD min;
    DWORD max;
    WINEVENTPROC proc;
};

std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

} // namespace

HWINEVENTHOOK SetWinEventHook(DWORD eventMin, DWORD eventMax, HINSTANCE, WINEVENTPROC proc, DWORD, DWORD,
                              DWORD) {
    static std::uintptr_t next = 0;
    if (!proc || eventMin > eventMax) return nullptr;
    auto handle = reinterpret_cast<HWINEVENTHOOK>(++next);
    Hooks().push_back({handle, eventMin, eventMax, proc});
    return handle;
}

BOOL UnhookWinEvent(HWINEVENTHOOK hook) {
    return std::erase_if(Hooks(), [&](const Hook& h) { return h.handle == hook; }) ? TRUE : FALSE;
}

void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
    if (Hooks().empty()) return;
    const std::vector<Hook> hooks = Hooks(); // a hook may set or remove hooks
    for (const Hook& h : hooks)
        if (event >= h.min && event <= h.max) h.proc(h.handle, event, hwnd, idObject, idChild, 0, 0);
}
