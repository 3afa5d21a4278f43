// DefWindowProcA: the platform's default handling of the messages a window's
// procedure leaves alone.
#include <algorithm>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/user/Activation.h"
#include "platform/user/Cursors.h"
#include "platform/user/NonClient.h"
#include "platform/user/Painting.h"
#include "platform/user/Placement.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"
#include "platform/win32/VirtualKeys.h"

using namespace plush;
using namespace plush::user;

namespace {

// Supplies the default answer to window messages: DefWindowProcA looks the window up, then answers
// in place or through a helper. Many answers send a further message, so that the window's own
// procedure gets another chance to step in: Alt+F4 becomes WM_SYSCOMMAND, then WM_CLOSE, and only
// the default for that destroys the window. Context menu requests and wheel turns climb from child
// to parent. A handler run by such a send may destroy the window, so a WindowObject pointer must
// be looked up again before it is used afterwards.
LRESULT OnNcCreate(WindowObject& w, const CREATESTRUCTA* cs) {
    // A value below 0x10000 is an integer in pointer form, not the address of a string, and must
    // not be read.
    if (cs && cs->lpszName && reinterpret_cast<std::uintptr_t>(cs->lpszName) >= 0x10000)
        w.text = cs->lpszName;
    return TRUE;
}

LRESULT OnNcCalcSize(WindowObject& w, WPARAM calcValid, LPARAM lParam) {
    if (!lParam) return 0;
    // With wParam set, lParam points to NCCALCSIZE_PARAMS, whose first rectangle is the proposed
    // window; otherwise it points to a bare RECT. Either is overwritten with the client rectangle.
    RECT* r =
        calcValid ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    *r = ClientRectFor(w.style, w.exStyle, *r);
    return 0;
}

// A sizing frame's edges and corners, in window coordinates; HTNOWHERE off them.
LRESULT SizingBorderHit(const WindowObject& w, const FrameMetrics& m, int x, int y) {
    if (!(w.style & WS_THICKFRAME) || w.IsChild()) return HTNOWHERE;
    // With a border of 4 and a width of 100, the left edge is x 0 to 3 and the right edge x 96 to
    // 99.
    bool left = x < m.border, right = x >= w.Width() - m.border;
    bool top = y < m.border, bottom = y >= w.Height() - m.border;
    // Top and bottom go first because they also settle the corners; the last line is left with the
    // plain sides.
    if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    return left ? HTLEFT : right ? HTRIGHT : HTNOWHERE;
}

LRESULT OnNcHitTest(const WindowObject& w, LPARAM lParam) {
    // The point comes in screen coordinates, while the window's client rectangle and frame metrics
    // count from its top-left corner.
    POINT origin = WindowOriginOnScreen(w);
    int x = GET_X_LPARAM(lParam) - origin.x;
    int y = GET_Y_LPARAM(lParam) - origin.y;
    if (x < 0 || y < 0 || x >= w.Width() || y >= w.Height()) return HTNOWHERE;
    // Past this test the point is on the frame, so the checks below need to compare only one axis
    // for the caption and each scroll bar.
    if (x >= w.client.left && x < w.client.right && y >= w.client.top && y < w.client.bottom) return HTCLIENT;
    FrameMetrics m = FrameMetricsFor(w.style, w.exStyle);
    int inset = m.border + m.edge;
    if (LRESULT sizing = SizingBorderHit(w, m, x, y); sizing != HTNOWHERE) return sizing;
    if (m.caption && y >= m.border && y < m.border + m.caption) return HTCAPTION;
    // With a width of 200, an inset of 2 and a bar of 16, the bar covers x 182 to 197. It is
    // tested before the horizontal bar, so it wins where both match.
    if (m.vscroll && x >= w.Width() - inset - m.vscroll && x < w.Width() - inset) return HTVSCROLL;
    if (m.hscroll && y >= w.Height() - inset - m.hscroll && y < w.Height() - inset) return HTHSCROLL;
    return HTBORDER;
}

LRESULT OnEraseBackground(HWND hwnd, const WindowObject& w, HDC dc) {
    HBRUSH brush = w.windowClass->background;
    if (!brush || !dc) return 0;
    // COLOR_WINDOW is 5, so a class brush of 6 becomes GetSysColorBrush(5). Null has already
    // returned, so the subtraction cannot go below zero.
    auto value = reinterpret_cast<std::uintptr_t>(brush);
    // A class brush of COLOR_xxx + 1 names a system colour.
    if (value <= 64) brush = GetSysColorBrush(static_cast<int>(value - 1));
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, brush);
    return 1;
}

