// The density the demo's images are drawn at, and how their 1× geometry lands on device
// pixels there.
#pragma once

#include <cmath>
#include <string>

namespace plush::tools {

struct ArtScale {
    float factor = 1;

    // A whole 1× length, or a position measured from the top or the left edge, in device
    // pixels. Halves round up, as MulDiv rounds the form's pixel quantities when it scales
    // them: at 1.5× a 27-row frame is 41 rows and a 3-pixel margin 5, so the skin's edges
    // meet the margins the form scales to. Every boundary a skin is sliced at is such a
    // length, so frame heights and slice margins stay whole pixels at every scale.
    int Px(int length) const {
        return static_cast<int>(std::floor(static_cast<float>(length) * factor + 0.5f));
    }
    // A 1× coordinate: its whole part snapped as Px does, so hard edges stay on device
    // pixel boundaries, and its fraction (a deliberately soft edge) scaled.
    float Coord(float c) const {
        const float whole = std::floor(c);
        return static_cast<float>(Px(static_cast<int>(whole))) + (c - whole) * factor;
    }
    // A soft length (a blur, a radius, an offset): scaled as it is.
    float Soft(float length) const { return length * factor; }
    // The 1× row (or column) coordinate of device row `y`'s centre; `y` itself at 1×.
    float Centre1x(int y) const { return (static_cast<float>(y) + 0.5f) / factor - 0.5f; }

    // The file name's mark of a denser twin: "" at 1×, then "@1.5x", "@2x", "@3x".
    std::string Suffix() const;
};

// Every density the built-in skins and pictures are drawn at.
inline constexpr ArtScale kArtScales[] = {{1}, {1.5f}, {2}, {3}};

// "skins/button.bmp" at 2× → "skins/button@2x.bmp".
std::string ScaledPath(const std::string& path, ArtScale scale);

} // namespace plush::tools
