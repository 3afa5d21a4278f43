// The list box's rows: adding, inserting, deleting, finding, their text, values
// and heights, and the current selection.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/controls/listbox/ListBox.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

namespace plush::controls {

namespace {

char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Fold(text[i]) != Fold(prefix[i])) return false;
    return true;
}

bool SameText(const std::string& text, std::string_view other) {
    return text.size() == other.size() && StartsWith(text, other);
}

const char* TextParam(LPARAM value) {
    return reinterpret_cast<const char*>(value);
}

} // namespace

ListRow ListBox::MakeRow(LPARAM value) const {
    ListRow row;
    if (!m_hasStrings) {
        row.data = static_cast<ULONG_PTR>(value);
    } else if (const char* text = TextParam(value)) {
        row.text = text;
    }
    return row;
}

// Variable rows are measured once, as they are added; fixed rows share one height.
int ListBox::MeasureRow(int row, ULONG_PTR data) {
    if (!m_ownerDraw || !IsWindow(m_notify)) return m_itemHeight;
    MEASUREITEMSTRUCT mis{ODT_LISTBOX, static_cast<UINT>(m_id),         static_cast<UINT>(row),
                          0,           static_cast<UINT>(m_itemHeight), data};
    SendMessageA(m_notify, WM_MEASUREITEM, static_cast<WPARAM>(m_id), reinterpret_cast<LPARAM>(&mis));
    return static_cast<int>(std::min<UINT>(mis.itemHeight, 0x7FFF));
}

// A sorted list places a new string after the rows that do not sort after it.
LRESULT ListBox::AddRow(LPARAM value) {
    if (!(m_style & LBS_SORT) || !m_hasStrings) return InsertRow(static_cast<WPARAM>(-1), value);
    const char* text = TextParam(value);
    std::string_view key = text ? text : "";
    // The first row that sorts after the key, found by halving.
    std::size_t low = 0, high = m_rows.size();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        const std::string& text = m_rows[mid].text;
        const bool after = std::lexicographical_compare(key.begin(), key.end(), text.begin(), text.end(),
                                                        [](char a, char b) { return Fold(a) < Fold(b); });
        if (after)
            high = mid;
        else
            low = mid + 1;
    }
    return InsertRow(static_cast<WPARAM>(low), value);
}

LRESULT ListBox::InsertRow(WPARAM index, LPARAM value) {
    int at = static_cast<int>(index);
    if (at < -1 || at > Count()) return LB_ERR;
    if (at == -1) at = Count();
    try {
        ListRow row = MakeRow(value);
        ULONG_PTR data = row.data;
        m_rows.insert(static_cast<std::size_t>(at), std::move(row));
        if (at == Count() - 1)
            m_heights.Append(m_itemHeight);
        else
            m_heights.Insert(static_cast<std::size_t>(at), m_itemHeight);
        if (m_selection >= at) ++m_selection;
        if (m_caret >= at && m_rows.size() > 1) ++m_caret;
        if (m_variable) {
            std::shared_ptr<ListBox> keep = From(m_hwnd);
            int height = MeasureRow(at, data);
            if (!IsWindow(m_hwnd) || static_cast<std::size_t>(at) >= m_rows.size()) return LB_ERR;
            m_heights.SetHeight(static_cast<std::size_t>(at), height);
        }
    } catch (const std::bad_alloc&) {
        return LB_ERRSPACE;
    } catch (const std::length_error&) {
        return LB_ERRSPACE;
    }
    RowsChanged();
    return at;
}

// FIXME: owner-drawn rows are removed without a WM_DELETEITEM to the owner.
LRESULT ListBox::DeleteRow(WPARAM index) {
    if (!IsRow(index)) return LB_ERR;
    int at = static_cast<int>(index);
    m_rows.erase(static_cast<std::size_t>(at));
    m_heights.Erase(static_cast<std::size_t>(at));
    if (m_selection == at)
        m_selection = -1;
    else if (m_selection > at)
        --m_selection;
    if (m_caret > at || m_caret >= Count()) m_caret = std::max(0, m_caret - 1);
    RowsChanged();
    return Count();
}

void ListBox::ResetContent() {
    m_rows.Clear();
    m_heights.Clear();
    m_selection = -1;
    m_caret = 0;
    m_top = 0;
    RowsChanged();
}

// Keeps the top row, the scroll bar and the picture in line with the rows.
void ListBox::RowsChanged() {
    // A list at its first row stays there: no need to find the lowest top (filling a list).
    if (m_top > 0) m_top = std::clamp(m_top, 0, MaxTop());
    m_scrollDirty = true;
    if (IsWindowVisible(m_hwnd)) {
        UpdateScrollBar();
        InvalidateRect(m_hwnd, nullptr, TRUE);
    }
    NotifyWinEvent(EVENT_OBJECT_REORDER, m_hwnd, OBJID_CLIENT, CHILDID_SELF);
}

const std::string* ListBox::TextOf(int row) const {
    return IsRow(static_cast<WPARAM>(row)) ? &m_rows[static_cast<std::size_t>(row)].text : nullptr;
}

LRESULT ListBox::GetText(WPARAM index, LPARAM buffer) const {
    if (!IsRow(index) || !buffer) return LB_ERR;
    const ListRow& row = m_rows[index];
    if (!m_hasStrings) {
        std::memcpy(reinterpret_cast<void*>(buffer), &row.data, sizeof row.data);
        return sizeof row.data;
    }
    std::memcpy(reinterpret_cast<char*>(buffer), row.text.c_str(), row.text.size() + 1);
    return static_cast<LRESULT>(row.text.size());
}

