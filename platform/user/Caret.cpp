// The caret. Its pixels are inverted in place, so drawing it twice removes it;
// `drawn` says which state the window's pixels are in.
#include "platform/user/Caret.h"

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"

namespace plush::user {

struct CaretState {
    HWND hwnd = nullptr;
    int width = 0;
    int height = 0;
    POINT pos{};
    int hideCount = 1; // a new caret is hidden until ShowCaret
    bool drawn = false;
    // Counted apart from hideCount, so painting does not upset the program's own balance of hides
    // and shows.
    int paintHidden = 0;
    UINT_PTR timer = 0;
};

CaretState& Session::Caret() {
    return m_caret.Get();
}

namespace {

// One shared state describes the caret, and SetDrawn is the gate through which its pixels are
// inverted. The caret shows only while two separate counts are both zero: hideCount, moved by
// ShowCaret and HideCaret, and paintHidden, moved by the calls around painting. CreateCaret sets
// the state up hidden, the ShowCaret that brings hideCount to 0 starts the timer, and each tick
// then flips the drawn state.
constexpr UINT kBlinkMs = 530;

CaretState& Caret() {
    return CurrentSession().Caret();
}

void Invert() {
    CaretState& c = Caret();
    HDC dc = GetDC(c.hwnd);
    if (!dc) return;
    RECT r{c.pos.x, c.pos.y, c.pos.x + c.width, c.pos.y + c.height};
    InvertRect(dc, &r);
    ReleaseDC(c.hwnd, dc);
}

// Asking for the current state does nothing, which keeps a repeated call from inverting the pixels
// back.
void SetDrawn(bool on) {
    CaretState& c = Caret();
    if (c.drawn == on || !FindWindow(c.hwnd)) return;
    Invert();
    c.drawn = on;
}

bool ShouldShow() {
    CaretState& c = Caret();
    return c.hwnd && c.hideCount == 0 && c.paintHidden == 0;
}

void Blink(HWND, UINT, UINT_PTR, DWORD) {
    // While the caret is hidden the ticks go on but change nothing.
    if (ShouldShow()) SetDrawn(!Caret().drawn);
}

void RestartBlink() {
    CaretState& c = Caret();
    // The old timer has to go before its id is overwritten, or nothing could stop it any more.
    // Restarting also gives a caret just shown or moved a full interval before it blinks off.
    if (c.timer) KillTimer(nullptr, c.timer);
    c.timer = SetTimer(nullptr, 0, kBlinkMs, Blink);
}

} // namespace

void HideCaretForPaint(HWND hwnd) {
    CaretState& c = Caret();
    if (c.hwnd != hwnd) return;
    // The caret comes off before painting starts. Otherwise the paint would cover the inverted
    // pixels while `drawn` stayed true, and the next removal would draw a caret instead.
    SetDrawn(false);
    ++c.paintHidden;
}

void ShowCaretAfterPaint(HWND hwnd) {
    CaretState& c = Caret();
    // The zero test covers a caret created during the paint, for which no hide was counted.
    if (c.hwnd != hwnd || c.paintHidden == 0) return;
    if (--c.paintHidden == 0 && ShouldShow()) SetDrawn(true);
}

void ForgetCaretOf(HWND hwnd) {
    CaretState& c = Caret();
    if (c.hwnd != hwnd) return;
    if (c.timer) KillTimer(nullptr, c.timer);
    c = CaretState{};
}

} // namespace plush::user

using namespace plush;
using namespace plush::user;

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    if (!FindWindow(hwnd)) return FALSE;
    // The previous caret, whichever window has it, must be erased while the state still holds its
    // window and position.
    DestroyCaret();
    CaretState& c = Caret();
    c.hwnd = hwnd;
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    c.hideCount = 1;
    return TRUE;
}

BOOL DestroyCaret() {
    CaretState& c = Caret();
    if (!c.hwnd) return FALSE;
    SetDrawn(false);
    if (c.timer) KillTimer(nullptr, c.timer);
    c = CaretState{};
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    CaretState& c = Caret();
    // A null hwnd means whichever window has the caret. Refusing at 0 keeps the count from going
    // negative.
    if (!c.hwnd || (hwnd && hwnd != c.hwnd) || c.hideCount == 0) return FALSE;
    if (--c.hideCount == 0) {
        if (ShouldShow()) SetDrawn(true);
        RestartBlink();
    }
    return TRUE;
}

BOOL HideCaret(HWND hwnd) {
    CaretState& c = Caret();
    if (!c.hwnd || (hwnd && hwnd != c.hwnd)) return FALSE;
    // Hides add up: after two of them, two ShowCaret calls are needed before the caret is seen
    // again.
    ++c.hideCount;
    SetDrawn(false);
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    CaretState& c = Caret();
    if (!c.hwnd) return FALSE;
    if (c.pos.x == x && c.pos.y == y) return TRUE;
    bool was = c.drawn;
    // Erase before storing the new position, because Invert works from c.pos and would otherwise
    // leave the old image behind.
    SetDrawn(false);
    c.pos = {x, y};
    if (was || ShouldShow()) SetDrawn(ShouldShow());
    if (ShouldShow()) RestartBlink();
    return TRUE;
}

BOOL GetCaretPos(POINT* point) {
    if (!point) return FALSE;
    *point = Caret().pos;
    return TRUE;
}

UINT GetCaretBlinkTime() {
    return kBlinkMs;
}
