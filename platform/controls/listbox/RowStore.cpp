// The chunked row storage: raw chunks, rows constructed in place as they are added.
#include "platform/controls/listbox/RowStore.h"

#include <new>
#include <utility>

namespace plush::controls {

void RowStore::FreeChunk::operator()(ListRow* chunk) const {
    ::operator delete(static_cast<void*>(chunk));
}

void RowStore::reserve(std::size_t rows) {
    const std::size_t chunks = (rows + kChunkRows - 1) / kChunkRows;
    if (chunks <= m_chunks.size()) return;
    m_chunks.reserve(chunks);
    while (m_chunks.size() < chunks)
        m_chunks.emplace_back(static_cast<ListRow*>(::operator new(sizeof(ListRow) * kChunkRows)));
}

void RowStore::MakeRoom() {
    if (m_count < capacity()) return;
    m_chunks.reserve(m_chunks.size() + 1); // the chunk below is then kept, never lost
    m_chunks.emplace_back(static_cast<ListRow*>(::operator new(sizeof(ListRow) * kChunkRows)));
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
    m_chunks.clear();
    m_chunks.shrink_to_fit();
}

} // namespace plush::controls
