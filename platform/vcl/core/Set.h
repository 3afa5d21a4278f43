// TSet: the class library's "set of enumeration" as a bit mask over the
// enumeration's ordinals (at most 64 members).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

template <class E> class TSet {
    static_assert(std::is_enum_v<E>, "a set is built over an enumeration");

  public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members) {
        for (E m : members)
            Include(m);
    }
    static constexpr TSet FromBits(std::uint64_t bits) {
        TSet s;
        s.m_bits = bits;
        return s;
    }

    constexpr std::uint64_t Bits() const { return m_bits; }
    constexpr bool Contains(E m) const { return (m_bits & Bit(m)) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr TSet& Include(E m) {
        m_bits |= Bit(m);
        return *this;
    }
    constexpr TSet& Exclude(E m) {
        m_bits &= ~Bit(m);
        return *this;
    }

    constexpr TSet operator+(TSet o) const { return FromBits(m_bits | o.m_bits); }
    constexpr TSet operator-(TSet o) const { return FromBits(m_bits & ~o.m_bits); }
    constexpr TSet operator*(TSet o) const { return FromBits(m_bits & o.m_bits); }
    constexpr TSet& operator+=(TSet o) { return *this = *this + o; }
    constexpr TSet& operator-=(TSet o) { return *this = *this - o; }
    friend constexpr bool operator==(TSet, TSet) = default;

  private:
    // Members beyond the 64th have no bit: such a set cannot hold them.
    static constexpr std::uint64_t Bit(E m) {
        const auto ordinal = static_cast<std::uint64_t>(static_cast<std::underlying_type_t<E>>(m));
        return ordinal < 64 ? std::uint64_t{1} << ordinal : 0;
    }
    std::uint64_t m_bits = 0;
};

// A member included in a set for a scope and excluded when it ends, also when the code
// inside raises (a control's state flags: reading, destroying its handle).
template <class E> class [[nodiscard]] TScopedInclude {
  public:
    TScopedInclude(TSet<E>& set, E member) : m_set(set), m_member(member) { m_set.Include(member); }
    ~TScopedInclude() { m_set.Exclude(m_member); }
    TScopedInclude(const TScopedInclude&) = delete;
    TScopedInclude& operator=(const TScopedInclude&) = delete;

  private:
    TSet<E>& m_set;
    E m_member;
};
