// Window timers: each fires WM_TIMER (or its callback) when due and the queue
// holds nothing more urgent; a timer fires once however late it is.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/win32/Window.h"

namespace plush::user {

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapseMs = 0;
    std::uint64_t dueMs = 0;
    TIMERPROC proc = nullptr;
};

class Timers {
  public:
    // Returns the timer id (a new one when hwnd is null), 0 on failure.
    UINT_PTR Set(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc, std::uint64_t nowMs);
    bool Kill(HWND hwnd, UINT_PTR id);
    void KillAllOf(HWND hwnd);
    // The earliest due timer (window filter applied when hwnd is set), rescheduled on `take`.
    std::optional<Timer> TakeDue(HWND filter, std::uint64_t nowMs, bool take);
    // Milliseconds to the next due timer, or -1 when there is none.
    int MsToNext(std::uint64_t nowMs) const;
    void Clear();

  private:
    std::vector<Timer> m_timers;
    UINT_PTR m_nextThreadId = 1;
};

} // namespace plush::user
