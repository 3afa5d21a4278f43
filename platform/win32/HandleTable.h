// A table of objects addressed by generation-checked handle values.
//
// A handle value packs a slot index, a kind tag and the slot's generation; a
// lookup checks all three, so a stale, forged or wrongly typed handle finds
// nothing instead of reaching freed or foreign memory.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace plush::win32 {

class HandleValue {
  public:
    // Bits 0-19: slot index + 1; bits 20-27: kind; bits 28-47: generation.
    // The value stays below 2^48 so it is a canonical pointer when cast to a handle type.
    static constexpr unsigned kSlotBits = 20;
    static constexpr unsigned kKindBits = 8;
    static constexpr unsigned kGenerationBits = 20;
    static constexpr std::uint64_t kSlotMask = (1ull << kSlotBits) - 1;
    static constexpr std::uint64_t kKindMask = (1ull << kKindBits) - 1;
    static constexpr std::uint64_t kGenerationMask = (1ull << kGenerationBits) - 1;
    static constexpr std::uint32_t kMaxSlots =
        static_cast<std::uint32_t>(kSlotMask); // slot index + 1 never 0

    static constexpr std::uint64_t Pack(std::uint32_t slot, std::uint8_t kind, std::uint32_t generation) {
        return (static_cast<std::uint64_t>(slot) + 1) | (static_cast<std::uint64_t>(kind) << kSlotBits) |
               ((static_cast<std::uint64_t>(generation) & kGenerationMask) << (kSlotBits + kKindBits));
    }
    static constexpr bool IsNull(std::uint64_t value) { return (value & kSlotMask) == 0; }
    static constexpr std::uint32_t Slot(std::uint64_t value) {
        return static_cast<std::uint32_t>((value & kSlotMask) - 1);
    }
    static constexpr std::uint8_t Kind(std::uint64_t value) {
        return static_cast<std::uint8_t>((value >> kSlotBits) & kKindMask);
    }
    static constexpr std::uint32_t Generation(std::uint64_t value) {
        return static_cast<std::uint32_t>((value >> (kSlotBits + kKindBits)) & kGenerationMask);
    }
};

// Holds objects of type T (a base class when several kinds share the table).
template <class T> class HandleTable {
  public:
    // Returns 0 when the table is full.
    std::uint64_t Add(std::uint8_t kind, std::unique_ptr<T> object) {
        std::uint32_t slot;
        if (!m_free.empty()) {
            slot = m_free.back();
            m_free.pop_back();
        } else {
            if (m_slots.size() >= HandleValue::kMaxSlots) return 0;
            slot = static_cast<std::uint32_t>(m_slots.size());
            m_slots.emplace_back();
        }
        Slot& s = m_slots[slot];
        s.object = std::move(object);
        s.kind = kind;
        ++m_live;
        return HandleValue::Pack(slot, kind, s.generation);
    }

    // The object behind a handle value of the given kind, or null.
    T* Lookup(std::uint64_t value, std::uint8_t kind) const {
        const Slot* s = Find(value);
        return s && s->kind == kind ? s->object.get() : nullptr;
    }

    // The object behind a handle value of any kind, or null; kind receives its tag.
    T* LookupAny(std::uint64_t value, std::uint8_t* kind = nullptr) const {
        const Slot* s = Find(value);
        if (!s) return nullptr;
        if (kind) *kind = s->kind;
        return s->object.get();
    }

    // Takes the object out; the handle and every copy of it go stale at once.
    std::unique_ptr<T> Remove(std::uint64_t value) {
        Slot* s = const_cast<Slot*>(Find(value));
        if (!s) return nullptr;
        std::unique_ptr<T> object = std::move(s->object);
        s->generation = (s->generation + 1) & HandleValue::kGenerationMask;
        m_free.push_back(HandleValue::Slot(value));
        --m_live;
        return object;
    }

    std::size_t LiveCount() const { return m_live; }

    template <class F> void ForEach(F&& f) const {
        for (std::uint32_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].object)
                f(HandleValue::Pack(i, m_slots[i].kind, m_slots[i].generation), *m_slots[i].object);
    }

  private:
    struct Slot {
        std::unique_ptr<T> object;
        std::uint32_t generation = 0;
        std::uint8_t kind = 0;
    };

    const Slot* Find(std::uint64_t value) const {
        if (HandleValue::IsNull(value) ||
            value >> (HandleValue::kSlotBits + HandleValue::kKindBits + HandleValue::kGenerationBits))
            return nullptr;
        std::uint32_t slot = HandleValue::Slot(value);
        if (slot >= m_slots.size()) return nullptr;
        const Slot& s = m_slots[slot];
        if (!s.object || s.generation != HandleValue::Generation(value) || s.kind != HandleValue::Kind(value))
            return nullptr;
        return &s;
    }

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    std::size_t m_live = 0;
};

template <class H> std::uint64_t HandleBits(H handle) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(handle));
}
template <class H> H HandleFromBits(std::uint64_t bits) {
    return reinterpret_cast<H>(static_cast<std::uintptr_t>(bits));
}

} // namespace plush::win32
