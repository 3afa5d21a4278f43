// TBitmap: a picture of 32-bit BGRA pixels in a DIB section, with a canvas whose
// handle is a memory DC holding the bitmap. PixelFormat says how the bitmap is read
// and written as a file (24 bits: no alpha, every alpha byte 255); in memory every
// pixel has four bytes. AlphaFormat says how Draw treats the alpha byte.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/raster/Surface.h"
#include "platform/vcl/graphics/TGraphic.h"
#include "platform/win32/Types.h"

enum TPixelFormat { pf24bit, pf32bit };
// afIgnored: Draw copies all four bytes; afDefined: straight alpha, Draw blends;
// afPremultiplied: premultiplied alpha, Draw blends. Setting it converts no pixel.
enum TAlphaFormat { afIgnored, afDefined, afPremultiplied };

class TBitmapCanvas;

class TBitmap : public TGraphic {
    PLUSH_CLASS(TBitmap)

  public:
    TBitmap();
    ~TBitmap() override;

    // A deep copy of a bitmap; a picture or another graphic is drawn into a 32-bit
    // premultiplied bitmap of its size; null empties the bitmap.
    void Assign(TPersistent* Source) override;

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    void SetWidth(int Value) override { SetSize(Value, FHeight); }
    void SetHeight(int Value) override { SetSize(FWidth, Value); }
    // Keeps the pixels of the area old and new size share; new pixels are 0 (255 alpha
    // in 24 bits). Negative sizes count as 0; beyond 16384 a side or 256 MiB of pixels
    // raises EInvalidGraphic.
    void SetSize(int NewWidth, int NewHeight);
    bool Empty() const override { return FWidth == 0 || FHeight == 0; }

    TCanvas* Canvas();
    HBITMAP Handle() const { return FHandle; } // 0 while empty

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat Value); // to 24 bits: every alpha byte becomes 255
    TAlphaFormat AlphaFormat() const { return FAlphaFormat; }
    void SetAlphaFormat(TAlphaFormat Value);

    // Row Row's pixels, left to right, each 0xAARRGGBB (bytes B, G, R, A in memory); the
    // canvas draws into the same memory. A row outside the bitmap raises EInvalidGraphic.
    std::uint32_t* ScanLine(int Row);

    // BMP (24 bits: pf24bit, alpha 255; 32 bits: pf32bit, the bytes as stored, afIgnored)
    // or PNG (pf32bit, premultiplied, afPremultiplied).
    void LoadFromBytes(std::span<const std::uint8_t> Bytes) override;
    // 24-bit BMP for pf24bit, PNG for premultiplied pixels (which it gives back exactly),
    // else 32-bit BMP.
    std::vector<std::uint8_t> SaveToBytes() const override;

    // The pixels as a surface (a copy), and a bitmap made from one.
    plush::raster::Surface ToSurface() const;
    void LoadFromSurface(const plush::raster::Surface& Surface, TPixelFormat Format, TAlphaFormat Alpha);

  protected:
    void Draw(TCanvas& Canvas, const TRect& Rect) override;

  private:
    friend class TBitmapCanvas;

    enum class TKeep { Pixels, Nothing };
    void NewImage(int width, int height, TKeep keep);
    void FreeContext();
    void BlendTo(HDC dst, const TRect& rect, HDC src);

    HBITMAP FHandle = nullptr;
    std::uint32_t* FBits = nullptr;
    int FWidth = 0;
    int FHeight = 0;
    TPixelFormat FPixelFormat = pf32bit;
    TAlphaFormat FAlphaFormat = afIgnored;
    std::unique_ptr<TBitmapCanvas> FCanvas;
};
