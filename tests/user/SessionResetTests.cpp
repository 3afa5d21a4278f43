// How a reset ends the windows still open: with the messages DestroyWindow sends, owned
// windows before their owners, and without moving the activation or focus on the way.
#include <utility>

#include "UserTestSupport.h"
#include "platform/user/WindowManager.h"

namespace plush::test {
namespace {

using SessionReset = UserTest;

std::vector<std::pair<HWND, UINT>> Ends(const std::vector<Logged>& log) {
    std::vector<std::pair<HWND, UINT>> out;
    for (const Logged& l : log)
        if (l.msg == WM_DESTROY || l.msg == WM_NCDESTROY) out.emplace_back(l.hwnd, l.msg);
    return out;
}

TEST_F(SessionReset, DestroysOwnedWindowsFirstParentsBeforeChildren) {
    HWND owner = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 200});
    HWND child = MakeChild(owner, WS_VISIBLE, {0, 0, 50, 50});
    HWND owned = MakeTop(WS_POPUP | WS_VISIBLE, {10, 10, 60, 60}, 0, owner);
    SetActiveWindow(owner);
    SetFocus(child);
    // Brought over its owned window (as a window long can leave it), so z-order alone would
    // take the owner first.
    SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_EQ(GetTopWindow(nullptr), owner);
    ClearLog();
    user::ResetForTests();
    EXPECT_EQ(Ends(log), (std::vector<std::pair<HWND, UINT>>{{owned, WM_DESTROY},
                                                             {owned, WM_NCDESTROY},
                                                             {owner, WM_DESTROY},
                                                             {child, WM_DESTROY},
                                                             {child, WM_NCDESTROY},
                                                             {owner, WM_NCDESTROY}}));
    EXPECT_TRUE(
        Only(nullptr, {WM_ACTIVATE, WM_NCACTIVATE, WM_KILLFOCUS, WM_SETFOCUS, WM_SHOWWINDOW}).empty());
    EXPECT_TRUE(user::WindowManager::Instance().AllWindows().empty());
}

TEST_F(SessionReset, EndsWhenAWindowMakesAnotherAsItIsDestroyed) {
    MakeTop(WS_OVERLAPPEDWINDOW, {0, 0, 100, 100});
    hook = [this](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_DESTROY) MakeTop(WS_OVERLAPPEDWINDOW, {0, 0, 100, 100});
        return std::nullopt;
    };
    user::ResetForTests();
    hook = nullptr;
    EXPECT_TRUE(user::WindowManager::Instance().AllWindows().empty());
}

} // namespace
} // namespace plush::test
