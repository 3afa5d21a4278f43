// Window timers kept as a small list; there are only ever a handful. The timer calls
// and the tick count read the display's clock.
#include "platform/user/Timers.h"

#include <algorithm>

#include "platform/user/User.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowTree.h"

namespace plush::user {

UINT_PTR Timers::Set(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc, std::uint64_t nowMs) {
    // The platform raises tiny intervals to its minimum; 10 ms keeps a busy timer from starving input.
    elapseMs = std::max<UINT>(elapseMs, 10);
    // Without a window the caller's id is ignored and a fresh one handed out; the caller needs the
    // returned id to kill the timer.
    if (!hwnd) id = m_nextThreadId++;
    for (Timer& t : m_timers) {
        if (t.hwnd == hwnd && t.id == id) {
            // Setting a timer again under the same window and id restarts it with a full interval
            // instead of adding a second one.
            t.elapseMs = elapseMs;
            t.dueMs = nowMs + elapseMs;
            t.proc = proc;
            // Zero would mean failure, so id 0 is reported as 1 for a window's timer. It is still
            // stored as 0, the id Kill compares with.
            return hwnd ? (id ? id : 1) : id;
        }
    }
    m_timers.push_back({hwnd, id, elapseMs, nowMs + elapseMs, proc});
    return hwnd ? (id ? id : 1) : id;
}

bool Timers::Kill(HWND hwnd, UINT_PTR id) {
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == m_timers.end()) return false;
    m_timers.erase(it);
    return true;
}

void Timers::KillAllOf(HWND hwnd) {
    std::erase_if(m_timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

// Picks the timer overdue the longest; on a tie, the one earlier in the list. A null filter
// accepts any window, and without `take` the timer stays due.
std::optional<Timer> Timers::TakeDue(HWND filter, std::uint64_t nowMs, bool take) {
    Timer* best = nullptr;
    for (Timer& t : m_timers) {
        if (filter && t.hwnd != filter) continue;
        if (t.dueMs <= nowMs && (!best || t.dueMs < best->dueMs)) best = &t;
    }
    if (!best) return std::nullopt;
    Timer fired = *best;
    // Counted from now, so missed periods fire once: a 10 ms timer due at 100 and taken at 135 is
    // next due at 145.
    if (take) best->dueMs = nowMs + best->elapseMs;
    return fired;
}

int Timers::MsToNext(std::uint64_t nowMs) const {
    if (m_timers.empty()) return -1;
    std::uint64_t next = m_timers.front().dueMs;
    for (const Timer& t : m_timers)
        next = std::min(next, t.dueMs);
    // 0 means one is due already, unlike -1 for no timers. The cap keeps the result within an int.
    return next <= nowMs ? 0 : static_cast<int>(std::min<std::uint64_t>(next - nowMs, 1u << 30));
}

void Timers::Clear() {
    m_timers.clear();
    m_nextThreadId = 1;
}

} // namespace plush::user

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    if (hwnd && !plush::user::FindWindow(hwnd)) return 0;
    plush::user::WindowManager& wm = plush::user::WindowManager::Instance();
    return wm.State().AllTimers().Set(hwnd, id, elapseMs, proc, wm.Display().NowMs());
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    return plush::user::CurrentSession().AllTimers().Kill(hwnd, id) ? TRUE : FALSE;
}

DWORD GetTickCount() {
    // Keeps the low 32 bits, so the count wraps to zero after about 49.7 days.
    return static_cast<DWORD>(plush::user::WindowManager::Instance().Display().NowMs());
}
