// Painting by coverage: each shape is laid over the device pixels it covers, in order.
#include "tools/PictureCanvas.h"

namespace plush::tools {

PictureCanvas::PictureCanvas(int width, int height, ArtScale scale)
    : m_scale(scale), m_width(scale.Px(width)), m_height(scale.Px(height)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height) {}

RoundRect PictureCanvas::ToDevice(const RoundRect& shape) const {
    return {m_scale.Coord(shape.left), m_scale.Coord(shape.top), m_scale.Coord(shape.right),
            m_scale.Coord(shape.bottom), m_scale.Soft(shape.radius)};
}

template <class ColorAt> void PictureCanvas::Paint(const RoundRect& shape, float opacity, ColorAt colorAt) {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const float cover = shape.Coverage(x, y) * opacity;
            if (cover > 0) m_pixels[static_cast<std::size_t>(y) * m_width + x].Over(colorAt(y), cover);
        }
    }
}

void PictureCanvas::Fill(const RoundRect& shape, Color color, float opacity) {
    Paint(ToDevice(shape), opacity, [&](int) { return color; });
}

void PictureCanvas::GradientOnDevice(const RoundRect& shape, Color top, Color bottom, float opacity) {
    Paint(shape, opacity, [&](int y) {
        return Lerp(top, bottom,
                    Clamp01((static_cast<float>(y) + 0.5f - shape.top) / (shape.bottom - shape.top)));
    });
}

void PictureCanvas::FillGradient(const RoundRect& shape, Color top, Color bottom, float opacity) {
    GradientOnDevice(ToDevice(shape), top, bottom, opacity);
}

void PictureCanvas::FillClipped(const RoundRect& shape, const RoundRect& clip, Color color) {
    const RoundRect s = ToDevice(shape), c = ToDevice(clip);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const float cover = s.Coverage(x, y) * c.Coverage(x, y);
            if (cover > 0) m_pixels[static_cast<std::size_t>(y) * m_width + x].Over(color, cover);
        }
    }
}

// The outline is whole device pixels wide, so its inner edge is as sharp as its outer one.
void PictureCanvas::Framed(const RoundRect& shape, Color outline, Color top, Color bottom) {
    const RoundRect outer = ToDevice(shape);
    Paint(outer, 1, [&](int) { return outline; });
    GradientOnDevice(outer.Inset(static_cast<float>(m_scale.Px(1))), top, bottom, 1);
}

void PictureCanvas::Shadow(const RoundRect& shape, float opacity, float blur) {
    const RoundRect s = ToDevice(shape);
    blur = m_scale.Soft(blur);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const float d = s.Distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float alpha = opacity * (1 - Smoothstep(-blur / 2, blur, d));
            if (alpha > 0) m_pixels[static_cast<std::size_t>(y) * m_width + x].Over({0, 0, 0}, alpha);
        }
    }
}

raster::Surface PictureCanvas::ToStraightAlpha() const {
    raster::Surface out(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const tools::Paint& p = m_pixels[static_cast<std::size_t>(y) * m_width + x];
            const std::uint8_t a = ToByte(p.a);
            // Skipping alpha that rounds to zero also keeps the division below from dividing by
            // zero.
            if (a == 0) continue;
            // The stored colour is scaled by alpha: at alpha 127.5 a stored 100 reads out as 200.
            const float unscale = 255.f / p.a;
            out.Set(
                x, y,
                raster::MakePixel(ToByte(p.b * unscale), ToByte(p.g * unscale), ToByte(p.r * unscale), a));
        }
    }
    return out;
}

} // namespace plush::tools
