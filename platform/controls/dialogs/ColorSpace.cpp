// RGB to hue/saturation/luminance and back on the dialog's 0…240 scale, and
// the field checks.
#include "platform/controls/dialogs/ColorSpace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/win32/Gdi.h"

namespace plush::controls {

namespace {

constexpr int kHueSteps = kHueMax + 1;

// Non-negative a / b rounded to the nearest, halves up.
int RoundDiv(int a, int b) {
    return (2 * a + b) / (2 * b);
}

// Halves round up; the small bias keeps a half that the arithmetic left a hair short from rounding down.
int Channel(double v) {
    return std::clamp(static_cast<int>(std::floor(v * 255.0 + 0.5 + 1e-7)), 0, 255);
}

// One channel of the usual piecewise hue ramp, t in hue turns.
double Ramp(double p, double q, double t) {
    t -= std::floor(t);
    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Hsl RgbToHsl(COLORREF rgb) {
    int r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
    int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    int sum = mx + mn, diff = mx - mn;
    Hsl out;
    out.lum = RoundDiv(sum * kLumMax, 2 * 255);
    if (diff == 0) {
        out.hue = kGreyHue;
        return out;
    }
    out.sat = RoundDiv(diff * kSatMax, sum <= 255 ? sum : 2 * 255 - sum);
    double sixths = 0;
    if (mx == r)
        sixths = static_cast<double>(g - b) / diff;
    else if (mx == g)
        sixths = 2.0 + static_cast<double>(b - r) / diff;
    else
        sixths = 4.0 + static_cast<double>(r - g) / diff;
    double hue = sixths * kHueSteps / 6.0;
    if (hue < 0) hue += kHueSteps;
    out.hue = static_cast<int>(std::lround(hue)) % kHueSteps;
    return out;
}

COLORREF HslToRgb(Hsl hsl) {
    return HslToRgb(static_cast<double>(hsl.hue), hsl.sat, hsl.lum);
}

COLORREF HslToRgb(double hueValue, int sat, int lum) {
    double hue = std::clamp(hueValue, 0.0, static_cast<double>(kHueMax));
    double s = std::clamp(sat, 0, kSatMax) / static_cast<double>(kSatMax);
    double l = std::clamp(lum, 0, kLumMax) / static_cast<double>(kLumMax);
    if (s == 0) {
        int v = Channel(l);
        return RGB(v, v, v);
    }
    double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    double p = 2 * l - q;
    double h = hue / kHueSteps;
    return RGB(Channel(Ramp(p, q, h + 1.0 / 3.0)), Channel(Ramp(p, q, h)),
               Channel(Ramp(p, q, h - 1.0 / 3.0)));
}

FieldCheck CheckNumberText(std::string_view text, int max) {
    if (text.empty()) return {FieldVerdict::Pending, 0};
    if (text.size() > 3) return {};
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return {};
        value = value * 10 + (c - '0');
    }
    if (value > max) return {};
    return {FieldVerdict::Accept, value};
}

FieldCheck CheckHtmlText(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '#') t.remove_prefix(1);
    if (t.size() > 6) return {};
    int value = 0;
    for (char c : t) {
        int d = HexDigit(c);
        if (d < 0) return {};
        value = value * 16 + d;
    }
    if (t.size() < 6) return {FieldVerdict::Pending, 0};
    // Written as RRGGBB; held with red in the low byte.
    return {FieldVerdict::Accept,
            static_cast<int>(RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF))};
}

std::string HtmlText(COLORREF rgb) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    return buffer;
}

} // namespace plush::controls
