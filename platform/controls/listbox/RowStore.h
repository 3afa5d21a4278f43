// A list's rows in chunks of a fixed number of rows that never move once made: a long list
// grows without copying its rows into ever larger arrays, and touches each row's memory once.
// Each chunk is small enough to come from the heap rather than a mapping of its own.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/Types.h"

namespace plush::controls {

struct ListRow {
    std::string text;
    ULONG_PTR data = 0;
};

class RowStore {
  public:
    static constexpr std::size_t kChunkRows = 1024;

    RowStore() = default;
    ~RowStore() { Clear(); }
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // Rows that fit in the chunks already made.
    std::size_t capacity() const { return m_chunks.size() * kChunkRows; }
    ListRow& operator[](std::size_t row) { return Slot(row); }
    const ListRow& operator[](std::size_t row) const { return Slot(row); }

    // Makes the chunks for `rows` rows in all; their memory is not touched until rows come.
    // Throws std::bad_alloc (nothing changed past the chunks already made).
    void reserve(std::size_t rows);
    // O(1) at the end, O(n - at) before it (the rows after `at` move down one place).
    // Throws std::bad_alloc with the rows as they were.
    void insert(std::size_t at, ListRow row);
    void erase(std::size_t at);
    // Frees every row and every chunk.
    void Clear();

  private:
    struct FreeChunk {
        void operator()(ListRow* chunk) const;
    };
    using Chunk = std::unique_ptr<ListRow, FreeChunk>;

    ListRow& Slot(std::size_t row) const { return m_chunks[row / kChunkRows].get()[row % kChunkRows]; }
    // Room for one more row: a new chunk when the last is full.
    void MakeRoom();

    std::vector<Chunk> m_chunks;
    std::size_t m_count = 0;
};

} // namespace plush::controls
