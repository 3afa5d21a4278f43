// A first-in first-out queue in one block of memory that it keeps, for the event and message
// queues: a queue filled and drained in turn allocates nothing once it has grown to its
// longest, where a deque allocates and frees a node every few items.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace plush::display {

template <class T> class FifoQueue {
  public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    bool empty() const { return m_head == m_items.size(); }
    std::size_t size() const { return m_items.size() - m_head; }

    iterator begin() { return m_items.begin() + static_cast<std::ptrdiff_t>(m_head); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin() + static_cast<std::ptrdiff_t>(m_head); }
    const_iterator end() const { return m_items.end(); }

    T& front() { return m_items[m_head]; }
    T& back() { return m_items.back(); }

    void push_back(T item) { m_items.push_back(std::move(item)); }

    void pop_front() {
        m_items[m_head] = T{}; // what the item holds goes now, not when the block starts over
        ++m_head;
        Settle();
    }

    // Removes one item; the iterators after it move down one.
    void erase(iterator it) {
        if (it == begin()) return pop_front();
        m_items.erase(it);
    }

    template <class Pred> void EraseIf(Pred pred) {
        m_items.erase(std::remove_if(begin(), end(), pred), end());
        Settle();
    }

    void clear() {
        m_items.clear();
        m_head = 0;
    }

  private:
    // A drained queue starts over at the front of its block; one that is never drained is
    // moved down once most of its block lies behind it, so the block stays as long as the
    // longest the queue has been.
    void Settle() {
        if (m_head == m_items.size()) {
            clear();
        } else if (m_head >= kSpentBeforeMove && m_head * 2 >= m_items.size()) {
            m_items.erase(m_items.begin(), begin());
            m_head = 0;
        }
    }

    static constexpr std::size_t kSpentBeforeMove = 64;
    std::vector<T> m_items;
    std::size_t m_head = 0;
};

} // namespace plush::display
