// ScopedValue: a value changed for a scope and put back when the scope ends,
// also when the code inside raises (re-entrancy flags, modes held for a call).
#pragma once

#include <utility>

namespace plush {

template <class T> class [[nodiscard]] ScopedValue {
  public:
    ScopedValue(T& target, T value) : m_target(target), m_saved(std::exchange(target, std::move(value))) {}
    ~ScopedValue() { m_target = std::move(m_saved); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& m_target;
    T m_saved;
};

} // namespace plush
