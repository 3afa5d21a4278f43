// The three item pictures, drawn from rounded shapes in 1× coordinates: a folder, a
// stack of books and a computer.
#include "tools/PictureCanvas.h"
#include "tools/SkinArt.h"

namespace plush::tools {

raster::Surface DrawFolderPicture(ArtScale scale) {
    PictureCanvas c(32, 32, scale);
    c.Shadow({3, 9, 31, 30, 2}, 0.3f, 1.5f);
    // The back of the folder with its tab, green.
    c.Framed({2, 4, 14, 11, 1.5f}, Hex(0x2E6B1F), Hex(0x8ED166), Hex(0x6DBE45));
    c.Framed({2, 7, 29, 27, 1.5f}, Hex(0x2E6B1F), Hex(0x7CC755), Hex(0x3F8F2A));
    // A document with lines of text.
    c.Framed({5, 1, 18, 20, 0.8f}, Hex(0x8A939E), Hex(0xFFFFFF), Hex(0xEEF1F4));
    for (int line = 0; line < 5; ++line)
        c.Fill({7, 4.f + 2 * line, line == 4 ? 12.f : 16.f, 5.f + 2 * line, 0}, Hex(0x9AA4B0));
    // A photograph: sky, sun and a green hill.
    const RoundRect photo{15.5f, 4.5f, 26.5f, 13.5f, 0};
    c.Framed({14, 3, 28, 15, 0.8f}, Hex(0x8A939E), Hex(0xFFFFFF), Hex(0xF2F4F6));
    c.FillGradient(photo, Hex(0x5AAEF0), Hex(0xCDE8FB));
    c.FillClipped({22, 5.5f, 25, 8.5f, 1.5f}, photo, Hex(0xFFD84A));
    c.FillClipped({12, 8.5f, 26, 22.5f, 7}, photo, Hex(0x4CA63A));
    // The front, blue, with a light edge along its top.
    c.Framed({1, 12, 30, 28, 1.5f}, Hex(0x1F5A94), Hex(0x8ACBF3), Hex(0x2F7FC8));
    c.Fill({2.5f, 13, 28.5f, 14, 0}, Hex(0xD2ECFC), 0.8f);
    return c.ToStraightAlpha();
}

raster::Surface DrawBooksPicture(ArtScale scale) {
    PictureCanvas c(16, 16, scale);
    c.Shadow({1.5f, 3.5f, 15.5f, 15.5f, 1}, 0.25f, 1);
    struct Book {
        float left, top, right;
        std::uint32_t dark, light, cover;
    };
    // Bottom to top: red, green, blue, each 4 rows with its pages at the right end.
    const Book books[] = {{0.5f, 11, 15, 0x7A1D17, 0xE0574C, 0xB9322A},
                          {1.5f, 7, 14, 0x1F5C1D, 0x64C25E, 0x3A9536},
                          {1, 3, 14.5f, 0x1A3A7A, 0x6F97E6, 0x3565C0}};
    for (const Book& b : books) {
        c.Framed({b.left, b.top, b.right, b.top + 4, 0.8f}, Hex(b.dark), Hex(b.light), Hex(b.cover));
        c.FillGradient({b.right - 4, b.top + 1, b.right - 0.5f, b.top + 3, 0}, Hex(0xFBF6E6), Hex(0xE4D9B8));
        c.Fill({b.left + 2, b.top + 1, b.left + 3, b.top + 3, 0}, Hex(0xF2D36B), 0.9f); // the spine's band
    }
    return c.ToStraightAlpha();
}

raster::Surface DrawComputerPicture(ArtScale scale) {
    PictureCanvas c(64, 64, scale);
    c.Shadow({8, 54, 62, 59, 2.5f}, 0.2f, 2);
    // The tower, right.
    c.Framed({44, 9, 61, 58, 2.5f}, Hex(0x555A61), Hex(0xE8EBEE), Hex(0xB3B8BF));
    for (int bay = 0; bay < 2; ++bay)
        c.Framed({47, 14.f + 5 * bay, 58, 18.f + 5 * bay, 0.8f}, Hex(0x6B727A), Hex(0xC4C9CF), Hex(0x9CA2AA));
    c.Framed({50, 44, 55, 49, 2.5f}, Hex(0x5F666E), Hex(0xC9CED4), Hex(0x8C939B));
    c.Fill({48, 52, 50.5f, 53.5f, 0.7f}, Hex(0x46D04A));
    // The monitor, left, on its stand.
    c.FillGradient({19, 39, 27, 48, 0}, Hex(0x8C939B), Hex(0xB5BAC1));
    c.Framed({10, 46, 36, 52, 2.5f}, Hex(0x555A61), Hex(0xD3D7DC), Hex(0x959BA3));
    c.Framed({2, 7, 43, 41, 3}, Hex(0x464C53), Hex(0xDDE1E5), Hex(0xA3A9B1));
    c.Framed({5, 10, 40, 37, 1}, Hex(0x2A3440), Hex(0x3A7FE0), Hex(0x0F3A8A));
    c.Fill({6, 11, 39, 21, 1}, Hex(0xFFFFFF), 0.16f); // the glass catches the light
    c.Fill({20.5f, 38, 24.5f, 39.5f, 0.7f}, Hex(0x5BC0F8));
    return c.ToStraightAlpha();
}

} // namespace plush::tools
