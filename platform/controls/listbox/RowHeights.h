// The heights of a list's rows kept as prefix sums (a Fenwick tree), so that a
// row's position and the row at a position are found without walking the list.
// Heights are never negative, so the sums only grow from row to row. Rows that all share one
// height (a list of fixed rows) keep no per-row memory: their sums are products.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plush::controls {

enum class RowLayout { EachRow, Shared };

class RowHeights {
  public:
    // Shared: the rows keep one height between them until a row is given another one, when
    // each row's height is stored from then on (O(n) once).
    explicit RowHeights(RowLayout layout = RowLayout::EachRow)
        : m_layout(layout), m_shared(layout == RowLayout::Shared) {}

    std::size_t Count() const { return m_count; }
    int HeightOf(std::size_t row) const {
        return row < m_count ? (m_shared ? m_sharedHeight : m_heights[row]) : 0;
    }

    // O(1) amortised.
    void Append(int height);
    // O(n): rows after the place move, so the sums are rebuilt.
    void Insert(std::size_t row, int height);
    void Erase(std::size_t row);
    void Clear();
    // Room for `rows` rows in all, so that appending up to them moves nothing.
    void Reserve(std::size_t rows);
    // O(log n).
    void SetHeight(std::size_t row, int height);
    // Every row `height` high: O(1) for shared rows, O(n) for stored ones.
    void SetAll(int height);

    // The top of a row relative to the top of row 0 (the total for row == Count()).
    std::int64_t Top(std::size_t row) const;
    std::int64_t Total() const { return m_total; }
    // The row that covers `offset` (relative to row 0's top); Count() past the end.
    // O(log r) for the answer r: rows near the top read only the first nodes of the tree.
    std::size_t RowAt(std::int64_t offset) const;
    // The first row whose top is at or after `offset`.
    std::size_t FirstRowFrom(std::int64_t offset) const;
    // The first row of the longest run of rows ending before `end` whose heights add up to
    // at most `height`: FirstRowFrom(Top(end) - height), found by walking back over the last
    // rows' heights, which lie side by side, rather than down the tree.
    std::size_t FirstRowFitting(std::size_t end, std::int64_t height) const;

  private:
    void Rebuild();
    // Stores each row's height from now on: a shared row is given a height of its own.
    void StoreEachRow();

    RowLayout m_layout; // the layout a cleared list starts again with
    bool m_shared;
    int m_sharedHeight = 0;
    std::size_t m_count = 0;
    std::vector<int> m_heights;
    std::vector<std::int64_t> m_tree; // 1-based Fenwick tree over m_heights
    std::int64_t m_total = 0;
};

} // namespace plush::controls
