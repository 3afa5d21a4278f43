// The message box window: built from its layout, run by the window manager's
// modal loop, ended by a button, Return, Escape or its close box.
#include "platform/controls/dialogs/MessageBoxDialog.h"

#include <algorithm>

#include "platform/controls/button/Button.h"
#include "platform/controls/dialogs/DialogFrame.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"
#include "platform/win32/Controls.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::controls {

namespace {

bool IsDialogKey(WPARAM vk) {
    auto k = static_cast<int>(vk);
    return k == VK_ESCAPE || k == VK_TAB || k == VK_LEFT || k == VK_RIGHT || k == VK_UP || k == VK_DOWN;
}

} // namespace

std::vector<MessageBoxButton> MessageBoxDialog::ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    case MB_CANCELTRYCONTINUE:
        return {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}};
    default:
        return {{IDOK, "OK"}};
    }
}

// Escape and the close box answer Cancel where there is one, OK in a box with only OK, and nothing else.
int MessageBoxDialog::EscapeAnswerOf(UINT type) {
    std::vector<MessageBoxButton> buttons = ButtonsOf(type);
    for (const MessageBoxButton& b : buttons)
        if (b.id == IDCANCEL) return IDCANCEL;
    return buttons.size() == 1 ? buttons[0].id : 0;
}

MessageIcon MessageBoxDialog::IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return MessageIcon::Error;
    case MB_ICONQUESTION:
        return MessageIcon::Question;
    case MB_ICONEXCLAMATION:
        return MessageIcon::Warning;
    case MB_ICONASTERISK:
        return MessageIcon::Information;
    default:
        return MessageIcon::None;
    }
}

MessageBoxDialog::MessageBoxDialog(std::string text, std::string caption, UINT type)
    : m_text(std::move(text)), m_caption(std::move(caption)), m_type(type), m_buttonSpecs(ButtonsOf(type)) {
    m_proc =
        user::RegisterProcedure([this](HWND h, UINT m, WPARAM w, LPARAM l) { return Handle(h, m, w, l); });
    m_filter = user::RegisterProcedure(
        [this](HWND h, UINT m, WPARAM w, LPARAM l) { return HandleButtonKey(h, m, w, l); });
}

MessageBoxDialog::~MessageBoxDialog() {
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    if (m_font) DeleteObject(m_font);
    user::RetireProcedure(m_filter);
    user::RetireProcedure(m_proc);
}

int MessageBoxDialog::DefaultIndex() const {
    int n = static_cast<int>(m_buttonSpecs.size());
    return std::min(static_cast<int>((m_type & MB_DEFMASK) >> 8), n - 1);
}

int MessageBoxDialog::Run(HWND owner) {
    HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    if (!Create(root)) return 0;
    user::RunModalLoop(m_hwnd);
    // Still open: the loop ended without an answer, so the default button answers.
    if (IsWindow(m_hwnd)) End(m_buttonSpecs[static_cast<std::size_t>(DefaultIndex())].id);
    return m_answer;
}

bool MessageBoxDialog::Create(HWND owner) {
    if (!RegisterDialogClass() || !RegisterButtonClass()) return false;
    // The box opens at its owner's density (the screen's without one): the message font is 12
    // pixels at 96 pixels per inch, and it and every length grow in proportion on denser screens.
    UINT dpi = owner ? GetDpiForWindow(owner) : GetDpiForSystem();
    LayOut(dpi ? dpi : GetDpiForSystem());

    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    DWORD exStyle = WS_EX_DLGMODALFRAME | ((m_type & (MB_TOPMOST | MB_SYSTEMMODAL)) ? WS_EX_TOPMOST : 0);
    const SIZE size = FrameSize(style, exStyle);
    POINT at = CentreDialogOn(owner, size);
    m_hwnd = CreateWindowExA(exStyle, kDialogClassName, m_caption.c_str(), style, at.x, at.y, size.cx,
                             size.cy, owner, nullptr, nullptr, nullptr);
    if (!m_hwnd) return false;
    SetWindowLongA(m_hwnd, GWL_WNDPROC, static_cast<LONG_PTR>(m_proc));
    CreateButtons();
    return true;
}

// The font and the layout at `dpi`; the old font goes once the new one is made.
void MessageBoxDialog::LayOut(UINT dpi) {
    HFONT font = CreateFontA(-ScaledLength(12, dpi), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                             "Segoe UI");
    // Without a new font an open box stays as it was; a new one is laid out with the stock font.
    if (!font && m_font) return;
    {
        ScopedMemoryDC dc(nullptr);
        ScopedSelectObject selected(dc, font);
        HasIcon icon = IconOf(m_type) == MessageIcon::None ? HasIcon::No : HasIcon::Yes;
        m_layout = LayOutMessageBox(dc, m_text, icon, static_cast<int>(m_buttonSpecs.size()), dpi);
    }
    m_dpi = dpi;
    if (m_font) DeleteObject(m_font);
    m_font = font;
}

