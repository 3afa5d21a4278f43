// Colours for drawing the demo's images: straight RGB in 0..255 floats, a premultiplied
// pixel that layers are painted onto, and the conversion to stored pixels.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/raster/Surface.h"

namespace plush::tools {

struct Color {
    float r = 0, g = 0, b = 0;
};

// #RRGGBB, red first, as the looks are written down.
constexpr Color Hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
            static_cast<float>(rgb & 0xFF)};
}

constexpr float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A smooth 0..1 ramp between two edges, without transcendental functions so that the
// output is the same bytes on every machine.
constexpr float Smoothstep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// From `from` at row `first` to `to` at row `last`, evenly per row.
constexpr Color RowGradient(Color from, Color to, int first, int last, int row) {
    if (last == first) return from;
    return Lerp(from, to, Clamp01(static_cast<float>(row - first) / static_cast<float>(last - first)));
}

// A pixel being painted: premultiplied, 0..255 per channel.
struct Paint {
    float r = 0, g = 0, b = 0, a = 0;

    // Paints `c` with opacity `alpha` (0..1) over what is there.
    void Over(Color c, float alpha) {
        alpha = Clamp01(alpha);
        const float keep = 1 - alpha;
        r = c.r * alpha + r * keep;
        g = c.g * alpha + g * keep;
        b = c.b * alpha + b * keep;
        a = 255 * alpha + a * keep;
    }
    // Adds `c` over a part `area` (0..1) of the pixel that nothing else covers.
    void Add(Color c, float area) {
        r += c.r * area;
        g += c.g * area;
        b += c.b * area;
        a += 255 * area;
    }
};

inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f));
}

// Stored premultiplied: rounding never lets a colour channel pass its alpha.
inline raster::Pixel ToPremultiplied(const Paint& p) {
    const std::uint8_t a = ToByte(p.a);
    return raster::MakePixel(std::min(ToByte(p.b), a), std::min(ToByte(p.g), a), std::min(ToByte(p.r), a), a);
}

inline raster::Pixel ToOpaque(Color c) {
    return raster::MakePixel(ToByte(c.b), ToByte(c.g), ToByte(c.r), 255);
}

} // namespace plush::tools
