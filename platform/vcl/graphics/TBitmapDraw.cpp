// TBitmap: drawing on a canvas. Pixels whose alpha is ignored are copied as they
// are, all four bytes; pixels with alpha are blended source-over.
#include <memory>

#include "platform/gdi/Gdi.h"
#include "platform/raster/Kernels.h"
#include "platform/vcl/graphics/TBitmap.h"
#include "platform/vcl/graphics/TCanvas.h"

namespace {

constexpr BLENDFUNCTION kPerPixelAlpha{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};

} // namespace

void TBitmap::Draw(TCanvas& Canvas, const TRect& Rect) {
    HDC dst = Canvas.Handle();
    HDC src = this->Canvas()->Handle();
    if (FPixelFormat == pf32bit && FAlphaFormat != afIgnored) return BlendTo(dst, Rect, src);
    if (Rect.Width() == FWidth && Rect.Height() == FHeight) {
        BitBlt(dst, Rect.left, Rect.top, FWidth, FHeight, src, 0, 0, SRCCOPY);
        return;
    }
    // Stretching keeps whole pixels; the DC's own mode comes back afterwards.
    const int mode = SetStretchBltMode(dst, COLORONCOLOR);
    StretchBlt(dst, Rect.left, Rect.top, Rect.Width(), Rect.Height(), src, 0, 0, FWidth, FHeight, SRCCOPY);
    if (mode) SetStretchBltMode(dst, mode);
}

void TBitmap::BlendTo(HDC dst, const TRect& rect, HDC src) {
    if (FAlphaFormat == afPremultiplied) {
        GdiAlphaBlend(dst, rect.left, rect.top, rect.Width(), rect.Height(), src, 0, 0, FWidth, FHeight,
                      kPerPixelAlpha);
        return;
    }
    // Straight alpha: blended from a premultiplied copy.
    TBitmap copy;
    plush::raster::Surface pixels = ToSurface();
    plush::raster::Premultiply(pixels);
    copy.LoadFromSurface(pixels, pf32bit, afPremultiplied);
    copy.BlendTo(dst, rect, copy.Canvas()->Handle());
}
