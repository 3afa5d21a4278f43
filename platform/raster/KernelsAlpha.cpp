// Conversions between straight and premultiplied alpha, rounding to nearest.
#include "platform/raster/KernelsInternal.h"

namespace plush::raster {

// Converts a whole surface in place, walking its pixels as one run of width times height. Opaque
// pixels are skipped both ways because scaling by 255/255 changes nothing. The round trip is lossy
// at low alpha: 200 at alpha 10 premultiplies to 8 and comes back as 204.
void Premultiply(Surface& surface) {
    Pixel* p = surface.Data();
    const std::size_t count =
        static_cast<std::size_t>(surface.Width()) * static_cast<std::size_t>(surface.Height());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t a = PixelA(p[i]);
        if (a == 255) continue;
        p[i] = MakePixel(static_cast<std::uint8_t>(detail::Div255(PixelB(p[i]) * a)),
                         static_cast<std::uint8_t>(detail::Div255(PixelG(p[i]) * a)),
                         static_cast<std::uint8_t>(detail::Div255(PixelR(p[i]) * a)),
                         static_cast<std::uint8_t>(a));
    }
}

namespace {

// round(c * 255 / a); a channel above its alpha (not premultiplied) clamps to 255.
std::uint8_t Unscale(std::uint32_t c, std::uint32_t a) {
    // Adding a / 2 rounds to nearest: c = 50, a = 100 gives 12800 / 100 = 128. The caller must
    // exclude a = 0.
    const std::uint32_t v = (c * 255 + a / 2) / a;
    return static_cast<std::uint8_t>(v > 255 ? 255 : v);
}

} // namespace

void Unpremultiply(Surface& surface) {
    Pixel* p = surface.Data();
    const std::size_t count =
        static_cast<std::size_t>(surface.Width()) * static_cast<std::size_t>(surface.Height());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t a = PixelA(p[i]);
        if (a == 255) continue;
        if (a == 0) {
            // Avoids dividing by zero in Unscale, and clears any colour left under zero alpha.
            p[i] = 0;
            continue;
        }
        p[i] = MakePixel(Unscale(PixelB(p[i]), a), Unscale(PixelG(p[i]), a), Unscale(PixelR(p[i]), a),
                         static_cast<std::uint8_t>(a));
    }
}

} // namespace plush::raster
