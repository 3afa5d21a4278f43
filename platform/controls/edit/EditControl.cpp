// The edit's text and selection operations, notifications, scrolling and caret.
#include "platform/controls/edit/EditControl.h"

#include <algorithm>
#include <cstring>

#include "platform/controls/theme/Theme.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"

namespace plush::controls {

namespace {

constexpr char32_t kDefaultPasswordChar = 0x25CF; // a black circle, as the version-6 edit shows

TextCase CaseOf(DWORD style) {
    if (style & ES_UPPERCASE) return TextCase::Upper;
    if (style & ES_LOWERCASE) return TextCase::Lower;
    return TextCase::AsTyped;
}

bool IsString(LPCSTR p) {
    return p && reinterpret_cast<std::uintptr_t>(p) >= 0x10000;
}

} // namespace

EditControl::EditControl(HWND hwnd, const CREATESTRUCTA* cs) : m_hwnd(hwnd) {
    DWORD style = cs ? static_cast<DWORD>(cs->style) : 0;
    m_buffer.SetCase(CaseOf(style));
    if (style & ES_PASSWORD) m_passwordChar = kDefaultPasswordChar;
    m_buffer.SetText(cs && IsString(cs->lpszName) ? cs->lpszName : "");
    Remeasure();
}

DWORD EditControl::Style() const {
    return static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE));
}

bool EditControl::IsReadOnly() const {
    return (Style() & ES_READONLY) != 0;
}

std::string EditControl::Mask() const {
    return m_passwordChar ? EncodeUtf8(m_passwordChar) : std::string();
}

void EditControl::Remeasure() {
    m_metrics.Measure(m_font, m_buffer.Text(), Mask(), &m_buffer.LastChange());
}

RECT EditControl::TextArea() const {
    RECT c{0, 0, 0, 0};
    GetClientRect(m_hwnd, &c);
    int inset = ScaledLength(ThemeMetrics::kEditTextInset, GetDpiForWindow(m_hwnd));
    int top = std::max(0, (static_cast<int>(c.bottom) - m_metrics.LineHeight()) / 2);
    RECT r{c.left + inset, c.top + top, c.right - inset, c.bottom};
    r.right = std::max(r.right, r.left);
    return r;
}

int EditControl::CaretWidth() const {
    return ScaledStroke(1, GetDpiForWindow(m_hwnd));
}

int EditControl::AlignOffset() const {
    RECT a = TextArea();
    int room = static_cast<int>(a.right - a.left) - m_metrics.TextWidth() - CaretWidth();
    if (room <= 0) return 0;
    DWORD align = Style() & (ES_CENTER | ES_RIGHT);
    if (align == ES_CENTER) return room / 2;
    if (align == ES_RIGHT) return room;
    return 0;
}

int EditControl::XOf(std::size_t pos) const {
    return static_cast<int>(TextArea().left) + AlignOffset() + m_metrics.XOf(pos) - m_scrollX;
}

std::size_t EditControl::PosAtClientX(int x) const {
    return m_metrics.PosAt(x - static_cast<int>(TextArea().left) - AlignOffset() + m_scrollX);
}

// The caret must stay in view: when it leaves on one side the text jumps by a
// third of the width, so there is room to go on typing or deleting.
void EditControl::ScrollCaretIntoView() {
    RECT a = TextArea();
    int width = static_cast<int>(a.right - a.left);
    if (!(Style() & ES_AUTOHSCROLL) || width <= 0) {
        m_scrollX = 0;
        return;
    }
    int cx = m_metrics.XOf(m_buffer.Caret());
    if (cx < m_scrollX)
        m_scrollX = std::max(0, cx - width / 3);
    else if (cx > m_scrollX + width - CaretWidth())
        m_scrollX = cx - (width - CaretWidth()) + width / 3;
}

// After text went away, no room is left empty on the right while text is hidden on the left.
void EditControl::PullBackAfterShrink() {
    RECT a = TextArea();
    int width = static_cast<int>(a.right - a.left);
    m_scrollX = std::min(m_scrollX, std::max(0, m_metrics.TextWidth() + CaretWidth() - width));
}

void EditControl::UpdateCaret() {
    if (m_focused) SetCaretPos(CaretX(), static_cast<int>(TextArea().top));
}

void EditControl::Redraw() {
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void EditControl::Notify(WORD code) {
    if (!(Style() & WS_CHILD)) return;
    HWND parent = GetParent(m_hwnd);
    if (!parent) return;
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(m_hwnd)), code),
                 reinterpret_cast<LPARAM>(m_hwnd));
}

void EditControl::SelectionChanged() {
    ScrollCaretIntoView();
    Redraw();
    UpdateCaret();
}

// EN_UPDATE comes when the new text is laid out but not yet shown, EN_CHANGE once it is on the screen.
void EditControl::TextChanged(int widthBefore) {
    Remeasure();
    if (m_metrics.TextWidth() < widthBefore) PullBackAfterShrink();
    ScrollCaretIntoView();
    Notify(EN_UPDATE);
    if (!IsWindow(m_hwnd)) return;
    Redraw();
    UpdateWindow(m_hwnd);
    UpdateCaret();
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, m_hwnd, OBJID_CLIENT, CHILDID_SELF);
    if (!IsWindow(m_hwnd)) return;
    Notify(EN_CHANGE);
}

