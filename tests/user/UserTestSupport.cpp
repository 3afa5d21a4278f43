// The recording window class behind UserTest.
#include "UserTestSupport.h"

#include <string>

#include "platform/win32/Gdi.h"

namespace plush::test {

// Gives every test a freshly reset window manager and a window procedure that logs each message,
// offers it to the hook and otherwise leaves it to DefWindowProcA. Windows from MakeTop and
// MakeChild use that procedure, so they can be made only after SetUp has registered the classes.
// Tests queue input with Push or PushPointer, pump, and then filter the shared log with Sequence,
// Only or Of.
void UserTest::SetUp() {
    user::ResetForTests();
    user::UseHeadlessDisplay();
    proc = user::RegisterProcedure([this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // Logging comes before the hook, so messages answered by the hook are in the log too, and
        // nested ones follow the message that caused them.
        log.push_back({h, m, w, l});
        if (hook)
            if (auto r = hook(h, m, w, l)) return *r;
        return DefWindowProcA(h, m, w, l);
    });
    for (const char* name : {kClass, kDblClass}) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = std::string(name) == kDblClass ? CS_DBLCLKS : 0;
        wc.lpfnWndProc = proc;
        // Win32 takes a system colour index plus one as a class background brush, so that index 0
        // is not mistaken for no brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClassExA(&wc), 0);
    }
}

void UserTest::TearDown() {
    // The hook often refers to locals of a test body that has ended, so it must be gone before the
    // reset can send any message.
    hook = nullptr;
    user::ResetForTests();
    // Retired after the reset, and before the fixture that the procedure points to is destroyed.
    user::RetireProcedure(proc);
}

// r holds edges, not a size: {100, 100, 400, 300} makes a window 300 wide and 200 high.
HWND UserTest::MakeTop(DWORD style, RECT r, DWORD exStyle, HWND owner) {
    return CreateWindowExA(exStyle, kClass, "Top", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           owner, nullptr, nullptr, nullptr);
}

HWND UserTest::MakeChild(HWND parent, DWORD style, RECT r, int id, DWORD exStyle) {
    // For a child window the menu parameter carries the control id.
    return CreateWindowExA(exStyle, kClass, "Child", WS_CHILD | style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                           nullptr, nullptr);
}

static bool IsChatter(UINT m) {
    return m == WM_NCHITTEST || m == WM_SETCURSOR || m == WM_GETTEXT || m == WM_GETTEXTLENGTH;
}

std::vector<UINT> UserTest::Sequence(HWND hwnd) const {
    std::vector<UINT> out;
    for (const Logged& l : log)
        if ((!hwnd || l.hwnd == hwnd) && !IsChatter(l.msg)) out.push_back(l.msg);
    return out;
}

// Unlike Sequence, this does not drop chatter, so wanted may name WM_NCHITTEST and the like.
std::vector<UINT> UserTest::Only(HWND hwnd, const std::set<UINT>& wanted) const {
    std::vector<UINT> out;
    for (const Logged& l : log)
        if ((!hwnd || l.hwnd == hwnd) && wanted.count(l.msg)) out.push_back(l.msg);
    return out;
}

std::vector<Logged> UserTest::Of(HWND hwnd, UINT msg) const {
    std::vector<Logged> out;
    for (const Logged& l : log)
        if ((!hwnd || l.hwnd == hwnd) && l.msg == msg) out.push_back(l);
    return out;
}

display::HeadlessDisplay& UserTest::Headless() {
    // Throws std::bad_cast if the current display is not the headless one.
    return dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
}

void UserTest::Push(display::Event e) {
    Headless().PushEvent(std::move(e));
}

void UserTest::PushPointer(display::EventType type, int x, int y, display::MouseButton button) {
    display::Event e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    Push(e);
}

} // namespace plush::test
