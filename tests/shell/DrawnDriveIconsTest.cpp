// The drive icons of our own drawing: premultiplied, clear round their shapes,
// one picture per kind at any size.
#include <gtest/gtest.h>

#include "platform/shell/DrawnDriveIcons.h"

using namespace plush;
using namespace plush::shell;

// Draws each kind at three sizes and counts pixels, since the exact picture is free to change
// while opacity, premultiplication and difference from the other kinds are not.
TEST(DrawnDriveIcons, EachKindIsAShapeOnAClearGround) {
    for (int size : {16, 32, 7}) {
        std::vector<raster::Surface> icons;
        for (int k = 0; k < kDriveKindCount; ++k) {
            SCOPED_TRACE(std::to_string(size) + " kind " + std::to_string(k));
            raster::Surface icon = DrawnDriveIcon(static_cast<DriveKind>(k), size);
            ASSERT_EQ(icon.Width(), size);
            ASSERT_EQ(icon.Height(), size);
            int opaque = 0, premultiplied = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const raster::Pixel p = icon.At(x, y);
                    opaque += raster::PixelA(p) == 255;
                    // Premultiplied means no colour channel exceeds alpha, so a fully clear pixel
                    // has to be all zero.
                    premultiplied += raster::PixelR(p) <= raster::PixelA(p) &&
                                     raster::PixelG(p) <= raster::PixelA(p) &&
                                     raster::PixelB(p) <= raster::PixelA(p);
                }
            EXPECT_EQ(premultiplied, size * size);
            // Integer division makes the floors 42, 170 and 8 opaque pixels for sizes 16, 32 and
            // 7.
            EXPECT_GT(opaque, size * size / 6);
            if (size >= 16) {
                EXPECT_EQ(icon.At(0, 0), 0u) << "the corners are clear";
            }
            // The list holds only earlier kinds at this size, so each pair is compared once; a
            // single differing pixel is enough.
            for (const raster::Surface& other : icons) {
                int same = 0;
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        same += icon.At(x, y) == other.At(x, y);
                EXPECT_LT(same, size * size) << "each kind has a picture of its own";
            }
            // Moved last, because the checks above still read the icon.
            icons.push_back(std::move(icon));
        }
    }
}
