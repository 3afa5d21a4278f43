// The edit's keyboard and mouse: caret movement by code point and word,
// Shift to extend, the clipboard and undo keys, typing, drag and double-click selection.
#include "platform/controls/edit/EditControl.h"
#include "platform/user/User.h"
#include "platform/win32/Controls.h"
#include "platform/win32/VirtualKeys.h"

namespace plush::controls {

namespace {

bool KeyDown(int vk) {
    return GetKeyState(vk) < 0;
}

Extend ShiftExtends() {
    return KeyDown(VK_SHIFT) ? Extend::Yes : Extend::No;
}

// Control characters that Ctrl+letter types.
constexpr char32_t kCtrlA = 0x01, kCtrlC = 0x03, kCtrlV = 0x16, kCtrlX = 0x18, kCtrlZ = 0x1A;
constexpr char32_t kBackspace = 0x08;

constexpr UINT_PTR kDragScrollTimer = 1;
constexpr UINT kDragScrollMs = 100;

} // namespace

void EditControl::MoveTo(std::size_t pos, Extend extend) {
    std::size_t anchor = m_buffer.Anchor(), caret = m_buffer.Caret();
    m_buffer.MoveCaret(pos, extend);
    if (m_buffer.Anchor() != anchor || m_buffer.Caret() != caret) SelectionChanged();
}

void EditControl::OnKeyDown(int vk) {
    bool ctrl = KeyDown(VK_CONTROL), shift = KeyDown(VK_SHIFT);
    const EditBuffer& b = m_buffer;
    switch (vk) {
    case VK_LEFT:
        // Without Shift a selection collapses to its start first.
        if (b.HasSelection() && !shift && !ctrl) return MoveTo(b.SelStart(), Extend::No);
        return MoveTo(ctrl ? b.PrevWord(b.Caret()) : b.Prev(b.Caret()), ShiftExtends());
    case VK_RIGHT:
        if (b.HasSelection() && !shift && !ctrl) return MoveTo(b.SelEnd(), Extend::No);
        return MoveTo(ctrl ? b.NextWord(b.Caret()) : b.Next(b.Caret()), ShiftExtends());
    case VK_HOME:
        return MoveTo(0, ShiftExtends());
    case VK_END:
        return MoveTo(b.Size(), ShiftExtends());
    case VK_DELETE:
        if (shift) return Cut();
        if (IsReadOnly()) return;
        if (!b.HasSelection())
            m_buffer.MoveCaret(ctrl ? b.NextWord(b.Caret()) : b.Next(b.Caret()), Extend::Yes);
        return DeleteSelection();
    case VK_INSERT:
        if (ctrl) return Copy();
        if (shift) return Paste();
        return;
    default:
        return;
    }
}

bool EditControl::InsertTyped(std::string_view text) {
    if (IsReadOnly()) return false;
    ReplaceSel(text, Undoable::Yes);
    return true;
}

void EditControl::OnChar(char32_t ch) {
    switch (ch) {
    case kCtrlA:
        m_buffer.SetSelection(0, m_buffer.Size());
        return SelectionChanged();
    case kCtrlC:
        return Copy();
    case kCtrlV:
        return Paste();
    case kCtrlX:
        return Cut();
    case kCtrlZ:
        Undo();
        return;
    case kBackspace:
        if (IsReadOnly()) return;
        if (!m_buffer.HasSelection()) m_buffer.MoveCaret(m_buffer.Prev(m_buffer.Caret()), Extend::Yes);
        return DeleteSelection();
    default:
        break;
    }
    // Return, Tab, Escape and the other control characters type nothing in a single-line field.
    if (ch < 0x20 || ch == 0x7F) return;
    if ((Style() & ES_NUMBER) && (ch < U'0' || ch > U'9')) return;
    InsertTyped(EncodeUtf8(ch));
}

void EditControl::OnButtonDown(POINT pt) {
    if (GetFocus() != m_hwnd) SetFocus(m_hwnd);
    if (!IsWindow(m_hwnd)) return;
    MoveTo(PosAtClientX(pt.x), ShiftExtends());
    SetCapture(m_hwnd);
    m_dragging = true;
}

// Dragging past either end of the text moves the selection one code point past
// the visible edge at a time: on each move and then on a timer while the pointer stays there.
void EditControl::OnMouseMove(POINT pt) {
    if (!m_dragging) return;
    m_dragPoint = pt;
    RECT a = TextArea();
    if (pt.x >= a.left && pt.x < a.right) {
        StopDragScroll();
        return MoveTo(PosAtClientX(pt.x), Extend::Yes);
    }
    StepBeyondEdge();
    if (!m_dragScrolling && SetTimer(m_hwnd, kDragScrollTimer, kDragScrollMs, nullptr))
        m_dragScrolling = true;
}

// The first step goes just past the edge; later ones go on from the caret, so
// the view's jumps of a third do not make the selection leap.
void EditControl::StepBeyondEdge() {
    RECT a = TextArea();
    bool left = m_dragPoint.x < a.left;
    if (!left && m_dragPoint.x < a.right) return;
    std::size_t from =
        m_dragScrolling ? m_buffer.Caret() : PosAtClientX(static_cast<int>(left ? a.left : a.right - 1));
    MoveTo(left ? m_buffer.Prev(from) : m_buffer.Next(from), Extend::Yes);
}

void EditControl::StopDragScroll() {
    if (!m_dragScrolling) return;
    KillTimer(m_hwnd, kDragScrollTimer);
    m_dragScrolling = false;
}

void EditControl::OnTimer(UINT_PTR id) {
    if (id != kDragScrollTimer) return;
    if (m_dragging)
        StepBeyondEdge();
    else
        StopDragScroll();
}

void EditControl::OnButtonUp() {
    StopDragScroll();
    if (!m_dragging) return;
    m_dragging = false;
    if (GetCapture() == m_hwnd) ReleaseCapture();
}

void EditControl::OnCaptureLost() {
    StopDragScroll();
    m_dragging = false;
}

void EditControl::OnDoubleClick(POINT pt) {
    auto [start, end] = m_buffer.WordAt(PosAtClientX(pt.x));
    m_buffer.SetSelection(start, end);
    SelectionChanged();
}

} // namespace plush::controls
