// Sent and posted messages and the loop that retrieves them: posted messages
// first, then input, then WM_QUIT, then WM_PAINT for windows with an update
// region (parents first), then due timers. When nothing is waiting the dirty
// parts of the windows are presented.
#include "platform/user/MessageQueue.h"

#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"
#include "platform/win32/VirtualKeys.h"

using namespace plush;
using namespace plush::user;

namespace {

IdleFeeder& Feeder() {
    return CurrentSession().Feeder();
}

// The processors belong to the application object, which installs them once and outlives any
// one session, so a reset keeps them.
MessageProcessor& Processor() {
    static MessageProcessor processor;
    return processor;
}

IdleProcessor& IdleStep() {
    static IdleProcessor processor;
    return processor;
}

bool InRange(UINT msg, UINT min, UINT max) {
    return (min == 0 && max == 0) || (msg >= min && msg <= max);
}

bool MatchesWindow(HWND msgWindow, HWND filter) {
    if (!filter) return true;
    if (filter == reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1))) return msgWindow == nullptr;
    return msgWindow == filter || IsChild(filter, msgWindow);
}

bool TakeFrom(display::FifoQueue<MSG>& q, MSG* out, HWND hwnd, UINT min, UINT max, bool remove) {
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (!MatchesWindow(it->hwnd, hwnd) || !InRange(it->message, min, max)) continue;
        *out = *it;
        if (remove) q.erase(it);
        return true;
    }
    return false;
}

// Display events become messages one at a time, when the queue has run dry, so
// each is routed with the capture and windows as they are by then.
bool TakeInput(MSG* out, HWND hwnd, UINT min, UINT max, bool remove) {
    WindowManager& wm = WindowManager::Instance();
    display::Display& d = wm.Display();
    for (;;) {
        if (TakeFrom(InputQueue(), out, hwnd, min, max, remove)) return true;
        display::Event e;
        if (!d.PollEvent(e)) {
            // A focus loss is settled only now, when no FocusIn of ours can follow it.
            if (!SettleFocusLoss()) return false;
            if (TakeFrom(wm.State().Posted(), out, hwnd, min, max, remove)) return true;
            continue;
        }
        HandleDisplayEvent(e);
        // Input may post messages of its own (WM_MOUSELEAVE).
        if (TakeFrom(wm.State().Posted(), out, hwnd, min, max, remove)) return true;
    }
}

MSG Make(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowManager& wm = WindowManager::Instance();
    return {hwnd, msg, wParam, lParam, static_cast<DWORD>(wm.Display().NowMs()), wm.State().PointerPos()};
}

bool PeekPaintOrTimer(MSG* out, HWND hwnd, UINT min, UINT max, bool remove) {
    WindowManager& wm = WindowManager::Instance();
    if (InRange(WM_PAINT, min, max)) {
        // A frame that waits alone gets its WM_NCPAINT here; only a client area gets WM_PAINT.
        while (HWND paint = NextWindowToPaint(hwnd)) {
            if (NeedsClientPaint(paint)) {
                *out = Make(paint, WM_PAINT, 0, 0);
                return true;
            }
            PaintFrameNow(paint);
        }
    }
    PresentAll();
    if (InRange(WM_TIMER, min, max)) {
        if (auto t = wm.State().AllTimers().TakeDue(hwnd, wm.Display().NowMs(), remove)) {
            *out = Make(t->hwnd, WM_TIMER, t->id, reinterpret_cast<LPARAM>(t->proc));
            return true;
        }
    }
    return false;
}

// Blocks until something arrives. With no person at the display nothing more
// comes once idle, so there the wait ends the loop as WM_QUIT would.
bool WaitForInput() {
    WindowManager& wm = WindowManager::Instance();
    if (FeedIdle()) return true;
    display::Display& d = wm.Display();
    if (!d.HasPerson()) return false;
    display::Event e;
    if (d.WaitEvent(e, wm.State().AllTimers().MsToNext(d.NowMs()))) HandleDisplayEvent(e);
    return true;
}

} // namespace

