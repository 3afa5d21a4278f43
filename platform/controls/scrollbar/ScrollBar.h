// Scroll bars in the standard look: painting a bar with its pressed part, and
// the tracker that turns a press on an arrow, the track or the thumb into
// WM_VSCROLL / WM_HSCROLL codes (arrows and track repeat while held).
#pragma once

#include <functional>

#include "platform/user/ScrollBars.h"
#include "platform/win32/Window.h"

namespace plush::controls {

enum class ScrollPart { None, LineUp, LineDown, PageUp, PageDown, Thumb };

ScrollPart HitScrollBar(const user::ScrollBarParts& parts, int bar, POINT point);
// Paints one bar at `dpi`: the arrows, the track and the thumb, the pressed part drawn pressed.
void PaintScrollBarParts(HDC dc, int bar, const user::ScrollBarParts& parts, bool enabled, ScrollPart pressed,
                         UINT dpi);
// The painter every window's standard scroll bars use.
void InstallScrollBarPainter();

// One press on a bar, from button down to button up. The owner routes its
// pointer moves, the button release and WM_TIMER to it while it is active.
class ScrollBarTracker {
  public:
    struct Bar {
        std::function<user::ScrollBarParts()> parts; // in the coordinates of the points given
        std::function<user::ScrollState()> state;
        std::function<void(int code, int pos)> send; // an SB_* code and, for the thumb, a position
    };

    static constexpr UINT_PTR kRepeatTimer = 0x5B01;
    static constexpr UINT kFirstRepeatMs = 400;
    static constexpr UINT kRepeatMs = 50;

    // Returns false (and stays inactive) when the point is on no part of the bar.
    bool Press(HWND timerWindow, int bar, Bar source, POINT point);
    void Move(POINT point);
    void Release();
    void OnTimer();

    bool Active() const { return m_part != ScrollPart::None; }
    ScrollPart Pressed() const { return m_part; }
    // The position the thumb is dragged to, full width (WM_VSCROLL carries only 16 bits).
    int TrackPosition() const { return m_trackPos; }

  private:
    void Step();
    int PositionForEdge(int edge) const;

    HWND m_window = nullptr;
    int m_bar = SB_VERT;
    Bar m_source;
    ScrollPart m_part = ScrollPart::None;
    POINT m_point{};
    int m_grab = 0; // where in the thumb it was taken
    int m_trackPos = 0;
    bool m_repeating = false;
};

} // namespace plush::controls