LRESULT OnSetText(HWND hwnd, WindowObject& w, LPCSTR text) {
    w.text = text ? text : "";
    if (w.surface) plush::user::SetSurfaceTitle(hwnd);
    // WS_CAPTION is two bits, one of them WS_BORDER, so the whole mask is compared; a nonzero test
    // would also take a window with just a border.
    if ((w.style & WS_CAPTION) == WS_CAPTION) InvalidateFrame(hwnd);
    return TRUE;
}

LRESULT OnGetText(const WindowObject& w, WPARAM size, LPSTR buffer) {
    if (!buffer || size == 0) return 0;
    // One byte is kept for the terminator: "Button" with a size of 5 gives "Butt" and returns 4.
    // Size 0 was turned away above, since size - 1 would wrap to a huge count.
    std::size_t n = std::min<std::size_t>(w.text.size(), size - 1);
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

void OnWindowPosChanged(HWND hwnd, const WINDOWPOS* wp) {
    WindowObject* w = FindWindow(hwnd);
    if (!w || !wp) return;
    // WM_MOVE reports the client area's corner, not the window's: a window at 100 with a client
    // offset of 4 sends 104.
    if (!(wp->flags & kSwpNoClientMove))
        SendToWindow(hwnd, WM_MOVE, 0,
                     MAKELPARAM(static_cast<WORD>(w->rect.left + w->client.left),
                                static_cast<WORD>(w->rect.top + w->client.top)));
    // The WM_MOVE handler may have destroyed the window, so the old pointer cannot be used for the
    // size.
    if (!(w = FindWindow(hwnd))) return;
    if (!(wp->flags & kSwpNoClientSize))
        SendToWindow(hwnd, WM_SIZE, SIZE_RESTORED,
                     MAKELPARAM(static_cast<WORD>(w->ClientWidth()), static_cast<WORD>(w->ClientHeight())));
}

LRESULT OnMouseActivate(const WindowObject& w, WPARAM wParam, LPARAM lParam) {
    if (w.IsChild() && FindWindow(w.parent)) {
        // The parent's default handling asks its own parent in turn, so the question climbs to the
        // top-level window. Zero means no decision, and this window then activates.
        LRESULT r = SendMessageA(w.parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (r) return r;
    }
    return MA_ACTIVATE;
}

LRESULT OnControlColor(HDC dc, UINT msg) {
    bool field = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(field ? COLOR_WINDOW : COLOR_3DFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(field ? COLOR_WINDOW : COLOR_3DFACE));
}

LRESULT OnSysCommand(HWND hwnd, WPARAM command) {
    // The low four bits of the command are not part of its code: 0xF063 is still SC_CLOSE
    // (0xF060).
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        ShowWindow(RootOf(hwnd), SW_MINIMIZE);
        break;
    case SC_RESTORE:
        ShowWindow(RootOf(hwnd), SW_RESTORE);
        break;
    default:
        break;
    }
    return 0;
}

// A context menu is asked for by a right-button release (at the pointer, in screen
// coordinates) or by the menu key or Shift+F10 (at no point: −1, −1).
constexpr LPARAM kContextMenuFromKeyboard = -1;

// Checked for both WM_KEYDOWN and WM_SYSKEYDOWN, because HandleKey sends F10 as a system key even
// without Alt.
bool IsContextMenuKey(WPARAM key) {
    return key == static_cast<WPARAM>(VK_APPS) ||
           (key == static_cast<WPARAM>(VK_F10) && (GetKeyState(VK_SHIFT) & 0x8000));
}

// A window that does not lay itself out again at the new density keeps its client area; only
// its frame takes the new metrics.
LRESULT OnDpiChanged(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    AdjustWindowRectEx(&client, static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)));
    SetWindowPos(hwnd, nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return 0;
}

