// Per-window state records of a standard control class, found by handle. A
// handler holds its record by shared pointer, so a window destroyed while one
// of its messages is handled keeps its record until that handler returns.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/user/User.h"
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

// The frame of a window procedure whose windows carry a state record: `make` builds the
// record at WM_NCCREATE, WM_NCDESTROY drops it, and messages a window gets without a
// record (before creation, after destruction) have the default handling.
template <class State, class Make, class Handle>
LRESULT RouteToState(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, Make make, Handle handle) {
    ControlStates<State>& states = ControlStates<State>::Instance();
    if (msg == WM_NCCREATE) {
        states.Add(hwnd, make(reinterpret_cast<const CREATESTRUCTA*>(lParam)));
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    std::shared_ptr<State> state = states.Find(hwnd);
    if (msg == WM_NCDESTROY) states.Remove(hwnd);
    if (!state || msg == WM_NCDESTROY) return DefWindowProcA(hwnd, msg, wParam, lParam);
    return handle(*state, hwnd, msg, wParam, lParam);
}

} // namespace plush::controls
