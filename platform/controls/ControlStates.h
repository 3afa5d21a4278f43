// Per-window state records of a standard control class, found by handle. A
// handler holds its record by shared pointer, so a window destroyed while one
// of its messages is handled keeps its record until that handler returns.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/win32/Types.h"

namespace plush::controls {

template <class State> class ControlStates {
  public:
    static ControlStates& Instance() {
        static ControlStates states;
        return states;
    }

    void Add(HWND hwnd, std::shared_ptr<State> state) { m_states[hwnd] = std::move(state); }
    void Remove(HWND hwnd) { m_states.erase(hwnd); }
    std::shared_ptr<State> Find(HWND hwnd) const {
        auto it = m_states.find(hwnd);
        return it == m_states.end() ? nullptr : it->second;
    }

  private:
    std::unordered_map<HWND, std::shared_ptr<State>> m_states;
};

} // namespace plush::controls
