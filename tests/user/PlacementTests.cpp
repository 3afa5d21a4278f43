// Geometry: the client area each style leaves, coordinate mapping, hit-testing
// of points, z-order and showing and hiding.
#include "UserTestSupport.h"

namespace plush::test {
namespace {

// Checks where windows are and which one answers for a point: client areas, coordinate mapping,
// point queries, z-order, showing, enabling and changes of parent. Most expectations are fixed
// numbers worked out from the window rectangles, and tables of cases run the same checks over
// different styles, points or parents. State changes such as hiding or reparenting are checked by
// their return value, by the queries that follow and, in places, by the messages logged since
// ClearLog.
class Placement : public UserTest {};

TEST_F(Placement, ClientAreaByStyle) {
    struct Case {
        const char* name;
        DWORD style;
        DWORD exStyle;
        RECT client; // in window coordinates of a 200 x 100 window
    };
    // Edges add up: a border takes 1 pixel and a client edge 2, so both together leave 3 on each
    // side. A scroll bar takes 17: alone it leaves 200 - 17 = 183, and inside a border 199 - 17 =
    // 182 across and 99 - 17 = 82 down.
    const Case cases[] = {
        {"no frame", WS_POPUP, 0, {0, 0, 200, 100}},
        {"border", WS_POPUP | WS_BORDER, 0, {1, 1, 199, 99}},
        {"client edge", WS_POPUP, WS_EX_CLIENTEDGE, {2, 2, 198, 98}},
        {"border and client edge", WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {3, 3, 197, 97}},
        {"dialog frame", WS_POPUP | WS_DLGFRAME, 0, {3, 3, 197, 97}},
        {"caption", WS_OVERLAPPED | WS_CAPTION, 0, {3, 26, 197, 97}},
        {"sizing frame", WS_OVERLAPPEDWINDOW, 0, {3, 26, 197, 97}},
        {"vertical scroll bar", WS_POPUP | WS_VSCROLL, 0, {0, 0, 183, 100}},
        {"both scroll bars in a border", WS_POPUP | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0, {1, 1, 182, 82}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Placed away from the screen origin so that screen and window coordinates cannot be
        // mistaken for each other.
        HWND h = MakeTop(c.style, {50, 60, 250, 160}, c.exStyle);
        RECT client, window;
        GetClientRect(h, &client);
        GetWindowRect(h, &window);
        EXPECT_EQ(window, (RECT{50, 60, 250, 160}));
        EXPECT_EQ(client, (RECT{0, 0, c.client.right - c.client.left, c.client.bottom - c.client.top}));
        POINT origin{0, 0};
        ClientToScreen(h, &origin);
        EXPECT_EQ(origin, (POINT{50 + c.client.left, 60 + c.client.top}));
        // The way back: growing the client size by the same styles must give the 200 by 100 window
        // again. The scroll bar rows hold to this too, so their 17 pixels have to be added as
        // well.
        RECT adjusted = {0, 0, client.right, client.bottom};
        AdjustWindowRectEx(&adjusted, c.style, FALSE, c.exStyle);
        EXPECT_EQ(adjusted.right - adjusted.left, 200);
        EXPECT_EQ(adjusted.bottom - adjusted.top, 100);
        DestroyWindow(h);
    }
}

TEST_F(Placement, MappingPoints) {
    HWND top = MakeTop(WS_POPUP | WS_BORDER | WS_VISIBLE, {100, 100, 300, 300}); // client origin (101, 101)
    HWND child =
        MakeChild(top, WS_VISIBLE, {10, 20, 60, 70}, 1, WS_EX_CLIENTEDGE); // client origin (113, 123)
    POINT p{0, 0};
    ClientToScreen(child, &p);
    // Parent client origin, child offset and client edge add up: 101 + 10 + 2 = 113 and 101 + 20 +
    // 2 = 123.
    EXPECT_EQ(p, (POINT{113, 123}));
    ScreenToClient(top, &p);
    EXPECT_EQ(p, (POINT{12, 22}));
    POINT pts[2] = {{0, 0}, {5, -5}};
    // The result packs the shift applied to each point, horizontal in the low word and vertical in
    // the high word. Here it is (12,22), which takes (5,-5) to (17,17).
    int packed = MapWindowPoints(child, top, pts, 2);
    EXPECT_EQ(pts[0], (POINT{12, 22}));
    EXPECT_EQ(pts[1], (POINT{17, 17}));
    EXPECT_EQ(LOWORD(static_cast<DWORD>(packed)), 12);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(packed)), 22);
    POINT s{1, 1};
    // A null window stands for the screen, so the child's client origin is subtracted.
    MapWindowPoints(nullptr, child, &s, 1);
    EXPECT_EQ(s, (POINT{1 - 113, 1 - 123}));
}

TEST_F(Placement, PointQueries) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
    HWND child = MakeChild(top, WS_VISIBLE, {10, 10, 50, 50}, 1);
    HWND hidden = MakeChild(top, 0, {60, 10, 90, 50}, 2);
    HWND off = MakeChild(top, WS_VISIBLE | WS_DISABLED, {100, 10, 130, 50}, 3);
    struct Case {
        POINT screen;
        HWND fromPoint;
        HWND childFromPoint;
    };
    // The children cover columns 110 to 149, 160 to 189 and 200 to 229 on the screen.
    // WindowFromPoint passes over hidden and disabled children and gives the parent;
    // ChildWindowFromPoint takes both. The last point is outside the parent, so neither finds a
    // window.
    const Case cases[] = {
        {{120, 120}, child, child}, // inside the child
        {{170, 120}, top, hidden},  // over the hidden child: ChildWindowFromPoint still finds it
        {{210, 120}, top, off},     // over the disabled child
        {{105, 105}, top, top},     // the parent itself
        {{50, 50}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.x);
        EXPECT_EQ(WindowFromPoint(c.screen), c.fromPoint);
        POINT local = c.screen;
        ScreenToClient(top, &local);
        EXPECT_EQ(ChildWindowFromPoint(top, local), c.childFromPoint);
    }
}

