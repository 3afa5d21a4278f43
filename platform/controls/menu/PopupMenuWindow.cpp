// The popup menu window: painting with the standard look, the pointer and the keys.
#include "platform/controls/menu/PopupMenuWindow.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/controls/core/ControlClass.h"
#include "platform/controls/core/ControlStates.h"
#include "platform/controls/menu/Menu.h"
#include "platform/controls/menu/MenuObject.h"
#include "platform/controls/theme/Theme.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"

namespace plush::controls {

namespace {

using States = ControlStates<PopupMenuWindow>;

// The character an item's '&' marks, lower-cased; 0 when none ("&&" is a plain '&').
char AccessKey(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

// A short tick in the check column.
void DrawCheck(HDC dc, const RECT& item, COLORREF color) {
    const int x = item.left + 8, y = (item.top + item.bottom) / 2;
    for (int i = 0; i < 3; ++i) {
        const RECT a{x + i, y + i - 1, x + i + 1, y + i + 2};
        FillSolid(dc, a, color);
    }
    for (int i = 0; i < 5; ++i) {
        const RECT b{x + 3 + i, y + 1 - i, x + 4 + i, y + 4 - i};
        FillSolid(dc, b, color);
    }
}

} // namespace

PopupMenuWindow::PopupMenuWindow(HWND hwnd, const PopupMenuSetup& setup) : m_hwnd(hwnd), m_setup(setup) {}

MenuObject* PopupMenuWindow::Menu() const {
    return FindMenu(m_setup.menu);
}

int PopupMenuWindow::Count() const {
    const MenuObject* m = Menu();
    const int n = m ? static_cast<int>(m->items.size()) : 0;
    return std::min(n, static_cast<int>(m_setup.layout.items.size()));
}

void PopupMenuWindow::Paint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    const MenuObject* menu = Menu();
    const SIZE size = m_setup.layout.size;
    const RECT all{0, 0, size.cx, size.cy};
    FillSolid(dc, all, ThemeColor(ThemeColorRole::Window));
    DrawFlatBorder(dc, all, ThemeColor(ThemeColorRole::ListBorder));
    if (!menu) return;
    ScopedSelectObject font(dc, m_setup.font);
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < Count(); ++i) {
        const MenuItem& item = menu->items[static_cast<std::size_t>(i)];
        const RECT& r = m_setup.layout.items[static_cast<std::size_t>(i)];
        if (item.IsSeparator()) {
            const int y = (r.top + r.bottom) / 2;
            FillSolid(dc, {r.left + MenuGeometry::kTextLeft - 4, y, r.right - 2, y + 1},
                      ThemeColor(ThemeColorRole::ListBorder));
            continue;
        }
        const bool hot = i == m_hot;
        if (hot)
            FillSolid(dc, {r.left + 1, r.top, r.right - 1, r.bottom}, ThemeColor(ThemeColorRole::Highlight));
        const COLORREF color = !item.IsEnabled() ? ThemeColor(ThemeColorRole::GrayText)
                               : hot             ? ThemeColor(ThemeColorRole::HighlightText)
                                                 : ThemeColor(ThemeColorRole::WindowText);
        SetTextColor(dc, color);
        if (item.flags & MF_CHECKED) DrawCheck(dc, r, color);
        const std::size_t tab = item.text.find('\t');
        RECT text{r.left + MenuGeometry::kTextLeft, r.top, r.right - MenuGeometry::kTextRight, r.bottom};
        DrawTextA(dc, item.text.substr(0, tab).c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        if (tab != std::string::npos) {
            RECT right{text.left, r.top, m_setup.layout.shortcutLeftEdge, r.bottom};
            DrawTextA(dc, item.text.substr(tab + 1).c_str(), -1, &right,
                      DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
        }
    }
}

void PopupMenuWindow::SetHot(int item) {
    if (item == m_hot) return;
    m_hot = item;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

bool PopupMenuWindow::Inside(POINT client) const {
    return client.x >= 0 && client.y >= 0 && client.x < m_setup.layout.size.cx &&
           client.y < m_setup.layout.size.cy;
}

// Separators are never hot.
void PopupMenuWindow::OnMouseMove(POINT client) {
    const int item = m_setup.layout.ItemAt(client);
    const MenuObject* m = Menu();
    const bool separator =
        m && item >= 0 && item < Count() && m->items[static_cast<std::size_t>(item)].IsSeparator();
    SetHot(item >= 0 && item < Count() && !separator ? item : -1);
}

// A press outside is taken by the menu and closes it, as an open list takes one.
void PopupMenuWindow::OnButtonDown(POINT client) {
    if (!Inside(client)) Cancel();
}

void PopupMenuWindow::OnButtonUp(POINT client, bool rightButton) {
    if (rightButton && !(m_setup.flags & TPM_RIGHTBUTTON)) return;
    const int item = m_setup.layout.ItemAt(client);
    if (item >= 0 && item < Count()) Choose(item);
}

void PopupMenuWindow::Choose(int item) {
    const MenuObject* m = Menu();
    if (!m || item < 0 || item >= Count()) return;
    const MenuItem& i = m->items[static_cast<std::size_t>(item)];
    if (!i.IsEnabled()) return;
    m_chosen = i.id;
    m_done = true;
}

void PopupMenuWindow::Cancel() {
    m_done = true;
}

// Round the items, past the separators; greyed items can be hot but not chosen.
void PopupMenuWindow::Step(int direction) {
    const MenuObject* m = Menu();
    const int n = Count();
    if (!m || n == 0) return;
    int i = m_hot;
    for (int tries = 0; tries < n; ++tries) {
        i = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        if (!m->items[static_cast<std::size_t>(i)].IsSeparator()) return SetHot(i);
    }
}

void PopupMenuWindow::OnKeyDown(int vk) {
    switch (vk) {
    case VK_DOWN:
        return Step(1);
    case VK_UP:
        return Step(-1);
    case VK_HOME:
        m_hot = -1;
        return Step(1);
    case VK_END:
        m_hot = -1;
        return Step(-1);
    case VK_RETURN:
        return Choose(m_hot);
    case VK_ESCAPE:
    case VK_MENU:
    case VK_F10:
        return Cancel();
    default:
        return;
    }
}

// An access key of one item chooses it (when it is enabled); one shared by several moves the
// hot item to the next of them.
void PopupMenuWindow::OnChar(char32_t ch) {
    const MenuObject* m = Menu();
    if (!m || ch == 0 || ch > 0x7F) return;
    const char key = static_cast<char>(std::tolower(static_cast<int>(ch)));
    std::vector<int> matches;
    for (int i = 0; i < Count(); ++i) {
        const MenuItem& item = m->items[static_cast<std::size_t>(i)];
        if (!item.IsSeparator() && AccessKey(item.text) == key) matches.push_back(i);
    }
    if (matches.empty()) return;
    if (matches.size() == 1) {
        SetHot(matches[0]);
        return Choose(matches[0]);
    }
    for (int i : matches)
        if (i > m_hot) return SetHot(i);
    SetHot(matches[0]);
}

namespace {

POINT PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

LRESULT Dispatch(PopupMenuWindow& w, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        w.Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_MOUSEMOVE:
        w.OnMouseMove(PointOf(lParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        w.OnButtonDown(PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        w.OnButtonUp(PointOf(lParam), msg == WM_RBUTTONUP);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        w.OnKeyDown(static_cast<int>(wParam));
        return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
        w.OnChar(static_cast<char32_t>(wParam));
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd) w.Cancel();
        return 0;
    case WM_CANCELMODE:
        w.Cancel();
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

LRESULT PopupMenuWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return RouteToState<PopupMenuWindow>(
        hwnd, msg, wParam, lParam,
        [hwnd](const CREATESTRUCTA* cs) -> std::shared_ptr<PopupMenuWindow> {
            const auto* setup = cs ? static_cast<const PopupMenuSetup*>(cs->lpCreateParams) : nullptr;
            return setup ? std::make_shared<PopupMenuWindow>(hwnd, *setup) : nullptr;
        },
        Dispatch);
}

} // namespace

bool RegisterPopupMenuClass() {
    return RegisterControlClass(kPopupMenuClassName, PopupMenuWndProc, CS_DBLCLKS | CS_GLOBALCLASS,
                                LoadCursorA(nullptr, IDC_ARROW));
}

PopupMenuWindow* FindPopupMenu(HWND hwnd) {
    return States::Instance().Find(hwnd).get();
}

} // namespace plush::controls
