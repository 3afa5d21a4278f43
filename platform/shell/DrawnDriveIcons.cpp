// The drawn drive icons: each is a stack of flat shapes in a unit square, every
// pixel the average of a grid of samples, so edges come out smooth.
#include "platform/shell/DrawnDriveIcons.h"

#include <algorithm>
#include <cmath>

namespace plush::shell {

namespace {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0; // straight colour, alpha 0 … 1
};

constexpr Rgba kClear{};
constexpr Rgba Solid(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0, 1.0};
}

bool InRoundRect(double x, double y, double l, double t, double r, double b, double radius) {
    if (x < l || x > r || y < t || y > b) return false;
    const double cx = std::clamp(x, l + radius, r - radius), cy = std::clamp(y, t + radius, b - radius);
    return std::hypot(x - cx, y - cy) <= radius;
}

bool InCircle(double x, double y, double cx, double cy, double radius) {
    return std::hypot(x - cx, y - cy) <= radius;
}

// A box with a lighter top and a darker front, an outline and a green light.
Rgba DiskAt(double x, double y, double top, double bottom) {
    const double o = 0.05; // outline width
    if (!InRoundRect(x, y, 0.06, top, 0.94, bottom, 0.08)) return kClear;
    if (!InRoundRect(x, y, 0.06 + o, top + o, 0.94 - o, bottom - o, 0.05)) return Solid(70, 76, 84);
    if (InCircle(x, y, 0.78, bottom - 0.14, 0.055)) return Solid(80, 200, 90);
    const double front = bottom - 0.26;
    if (y >= front) return Solid(150, 158, 168);
    const double t = (y - top) / std::max(front - top, 0.01);
    return Solid(static_cast<int>(228 - 30 * t), static_cast<int>(232 - 30 * t),
                 static_cast<int>(238 - 28 * t));
}

Rgba FixedAt(double x, double y) {
    return DiskAt(x, y, 0.26, 0.80);
}

// A memory stick lying across: a body with a metal plug on its right.
Rgba RemovableAt(double x, double y) {
    if (InRoundRect(x, y, 0.66, 0.38, 0.96, 0.66, 0.02)) {
        if (InRoundRect(x, y, 0.70, 0.42, 0.92, 0.62, 0.01) &&
            !(InRoundRect(x, y, 0.76, 0.46, 0.82, 0.50, 0.0) ||
              InRoundRect(x, y, 0.76, 0.54, 0.82, 0.58, 0.0)))
            return Solid(214, 218, 224);
        return Solid(110, 116, 124);
    }
    if (!InRoundRect(x, y, 0.04, 0.30, 0.70, 0.74, 0.08)) return kClear;
    if (!InRoundRect(x, y, 0.09, 0.35, 0.65, 0.69, 0.05)) return Solid(30, 60, 110);
    const double t = (y - 0.35) / 0.34;
    return Solid(static_cast<int>(70 + 40 * (1 - t)), static_cast<int>(120 + 40 * (1 - t)), 200);
}

// A disc: a silver ring with a faint tint, a dark rim and the centre hole.
Rgba OpticalAt(double x, double y) {
    const double d = std::hypot(x - 0.5, y - 0.5);
    if (d > 0.46) return kClear;
    if (d > 0.42) return Solid(110, 118, 128);
    if (d < 0.07) return kClear;
    if (d < 0.11) return Solid(110, 118, 128);
    if (d < 0.16) return Solid(236, 238, 242);
    const double angle = std::atan2(y - 0.5, x - 0.5);
    const double tint = 0.5 + 0.5 * std::sin(2 * angle);
    return Solid(static_cast<int>(196 + 40 * tint), static_cast<int>(206 + 20 * (1 - tint)),
                 static_cast<int>(222 + 20 * tint));
}

// A disk on a cable to a line below it.
Rgba NetworkAt(double x, double y) {
    const Rgba disk = DiskAt(x, y, 0.12, 0.60);
    if (disk.a > 0) return disk;
    if (std::abs(x - 0.5) <= 0.05 && y >= 0.60 && y <= 0.84) return Solid(70, 76, 84);
    if (y >= 0.80 && y <= 0.90 && x >= 0.12 && x <= 0.88) return Solid(40, 90, 160);
    return kClear;
}

Rgba ShapeAt(DriveKind kind, double x, double y) {
    switch (kind) {
    case DriveKind::Removable:
        return RemovableAt(x, y);
    case DriveKind::Optical:
        return OpticalAt(x, y);
    case DriveKind::Network:
        return NetworkAt(x, y);
    default:
        return FixedAt(x, y);
    }
}

} // namespace

raster::Surface DrawnDriveIcon(DriveKind kind, int size) {
    raster::Surface icon(size, size);
    constexpr int kSamples = 4; // per axis
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Rgba c = ShapeAt(kind, (px + (sx + 0.5) / kSamples) / size,
                                           (py + (sy + 0.5) / kSamples) / size);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            constexpr double n = kSamples * kSamples;
            auto byte = [](double v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            icon.Set(px, py, raster::MakePixel(byte(b / n), byte(g / n), byte(r / n), byte(a / n)));
        }
    return icon;
}

} // namespace plush::shell
