// The per-window state records of a control class, found by handle. A record is
// held by shared pointer so that a window destroyed while one of its own
// messages is being handled keeps its record until that handling returns.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/win32/Types.h"

namespace plush::controls {

template <class T> class WindowStateRegistry {
  public:
    void Add(HWND hwnd, std::shared_ptr<T> state) { m_states[hwnd] = std::move(state); }
    std::shared_ptr<T> Find(HWND hwnd) const {
        auto it = m_states.find(hwnd);
        return it == m_states.end() ? nullptr : it->second;
    }
    void Remove(HWND hwnd) { m_states.erase(hwnd); }

  private:
    std::unordered_map<HWND, std::shared_ptr<T>> m_states;
};

} // namespace plush::controls
