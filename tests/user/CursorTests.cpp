// Cursor shapes: system cursors, WM_SETCURSOR sent to the window under the pointer with the
// parent asked first, the class cursor in the client area, and the shape the display shows.
#include "UserTestSupport.h"

namespace plush::test {
namespace {

using display::CursorShape;

// Two nested windows whose classes have different cursors, so the shape on display tells which
// window decided it. The log is emptied after creation, and the tests see just the messages they
// cause.
class Cursors : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        RegisterWithCursor("PlushIBeam", LoadCursorA(nullptr, IDC_IBEAM));
        RegisterWithCursor("PlushArrow", LoadCursorA(nullptr, IDC_ARROW));
        top = CreateWindowExA(0, "PlushArrow", "", WS_POPUP | WS_VISIBLE | WS_THICKFRAME, 0, 0, 100, 100,
                              nullptr, nullptr, nullptr, nullptr);
        // The parent's 4-pixel frame puts its client origin at (4, 4), so this child covers screen
        // columns 24 to 63 and rows 24 to 43.
        field = CreateWindowExA(0, "PlushIBeam", "", WS_CHILD | WS_VISIBLE, 20, 20, 40, 20, top, nullptr,
                                nullptr, nullptr);
        ASSERT_TRUE(top && field);
        user::PumpUntilIdle();
        ClearLog();
    }
    void RegisterWithCursor(const char* name, HCURSOR cursor) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = proc;
        wc.hCursor = cursor;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClassExA(&wc), 0);
    }
    // Takes screen coordinates and pumps at once, so the cursor has been settled by the time this
    // returns.
    void MoveTo(int x, int y) {
        PushPointer(display::EventType::MouseMove, x, y);
        user::PumpUntilIdle();
    }
    HWND top = nullptr;
    HWND field = nullptr;
};

TEST_F(Cursors, SystemCursorsLoad) {
    const LPCSTR names[] = {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_SIZEWE, IDC_HAND, IDC_SIZENS};
    std::set<HCURSOR> seen;
    for (LPCSTR name : names) {
        HCURSOR c = LoadCursorA(nullptr, name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(LoadCursorA(nullptr, name), c); // shared, not a new object each time
        seen.insert(c);
    }
    // Different names have to give different handles; a shared fallback cursor would make the set
    // smaller.
    EXPECT_EQ(seen.size(), std::size(names));
    // Unknown numbers, unknown names and a module other than null all yield null and not a default
    // arrow.
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, "Pointer"), nullptr);
    EXPECT_EQ(LoadCursorA(reinterpret_cast<HINSTANCE>(1), IDC_ARROW), nullptr);
}

TEST_F(Cursors, SetCursorShowsTheShapeAndReturnsThePrevious) {
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW), wait = LoadCursorA(nullptr, IDC_WAIT);
    SetCursor(arrow);
    EXPECT_EQ(SetCursor(wait), arrow);
    EXPECT_EQ(GetCursor(), wait);
    EXPECT_EQ(Headless().Cursor(), CursorShape::Wait);
    EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(0x1234)), nullptr); // no cursor: nothing changes
    EXPECT_EQ(GetCursor(), wait);
    // Null is a valid argument, unlike the made-up handle above: it hides the cursor and still
    // returns the previous one.
    EXPECT_EQ(SetCursor(nullptr), wait);
    EXPECT_EQ(Headless().Cursor(), CursorShape::None);
}

TEST_F(Cursors, ShapeFollowsTheWindowUnderThePointer) {
    struct Case {
        POINT at;
        CursorShape shape;
    };
    // The frame is 4 pixels of sizing border around the client area.
    const Case cases[] = {{{30, 25}, CursorShape::IBeam},  {{10, 10}, CursorShape::Arrow},
                          {{1, 50}, CursorShape::SizeWE},  {{50, 98}, CursorShape::SizeNS},
                          {{1, 1}, CursorShape::SizeNWSE}, {{45, 30}, CursorShape::IBeam},
                          {{300, 300}, CursorShape::Arrow}};
    // The points are tried in order on the same windows, so each one also shows that the previous
    // shape does not stick. (1, 50) is on the left border, (50, 98) on the bottom one and (1, 1)
    // on both; (300, 300) is outside both windows and falls back to the arrow.
    for (const Case& c : cases) {
        MoveTo(c.at.x, c.at.y);
        EXPECT_EQ(Headless().Cursor(), c.shape) << c.at.x << "," << c.at.y;
    }
}

TEST_F(Cursors, SetCursorComesAfterTheHitTestAndAsksTheParentFirst) {
    MoveTo(30, 25);
    // A null window here selects the message from every window's log entries, in order of arrival.
    std::vector<Logged> asked = Of(nullptr, WM_SETCURSOR);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].hwnd, field);
    EXPECT_EQ(asked[1].hwnd, top); // DefWindowProc passes it up before deciding
    for (const Logged& l : asked) {
        // The parent's copy still names the child as the window under the pointer. The low word of
        // lParam is the hit-test result and the high word is the mouse message that caused the
        // question.
        EXPECT_EQ(reinterpret_cast<HWND>(l.wParam), field);
        EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(l.lParam)), HTCLIENT);
        EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(l.lParam)), WM_MOUSEMOVE);
    }
    std::vector<UINT> order = Only(field, {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE});
    EXPECT_EQ(order, (std::vector<UINT>{WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE}));

    ClearLog();
    PushPointer(display::EventType::MouseDown, 30, 25);
    user::PumpUntilIdle();
    ASSERT_FALSE(Of(field, WM_SETCURSOR).empty());
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(Of(field, WM_SETCURSOR)[0].lParam)), WM_LBUTTONDOWN);
}

TEST_F(Cursors, AParentThatAnswersDecides) {
    // A value returned from the hook is the window's answer; nullopt leaves the message to its
    // normal handling. When the parent answers TRUE the child's default handling stops there, and
    // its I-beam is not set.
    hook = [this](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h != top || m != WM_SETCURSOR) return std::nullopt;
        SetCursor(LoadCursorA(nullptr, IDC_HAND));
        return TRUE;
    };
    MoveTo(30, 25);
    EXPECT_EQ(Headless().Cursor(), CursorShape::Hand);
}

TEST_F(Cursors, NoSetCursorWhileCaptured) {
    SetCapture(top);
    // The point lies over the child, yet the move goes to the capturing parent and no window is
    // asked for a cursor.
    MoveTo(30, 25);
    EXPECT_TRUE(Of(nullptr, WM_SETCURSOR).empty());
    EXPECT_EQ(Of(top, WM_MOUSEMOVE).size(), 1u);
}

} // namespace
} // namespace plush::test
