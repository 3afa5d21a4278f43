// Window procedures as values: subclass chains, retired and forged procedure
// values, and handles that went stale.
#include <string>

#include "UserTestSupport.h"

namespace plush::test {
namespace {

// Names of the procedures that saw WM_USER, in the order they ran. The tests treat procedures as
// values that can be registered, installed on a window, called directly and retired, and check
// that values or handles no longer valid give a failure result. A subclass records its name before
// it forwards, so a chain reads from the outermost to the base, and the number returned tells how
// many links took part. The later tests turn to window data, titles, stale handles and a position
// change rewritten on its way.
std::vector<std::string> g_calls;

// Answers WM_USER with 100 and does not pass it on. Each subclass adds one, so the result counts
// the links.
LRESULT BaseProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_USER) {
        g_calls.push_back("base");
        return 100;
    }
    return DefWindowProcA(h, m, w, l);
}

class Procedures : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        // The list is global and outlives a test, so it is emptied before each one.
        g_calls.clear();
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = BaseProc;
        wc.lpszClassName = "PlushBase";
        ASSERT_NE(RegisterClassExA(&wc), 0);
        hwnd =
            CreateWindowExA(0, "PlushBase", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
    }

    // A subclass that records its name, adds one to the result and forwards.
    WNDPROC Subclass(const std::string& name) {
        // The callable needs its predecessor, which is known only once SetWindowLongA has
        // returned. Both share this box: the callable is made first and the value filled in
        // afterwards. Capturing a plain value would keep the empty one.
        auto previous = std::make_shared<WNDPROC>();
        WNDPROC mine =
            user::RegisterProcedure([name, previous](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                if (m == WM_USER) g_calls.push_back(name);
                LRESULT r = CallWindowProcA(*previous, h, m, w, l);
                // Only WM_USER is counted; other messages keep their result, since changing it
                // could alter how the window behaves.
                return m == WM_USER ? r + 1 : r;
            });
        *previous = WNDPROC(SetWindowLongA(hwnd, GWL_WNDPROC, static_cast<LONG_PTR>(mine)));
        // Kept by name so that a test can put the predecessor back.
        previousOf[name] = *previous;
        return mine;
    }

    HWND hwnd = nullptr;
    std::map<std::string, WNDPROC> previousOf;
};

TEST_F(Procedures, SubclassChainInstalledForwardedAndRemoved) {
    WNDPROC base = WNDPROC(GetWindowLongA(hwnd, GWL_WNDPROC));
    EXPECT_EQ(base, WNDPROC(BaseProc));

    WNDPROC first = Subclass("first");
    EXPECT_EQ(previousOf["first"], base);
    WNDPROC second = Subclass("second");
    EXPECT_EQ(previousOf["second"], first);
    EXPECT_EQ(WNDPROC(GetWindowLongA(hwnd, GWL_WNDPROC)), second);

    // 100 from the base, plus one from each of the two subclasses.
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 102);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second", "first", "base"}));

    // Removing the outer subclass puts its predecessor back.
    g_calls.clear();
    // Setting a procedure returns the one it replaces, here the outer subclass being taken off.
    EXPECT_EQ(WNDPROC(SetWindowLongA(hwnd, GWL_WNDPROC, static_cast<LONG_PTR>(previousOf["second"]))),
              second);
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 101);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "base"}));

    // Forwarding to a value from elsewhere works without the window's procedure.
    g_calls.clear();
    // No longer installed, yet still registered and still holding first as its predecessor, so the
    // whole chain runs again and gives 102.
    EXPECT_EQ(CallWindowProcA(second, hwnd, WM_USER, 0, 0), 102);
    user::RetireProcedure(first);
    user::RetireProcedure(second);
}

