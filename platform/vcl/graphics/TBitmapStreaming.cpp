// TBitmap: reading and writing image files, copying, and the published table the
// form reader and writer use (Data = { bytes }, or File = 'skins/item.bmp').
#include "platform/raster/Codecs.h"
#include "platform/raster/Kernels.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/graphics/TBitmap.h"
#include "platform/vcl/graphics/TCanvas.h"
#include "platform/vcl/graphics/TPicture.h"

using plush::raster::ImageError;
using plush::raster::ImageFormat;

namespace {

// Turns BMP or PNG bytes into the bitmap's pixels and back, and copies pixels from other graphics.
// Loading picks the decoder from the content, then passes a surface, a pixel format and an alpha
// format to LoadFromSurface; saving starts from ToSurface and lets the two formats choose the
// encoding. In the published table the pixels and the file name are alternatives, because Data is
// left out once the bitmap has a reference.
const TEnumInfo kAlphaFormatInfo{"TAlphaFormat", {"afIgnored", "afDefined", "afPremultiplied"}};

// The pixels are stored when the bitmap has some and names no file of the resources.
TPropInfo DataProperty() {
    TPropInfo p = PublishBinary<TBitmap>(
        "Data", [](TBitmap& b) { return b.SaveToBytes(); },
        [](TBitmap& b, const std::vector<std::uint8_t>& v) { b.LoadFromBytes(v); });
    p.Stored = [](TObject& o) {
        auto& b = static_cast<TBitmap&>(o);
        return b.Reference().empty() && !b.Empty();
    };
    return p;
}

TPropInfo FileProperty() {
    return PublishString<TBitmap>(
        "File", [](TBitmap& b) { return b.Reference(); },
        [](TBitmap& b, const std::string& v) { b.LoadFromReference(v); });
}

} // namespace

// AlphaFormat comes after the pixels, which reset it when they are read.
PLUSH_DEFINE_CLASS(TBitmap, TGraphic,
                   {.Properties = {DataProperty(), FileProperty(),
                                   PublishEnum<TBitmap>("AlphaFormat", kAlphaFormatInfo,
                                                        &TBitmap::AlphaFormat, &TBitmap::SetAlphaFormat,
                                                        std::optional<TAlphaFormat>(afIgnored))}})

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> Bytes) {
    plush::raster::Surface surface;
    TPixelFormat format = pf32bit;
    TAlphaFormat alpha = afIgnored;
    // Decoding fills locals, so bad data raises before the bitmap itself is touched. Codec errors
    // leave here as EInvalidGraphic.
    try {
        switch (plush::raster::DetectImageFormat(Bytes)) {
        case ImageFormat::Bmp: {
            plush::raster::BmpInfo info;
            surface = plush::raster::DecodeBmp(Bytes, &info);
            // A depth other than 24 is held as pf32bit, and alpha stays afIgnored even for a
            // 32-bit BMP.
            format = info.bitsPerPixel == 24 ? pf24bit : pf32bit;
            break;
        }
        case ImageFormat::Png:
            surface = plush::raster::DecodePng(Bytes);
            // PNG stores straight alpha while the bitmap is marked afPremultiplied: a red of 200
            // at alpha 128 becomes about 100.
            plush::raster::Premultiply(surface);
            alpha = afPremultiplied;
            break;
        case ImageFormat::Ico:
            throw EInvalidGraphic("Bitmap image is not valid: the data is an icon");
        case ImageFormat::Unknown:
            throw EInvalidGraphic("Bitmap image is not valid: neither BMP nor PNG data");
        }
    } catch (const ImageError& e) {
        // The codec's text goes in as an argument, so a percent sign in it is not read as a
        // format.
        throw EInvalidGraphic("Bitmap image is not valid: %s", std::string(e.what()));
    }
    LoadFromSurface(surface, format, alpha);
}

// The 24-bit test comes first, so such a bitmap is written without alpha whatever FAlphaFormat
// says. A 32-bit afDefined bitmap becomes a BMP, which loads as afIgnored until the AlphaFormat
// property is read after it.
std::vector<std::uint8_t> TBitmap::SaveToBytes() const {
    if (Empty()) return {};
    plush::raster::Surface surface = ToSurface();
    if (FPixelFormat == pf24bit) return plush::raster::EncodeBmp(surface, 24);
    if (FAlphaFormat != afPremultiplied) return plush::raster::EncodeBmp(surface, 32);
    // Undoes the multiplication made on loading, since PNG expects straight alpha.
    plush::raster::Unpremultiply(surface);
    return plush::raster::EncodePng(surface);
}

void TBitmap::Assign(TPersistent* Source) {
    if (!Source) return LoadFromSurface({}, pf32bit, afIgnored);
    // A picture holding no graphic passes null on, which empties this bitmap.
    if (auto* picture = dynamic_cast<TPicture*>(Source)) return Assign(picture->Graphic());
    if (auto* bitmap = dynamic_cast<TBitmap*>(Source)) {
        if (bitmap == this) return;
        LoadFromSurface(bitmap->ToSurface(), bitmap->FPixelFormat, bitmap->FAlphaFormat);
        // With the reference copied too, the copy is also stored by file name instead of by its
        // pixels.
        SetReference(bitmap->Reference());
        return;
    }
    auto* graphic = dynamic_cast<TGraphic*>(Source);
    if (!graphic) return TGraphic::Assign(Source);
    // Another kind of picture is drawn over transparent black, which leaves its pixels
    // premultiplied.
    LoadFromSurface(plush::raster::Surface(graphic->Width(), graphic->Height()), pf32bit, afPremultiplied);
    // A graphic of zero size leaves nothing to draw on.
    if (!Empty()) Canvas()->Draw(0, 0, graphic);
}
