// Icons written by the generator read back through the platform's icon decoder.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/raster/Codecs.h"
#include "tools/IcoWriter.h"

namespace {

using plush::raster::DecodeIco;
using plush::raster::MakePixel;
using plush::raster::Surface;
using plush::tools::EncodeIco32;
using plush::tools::EncodeIco4;
using plush::tools::IndexedImage;

// 3 x 2, odd width so rows need padding; one masked pixel.
IndexedImage Tiny() {
    IndexedImage image;
    image.width = 3;
    image.height = 2;
    image.palette[1] = 0xFF0000;
    image.palette[2] = 0x00FF00;
    image.palette[15] = 0xFFFFFF;
    // The indices run row by row from the top. With a width of 3, index 3 is pixel (0, 1), the
    // masked one, and index 5 is (2, 1), which holds palette entry 2 and so has to read back
    // green.
    image.indices = {1, 2, 15, 15, 1, 2};
    image.transparent = {false, false, false, true, false, false};
    return image;
}

TEST(IcoWriter, SixteenColorImageReadsBack) {
    const auto images = DecodeIco(EncodeIco4(Tiny()));
    ASSERT_EQ(images.size(), 1u);
    const Surface& s = images[0].surface;
    EXPECT_EQ(images[0].bitsPerPixel, 4);
    ASSERT_EQ(s.Width(), 3);
    ASSERT_EQ(s.Height(), 2);
    EXPECT_EQ(s.At(0, 0), MakePixel(0, 0, 255, 255));
    EXPECT_EQ(s.At(1, 0), MakePixel(0, 255, 0, 255));
    EXPECT_EQ(s.At(2, 0), MakePixel(255, 255, 255, 255));
    EXPECT_EQ(plush::raster::PixelA(s.At(0, 1)), 0) << "masked";
    EXPECT_EQ(s.At(2, 1), MakePixel(0, 255, 0, 255));
}

TEST(IcoWriter, AlphaImageReadsBackInStraightAlpha) {
    Surface image(2, 2);
    image.Set(0, 0, MakePixel(10, 20, 30, 128));
    image.Set(1, 1, MakePixel(40, 50, 60, 255));
    const auto images = DecodeIco(EncodeIco32(image));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].bitsPerPixel, 32);
    // Multiplied by its alpha of 128 this pixel would be about (5, 10, 15), so equality here shows
    // that neither the writer nor the decoder premultiplies.
    EXPECT_EQ(images[0].surface.At(0, 0), MakePixel(10, 20, 30, 128));
    EXPECT_EQ(images[0].surface.At(1, 1), MakePixel(40, 50, 60, 255));
    EXPECT_EQ(plush::raster::PixelA(images[0].surface.At(1, 0)), 0);
}

TEST(IcoWriter, RefusesImagesItCannotDescribe) {
    IndexedImage wrongCount = Tiny();
    // Leaves 5 indices for 3 x 2 = 6 pixels.
    wrongCount.indices.pop_back();
    EXPECT_THROW(EncodeIco4(wrongCount), std::invalid_argument);
    // An icon directory entry stores each side in one byte, with 0 standing for 256, so 257 is the
    // first width that has no encoding.
    EXPECT_THROW(EncodeIco32(Surface(257, 1)), std::invalid_argument);
    EXPECT_THROW(EncodeIco32(Surface()), std::invalid_argument);
}

} // namespace
