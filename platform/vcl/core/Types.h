// TRect and TPoint: the class library's rectangle and point, laid out as the
// platform's RECT and POINT so they pass straight to the drawing calls.
#pragma once

#include "platform/win32/Types.h"

struct TPoint : POINT {
    constexpr TPoint() : POINT{0, 0} {}
    constexpr TPoint(LONG X, LONG Y) : POINT{X, Y} {}
};

// Right and bottom are exclusive, as everywhere on the platform.
struct TRect : RECT {
    constexpr TRect() : RECT{0, 0, 0, 0} {}
    constexpr TRect(LONG Left, LONG Top, LONG Right, LONG Bottom) : RECT{Left, Top, Right, Bottom} {}
    constexpr TRect(const RECT& r) : RECT(r) {}
    constexpr LONG Width() const { return right - left; }
    constexpr LONG Height() const { return bottom - top; }
};

constexpr TRect Rect(LONG Left, LONG Top, LONG Right, LONG Bottom) {
    return TRect(Left, Top, Right, Bottom);
}
constexpr TRect Bounds(LONG Left, LONG Top, LONG Width, LONG Height) {
    return TRect(Left, Top, Left + Width, Top + Height);
}
