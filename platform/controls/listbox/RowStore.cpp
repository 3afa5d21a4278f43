// The chunked row storage: raw chunks, rows constructed in place as they are added.
#include "platform/controls/listbox/RowStore.h"

#include <sys/mman.h>

#include <cstddef>
#include <new>
#include <utility>

namespace plush::controls {

void RowStore::AddChunk() {
    m_chunks.reserve(m_chunks.size() + 1); // the chunk made below is then kept, never lost
    if (m_chunks.size() < kHeapChunks) {
        m_chunks.push_back(static_cast<ListRow*>(::operator new(kChunkBytes)));
        return;
    }
    if (m_slabChunksLeft == 0) {
        m_slabs.reserve(m_slabs.size() + 1);
        void* base = mmap(nullptr, kSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) throw std::bad_alloc();
        // A hint only: where the system keeps no huge pages the slab is ordinary pages.
        madvise(base, kSlabBytes, MADV_HUGEPAGE);
        m_slabs.push_back({base, kSlabBytes});
        m_slabChunksLeft = kSlabChunks;
    }
    auto* slab = static_cast<std::byte*>(m_slabs.back().base);
    m_chunks.push_back(reinterpret_cast<ListRow*>(slab + (kSlabChunks - m_slabChunksLeft) * kChunkBytes));
    --m_slabChunksLeft;
}

void RowStore::reserve(std::size_t rows) {
    const std::size_t chunks = rows / kChunkRows + (rows % kChunkRows != 0);
    while (m_chunks.size() < chunks)
        AddChunk();
}

void RowStore::MakeRoom() {
    if (m_count == capacity()) AddChunk();
}

void RowStore::insert(std::size_t at, ListRow row) {
    if (at > m_count) at = m_count;
    MakeRoom();
    // Nothing below throws: rows are moved, and moving a string does not allocate.
    if (at == m_count) {
        new (&Slot(m_count)) ListRow(std::move(row));
    } else {
        new (&Slot(m_count)) ListRow(std::move(Slot(m_count - 1)));
        for (std::size_t i = m_count - 1; i > at; --i)
            Slot(i) = std::move(Slot(i - 1));
        Slot(at) = std::move(row);
    }
    ++m_count;
}

void RowStore::erase(std::size_t at) {
    if (at >= m_count) return;
    for (std::size_t i = at; i + 1 < m_count; ++i)
        Slot(i) = std::move(Slot(i + 1));
    Slot(m_count - 1).~ListRow();
    --m_count;
}

void RowStore::Clear() {
    for (std::size_t i = 0; i < m_count; ++i)
        Slot(i).~ListRow();
    m_count = 0;
    for (std::size_t i = 0; i < m_chunks.size() && i < kHeapChunks; ++i)
        ::operator delete(static_cast<void*>(m_chunks[i]));
    for (const Slab& slab : m_slabs)
        munmap(slab.base, slab.bytes);
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_slabs.clear();
    m_slabs.shrink_to_fit();
    m_slabChunksLeft = 0;
}

} // namespace plush::controls