LRESULT ListBox::GetTextLength(WPARAM index) const {
    if (!IsRow(index)) return LB_ERR;
    return m_hasStrings ? static_cast<LRESULT>(m_rows[index].text.size()) : sizeof(ULONG_PTR);
}

// Searches from the row after `start` to the end and on from the top, as the
// platform does; start -1 searches the whole list.
LRESULT ListBox::Find(WPARAM start, LPARAM text, bool exact) const {
    int n = Count();
    if (n == 0) return LB_ERR;
    int from = static_cast<int>(start);
    if (from < -1 || from >= n) from = -1;
    const char* s = m_hasStrings ? TextParam(text) : nullptr;
    const std::string_view wanted =
        s ? std::string_view(s) : std::string_view(); // measured once, not per row
    for (int k = 1; k <= n; ++k) {
        const ListRow& row = m_rows[static_cast<std::size_t>((from + k) % n)];
        bool match = false;
        if (!m_hasStrings)
            match = row.data == static_cast<ULONG_PTR>(text);
        else if (s)
            match = exact ? SameText(row.text, wanted) : StartsWith(row.text, wanted);
        if (match) return (from + k) % n;
    }
    return LB_ERR;
}

std::size_t ListBox::LongestText() const {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        longest = std::max(longest, m_rows[i].text.size());
    return longest;
}

int ListBox::NextStartingWith(std::string_view prefix, int after) const {
    int n = Count();
    for (int k = 1; k <= n; ++k) {
        int row = ((after < 0 ? -1 : after) + k) % n;
        if (StartsWith(m_rows[static_cast<std::size_t>(row)].text, prefix)) return row;
    }
    return -1;
}

LRESULT ListBox::SelectString(WPARAM start, LPARAM text) {
    LRESULT found = Find(start, text, false);
    if (found == LB_ERR) return LB_ERR;
    SetSelection(static_cast<int>(found), Notify::No);
    EnsureVisible(static_cast<int>(found));
    return found;
}

LRESULT ListBox::SetCurrent(WPARAM index) {
    int row = static_cast<int>(index);
    if (row < -1 || row >= Count()) row = -1;
    SetSelection(row, Notify::No);
    if (row >= 0) EnsureVisible(row);
    return row >= 0 ? row : LB_ERR;
}

void ListBox::SetSelection(int row, Notify notify) {
    if (row < -1 || row >= Count()) row = -1;
    if (row == m_selection) return;
    int old = m_selection;
    m_selection = row;
    if (row >= 0) m_caret = row;
    if (old >= 0) RedrawRow(old);
    if (row >= 0) RedrawRow(row);
    NotifyWinEvent(EVENT_OBJECT_SELECTION, m_hwnd, OBJID_CLIENT, row + 1);
    if (notify == Notify::Yes && (m_style & LBS_NOTIFY)) SendCommand(LBN_SELCHANGE);
}

// The caret moves alone; the selection stays where it is.
LRESULT ListBox::SetCaret(int row) {
    if (row < 0 || row >= Count()) return LB_ERR;
    m_caret = row;
    EnsureVisible(row);
    return LB_OKAY;
}

LRESULT ListBox::GetItemData(WPARAM index) const {
    if (!IsRow(index)) return LB_ERR;
    return static_cast<LRESULT>(m_rows[index].data);
}

LRESULT ListBox::SetItemData(WPARAM index, LPARAM data) {
    if (!IsRow(index)) return LB_ERR;
    m_rows[index].data = static_cast<ULONG_PTR>(data);
    return TRUE;
}

LRESULT ListBox::GetItemHeight(WPARAM index) const {
    if (!m_variable) return m_itemHeight;
    if (!IsRow(index)) return m_rows.empty() ? m_itemHeight : LB_ERR;
    return m_heights.HeightOf(index);
}

// Heights above 255 are refused, as the platform refuses them.
LRESULT ListBox::SetItemHeight(WPARAM index, LPARAM height) {
    int h = LOWORD(static_cast<std::uintptr_t>(height));
    if (h <= 0 || h > 255) return LB_ERR;
    if (m_variable) {
        if (!IsRow(index)) return LB_ERR;
        m_heights.SetHeight(index, h);
    } else {
        m_itemHeight = h;
        m_heights.SetAll(h);
    }
    RowsChanged();
    return LB_OKAY;
}

LRESULT ListBox::GetItemRect(WPARAM index, LPARAM rect) const {
    if (!rect || (!IsRow(index) && !(index == 0 && m_rows.empty()))) return LB_ERR;
    *reinterpret_cast<RECT*>(rect) = RowRect(static_cast<int>(index));
    return 1;
}

// The low word is the nearest row, the high word 1 when the point is outside the client area.
LRESULT ListBox::ItemFromPoint(LPARAM point) const {
    POINT p{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    int row = RowAtPoint(p);
    bool outside = row < 0;
    if (outside) row = p.y < 0 ? m_top : std::max(0, Count() - 1);
    return MAKELONG(static_cast<WORD>(row), outside ? 1 : 0);
}

int ListBox::HeightOfFirst(int rows) const {
    return static_cast<int>(m_heights.Top(static_cast<std::size_t>(std::clamp(rows, 0, Count()))));
}

} // namespace plush::controls
