// TIcon: a picture read from an icon file. It shows the file's largest image
// (the first of equal ones), drawn blended with its alpha; the file's bytes are
// kept, so saving gives the same file back.
#pragma once

#include "platform/raster/Surface.h"
#include "platform/vcl/graphics/TGraphic.h"
#include "platform/win32/Types.h"

class TIcon : public TGraphic {
    PLUSH_CLASS(TIcon)

  public:
    TIcon() = default;
    ~TIcon() override;

    // A copy of another icon, or of a picture holding one; null empties the icon.
    void Assign(TPersistent* Source) override;

    int Width() const override { return FImage.Width(); }
    int Height() const override { return FImage.Height(); }
    // An icon's size is its image's: these raise EInvalidGraphic.
    void SetWidth(int Value) override;
    void SetHeight(int Value) override;
    bool Empty() const override { return FImage.IsEmpty(); }

    void LoadFromBytes(std::span<const std::uint8_t> Bytes) override;
    std::vector<std::uint8_t> SaveToBytes() const override { return FBytes; }

    // The shown image, premultiplied.
    const plush::raster::Surface& Image() const { return FImage; }

  protected:
    void Draw(TCanvas& Canvas, const TRect& Rect) override;

  private:
    void FreeContext();
    void Take(plush::raster::Surface image, std::vector<std::uint8_t> bytes);

    plush::raster::Surface FImage;
    std::vector<std::uint8_t> FBytes;
    // Made on the first Draw: the image in a DIB section, selected into a memory DC.
    HBITMAP FBitmap = nullptr;
    HDC FDC = nullptr;
    HGDIOBJ FOldBitmap = nullptr;
};
