// System cursors as fixed handle values, the current cursor shown through the display, and
// the platform's WM_SETCURSOR handling.
#include "platform/user/Cursors.h"

#include <array>

#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

namespace plush::user {

namespace {

// Gives each system cursor a handle computed from its place in one table, and shows the current
// cursor through the display. LoadCursorA finds the handle for a name; SetCursor turns a handle
// back into a shape, stores the handle as current and passes the shape on. As the pointer moves,
// SendSetCursor asks the window under it. A window that leaves the question to the default reaches
// DefSetCursor, which picks the class cursor or a frame cursor and ends in SetCursor.
struct SystemCursor {
    LPCSTR name;
    display::CursorShape shape;
};

const std::array<SystemCursor, 14>& SystemCursors() {
    static const std::array<SystemCursor, 14> cursors{{
        {IDC_ARROW, display::CursorShape::Arrow},
        {IDC_IBEAM, display::CursorShape::IBeam},
        {IDC_WAIT, display::CursorShape::Wait},
        {IDC_CROSS, display::CursorShape::Cross},
        {IDC_UPARROW, display::CursorShape::UpArrow},
        {IDC_SIZENWSE, display::CursorShape::SizeNWSE},
        {IDC_SIZENESW, display::CursorShape::SizeNESW},
        {IDC_SIZEWE, display::CursorShape::SizeWE},
        {IDC_SIZENS, display::CursorShape::SizeNS},
        {IDC_SIZEALL, display::CursorShape::SizeAll},
        {IDC_NO, display::CursorShape::No},
        {IDC_HAND, display::CursorShape::Hand},
        {IDC_APPSTARTING, display::CursorShape::AppStarting},
        {IDC_HELP, display::CursorShape::Help},
    }};
    return cursors;
}

// System cursor handles live in a range of their own, away from every table's handles; they
// are never freed, so a handle in the range is always good.
constexpr std::uintptr_t kCursorBase = 0xC0500;

// Index 0, the arrow, becomes 0xC0501 and index 13 becomes 0xC050E; the base itself is no handle.
HCURSOR HandleOf(std::size_t index) {
    return reinterpret_cast<HCURSOR>(kCursorBase + index + 1);
}

bool IndexOf(HCURSOR cursor, std::size_t& index) {
    auto value = reinterpret_cast<std::uintptr_t>(cursor);
    // Null lies below the range and fails here as well; index is written only on success.
    if (value <= kCursorBase || value > kCursorBase + SystemCursors().size()) return false;
    index = value - kCursorBase - 1;
    return true;
}

} // namespace

struct CursorState {
    HCURSOR current = HandleOf(0);
};

CursorState& Session::Cursor() {
    return m_cursor.Get();
}

namespace {

HCURSOR& Current() {
    return CurrentSession().Cursor().current;
}

// The shape of a window's sizing border, by hit-test code.
display::CursorShape FrameShape(LRESULT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return display::CursorShape::SizeWE;
    case HTTOP:
    case HTBOTTOM:
        return display::CursorShape::SizeNS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return display::CursorShape::SizeNWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return display::CursorShape::SizeNESW;
    default:
        return display::CursorShape::Arrow;
    }
}

HCURSOR CursorForShape(display::CursorShape shape) {
    const auto& all = SystemCursors();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].shape == shape) return HandleOf(i);
    return HandleOf(0);
}

} // namespace

void SendSetCursor(HWND target, LRESULT hit, UINT mouseMsg) {
    SendMessageA(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                 MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(mouseMsg)));
}

void SetArrowCursor() {
    SetCursor(HandleOf(0));
}

LRESULT DefSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return FALSE;
    // wParam travels unchanged, so an ancestor can see which window the pointer is over. The
    // parent's handler may destroy this window, hence the second lookup below.
    if (w->IsChild() && FindWindow(w->parent) && SendMessageA(w->parent, WM_SETCURSOR, wParam, lParam))
        return TRUE;
    // Asked about a child: the child decides for itself.
    if (reinterpret_cast<HWND>(wParam) != hwnd || !(w = FindWindow(hwnd))) return FALSE;
    // The hit code was packed into 16 bits; going through SHORT restores negative codes, so 0xFFFE
    // is HTERROR (-2) again and not 65534.
    auto hit = static_cast<LRESULT>(static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))));
    if (hit == HTCLIENT) {
        // Without a class cursor the current one stays as it is.
        if (!w->windowClass->cursor) return FALSE;
        SetCursor(w->windowClass->cursor);
        return TRUE;
    }
    SetCursor(CursorForShape(FrameShape(hit)));
    return TRUE;
}

} // namespace plush::user

using namespace plush;
using namespace plush::user;

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance || !IS_INTRESOURCE(name)) return nullptr;
    const auto& all = SystemCursors();
    // Integer names are small numbers carried in the pointer, so comparing pointers compares the
    // names and no string is read.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name) return HandleOf(i);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    std::size_t index = 0;
    // Null is allowed and hides the cursor; an unknown handle is refused before the current cursor
    // or the display changes.
    if (cursor && !IndexOf(cursor, index)) return nullptr;
    HCURSOR previous = Current();
    Current() = cursor;
    WindowManager::Instance().Display().SetCursor(cursor ? SystemCursors()[index].shape
                                                         : display::CursorShape::None);
    return previous;
}

HCURSOR GetCursor() {
    return Current();
}