void plush::user::SetMessageProcessor(MessageProcessor processor) {
    Processor() = std::move(processor);
}

void plush::user::SetIdleProcessor(IdleProcessor processor) {
    IdleStep() = std::move(processor);
}

void plush::user::RunIdleProcessor() {
    if (const IdleProcessor& step = IdleStep()) step();
}

void plush::user::SetIdleFeeder(IdleFeeder feeder) {
    Feeder() = std::move(feeder);
}

bool plush::user::FeedIdle() {
    IdleFeeder& f = Feeder();
    return f && f();
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendToWindow(hwnd, msg, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !FindWindow(hwnd)) return FALSE;
    CurrentSession().Posted().push_back(Make(hwnd, msg, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    WindowManager& wm = WindowManager::Instance();
    wm.State().PostQuit(exitCode);
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg) return FALSE;
    WindowManager& wm = WindowManager::Instance();
    bool remove = (removeFlags & PM_REMOVE) != 0;
    if (TakeFrom(wm.State().Posted(), msg, hwnd, filterMin, filterMax, remove)) return TRUE;
    if (TakeInput(msg, hwnd, filterMin, filterMax, remove)) return TRUE;
    if (wm.State().QuitPosted()) {
        *msg = Make(nullptr, WM_QUIT, static_cast<WPARAM>(wm.State().QuitCode()), 0);
        if (remove) wm.State().TakeQuit();
        return TRUE;
    }
    return PeekPaintOrTimer(msg, hwnd, filterMin, filterMax, remove) ? TRUE : FALSE;
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg) return FALSE;
    for (;;) {
        if (PeekMessageA(msg, hwnd, filterMin, filterMax, PM_REMOVE))
            return msg->message == WM_QUIT ? FALSE : TRUE;
        if (!WaitForInput()) {
            *msg = Make(nullptr, WM_QUIT, 0, 0);
            return FALSE;
        }
    }
}

BOOL WaitMessage() {
    return WaitForInput() ? TRUE : FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (!msg->hwnd) return 0;
    CurrentSession().SetMessageTime(msg->time);
    LRESULT r = SendToWindow(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // A window that leaves its update region alone gets it validated, so a
    // faulty WM_PAINT handler cannot keep the loop spinning.
    if (WindowObject* w = FindWindow(msg->hwnd); w && msg->message == WM_PAINT) {
        w->update.Clear();
        w->erasePending = w->framePending = w->internalPaint = false;
    }
    return r;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN) return FALSE;
    // Keys that type control characters; printable text arrives as text events.
    int ch = 0;
    int vk = static_cast<int>(msg->wParam);
    bool ctrl = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
    switch (vk) {
    case VK_RETURN:
        ch = 13;
        break;
    case VK_BACK:
        ch = 8;
        break;
    case VK_ESCAPE:
        ch = 27;
        break;
    case VK_TAB:
        ch = 9;
        break;
    default:
        if (ctrl && !alt && vk >= 'A' && vk <= 'Z') ch = vk - 'A' + 1;
    }
    if (ch) PostMessageA(msg->hwnd, WM_CHAR, static_cast<WPARAM>(ch), msg->lParam);
    return TRUE;
}

DWORD GetMessageTime() {
    return CurrentSession().MessageTime();
}
BOOL InSendMessage() {
    return FALSE;
}

void plush::user::PumpUntilIdle() {
    // A bound keeps a window that repaints itself endlessly from hanging the caller.
    constexpr int kMaxMessages = 1'000'000;
    MSG msg;
    int dispatched = 0;
    // Presenting can show a new surface, and the display answers with events of its own
    // (the keyboard focus moving to it); they are handled before the pump counts as idle.
    do {
        for (; dispatched < kMaxMessages && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++dispatched) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                PresentAll();
                return;
            }
            if (const MessageProcessor& process = Processor()) {
                process(msg);
            } else {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        PresentAll();
    } while (dispatched < kMaxMessages && PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}