TEST_F(Procedures, RetiredAndForgedValuesFailSafely) {
    WNDPROC first = Subclass("first");
    // Retired while the window still has it installed, which the last two checks of the test build
    // on.
    user::RetireProcedure(first);
    struct Case {
        const char* name;
        WNDPROC proc;
    };
    // Besides a value that was once good, these are an empty one and numbers never handed out by
    // registration: small, large like an address, and negative.
    const Case cases[] = {
        {"retired", first},
        {"null", WNDPROC()},
        {"forged small", WNDPROC(LONG_PTR{12345})},
        {"forged pointer-like", WNDPROC(LONG_PTR{0x7fff12345678})},
        {"forged high bits", WNDPROC(LONG_PTR{-8})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        // The window is a live one and its base procedure would answer 100, so 0 with an empty
        // list means that nothing was called in its place.
        EXPECT_EQ(CallWindowProcA(c.proc, hwnd, WM_USER, 0, 0), 0);
        EXPECT_TRUE(g_calls.empty());
    }
    // The window still points at the retired value: its messages go nowhere.
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 0);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Procedures, RetiringItselfDuringItsOwnCallIsSafe) {
    WNDPROC self;
    std::string captured = "kept alive";
    // The value is captured by reference because it exists only after registration returns. The
    // string is captured by copy and so lives inside the callable itself.
    self = user::RegisterProcedure([&self, captured](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // Any message would trigger this, so WM_USER has to be the first one the window gets after
        // the procedure is installed.
        user::RetireProcedure(self);
        // The callable (and what it captured) lives until this call returns.
        return m == WM_USER ? static_cast<LRESULT>(captured.size()) : DefWindowProcA(h, m, w, l);
    });
    SetWindowLongA(hwnd, GWL_WNDPROC, static_cast<LONG_PTR>(self));
    // The length of "kept alive" is 10, read from the captured string after the retirement. The
    // second send finds the value retired and gives 0.
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 10);
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 0);
}

TEST_F(Procedures, WindowLongValues) {
    HWND parent = MakeTop(WS_POPUP, {0, 0, 50, 50});
    HWND child = MakeChild(parent, WS_VISIBLE, {0, 0, 5, 5}, 42, WS_EX_CLIENTEDGE);
    EXPECT_EQ(GetWindowLongA(child, GWL_ID), 42);
    EXPECT_EQ(GetWindowLongA(child, GWL_STYLE), static_cast<LONG_PTR>(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(GetWindowLongA(child, GWL_EXSTYLE), static_cast<LONG_PTR>(WS_EX_CLIENTEDGE));
    // The result is the former value, 0 for data never set.
    EXPECT_EQ(SetWindowLongA(child, GWL_USERDATA, 77), 0);
    EXPECT_EQ(GetWindowLongA(child, GWL_USERDATA), 77);
    EXPECT_EQ(SetWindowLongA(child, GWL_ID, 9), 42);
    // The lookup goes by the new id, so the change reaches the parent's search for its children.
    EXPECT_EQ(GetDlgItem(parent, 9), child);
    ClearLog();
    EXPECT_EQ(SetWindowLongA(child, GWL_STYLE, WS_CHILD | WS_VISIBLE | WS_BORDER),
              static_cast<LONG_PTR>(WS_CHILD | WS_VISIBLE));
    // The complete list for the child: a new style sends this pair and nothing else, so no frame
    // is recalculated by the change itself.
    EXPECT_EQ(Sequence(child), (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), child);
}

TEST_F(Procedures, WindowText) {
    HWND top = MakeTop(WS_OVERLAPPEDWINDOW, {0, 0, 200, 100});
    // Searches the titles of all surfaces on the display, so the text is checked where it is shown
    // and not only where the window keeps it.
    const auto titled = [this](const std::string& title) {
        bool found = false;
        for (display::SurfaceId id : Headless().ZOrder())
            found |= Headless().Title(id) == title;
        return found;
    };
    EXPECT_TRUE(titled("Top")) << "the name given at creation is the surface's title";
    char buffer[8];
    EXPECT_EQ(GetWindowTextA(top, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "Top");
    EXPECT_TRUE(SetWindowTextA(top, "A longer title"));
    EXPECT_EQ(GetWindowTextLengthA(top), 14);
    // Eight bytes hold seven characters and the terminator, and the count leaves the terminator
    // out. Only the copy is cut; the window keeps all 14.
    EXPECT_EQ(GetWindowTextA(top, buffer, sizeof buffer), 7); // cut to the buffer, terminated
    EXPECT_STREQ(buffer, "A longe");
    EXPECT_TRUE(titled("A longer title"));
}

TEST_F(Procedures, StaleAndForgedWindowHandlesFail) {
    HWND parent = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    HWND dead = MakeChild(parent, WS_VISIBLE, {0, 0, 5, 5});
    ASSERT_TRUE(DestroyWindow(dead));
    HWND reborn = MakeChild(parent, WS_VISIBLE, {0, 0, 5, 5}); // likely in the same slot
    // Even if the slot is used again the handles must differ, or the old one would reach the new
    // window.
    ASSERT_NE(reborn, dead);
    // One handle that was valid, two made-up numbers, and HWND_BOTTOM, which is a z-order position
    // for SetWindowPos and not a window.
    const HWND handles[] = {dead, reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x12345)),
                            reinterpret_cast<HWND>(~std::uintptr_t{0}), HWND_BOTTOM};
    for (HWND h : handles) {
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(h));
        RECT r{1, 1, 1, 1};
        POINT p{3, 4};
        PAINTSTRUCT ps;
        char text[4] = "xyz";
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 0);
        EXPECT_FALSE(PostMessageA(h, WM_USER, 0, 0));
        EXPECT_FALSE(DestroyWindow(h));
        EXPECT_FALSE(SetWindowPos(h, nullptr, 0, 0, 1, 1, 0));
        EXPECT_FALSE(MoveWindow(h, 0, 0, 1, 1, TRUE));
        EXPECT_FALSE(ShowWindow(h, SW_SHOW));
        EXPECT_FALSE(GetWindowRect(h, &r));
        EXPECT_FALSE(GetClientRect(h, &r));
        EXPECT_FALSE(ClientToScreen(h, &p));
        // A failed conversion leaves the point as it was.
        EXPECT_EQ(p, (POINT{3, 4}));
        EXPECT_EQ(GetWindowLongA(h, GWL_STYLE), 0);
        EXPECT_EQ(SetWindowLongA(h, GWL_WNDPROC, 0), 0);
        EXPECT_EQ(GetWindowTextA(h, text, 4), 0);
        EXPECT_EQ(GetParent(h), nullptr);
        EXPECT_EQ(GetWindow(h, GW_CHILD), nullptr);
        EXPECT_EQ(GetDC(h), nullptr);
        EXPECT_EQ(GetWindowDC(h), nullptr);
        EXPECT_EQ(BeginPaint(h, &ps), nullptr);
        EXPECT_FALSE(InvalidateRect(h, nullptr, TRUE));
        EXPECT_FALSE(UpdateWindow(h));
        EXPECT_EQ(SetFocus(h), nullptr);
        EXPECT_EQ(SetCapture(h), nullptr);
        EXPECT_EQ(SetTimer(h, 1, 10, nullptr), 0u);
        EXPECT_FALSE(EnableWindow(h, FALSE));
        EXPECT_FALSE(IsWindowVisible(h));
        EXPECT_FALSE(IsChild(parent, h));
    }
    // None of the calls above, DestroyWindow among them, may have landed on the window made after
    // the dead one.
    EXPECT_TRUE(IsWindow(reborn));
    EXPECT_EQ(GetWindow(parent, GW_CHILD), reborn);
}

