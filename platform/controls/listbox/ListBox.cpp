// The list box classes' registration, state records and message dispatcher.
#include "platform/controls/listbox/ListBox.h"
#include "platform/controls/core/ControlClass.h"

#include <algorithm>
#include <new>

#include "platform/controls/core/WindowStateRegistry.h"
#include "platform/controls/theme/ControlFont.h"
#include "platform/controls/theme/Theme.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::controls {

namespace {

WindowStateRegistry<ListBox>& Registry() {
    static WindowStateRegistry<ListBox> registry;
    return registry;
}

POINT PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

LRESULT Create(HWND hwnd, LPARAM lParam, ListRole role) {
    auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    if (!cs) return FALSE;
    Registry().Add(hwnd, std::make_shared<ListBox>(hwnd, *cs, role));
    return DefWindowProcA(hwnd, WM_NCCREATE, 0, lParam);
}

LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, ListRole role) {
    if (msg == WM_NCCREATE) return Create(hwnd, lParam, role);
    std::shared_ptr<ListBox> self = Registry().Find(hwnd); // kept alive for this message
    if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        Registry().Remove(hwnd);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    return self->Handle(msg, wParam, lParam);
}

LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return Dispatch(hwnd, msg, wParam, lParam, ListRole::Standalone);
}

LRESULT ComboListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return Dispatch(hwnd, msg, wParam, lParam, ListRole::DropDown);
}

DWORD StyleFor(const CREATESTRUCTA& cs, ListRole role) {
    DWORD style = static_cast<DWORD>(cs.style);
    if (role == ListRole::DropDown) style |= LBS_NOTIFY;
    return style;
}

} // namespace

void RegisterListBoxClasses() {
    RegisterControlClass(kListBoxClass, ListBoxProc, CS_DBLCLKS);
    RegisterControlClass(kComboListClass, ComboListProc, CS_SAVEBITS);
}

std::shared_ptr<ListBox> ListBox::From(HWND hwnd) {
    return IsWindow(hwnd) ? Registry().Find(hwnd) : nullptr;
}

ListBox::ListBox(HWND hwnd, const CREATESTRUCTA& cs, ListRole role)
    : m_hwnd(hwnd), m_notify(cs.hwndParent), m_role(role), m_style(StyleFor(cs, role)),
      m_id(role == ListRole::DropDown ? kComboListId
                                      : static_cast<int>(reinterpret_cast<std::intptr_t>(cs.hMenu))),
      m_ownerDraw((m_style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0),
      m_variable((m_style & LBS_OWNERDRAWVARIABLE) != 0),
      m_hasStrings(!m_ownerDraw || (m_style & LBS_HASSTRINGS) != 0),
      m_itemHeight(FontTextHeight(nullptr) + ScaledLength(1, GetDpiForWindow(hwnd))),
      // Fixed rows share their height, so a long list of them keeps no height per row.
      m_heights(m_variable ? RowLayout::EachRow : RowLayout::Shared) {}

LRESULT ListBox::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        // A fixed owner-drawn list asks once for the height all its rows share.
        if (m_ownerDraw && !m_variable && m_role == ListRole::Standalone) m_itemHeight = MeasureRow(0, 0);
        return 0;
    case LB_ADDSTRING:
        return AddRow(lParam);
    case LB_INSERTSTRING:
        return InsertRow(wParam, lParam);
    case LB_DELETESTRING:
        return DeleteRow(wParam);
    case LB_RESETCONTENT:
        ResetContent();
        return 0;
    case LB_GETCOUNT:
        return Count();
    case LB_GETCURSEL:
        return m_selection;
    case LB_SETCURSEL:
        return SetCurrent(wParam);
    case LB_GETSEL:
        return IsRow(wParam) ? (static_cast<int>(wParam) == m_selection) : LB_ERR;
    case LB_GETTEXT:
        return GetText(wParam, lParam);
    case LB_GETTEXTLEN:
        return GetTextLength(wParam);
    case LB_FINDSTRING:
        return Find(wParam, lParam, false);
    case LB_FINDSTRINGEXACT:
        return Find(wParam, lParam, true);
    case LB_SELECTSTRING:
        return SelectString(wParam, lParam);
    case LB_GETITEMDATA:
        return GetItemData(wParam);
    case LB_SETITEMDATA:
        return SetItemData(wParam, lParam);
    case LB_GETITEMHEIGHT:
        return GetItemHeight(wParam);
    case LB_SETITEMHEIGHT:
        return SetItemHeight(wParam, lParam);
    case LB_GETITEMRECT:
        return GetItemRect(wParam, lParam);
    case LB_ITEMFROMPOINT:
        return ItemFromPoint(lParam);
    case LB_GETCARETINDEX:
        return m_caret;
    case LB_SETCARETINDEX:
        return SetCaret(static_cast<int>(wParam));
    case LB_GETTOPINDEX:
        return m_top;
    case LB_SETTOPINDEX:
        if (m_rows.empty() ? wParam != 0 : !IsRow(wParam)) return LB_ERR;
        SetTop(static_cast<int>(wParam));
        return LB_OKAY;
    case LB_INITSTORAGE: {
        // The rows and their heights both, so a long fill grows neither array as it goes.
        const std::size_t rows = m_rows.size() + static_cast<std::size_t>(std::min<WPARAM>(wParam, 1u << 24));
        try {
            m_rows.reserve(rows);
            m_heights.Reserve(rows);
        } catch (const std::bad_alloc&) {
            return LB_ERRSPACE; // the rows then grow as they come
        }
        return static_cast<LRESULT>(m_rows.capacity());
    }
    case WM_SETFONT:
        m_font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(static_cast<std::uintptr_t>(lParam))) InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_ERASEBKGND:
        OnEraseBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_NCPAINT:
        OnNcPaint();
        return 0;
    case WM_SIZE:
        SetTop(m_top);
        m_scrollDirty = true;
        UpdateScrollBar();
        return 0;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnMouseDown(PointOf(lParam), msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
        POINT p = PointOf(lParam);
        ScreenToClient(m_hwnd, &p);
        OnMouseDown(p, false);
        return 0;
    }
    case WM_MOUSEMOVE:
        OnMouseMove(PointOf(lParam), wParam);
        return 0;
    case WM_LBUTTONUP:
        OnMouseUp(PointOf(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == ScrollBarTracker::kRepeatTimer) m_scroll.OnTimer();
        return 0;
    case WM_CAPTURECHANGED:
        OnCaptureChanged(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CANCELMODE:
        OnCancelMode();
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam));
        return 0;
    case WM_CHAR:
        OnChar(wParam);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        m_focused = msg == WM_SETFOCUS;
        if (m_selection >= 0) RedrawRow(m_selection);
        if (m_style & LBS_NOTIFY) SendCommand(m_focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_MOUSEACTIVATE:
        return m_role == ListRole::DropDown ? MA_NOACTIVATE : DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_ENABLE:
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    default:
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    }
}

void ListBox::SendCommand(WORD code) {
    if (!IsWindow(m_notify)) return;
    SendMessageA(m_notify, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_id), code),
                 reinterpret_cast<LPARAM>(m_hwnd));
}

} // namespace plush::controls
