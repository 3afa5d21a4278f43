// Standard-look scroll bar painting and the press tracker behind the arrows,
// the track and the thumb.
#include "platform/controls/scrollbar/ScrollBar.h"

#include <algorithm>

#include "platform/controls/theme/Theme.h"
#include "platform/user/User.h"

namespace plush::controls {

namespace {

bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool IsEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// The highest position the thumb reaches: the last page ends at max.
int MaxPos(const user::ScrollState& s) {
    return s.max - std::max<int>(static_cast<int>(s.page) - 1, 0);
}

GlyphState ArrowState(bool enabled, bool pressed) {
    if (!enabled) return GlyphState::Disabled;
    return pressed ? GlyphState::Pressed : GlyphState::Normal;
}

} // namespace

ScrollPart HitScrollBar(const user::ScrollBarParts& parts, int bar, POINT p) {
    if (!Inside(parts.bar, p)) return ScrollPart::None;
    if (Inside(parts.lineUp, p)) return ScrollPart::LineUp;
    if (Inside(parts.lineDown, p)) return ScrollPart::LineDown;
    if (IsEmpty(parts.thumb)) return ScrollPart::None; // a bar that cannot scroll
    if (Inside(parts.thumb, p)) return ScrollPart::Thumb;
    bool before = bar == SB_VERT ? p.y < parts.thumb.top : p.x < parts.thumb.left;
    return before ? ScrollPart::PageUp : ScrollPart::PageDown;
}

void PaintScrollBarParts(HDC dc, int bar, const user::ScrollBarParts& parts, bool enabled, ScrollPart pressed,
                         UINT dpi) {
    if (IsEmpty(parts.bar)) return;
    bool vertical = bar == SB_VERT;
    bool canScroll = enabled && !IsEmpty(parts.thumb);
    DrawScrollTrack(dc, parts.bar);
    DrawScrollArrowButton(dc, parts.lineUp, vertical ? ArrowDirection::Up : ArrowDirection::Left,
                          ArrowState(canScroll, pressed == ScrollPart::LineUp), dpi);
    DrawScrollArrowButton(dc, parts.lineDown, vertical ? ArrowDirection::Down : ArrowDirection::Right,
                          ArrowState(canScroll, pressed == ScrollPart::LineDown), dpi);
    if (canScroll)
        DrawScrollThumb(dc, parts.thumb, vertical ? ScrollAxis::Vertical : ScrollAxis::Horizontal,
                        pressed == ScrollPart::Thumb ? GlyphState::Pressed : GlyphState::Normal, dpi);
}

void InstallScrollBarPainter() {
    user::SetScrollBarPainter([](HDC dc, int bar, const user::ScrollBarParts& parts, bool enabled, UINT dpi) {
        PaintScrollBarParts(dc, bar, parts, enabled, ScrollPart::None, dpi);
    });
}

bool ScrollBarTracker::Press(HWND timerWindow, int bar, Bar source, POINT point) {
    if (!source.parts || !source.state || !source.send) return false;
    user::ScrollBarParts parts = source.parts();
    ScrollPart part = HitScrollBar(parts, bar, point);
    if (part == ScrollPart::None) return false;
    m_window = timerWindow;
    m_bar = bar;
    m_source = std::move(source);
    m_part = part;
    m_point = point;
    m_repeating = false;
    m_trackPos = m_source.state().pos;
    if (part == ScrollPart::Thumb) {
        m_grab = bar == SB_VERT ? point.y - parts.thumb.top : point.x - parts.thumb.left;
        return true;
    }
    Step();
    if (m_part != ScrollPart::None) SetTimer(m_window, kRepeatTimer, kFirstRepeatMs, nullptr);
    return true;
}

void ScrollBarTracker::Move(POINT point) {
    m_point = point;
    if (m_part != ScrollPart::Thumb) return;
    int edge = (m_bar == SB_VERT ? point.y : point.x) - m_grab;
    int pos = PositionForEdge(edge);
    if (pos == m_trackPos) return;
    m_trackPos = pos;
    m_source.send(SB_THUMBTRACK, pos);
}

void ScrollBarTracker::Release() {
    if (m_part == ScrollPart::None) return;
    ScrollPart part = m_part;
    m_part = ScrollPart::None;
    KillTimer(m_window, kRepeatTimer);
    if (part == ScrollPart::Thumb) m_source.send(SB_THUMBPOSITION, m_trackPos);
    m_source.send(SB_ENDSCROLL, 0);
}

void ScrollBarTracker::OnTimer() {
    if (m_part == ScrollPart::None || m_part == ScrollPart::Thumb) return;
    if (!m_repeating) {
        m_repeating = true;
        SetTimer(m_window, kRepeatTimer, kRepeatMs, nullptr);
    }
    Step();
}

// One step of the pressed part, as long as the pointer is still on it (a page
// step stops once the thumb has reached the pointer).
void ScrollBarTracker::Step() {
    if (HitScrollBar(m_source.parts(), m_bar, m_point) != m_part) return;
    switch (m_part) {
    case ScrollPart::LineUp:
        return m_source.send(SB_LINEUP, 0);
    case ScrollPart::LineDown:
        return m_source.send(SB_LINEDOWN, 0);
    case ScrollPart::PageUp:
        return m_source.send(SB_PAGEUP, 0);
    case ScrollPart::PageDown:
        return m_source.send(SB_PAGEDOWN, 0);
    default:
        return;
    }
}

int ScrollBarTracker::PositionForEdge(int edge) const {
    user::ScrollBarParts parts = m_source.parts();
    user::ScrollState s = m_source.state();
    bool vertical = m_bar == SB_VERT;
    int trackStart = vertical ? parts.lineUp.bottom : parts.lineUp.right;
    int trackEnd = vertical ? parts.lineDown.top : parts.lineDown.left;
    int thumb = vertical ? parts.thumb.bottom - parts.thumb.top : parts.thumb.right - parts.thumb.left;
    int travel = trackEnd - trackStart - thumb;
    int top = MaxPos(s);
    if (travel <= 0 || top <= s.min) return s.pos;
    int offset = std::clamp(edge - trackStart, 0, travel);
    return s.min + static_cast<int>((static_cast<long long>(offset) * (top - s.min) + travel / 2) / travel);
}

} // namespace plush::controls
