// The list box window classes: "LISTBOX", and "ComboLBox", the drop-down list
// a combo box owns. Rows hold a string and a value; their heights are kept as
// prefix sums, so finding, painting and scrolling cost the same at any length.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/listbox/RowHeights.h"
#include "platform/controls/listbox/RowStore.h"
#include "platform/controls/scrollbar/ScrollBar.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Window.h"

namespace plush::controls {

inline constexpr const char* kListBoxClass = "LISTBOX";
inline constexpr const char* kComboListClass = "ComboLBox";
inline constexpr int kComboListId = 1000;

void RegisterListBoxClasses();

// Standalone list, or the drop-down list of a combo box: the latter reports to
// the combo, never takes the focus and holds the mouse while it is shown.
enum class ListRole { Standalone, DropDown };
enum class Notify { No, Yes };

// What a drop-down list tells its combo besides its WM_COMMAND notices.
class DropDownHost {
  public:
    virtual ~DropDownHost() = default;
    // A press outside the list: it closes without choosing.
    virtual void ListDismissed() = 0;
};

class ListBox {
  public:
    static std::shared_ptr<ListBox> From(HWND hwnd);

    ListBox(HWND hwnd, const CREATESTRUCTA& cs, ListRole role);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

    // Used by the combo box that owns a drop-down list.
    void AttachHost(std::weak_ptr<DropDownHost> host) { m_host = std::move(host); }
    void BeginTrackingFromFace() { m_drag = Drag::Rows; }
    void EndTracking();
    bool IsChoosing() const { return m_choosing; }
    int Selection() const { return m_selection; }
    // The row with the focus rectangle: it follows the selection, and the keys
    // move on from it while nothing is selected.
    int Caret() const { return m_caret; }
    LRESULT SetCaret(int row);
    int Count() const { return static_cast<int>(m_rows.size()); }
    const std::string* TextOf(int row) const;
    // Whether rows keep strings (else LB_GETTEXT gives each row's data).
    bool KeepsStrings() const { return m_hasStrings; }
    // The length of the longest row's text: no row begins with anything longer.
    std::size_t LongestText() const;
    // The height the first `rows` rows take.
    int HeightOfFirst(int rows) const;
    int PageRows() const;
    // Moves the selection as a key would; returns the new selection (unchanged when nothing moves).
    int NavigationTarget(int vk, int page) const;
    int NextStartingWith(std::string_view prefix, int after) const;
    void SetSelection(int row, Notify notify);
    void EnsureVisible(int row);
    void PrepareToShow();
    // A list that opens with more rows than it shows starts at `row`, even where
    // the rows below it do not fill the page.
    void ShowFrom(int row);

  private:
    enum class Drag { None, Rows, ScrollBar };

    // Items (ListBoxItems.cpp)
    LRESULT AddRow(LPARAM value);
    LRESULT InsertRow(WPARAM index, LPARAM value);
    LRESULT DeleteRow(WPARAM index);
    void ResetContent();
    LRESULT GetText(WPARAM index, LPARAM buffer) const;
    LRESULT GetTextLength(WPARAM index) const;
    LRESULT Find(WPARAM start, LPARAM text, bool exact) const;
    LRESULT SelectString(WPARAM start, LPARAM text);
    LRESULT SetCurrent(WPARAM index);
    LRESULT GetItemData(WPARAM index) const;
    LRESULT SetItemData(WPARAM index, LPARAM data);
    LRESULT GetItemHeight(WPARAM index) const;
    LRESULT SetItemHeight(WPARAM index, LPARAM height);
    LRESULT GetItemRect(WPARAM index, LPARAM rect) const;
    LRESULT ItemFromPoint(LPARAM point) const;
    ListRow MakeRow(LPARAM value) const;
    int MeasureRow(int row, ULONG_PTR data);
    bool IsRow(WPARAM index) const { return static_cast<std::size_t>(index) < m_rows.size(); }
    void RowsChanged();
    void SendCommand(WORD code);

    // Geometry and scrolling (ListBoxScroll.cpp)
    int ClientHeight() const;
    int ClientWidth() const;
    RECT RowRect(int row) const;
    int RowAtPoint(POINT p) const;
    int MaxTop() const;
    void SetTop(int top);
    void UpdateScrollBar();
    void ApplyScrollBar();
    void OnVScroll(int code, int pos);
    void OnWheel(int delta);
    void OnNcPaint();
    void RedrawScrollBar();
    user::ScrollBarParts BarParts() const;
    bool PressScrollBar(POINT windowPoint);
    POINT ClientToWindowPoint(POINT client) const;

    // Painting (ListBoxPaint.cpp)
    HBRUSH AskColors(HDC dc);
    void OnEraseBackground(HDC dc);
    void OnPaint();
    void DrawRow(HDC dc, int row, UINT action, HBRUSH background);
    void RedrawRow(int row);
    void RedrawAll();
    bool CanDraw() const;

    // Input (ListBoxInput.cpp)
    void OnMouseDown(POINT p, bool dblClick);
    void OnMouseMove(POINT p, WPARAM keys);
    void OnMouseUp(POINT p);
    void OnKeyDown(int vk);
    void OnChar(WPARAM ch);
    void OnCaptureChanged(HWND newCapture);
    void OnCancelMode();
    void MoveHighlight(int row);
    void Choose(int row);

    HWND m_hwnd;
    HWND m_notify; // the parent, or the combo box that owns a drop-down list
    ListRole m_role;
    DWORD m_style;
    int m_id;
    bool m_ownerDraw;
    bool m_variable;
    bool m_hasStrings;
    int m_itemHeight;
    RowStore m_rows;
    RowHeights m_heights;
    int m_selection = -1;
    int m_caret = 0;
    int m_top = 0;
    HFONT m_font = nullptr;
    bool m_focused = false;
    bool m_scrollDirty = true;
    bool m_choosing = false;
    bool m_pressedOnRow = false; // a drop-down list's press began on one of its rows
    Drag m_drag = Drag::None;
    ScrollBarTracker m_scroll;
    std::weak_ptr<DropDownHost> m_host;
};

} // namespace plush::controls