void EditControl::SetText(std::string_view text) {
    int before = m_metrics.TextWidth();
    m_buffer.SetText(text);
    m_scrollX = 0;
    TextChanged(before);
}

LRESULT EditControl::GetText(std::size_t size, char* buffer) const {
    if (!buffer || size == 0) return 0;
    std::size_t n = FitUtf8(m_buffer.Text(), size - 1);
    std::memcpy(buffer, m_buffer.Text().data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT EditControl::GetSel(DWORD* start, DWORD* end) const {
    auto s = static_cast<DWORD>(m_buffer.SelStart()), e = static_cast<DWORD>(m_buffer.SelEnd());
    if (start) *start = s;
    if (end) *end = e;
    if (s > 0xFFFF || e > 0xFFFF) return -1;
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(s), static_cast<WORD>(e)));
}

// A start of −1 takes the selection away; any other negative end means the end of the text.
void EditControl::SetSel(LONG_PTR start, LONG_PTR end) {
    std::size_t size = m_buffer.Size();
    if (start == -1) {
        m_buffer.MoveCaret(m_buffer.Caret(), Extend::No);
    } else {
        auto clamp = [&](LONG_PTR v) { return v < 0 ? size : std::min(static_cast<std::size_t>(v), size); };
        m_buffer.SetSelection(clamp(start), clamp(end));
    }
    SelectionChanged();
}

// Without ES_AUTOHSCROLL the text may not grow wider than the field.
void EditControl::ReplaceSel(std::string_view text, Undoable undoable) {
    int before = m_metrics.TextWidth();
    bool fitWidth = !(Style() & ES_AUTOHSCROLL);
    EditBuffer saved;
    if (fitWidth) saved = m_buffer;
    EditBuffer::Change change = m_buffer.ReplaceSelection(text, undoable);
    if (change.changed && fitWidth) {
        Remeasure();
        RECT a = TextArea();
        int width = m_metrics.TextWidth();
        if (width > before && width > static_cast<int>(a.right - a.left) - CaretWidth()) {
            m_buffer = saved;
            Remeasure();
            change = {false, true};
        }
    }
    if (change.truncated) Notify(EN_MAXTEXT);
    if (change.changed && IsWindow(m_hwnd)) TextChanged(before);
}

bool EditControl::Undo() {
    int before = m_metrics.TextWidth();
    if (!m_buffer.Undo()) return false;
    TextChanged(before);
    return true;
}

void EditControl::SetReadOnly(bool readOnly) {
    DWORD style = Style();
    style = readOnly ? (style | ES_READONLY) : (style & ~ES_READONLY);
    SetWindowLongA(m_hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
    Redraw();
}

void EditControl::SetPasswordChar(char32_t ch) {
    m_passwordChar = ch;
    Remeasure();
    SelectionChanged();
}

LRESULT EditControl::PosFromChar(std::size_t pos) const {
    if (pos > m_buffer.Size()) return -1;
    return static_cast<LRESULT>(
        MAKELONG(static_cast<WORD>(XOf(pos)), static_cast<WORD>(static_cast<int>(TextArea().top))));
}

LRESULT EditControl::CharFromPos(int x) const {
    return static_cast<LRESULT>(PosAtClientX(x) & 0xFFFF);
}

void EditControl::DeleteSelection() {
    if (m_buffer.HasSelection()) ReplaceSel("", Undoable::Yes);
}

void EditControl::Copy() const {
    // A password is never handed out.
    if (m_passwordChar || !m_buffer.HasSelection()) return;
    user::SetClipboardText(m_buffer.SelectedText());
}

void EditControl::Cut() {
    if (IsReadOnly() || m_passwordChar) return;
    Copy();
    DeleteSelection();
}

void EditControl::Paste() {
    if (IsReadOnly()) return;
    std::string text = user::GetClipboardText();
    if (!text.empty()) ReplaceSel(text, Undoable::Yes);
}

void EditControl::Clear() {
    if (!IsReadOnly()) DeleteSelection();
}

void EditControl::SetFont(HFONT font, bool redraw) {
    m_font = font;
    m_metrics.ForgetFont();
    Remeasure();
    if (m_focused) {
        CreateCaret(m_hwnd, nullptr, CaretWidth(), m_metrics.LineHeight());
        ShowCaret(m_hwnd);
    }
    ScrollCaretIntoView();
    UpdateCaret();
    if (redraw) Redraw();
}

void EditControl::OnSetFocus() {
    m_focused = true;
    CreateCaret(m_hwnd, nullptr, CaretWidth(), m_metrics.LineHeight());
    UpdateCaret();
    ShowCaret(m_hwnd);
    Redraw();
    RedrawWindow(m_hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    Notify(EN_SETFOCUS);
}

void EditControl::OnKillFocus() {
    m_focused = false;
    m_dragging = false;
    StopDragScroll();
    DestroyCaret();
    Redraw();
    RedrawWindow(m_hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    Notify(EN_KILLFOCUS);
}

void EditControl::OnSize() {
    ScrollCaretIntoView();
    UpdateCaret();
    Redraw();
}

void EditControl::OnEnable() {
    Redraw();
    RedrawWindow(m_hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

} // namespace plush::controls
