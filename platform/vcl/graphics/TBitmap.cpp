// TBitmap: the DIB section, its size and formats, rows, and the canvas.
#include "platform/vcl/graphics/TBitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/graphics/TBitmapCanvas.h"

namespace {

// Owns a 32-bit DIB section and keeps its handle, pixel pointer and size in step. Changes of size
// and loads from a surface go through NewImage, which builds the replacement completely before
// releasing the old image. The canvas is made on demand and may hold the section selected in a
// memory DC, so that DC is let go before the section is deleted. Formats are kept beside the
// pixels, and 24-bit format forces each alpha byte to 255.
constexpr long long kMaxSide = 16384;
constexpr long long kMaxBytes = 256ll << 20;

HBITMAP CreateTopDownSection(int width, int height, std::uint32_t** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the section top-down, so row 0 comes first in memory. With four
    // bytes a pixel rows need no padding, which lets ScanLine and the copies use the width as the
    // stride.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* raw = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &raw, nullptr, 0);
    *bits = static_cast<std::uint32_t*>(raw);
    return bitmap;
}

} // namespace

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
    // The canvas goes first: its DC may still have the bitmap selected, and GDI does not delete a
    // bitmap in that state. It also holds a reference to this object.
    FCanvas.reset();
    if (FHandle) DeleteObject(FHandle);
}

TCanvas* TBitmap::Canvas() {
    if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(*this);
    return FCanvas.get();
}

void TBitmap::FreeContext() {
    if (FCanvas) FCanvas->FreeContext();
}

// A new image of the given size; with TKeep::Pixels the pixels the old and the new one
// share are copied. Nothing changes when it fails.
void TBitmap::NewImage(int width, int height, TKeep keep) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width > kMaxSide || height > kMaxSide || 4ll * width * height > kMaxBytes)
        throw EInvalidGraphic("Bitmap size %d x %d is too large", width, height);
    HBITMAP handle = nullptr;
    std::uint32_t* bits = nullptr;
    if (width > 0 && height > 0) {
        handle = CreateTopDownSection(width, height, &bits);
        // Within the limits above, the pixels are refused only when memory runs out.
        if (!handle || !bits)
            throw EOutOfMemory("not enough memory for a bitmap of %d \u00D7 %d", width, height);
        const std::uint32_t fill = FPixelFormat == pf24bit ? 0xFF000000u : 0u;
        std::fill(bits, bits + static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
        const int rows = std::min(height, FHeight);
        const auto columns = static_cast<std::size_t>(std::min(width, FWidth));
        for (int y = 0; y < rows && FBits && keep == TKeep::Pixels; ++y)
            std::memcpy(bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                        FBits + static_cast<std::size_t>(y) * static_cast<std::size_t>(FWidth), columns * 4);
    }
    FreeContext();
    if (FHandle) DeleteObject(FHandle);
    FHandle = handle;
    FBits = bits;
    FWidth = width;
    FHeight = height;
}

void TBitmap::SetSize(int NewWidth, int NewHeight) {
    // The sizes are clamped as NewImage clamps them, so a negative size on an empty bitmap counts
    // as no change.
    if (std::max(NewWidth, 0) == FWidth && std::max(NewHeight, 0) == FHeight) return;
    NewImage(NewWidth, NewHeight, TKeep::Pixels);
    ForgetReference();
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    if (Value == FPixelFormat) return;
    FPixelFormat = Value;
    if (Value == pf24bit) {
        FAlphaFormat = afIgnored;
        const std::size_t count = static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight);
        // An empty bitmap has a count of 0, so the null FBits is not touched.
        for (std::size_t i = 0; i < count; ++i)
            FBits[i] |= 0xFF000000u;
    }
    ForgetReference();
    Changed();
}

void TBitmap::SetAlphaFormat(TAlphaFormat Value) {
    if (Value == FAlphaFormat) return;
    FAlphaFormat = Value;
    Changed();
}

// The pointer goes stale once the size changes or a surface is loaded, as both replace the
// section.
std::uint32_t* TBitmap::ScanLine(int Row) {
    if (Row < 0 || Row >= FHeight || !FBits) throw EInvalidGraphic("Scan line index out of range");
    return FBits + static_cast<std::size_t>(Row) * static_cast<std::size_t>(FWidth);
}

plush::raster::Surface TBitmap::ToSurface() const {
    plush::raster::Surface surface(FWidth, FHeight);
    if (FBits && !surface.IsEmpty())
        std::memcpy(surface.Data(), FBits,
                    static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight) * 4);
    return surface;
}

void TBitmap::LoadFromSurface(const plush::raster::Surface& Surface, TPixelFormat Format,
                              TAlphaFormat Alpha) {
    // The size is set before the formats so that a throw here leaves those unchanged too. The old
    // pixels are not kept, since the surface overwrites the whole image.
    NewImage(Surface.Width(), Surface.Height(), TKeep::Nothing);
    FPixelFormat = Format;
    FAlphaFormat = Format == pf24bit ? afIgnored : Alpha;
    if (FBits)
        std::memcpy(FBits, Surface.Data(),
                    static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight) * 4);
    if (Format == pf24bit)
        for (std::size_t i = 0; i < static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight); ++i)
            FBits[i] |= 0xFF000000u;
    ForgetReference();
    Changed();
}
