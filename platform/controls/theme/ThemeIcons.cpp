// The message box icons of the standard look: round or triangular badges with
// a symbol, drawn pixel by pixel with each pixel's coverage blended over the
// background, so edges are smooth at any background colour.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/controls/theme/Theme.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"

namespace plush::controls {

namespace {

enum class Layer { Background, Badge, Symbol };

constexpr double kCentre = ThemeMetrics::kMessageIconSize / 2.0;
constexpr double kRadius = kCentre - 1.0;

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

bool InCircle(double x, double y, double cx, double cy, double r) {
    return std::hypot(x - cx, y - cy) <= r;
}

bool InBox(double x, double y, double l, double t, double r, double b) {
    return x >= l && x <= r && y >= t && y <= b;
}

// Which layer a point of the icon (in icon pixels) belongs to.
Layer ErrorAt(double x, double y) {
    if (!InCircle(x, y, kCentre, kCentre, kRadius)) return Layer::Background;
    bool cross = SegmentDistance(x, y, 10.5, 10.5, 21.5, 21.5) <= 1.7 ||
                 SegmentDistance(x, y, 21.5, 10.5, 10.5, 21.5) <= 1.7;
    return cross ? Layer::Symbol : Layer::Badge;
}

Layer InformationAt(double x, double y) {
    if (!InCircle(x, y, kCentre, kCentre, kRadius)) return Layer::Background;
    bool mark = InCircle(x, y, kCentre, 9.5, 2.1) || InBox(x, y, 14.2, 13.5, 17.8, 24.5);
    return mark ? Layer::Symbol : Layer::Badge;
}

bool InTriangle(double x, double y) {
    // Apex at the top centre, base along the bottom.
    if (y < 2.0 || y > 29.5) return false;
    double half = (y - 2.0) * (15.0 / 27.5);
    return std::abs(x - kCentre) <= half;
}

Layer WarningAt(double x, double y) {
    if (!InTriangle(x, y)) return Layer::Background;
    bool mark = InBox(x, y, 14.5, 10.0, 17.5, 20.5) || InCircle(x, y, kCentre, 24.5, 1.8);
    return mark ? Layer::Symbol : Layer::Badge;
}

// The question mark is text: only the badge is drawn here.
Layer QuestionAt(double x, double y) {
    return InCircle(x, y, kCentre, kCentre, kRadius) ? Layer::Badge : Layer::Background;
}

Layer LayerAt(MessageIcon icon, double x, double y) {
    switch (icon) {
    case MessageIcon::Error:
        return ErrorAt(x, y);
    case MessageIcon::Warning:
        return WarningAt(x, y);
    case MessageIcon::Information:
        return InformationAt(x, y);
    case MessageIcon::Question:
        return QuestionAt(x, y);
    default:
        return Layer::Background;
    }
}

struct Palette {
    COLORREF background, badge, symbol;
};

Palette PaletteOf(MessageIcon icon, COLORREF background) {
    switch (icon) {
    case MessageIcon::Warning:
        return {background, ThemeColor(ThemeColorRole::WarningBadge),
                ThemeColor(ThemeColorRole::WarningSymbol)};
    case MessageIcon::Information:
    case MessageIcon::Question:
        return {background, ThemeColor(ThemeColorRole::InformationBadge),
                ThemeColor(ThemeColorRole::BadgeSymbol)};
    default:
        return {background, ThemeColor(ThemeColorRole::ErrorBadge), ThemeColor(ThemeColorRole::BadgeSymbol)};
    }
}

constexpr int kSamples = 4; // per axis

// The pixel's colour: the average over a grid of sample points of the colour of the layer each
// falls in. `toIcon` takes device pixels to the 32-pixel icon's, so the shapes are sampled at
// the size they are drawn, never enlarged from the 32-pixel picture.
COLORREF PixelColor(MessageIcon icon, int px, int py, const Palette& p, double toIcon) {
    std::array<int, 3> sum{};
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            double x = (px + (sx + 0.5) / kSamples) * toIcon, y = (py + (sy + 0.5) / kSamples) * toIcon;
            Layer l = LayerAt(icon, x, y);
            COLORREF c = l == Layer::Symbol ? p.symbol : l == Layer::Badge ? p.badge : p.background;
            sum[0] += GetRValue(c), sum[1] += GetGValue(c), sum[2] += GetBValue(c);
        }
    constexpr int n = kSamples * kSamples;
    auto avg = [](int s) { return static_cast<BYTE>((s + n / 2) / n); };
    return RGB(avg(sum[0]), avg(sum[1]), avg(sum[2]));
}

void DrawQuestionMark(HDC dc, POINT o, COLORREF color, int size, UINT dpi) {
    ScopedGdiObject<HFONT> font(CreateFontA(-ScaledLength(24, dpi), 0, 0, 0, FW_BOLD, 0, 0, 0,
                                            DEFAULT_CHARSET, 0, 0, 0, 0, "Segoe UI"));
    ScopedSelectObject selected(dc, font);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(dc, color);
    RECT r{o.x, o.y, o.x + size, o.y + size};
    DrawTextA(dc, "?", 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
}

} // namespace

void DrawMessageIcon(HDC dc, POINT o, MessageIcon icon, COLORREF background, UINT dpi) {
    if (icon == MessageIcon::None) return;
    Palette p = PaletteOf(icon, background);
    const int n = ScaledLength(ThemeMetrics::kMessageIconSize, dpi);
    if (n <= 0) return;
    const double toIcon = static_cast<double>(ThemeMetrics::kMessageIconSize) / n;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            COLORREF c = PixelColor(icon, x, y, p, toIcon);
            if (c != background) SetPixel(dc, o.x + x, o.y + y, c);
        }
    if (icon == MessageIcon::Question) DrawQuestionMark(dc, o, p.symbol, n, dpi);
}

} // namespace plush::controls