TEST_F(Procedures, WindowPosChangingOverridesAMove) {
    HWND parent = MakeTop(WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
    HWND child = MakeChild(parent, WS_VISIBLE, {0, 0, 10, 10});
    hook = [&](HWND h, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (h == child && m == WM_WINDOWPOSCHANGING) {
            auto* wp = reinterpret_cast<WINDOWPOS*>(l);
            // The handler writes into the sender's structure, and the change then goes on with
            // these values. Returning an empty optional afterwards leaves the message to its usual
            // handling.
            wp->x = 14, wp->y = 6, wp->cx = 107, wp->cy = 15;
        }
        return std::nullopt;
    };
    struct Case {
        const char* name;
        UINT flags;
        RECT expected; // screen
    };
    // The rewritten fields count as far as the change's own flags let them.
    const Case cases[] = {
        {"move and size", SWP_NOZORDER, {114, 106, 221, 121}},
        {"size kept", SWP_NOZORDER | SWP_NOSIZE, {114, 106, 124, 116}},
        {"place kept", SWP_NOZORDER | SWP_NOMOVE, {100, 100, 207, 115}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SWP_NOSENDCHANGING keeps the hook out of the reset, which it would otherwise rewrite
        // like any other change.
        SetWindowPos(child, nullptr, 0, 0, 10, 10, SWP_NOZORDER | SWP_NOSENDCHANGING); // back to the start
        // None of these four numbers leads to an expected rectangle, so a rewrite that was ignored
        // would show.
        SetWindowPos(child, nullptr, 1, 2, 3, 4, c.flags);
        RECT r;
        GetWindowRect(child, &r);
        EXPECT_EQ(r, c.expected);
    }
}

} // namespace
} // namespace plush::test
