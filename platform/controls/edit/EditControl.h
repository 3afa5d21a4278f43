// One single-line edit window's state and its message handlers; the window
// procedure in EditWindow.cpp decodes messages and calls these.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls/edit/EditBuffer.h"
#include "platform/controls/edit/EditMetrics.h"
#include "platform/win32/Types.h"
#include "platform/win32/Window.h"

namespace plush::controls {

// Which items of the edit menu can be chosen now.
struct EditMenuState {
    bool undo = false, cut = false, copy = false, paste = false, clear = false, selectAll = false;
    friend bool operator==(const EditMenuState&, const EditMenuState&) = default;
};

class EditControl {
  public:
    EditControl(HWND hwnd, const CREATESTRUCTA* cs);

    // Text and selection messages.
    void SetText(std::string_view text);
    LRESULT GetText(std::size_t size, char* buffer) const;
    LRESULT GetTextLength() const { return static_cast<LRESULT>(m_buffer.Size()); }
    LRESULT GetSel(DWORD* start, DWORD* end) const;
    void SetSel(LONG_PTR start, LONG_PTR end);
    void ReplaceSel(std::string_view text, Undoable undoable);
    void SetLimit(std::size_t limit) { m_buffer.SetLimit(limit); }
    LRESULT GetLimit() const { return static_cast<LRESULT>(m_buffer.Limit()); }
    bool CanUndo() const { return m_buffer.CanUndo(); }
    bool Undo();
    void EmptyUndo() { m_buffer.EmptyUndo(); }
    bool Modified() const { return m_buffer.Modified(); }
    void SetModified(bool modified) { m_buffer.SetModified(modified); }
    void SetReadOnly(bool readOnly);
    void SetPasswordChar(char32_t ch);
    char32_t PasswordChar() const { return m_passwordChar; }
    LRESULT PosFromChar(std::size_t pos) const;
    LRESULT CharFromPos(int x) const;

    // Clipboard.
    void Cut();
    void Copy() const;
    void Paste();
    void Clear();

    // Font, focus, size, enabling.
    void SetFont(HFONT font, bool redraw);
    HFONT Font() const { return m_font; }
    void OnSetFocus();
    void OnKillFocus();
    void OnSize();
    void OnEnable();

    // Input (EditInput.cpp).
    void OnKeyDown(int vk);
    void OnChar(char32_t ch);
    void OnButtonDown(POINT pt);
    void OnMouseMove(POINT pt);
    void OnButtonUp();
    void OnDoubleClick(POINT pt);
    void OnCaptureLost();
    void OnTimer(UINT_PTR id);

    // The edit menu (EditContextMenu.cpp): shown at a screen point, or below the caret for
    // (−1, −1); the item chosen is done as its message.
    void OnContextMenu(LPARAM where);
    EditMenuState MenuState() const;

    // Painting (EditPaint.cpp).
    void Paint();
    void PaintFrame();

    // Where things are (for tests and the caret): the text area in client
    // coordinates, the horizontal scroll in pixels, the caret's client x.
    RECT TextArea() const;
    int ScrollX() const { return m_scrollX; }
    int CaretX() const { return XOf(m_buffer.Caret()); }
    // The caret is a stroke wide: one pixel at 96 dpi, whole pixels at denser screens.
    int CaretWidth() const;
    const EditBuffer& Buffer() const { return m_buffer; }
    const EditMetrics& Metrics() const { return m_metrics; }

  private:
    DWORD Style() const;
    bool IsReadOnly() const;
    bool Focused() const { return m_focused; }
    std::string Mask() const;
    int XOf(std::size_t pos) const;
    std::size_t PosAtClientX(int x) const;
    int AlignOffset() const;

    void Remeasure();
    void ScrollCaretIntoView();
    void PullBackAfterShrink();
    void UpdateCaret();
    void Redraw();
    void SelectionChanged();
    void TextChanged(int widthBefore);
    bool InsertTyped(std::string_view text);
    void Notify(WORD code);
    void MoveTo(std::size_t pos, Extend extend);
    void StepBeyondEdge();
    void StopDragScroll();
    void DeleteSelection();

    HWND m_hwnd;
    EditBuffer m_buffer;
    EditMetrics m_metrics;
    HFONT m_font = nullptr;
    char32_t m_passwordChar = 0;
    int m_scrollX = 0;
    bool m_focused = false;
    bool m_dragging = false;
    bool m_dragScrolling = false; // the drag timer runs while the pointer is beside the text
    POINT m_dragPoint{0, 0};
};

} // namespace plush::controls
