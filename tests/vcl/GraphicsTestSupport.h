// Test support for the graphics classes: image files written byte by byte (BMP,
// and icons holding PNG images), a component holding every graphics property, and
// a guard that checks no GDI object outlives a test.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vcl/core/Classes.h"
#include "platform/vcl/graphics/Graphics.h"

namespace plush::test {

// Pixels are 0xAARRGGBB, rows top-down. A 24-bit file drops the alpha byte.
std::vector<std::uint8_t> BmpFile(int width, int height, const std::vector<std::uint32_t>& pixels, int bits);
// Straight-alpha pixels as PNG (through the codec, which has tests of its own).
std::vector<std::uint8_t> PngFile(int width, int height, const std::vector<std::uint32_t>& pixels);
// An icon file with one PNG image per entry.
std::vector<std::uint8_t> IcoFile(const std::vector<std::vector<std::uint8_t>>& pngs,
                                  const std::vector<int>& sizes);

// A 32-bit bitmap filled with one pixel value.
void FillBitmap(TBitmap& bitmap, int width, int height, std::uint32_t pixel);
std::uint32_t PixelAt(TBitmap& bitmap, int x, int y);

// Fails the test when GDI objects made during it are still alive at its end.
class GdiLeakCheck : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    std::size_t m_start = 0;
};

} // namespace plush::test

// A component with a colour, a font, a bitmap and a picture, for the form reader.
class TGraphicsHolder : public TComponent {
    PLUSH_CLASS(TGraphicsHolder)

  public:
    explicit TGraphicsHolder(TComponent* owner);
    TColor FColor = clWindow;
    TFont* Font() { return &FFont; }
    TBitmap* Glyph() { return &FGlyph; }
    TPicture* Picture() { return &FPicture; }

  private:
    TFont FFont;
    TBitmap FGlyph;
    TPicture FPicture;
};
