// A list's rows in chunks of a fixed number of rows that never move once made: a long list
// grows without copying its rows into ever larger arrays, and touches each row's memory once.
// A short list's chunks come from the heap; past kHeapChunks they are cut from mappings of
// their own (2 MiB, huge pages where the system gives them), so that a long list neither
// faults in a page every 4 KiB nor leaves the heap grown and trimmed around it.
#pragma once

#include <cstddef>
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
    static constexpr std::size_t kHeapChunks = 16;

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
    struct Slab {
        void* base;
        std::size_t bytes;
    };
    static constexpr std::size_t kChunkBytes = sizeof(ListRow) * kChunkRows;
    static constexpr std::size_t kSlabBytes = std::size_t{2} << 20;
    static constexpr std::size_t kSlabChunks = kSlabBytes / kChunkBytes;

    ListRow& Slot(std::size_t row) const { return m_chunks[row / kChunkRows][row % kChunkRows]; }
    // Room for one more row: a new chunk when the last is full.
    void MakeRoom();
    // Adds one chunk; throws std::bad_alloc with nothing changed.
    void AddChunk();

    std::vector<ListRow*> m_chunks; // the first kHeapChunks from the heap, the rest from m_slabs
    std::vector<Slab> m_slabs;
    std::size_t m_slabChunksLeft = 0; // chunks not yet cut from the last slab
    std::size_t m_count = 0;
};

} // namespace plush::controls
