// Painting by coverage: each shape is laid over the pixels it covers, in order.
#include "tools/PictureCanvas.h"

namespace plush::tools {

PictureCanvas::PictureCanvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height) {}

template <class ColorAt> void PictureCanvas::Paint(const RoundRect& shape, float opacity, ColorAt colorAt) {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const float cover = shape.Coverage(x, y) * opacity;
            if (cover > 0) m_pixels[static_cast<std::size_t>(y) * m_width + x].Over(colorAt(y), cover);
        }
    }
}

void PictureCanvas::Fill(const RoundRect& shape, Color color, float opacity) {
    Paint(shape, opacity, [&](int) { return color; });
}

void PictureCanvas::FillGradient(const RoundRect& shape, Color top, Color bottom, float opacity) {
    Paint(shape, opacity, [&](int y) {
        return Lerp(top, bottom,
                    Clamp01((static_cast<float>(y) + 0.5f - shape.top) / (shape.bottom - shape.top)));
    });
}

void PictureCanvas::FillClipped(const RoundRect& shape, const RoundRect& clip, Color color) {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const float cover = shape.Coverage(x, y) * clip.Coverage(x, y);
            if (cover > 0) m_pixels[static_cast<std::size_t>(y) * m_width + x].Over(color, cover);
        }
    }
}

void PictureCanvas::Framed(const RoundRect& shape, Color outline, Color top, Color bottom) {
    Fill(shape, outline);
    FillGradient(shape.Inset(1), top, bottom);
}

void PictureCanvas::Shadow(const RoundRect& shape, float opacity, float blur) {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const float d = shape.Distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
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
            if (a == 0) continue;
            const float unscale = 255.f / p.a;
            out.Set(
                x, y,
                raster::MakePixel(ToByte(p.b * unscale), ToByte(p.g * unscale), ToByte(p.r * unscale), a));
        }
    }
    return out;
}

} // namespace plush::tools
