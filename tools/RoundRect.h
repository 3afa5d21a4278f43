// A rectangle with rounded corners as a signed distance field, for antialiased shapes.
#pragma once

namespace plush::tools {

struct RoundRect {
    float left, top, right, bottom; // edges in pixel coordinates (pixel x spans x .. x+1)
    float radius;

    // Distance from (x, y) to the outline: negative inside, positive outside.
    float Distance(float x, float y) const;
    // How much of pixel (px, py) the shape covers, 0..1, from the distance at its centre.
    float Coverage(int px, int py) const;
    RoundRect Inset(float by) const { return {left + by, top + by, right - by, bottom - by, radius - by}; }
    RoundRect Offset(float dx, float dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy, radius};
    }
};

} // namespace plush::tools
