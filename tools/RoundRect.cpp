// Rounded-rectangle distances: exact for the straight sides and the corner arcs.
#include "tools/RoundRect.h"

#include <algorithm>
#include <cmath>

#include "tools/ArtColor.h"

namespace plush::tools {

// Folds the point into one quadrant about the centre, so a single corner arc serves all four, and
// Coverage turns the result into a soft edge.
float RoundRect::Distance(float x, float y) const {
    const float halfW = (right - left) / 2, halfH = (bottom - top) / 2;
    const float qx = std::fabs(x - (left + halfW)) - (halfW - radius);
    const float qy = std::fabs(y - (top + halfH)) - (halfH - radius);
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

float RoundRect::Coverage(int px, int py) const {
    // A centre on the outline gives 0.5; half a pixel inside gives 1.
    return Clamp01(0.5f - Distance(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f));
}

} // namespace plush::tools
