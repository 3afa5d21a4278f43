// Prefix sums of row heights in a Fenwick tree.
#include "platform/controls/listbox/RowHeights.h"

#include <algorithm>
#include <bit>

namespace plush::controls {

namespace {
constexpr std::size_t LowBit(std::size_t i) {
    return i & (~i + 1);
}
} // namespace

void RowHeights::Append(int height) {
    if (m_shared) {
        if (m_count == 0) m_sharedHeight = height;
        if (height == m_sharedHeight) {
            ++m_count;
            m_total += height;
            return;
        }
        StoreEachRow();
    }
    if (m_tree.empty()) m_tree.push_back(0);
    // Node i covers rows (i - lowbit(i), i]: this row plus the nodes i-1, i-2, i-4, … that
    // cover the rest of that span. On average that is one node.
    const std::size_t i = m_count + 1;
    std::int64_t node = height;
    for (std::size_t j = i - 1; j > i - LowBit(i); j -= LowBit(j))
        node += m_tree[j];
    m_tree.push_back(node);
    try {
        m_heights.push_back(height);
    } catch (...) {
        m_tree.pop_back(); // the row is not added, and tree and heights still agree
        throw;
    }
    ++m_count;
    m_total += height;
}

void RowHeights::Insert(std::size_t row, int height) {
    if (row >= m_count) return Append(height);
    if (m_shared && height == m_sharedHeight) {
        ++m_count;
        m_total += height;
        return;
    }
    if (m_shared) StoreEachRow();
    m_heights.insert(m_heights.begin() + static_cast<std::ptrdiff_t>(row), height);
    Rebuild();
}

void RowHeights::Erase(std::size_t row) {
    if (row >= m_count) return;
    if (m_shared) {
        --m_count;
        m_total -= m_sharedHeight;
        return;
    }
    m_heights.erase(m_heights.begin() + static_cast<std::ptrdiff_t>(row));
    Rebuild();
}

void RowHeights::Reserve(std::size_t rows) {
    if (m_shared) return; // nothing is stored per row
    m_heights.reserve(rows);
    m_tree.reserve(rows + 1); // node 0 is unused
}

void RowHeights::Clear() {
    m_heights.clear();
    m_tree.clear();
    m_shared = m_layout == RowLayout::Shared;
    m_count = 0;
    m_total = 0;
}

void RowHeights::SetHeight(std::size_t row, int height) {
    if (row >= m_count) return;
    if (m_shared && (height == m_sharedHeight || m_count == 1)) return SetAll(height);
    if (m_shared) StoreEachRow();
    std::int64_t delta = static_cast<std::int64_t>(height) - m_heights[row];
    m_heights[row] = height;
    m_total += delta;
    for (std::size_t i = row + 1; i < m_tree.size(); i += LowBit(i))
        m_tree[i] += delta;
}

void RowHeights::SetAll(int height) {
    if (m_shared) {
        m_sharedHeight = height;
        m_total = static_cast<std::int64_t>(height) * static_cast<std::int64_t>(m_count);
        return;
    }
    std::fill(m_heights.begin(), m_heights.end(), height);
    Rebuild();
}

std::int64_t RowHeights::Top(std::size_t row) const {
    if (row > m_count) row = m_count;
    if (m_shared) return static_cast<std::int64_t>(row) * m_sharedHeight;
    std::int64_t sum = 0;
    for (std::size_t i = row; i > 0; i -= LowBit(i))
        sum += m_tree[i];
    return sum;
}

std::size_t RowHeights::RowAt(std::int64_t offset) const {
    if (offset < 0) return 0;
    const std::size_t n = m_count;
    if (m_shared)
        return m_sharedHeight <= 0 ? n : std::min(n, static_cast<std::size_t>(offset / m_sharedHeight));
    // Node 2^k holds the sum of the first 2^k rows. Doubling k until that sum passes the offset
    // bounds the answer below 2^k; the search then starts there instead of at the tree's top
    // node, so a row near the top costs a few neighbouring nodes at any length of the list.
    // An offset past the first 1024 rows searches from the top node, as it did.
    constexpr std::size_t kNearTop = 1024;
    std::size_t bound = n + 1;
    if (n < kNearTop || m_tree[kNearTop] > offset) {
        bound = 1;
        while (bound <= n && m_tree[bound] <= offset)
            bound <<= 1;
    }
    // Binary lifting below the bound: the largest count of rows whose total height is <= offset.
    std::size_t pos = 0;
    std::int64_t rest = offset;
    for (std::size_t step = bound > n ? (n ? std::bit_floor(n) : 0) : bound >> 1; step; step >>= 1) {
        if (pos + step <= n && m_tree[pos + step] <= rest) {
            pos += step;
            rest -= m_tree[pos];
        }
    }
    return pos; // rows [0, pos) end at or before offset, so row pos covers it
}

std::size_t RowHeights::FirstRowFrom(std::int64_t offset) const {
    if (offset <= 0) return 0;
    std::size_t row = RowAt(offset - 1);
    return row < m_count ? row + 1 : row;
}

std::size_t RowHeights::FirstRowFitting(std::size_t end, std::int64_t height) const {
    end = std::min(end, m_count);
    // Shared rows fit height / h to a page: the walk below would count as many.
    if (m_shared && height >= 0 && m_sharedHeight > 0)
        return end - std::min(end, static_cast<std::size_t>(height / m_sharedHeight));
    // A page of rows is short: a few cache lines of heights. Rows of no height could make the
    // walk as long as the list, so it gives up after a bound and asks the tree.
    constexpr std::size_t kWalk = 128;
    if (height >= 0) {
        std::size_t row = end;
        std::int64_t sum = 0;
        for (std::size_t steps = 0; steps < kWalk; ++steps) {
            if (row == 0 || sum + HeightOf(row - 1) > height) return row;
            sum += HeightOf(--row);
        }
    }
    return FirstRowFrom(Top(end) - height);
}

void RowHeights::StoreEachRow() {
    m_tree.reserve(m_count + 2); // the row being added fits too; Rebuild then allocates nothing
    m_heights.assign(m_count, m_sharedHeight);
    m_shared = false;
    Rebuild();
}

void RowHeights::Rebuild() {
    m_tree.assign(m_heights.size() + 1, 0);
    m_count = m_heights.size();
    m_total = 0;
    for (int h : m_heights)
        m_total += h;
    for (std::size_t i = 1; i < m_tree.size(); ++i) {
        m_tree[i] += m_heights[i - 1];
        std::size_t parent = i + LowBit(i);
        if (parent < m_tree.size()) m_tree[parent] += m_tree[i];
    }
}

} // namespace plush::controls