TEST_F(Placement, ZOrder) {
    HWND a = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
    HWND list = MakeTop(WS_POPUP, {0, 0, 10, 10}, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    HWND b = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
    // Shows the window without activating it, which the check of the active window further down
    // depends on.
    ShowWindow(list, SW_SHOWNA);
    // A window made later goes on top, but never above a topmost one.
    EXPECT_EQ(GetTopWindow(nullptr), list);
    EXPECT_EQ(GetWindow(list, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
    // Moves the window over b but not over the topmost list, so it becomes the list's next
    // neighbour.
    BringWindowToTop(a);
    EXPECT_EQ(GetWindow(list, GW_HWNDNEXT), a);
    EXPECT_EQ(GetActiveWindow(), a); // showing the list did not activate it
    // Makes b topmost as well, and the latest to become so stands first, ahead of the list.
    SetWindowPos(b, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetTopWindow(nullptr), b);
}

TEST_F(Placement, HidingTheFocusMovesItToTheParent) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND child = MakeChild(top, WS_VISIBLE, {0, 0, 10, 10});
    SetFocus(child);
    ClearLog();
    EXPECT_TRUE(ShowWindow(child, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_EQ(GetFocus(), top);
    // WM_KILLFOCUS comes last: the window is already hidden when the focus leaves it.
    EXPECT_EQ(Only(child, {WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_KILLFOCUS}),
              (std::vector<UINT>{WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_KILLFOCUS}));
    // ShowWindow returns whether the window was visible before the call, not whether it succeeded.
    EXPECT_FALSE(ShowWindow(child, SW_HIDE)); // was hidden already: no messages
    EXPECT_EQ(Of(child, WM_SHOWWINDOW).size(), 1u);
}

TEST_F(Placement, EnableWindowAndClose) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    // The result tells whether the window was disabled before, so false here is no failure.
    EXPECT_FALSE(EnableWindow(top, FALSE)); // it was enabled
    EXPECT_TRUE(EnableWindow(top, FALSE));  // already disabled: no message
    EXPECT_EQ(Of(top, WM_ENABLE).size(), 1u);
    EXPECT_FALSE(IsWindowEnabled(top));
    EnableWindow(top, TRUE);
    EXPECT_TRUE(IsWindowEnabled(top));
    SendMessageA(top, WM_CLOSE, 0, 0); // DefWindowProc destroys
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(Placement, SetParentMovesAChildToAnotherWindow) {
    HWND first = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND second = MakeTop(WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
    HWND child = MakeChild(first, WS_VISIBLE, {10, 10, 30, 30});
    user::PumpUntilIdle();
    EXPECT_EQ(SetParent(child, second), first);
    EXPECT_EQ(GetParent(child), second);
    EXPECT_EQ(GetWindow(second, GW_CHILD), child);
    EXPECT_EQ(GetWindow(first, GW_CHILD), nullptr);
    EXPECT_TRUE(IsWindowVisible(child));
    // The child keeps its offset (10,10) and now covers (210,10)-(230,30). Its old place shows the
    // first window again.
    EXPECT_EQ(WindowFromPoint({215, 15}), child);
    EXPECT_EQ(WindowFromPoint({15, 15}), first);
}

// Turning a child into a top-level window or back is not done: the call fails and leaves
// everything as it was.
TEST_F(Placement, SetParentThatCannotBeDoneChangesNothing) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND other = MakeTop(WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
    HWND child = MakeChild(top, WS_VISIBLE, {10, 10, 30, 30});
    HWND grandchild = MakeChild(child, WS_VISIBLE, {2, 2, 8, 8});
    user::PumpUntilIdle();
    // Destroyed at once to leave a handle that was valid and no longer is.
    HWND gone = MakeTop(WS_POPUP, {0, 0, 10, 10});
    DestroyWindow(gone);
    struct Case {
        const char* name;
        HWND hwnd;
        HWND parent;
    };
    // Each row breaks one rule. Putting a window under its own descendant would close a loop in
    // the tree and cut both off from the top.
    const Case cases[] = {{"child to top level", child, nullptr},
                          {"top level to child", other, top},
                          {"into its own descendant", child, grandchild},
                          {"to a stale parent", child, gone},
                          {"stale window", gone, top}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        // Null reports the failure; the checks after it run for each row and cover both levels of
        // the tree, so a half-made change would show.
        EXPECT_EQ(SetParent(c.hwnd, c.parent), nullptr);
        EXPECT_EQ(GetParent(child), top);
        EXPECT_EQ(GetParent(grandchild), child);
        EXPECT_EQ(GetParent(other), nullptr);
        EXPECT_TRUE(IsWindowVisible(child));
        EXPECT_TRUE(Sequence().empty());
    }
}

} // namespace
} // namespace plush::test