SIZE MessageBoxDialog::FrameSize(DWORD style, DWORD exStyle) const {
    RECT frame{0, 0, m_layout.client.cx, m_layout.client.cy};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Laid out afresh at the new density, as a box opened there is, where the suggestion puts it.
void MessageBoxDialog::OnDpiChanged(UINT dpi, const RECT* suggested) {
    if (dpi == 0 || dpi == m_dpi) return;
    for (HWND b : m_buttons)
        SendMessageA(b, WM_SETFONT, 0, FALSE); // nothing keeps the old font while it goes
    LayOut(dpi);
    for (std::size_t i = 0; i < m_buttons.size() && i < m_layout.buttons.size(); ++i) {
        const RECT& r = m_layout.buttons[i];
        SendMessageA(m_buttons[i], WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        SetWindowPos(m_buttons[i], nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PlaceDialogAfterDpiChange(m_hwnd, m_layout.client, suggested);
}

void MessageBoxDialog::CreateButtons() {
    int def = DefaultIndex();
    for (std::size_t i = 0; i < m_buttonSpecs.size(); ++i) {
        const RECT& r = m_layout.buttons[i];
        DWORD kind = static_cast<int>(i) == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        HWND b = CreateWindowExA(
            0, kButtonClassName, m_buttonSpecs[i].caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, r.left,
            r.top, r.right - r.left, r.bottom - r.top, m_hwnd,
            reinterpret_cast<HMENU>(static_cast<std::intptr_t>(m_buttonSpecs[i].id)), nullptr, nullptr);
        SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        m_buttons.push_back(b);
        m_buttonProcs.push_back(WNDPROC(SetWindowLongA(b, GWL_WNDPROC, static_cast<LONG_PTR>(m_filter))));
    }
    m_focus = m_buttons[static_cast<std::size_t>(def)];
}

void MessageBoxDialog::End(int answer) {
    m_answer = answer;
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
}

// Tab and the arrows move the focus round the buttons; the focused one shows the default frame.
void MessageBoxDialog::MoveFocus(int step) {
    auto n = static_cast<int>(m_buttons.size());
    auto it = std::find(m_buttons.begin(), m_buttons.end(), GetFocus());
    int at = it == m_buttons.end() ? DefaultIndex() : static_cast<int>(it - m_buttons.begin());
    int next = ((at + step) % n + n) % n;
    m_focus = m_buttons[static_cast<std::size_t>(next)];
    for (HWND b : m_buttons)
        SendMessageA(b, BM_SETSTYLE, b == m_focus ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    SetFocus(m_focus);
}

// The buttons' keys pass through here first, so the box answers the keys a dialog answers.
LRESULT MessageBoxDialog::HandleButtonKey(HWND button, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_KEYDOWN && IsDialogKey(wParam)) return Handle(m_hwnd, msg, wParam, lParam);
    auto it = std::find(m_buttons.begin(), m_buttons.end(), button);
    if (it == m_buttons.end()) return DefWindowProcA(button, msg, wParam, lParam);
    return CallWindowProcA(m_buttonProcs[static_cast<std::size_t>(it - m_buttons.begin())], button, msg,
                           wParam, lParam);
}

LRESULT MessageBoxDialog::Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED &&
            std::find(m_buttons.begin(), m_buttons.end(), reinterpret_cast<HWND>(lParam)) != m_buttons.end())
            End(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        if (int answer = EscapeAnswerOf(m_type)) End(answer);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && IsWindow(m_focus)) SetFocus(m_focus);
        return 0;
    case WM_SETFOCUS:
        if (IsWindow(m_focus)) SetFocus(m_focus);
        return 0;
    case WM_KEYDOWN:
        switch (static_cast<int>(wParam)) {
        case VK_ESCAPE:
            if (int answer = EscapeAnswerOf(m_type)) End(answer);
            return 0;
        case VK_RETURN:
            End(GetDlgCtrlID(m_focus));
            return 0;
        case VK_TAB:
            MoveFocus(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
            return 0;
        case VK_LEFT:
        case VK_UP:
            MoveFocus(-1);
            return 0;
        case VK_RIGHT:
        case VK_DOWN:
            MoveFocus(1);
            return 0;
        default:
            return 0;
        }
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CTLCOLORBTN:
        // The buttons stand on the footer.
        SetBkColor(reinterpret_cast<HDC>(wParam), ThemeColor(ThemeColorRole::DialogFooter));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void MessageBoxDialog::Paint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    const MessageBoxLayout& l = m_layout;
    COLORREF background = ThemeColor(ThemeColorRole::DialogBackground);
    FillSolid(dc, {0, 0, l.client.cx, l.footer.top}, background);
    FillSolid(dc, l.footer, ThemeColor(ThemeColorRole::DialogFooter));
    DrawMessageIcon(dc, {l.icon.left, l.icon.top}, IconOf(m_type), background, m_dpi);
    ScopedSelectObject font(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ThemeColor(ThemeColorRole::WindowText));
    RECT text = l.text;
    DrawTextA(dc, m_text.c_str(), static_cast<int>(m_text.size()), &text, MessageTextFormat());
}

} // namespace plush::controls