void RequestContextMenu(HWND hwnd, LPARAM where) {
    // wParam names the window that asked and stays the same as ToParent passes the request up, so
    // a parent can tell which child it came from.
    SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), where);
}

// Messages a child hands on to its parent when it does not handle them itself.
LRESULT ToParent(const WindowObject& w, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (w.IsChild() && FindWindow(w.parent)) return SendMessageA(w.parent, msg, wParam, lParam);
    return 0;
}

} // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = FindWindow(hwnd);
    if (!w) return 0;
    switch (msg) {
    case WM_NCCREATE:
        return OnNcCreate(*w, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_NCCALCSIZE:
        return OnNcCalcSize(*w, wParam, lParam);
    case WM_NCHITTEST:
        return OnNcHitTest(*w, lParam);
    case WM_NCPAINT:
        PaintDefaultFrame(hwnd);
        return 0;
    case WM_NCACTIVATE:
        InvalidateFrame(hwnd);
        return TRUE;
    case WM_ERASEBKGND:
        return OnEraseBackground(hwnd, *w, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETREDRAW:
        SetRedrawFlag(hwnd, wParam != 0);
        return 0;
    case WM_SETTEXT: {
        LRESULT set = OnSetText(hwnd, *w, reinterpret_cast<LPCSTR>(lParam));
        if (set) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_WINDOW, CHILDID_SELF);
        return set;
    }
    case WM_GETTEXT:
        return OnGetText(*w, wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the top-level window.
        if (wParam == static_cast<WPARAM>(VK_F4) && (lParam & (1 << 29)))
            SendMessageA(RootOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
        if (IsContextMenuKey(wParam)) RequestContextMenu(hwnd, kContextMenuFromKeyboard);
        return 0;
    case WM_KEYDOWN:
        if (IsContextMenuKey(wParam)) RequestContextMenu(hwnd, kContextMenuFromKeyboard);
        return 0;
    case WM_RBUTTONUP: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd, &p);
        RequestContextMenu(hwnd, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
        return 0;
    }
    case WM_SYSCOMMAND:
        return OnSysCommand(hwnd, wParam);
    case WM_WINDOWPOSCHANGED:
        OnWindowPosChanged(hwnd, reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    case WM_DPICHANGED:
        return OnDpiChanged(hwnd);
    case WM_MOUSEACTIVATE:
        return OnMouseActivate(*w, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) SetFocus(hwnd);
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return OnControlColor(reinterpret_cast<HDC>(wParam), msg);
    case WM_NCLBUTTONDOWN:
        if (wParam == static_cast<WPARAM>(HTVSCROLL) || wParam == static_cast<WPARAM>(HTHSCROLL))
            PressScrollBar(hwnd, wParam == static_cast<WPARAM>(HTVSCROLL) ? SB_VERT : SB_HORZ,
                           {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEWHEEL:
    case WM_CONTEXTMENU:
        return ToParent(*w, msg, wParam, lParam);
    case WM_SETCURSOR:
        return DefSetCursor(hwnd, wParam, lParam);
    default:
        return 0;
    }
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The procedure is not called as a plain function pointer; its value is handed to the
    // procedure table, which runs it.
    return plush::win32::ProcedureTable::Instance().Invoke(proc.Value(), hwnd, msg, wParam, lParam);
}
