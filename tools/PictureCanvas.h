// A small antialiased painter for the item pictures: rounded shapes in flat colours or
// vertical gradients, painted over one another, read out in straight alpha for icons.
// Shapes are given in 1× coordinates and painted at the canvas's scale (ArtScale::Coord
// for their edges, radii and blurs scaled as they are).
#pragma once

#include <vector>

#include "platform/raster/Surface.h"
#include "tools/ArtColor.h"
#include "tools/ArtScale.h"
#include "tools/RoundRect.h"

namespace plush::tools {

class PictureCanvas {
  public:
    // `width` x `height` at 1×.
    PictureCanvas(int width, int height, ArtScale scale = {});

    void Fill(const RoundRect& shape, Color color, float opacity = 1);
    // From `top` at the shape's top edge to `bottom` at its bottom edge.
    void FillGradient(const RoundRect& shape, Color top, Color bottom, float opacity = 1);
    // Only where `clip` covers too.
    void FillClipped(const RoundRect& shape, const RoundRect& clip, Color color);
    // A 1× pixel wide `outline` round a gradient fill.
    void Framed(const RoundRect& shape, Color outline, Color top, Color bottom);
    // A soft black shadow of `shape`, fading out over `blur` pixels.
    void Shadow(const RoundRect& shape, float opacity, float blur);

    raster::Surface ToStraightAlpha() const;

  private:
    RoundRect ToDevice(const RoundRect& shape) const;
    void GradientOnDevice(const RoundRect& shape, Color top, Color bottom, float opacity);
    template <class ColorAt> void Paint(const RoundRect& shape, float opacity, ColorAt colorAt);

    ArtScale m_scale;
    int m_width;
    int m_height;
    std::vector<tools::Paint> m_pixels;
};

} // namespace plush::tools
