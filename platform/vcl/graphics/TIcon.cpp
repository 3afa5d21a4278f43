// TIcon: decoding, copying and drawing.
#include "platform/vcl/graphics/TIcon.h"

#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/raster/Codecs.h"
#include "platform/raster/Kernels.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/graphics/TCanvas.h"
#include "platform/vcl/graphics/TPicture.h"

// Decodes icon data to one premultiplied surface and blends it onto canvases. LoadFromBytes and
// Assign both end in Take, which replaces the pixels and the source bytes together, drops the
// cached GDI objects and raises the change event. Draw builds the DIB section and memory DC when
// they are missing and keeps them for later draws.
PLUSH_DEFINE_CLASS(TIcon, TGraphic)

TIcon::~TIcon() {
    FreeContext();
}

// The old bitmap is selected back first, because GDI does not delete a bitmap that is still
// selected into a DC. Nulling the fields makes a second call harmless and tells Draw to rebuild.
void TIcon::FreeContext() {
    if (FDC) {
        SelectObject(FDC, FOldBitmap);
        DeleteDC(FDC);
    }
    if (FBitmap) DeleteObject(FBitmap);
    FDC = nullptr;
    FBitmap = nullptr;
    FOldBitmap = nullptr;
}

void TIcon::SetWidth(int) {
    throw EInvalidGraphic("Cannot change the size of an icon");
}

void TIcon::SetHeight(int) {
    throw EInvalidGraphic("Cannot change the size of an icon");
}

void TIcon::Take(plush::raster::Surface image, std::vector<std::uint8_t> bytes) {
    FreeContext();
    FImage = std::move(image);
    FBytes = std::move(bytes);
    // Cleared before Changed, so handlers don't see the old reference beside the new pixels. A
    // caller that wants one sets it after Take, as Assign does.
    ForgetReference();
    Changed();
}

void TIcon::LoadFromBytes(std::span<const std::uint8_t> Bytes) {
    std::vector<plush::raster::IconImage> images;
    try {
        if (plush::raster::DetectImageFormat(Bytes) != plush::raster::ImageFormat::Ico)
            throw EInvalidGraphic("Icon image is not valid: not icon data");
        images = plush::raster::DecodeIco(Bytes);
    } catch (const plush::raster::ImageError& e) {
        throw EInvalidGraphic("Icon image is not valid: %s", std::string(e.what()));
    }
    // Areas are compared in 64 bits, so large sides cannot overflow int. The strict comparison
    // keeps the first of equals: with 16x16, 32x32 and 32x32 (256, 1024, 1024) the second image
    // wins.
    const plush::raster::IconImage* largest = &images.front();
    for (const plush::raster::IconImage& image : images)
        if (1ll * image.surface.Width() * image.surface.Height() >
            1ll * largest->surface.Width() * largest->surface.Height())
            largest = &image;
    plush::raster::Surface image = largest->surface;
    // AC_SRC_ALPHA in Draw expects colours already multiplied by alpha: a channel of 200 at alpha
    // 128 becomes about 100.
    plush::raster::Premultiply(image);
    Take(std::move(image), std::vector<std::uint8_t>(Bytes.begin(), Bytes.end()));
}

void TIcon::Assign(TPersistent* Source) {
    if (!Source) return Take({}, {});
    if (auto* picture = dynamic_cast<TPicture*>(Source)) {
        if (!picture->Graphic()) return Take({}, {});
        return Assign(picture->Graphic());
    }
    auto* icon = dynamic_cast<TIcon*>(Source);
    if (!icon) return TGraphic::Assign(Source);
    // Going on would lose the reference: Take clears it before it is read back from the same
    // object.
    if (icon == this) return;
    Take(icon->FImage, icon->FBytes);
    SetReference(icon->Reference());
}

void TIcon::Draw(TCanvas& Canvas, const TRect& Rect) {
    HDC dst = Canvas.Handle();
    if (!FDC) {
        BITMAPINFO info{};
        // The negative height makes the DIB top-down, so its rows lie in the order of FImage. At
        // 32 bits a row needs no padding, which lets one memcpy of width * height * 4 bytes fill
        // it.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), Width(), -Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        FBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        FDC = FBitmap ? CreateCompatibleDC(nullptr) : nullptr;
        // Releases a bitmap made without a DC and draws nothing; the next Draw tries again.
        if (!FDC) return FreeContext();
        std::memcpy(bits, FImage.Data(),
                    static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()) * 4);
        FOldBitmap = SelectObject(FDC, FBitmap);
    }
    GdiAlphaBlend(dst, Rect.left, Rect.top, Rect.Width(), Rect.Height(), FDC, 0, 0, Width(), Height(),
                  BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}
