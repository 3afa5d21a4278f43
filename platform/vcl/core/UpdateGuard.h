// TUpdateGuard: an update bracket (BeginUpdate ... EndUpdate) that closes itself,
// also when the code inside raises.
#pragma once

template <class T> class TUpdateGuard {
  public:
    explicit TUpdateGuard(T& target) : m_target(target) { m_target.BeginUpdate(); }
    ~TUpdateGuard() { m_target.EndUpdate(); }
    TUpdateGuard(const TUpdateGuard&) = delete;
    TUpdateGuard& operator=(const TUpdateGuard&) = delete;

  private:
    T& m_target;
};
