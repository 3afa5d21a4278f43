// The denser sets of the skins and pictures: their sizes follow the 1× ones by the
// rounding the generator documents, and they are drawn at their own resolution, not
// stretched from 1×.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster/Codecs.h"
#include "tools/ArtScale.h"

namespace {

using plush::raster::DecodeBmp;
using plush::raster::DecodeIco;
using plush::raster::PixelA;
using plush::raster::ReadFileBytes;
using plush::raster::Surface;
using plush::tools::ArtScale;
using plush::tools::ScaledPath;

Surface Skin(const std::string& path) {
    return DecodeBmp(ReadFileBytes(std::string(PLUSH_SOURCE_DIR) + "/resources/" + path));
}

TEST(ArtScale, RoundsHalvesUpAsMulDivDoes) {
    struct Case {
        float scale;
        int length, px;
    } cases[] = {{1, 27, 27},    {1.5f, 27, 41}, {1.5f, 3, 5}, {1.5f, 17, 26}, {1.5f, 1, 2},
                 {1.5f, 20, 30}, {2, 27, 54},    {2, 1, 2},    {3, 27, 81},    {3, 1, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(ArtScale{c.scale}.Px(c.length), c.px) << c.length << " at " << c.scale;
    EXPECT_FLOAT_EQ(ArtScale{1}.Coord(15.5f), 15.5f);
    EXPECT_FLOAT_EQ(ArtScale{1.5f}.Coord(15.5f), 23.75f) << "23 from the whole 15, then half of 1.5";
    EXPECT_FLOAT_EQ(ArtScale{2}.Coord(0.8f), 1.6f);
}

TEST(ArtScale, NamesDenserTwinsBesideTheFile) {
    struct Case {
        const char* path;
        float scale;
        const char* expected;
    } cases[] = {{"skins/button.bmp", 1, "skins/button.bmp"},
                 {"skins/button.bmp", 1.5f, "skins/button@1.5x.bmp"},
                 {"skins/button.bmp", 2, "skins/button@2x.bmp"},
                 {"pictures/folder.ico", 3, "pictures/folder@3x.ico"},
                 {"a.dir/noext", 2, "a.dir/noext@2x"}};
    for (const Case& c : cases)
        EXPECT_EQ(ScaledPath(c.path, ArtScale{c.scale}), c.expected);
}

// Sizes worked out by hand: every length rounds half up; a strip's frames round one by
// one (27 rows are 41 at 1.5×), so the strip is frames × 41 rows, not 81 × 1.5.
struct SizeCase {
    const char* path;
    int width, height, bitsPerPixel;
};

TEST(SkinScales, DenserSkinsHaveTheScaledSizesAndTheirDepth) {
    const SizeCase cases[] = {
        {"skins/item@1.5x.bmp", 26, 30, 24},   {"skins/item@2x.bmp", 34, 40, 24},
        {"skins/item@3x.bmp", 51, 60, 24},     {"skins/editA@1.5x.bmp", 30, 123, 32},
        {"skins/editA@2x.bmp", 40, 162, 32},   {"skins/editA@3x.bmp", 60, 243, 32},
        {"skins/editB@1.5x.bmp", 30, 123, 32}, {"skins/editB@2x.bmp", 40, 162, 32},
        {"skins/editB@3x.bmp", 60, 243, 32},   {"skins/button@1.5x.bmp", 36, 164, 32},
        {"skins/button@2x.bmp", 48, 216, 32},  {"skins/button@3x.bmp", 72, 324, 32},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.path);
        plush::raster::BmpInfo info;
        const Surface s =
            DecodeBmp(ReadFileBytes(std::string(PLUSH_SOURCE_DIR) + "/resources/" + c.path), &info);
        EXPECT_EQ(s.Width(), c.width);
        EXPECT_EQ(s.Height(), c.height);
        EXPECT_EQ(info.bitsPerPixel, c.bitsPerPixel);
    }
}

TEST(SkinScales, DenserPicturesAreOneAlphaImageOfTheScaledSize) {
    const SizeCase cases[] = {
        {"pictures/folder@1.5x.ico", 48, 48, 32},   {"pictures/folder@2x.ico", 64, 64, 32},
        {"pictures/folder@3x.ico", 96, 96, 32},     {"pictures/books@1.5x.ico", 24, 24, 32},
        {"pictures/books@2x.ico", 32, 32, 32},      {"pictures/books@3x.ico", 48, 48, 32},
        {"pictures/computer@1.5x.ico", 96, 96, 32}, {"pictures/computer@2x.ico", 128, 128, 32},
        {"pictures/computer@3x.ico", 192, 192, 32},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.path);
        const auto images = DecodeIco(ReadFileBytes(std::string(PLUSH_SOURCE_DIR) + "/resources/" + c.path));
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].bitsPerPixel, c.bitsPerPixel);
        const Surface& s = images[0].surface;
        ASSERT_EQ(s.Width(), c.width);
        ASSERT_EQ(s.Height(), c.height);
        EXPECT_EQ(PixelA(s.At(0, 0)), 0) << "top-left corner";
        EXPECT_EQ(PixelA(s.At(c.width / 2, c.height / 2)), 255) << "centre";
    }
}

// What the components slice at, at every scale: each frame's edge rows (a 1× row,
// line = 2, 2, 3 device rows) are clear, and the edit rows are one colour from where the
// curve ends (1× column 9: 14, 18, 27) on.
TEST(SkinScales, DenserStripsKeepClearEdgeRowsAndAStraightMiddle) {
    struct Case {
        const char* path;
        int frames, frameHeight, line, straightFrom;
    } cases[] = {{"skins/editA@1.5x.bmp", 3, 41, 2, 14}, {"skins/editB@1.5x.bmp", 3, 41, 2, 14},
                 {"skins/editA@2x.bmp", 3, 54, 2, 18},   {"skins/editB@2x.bmp", 3, 54, 2, 18},
                 {"skins/editA@3x.bmp", 3, 81, 3, 27},   {"skins/editB@3x.bmp", 3, 81, 3, 27},
                 {"skins/button@1.5x.bmp", 4, 41, 2, 0}, {"skins/button@2x.bmp", 4, 54, 2, 0},
                 {"skins/button@3x.bmp", 4, 81, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Surface s = Skin(c.path);
        ASSERT_EQ(s.Height(), c.frames * c.frameHeight);
        for (int f = 0; f < c.frames; ++f)
            for (int r = 0; r < c.line; ++r)
                for (int x = 0; x < s.Width(); ++x) {
                    ASSERT_EQ(s.At(x, f * c.frameHeight + r), 0u)
                        << "frame " << f << " row " << r << " x " << x;
                    ASSERT_EQ(s.At(x, (f + 1) * c.frameHeight - 1 - r), 0u) << "frame " << f << " x " << x;
                }
        if (c.straightFrom == 0) continue;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = c.straightFrom + 1; x < s.Width(); ++x)
                ASSERT_EQ(s.At(x, y), s.At(c.straightFrom, y)) << "row " << y << " column " << x;
    }
}

// The looks' named colours land on the rows the rounding puts them on (1× row r starts
// at device row Px(r)): at 2× the outline is rows 4-5 and 48-49, the gloss rows 6 to 25,
// the lower face rows 26 to 47; at 1.5× the outline starts at row 3, the face at 5, the
// lower face at 20 and ends at 35.
TEST(SkinScales, KeyColorsLandOnTheScaledRows) {
    struct Key {
        const char* path;
        int x, y;
        std::uint32_t color;
    } keys[] = {
        {"skins/editA@2x.bmp", 24, 4, 0x3B5676},    {"skins/editA@2x.bmp", 24, 5, 0x3B5676},
        {"skins/editA@2x.bmp", 24, 6, 0xF0F6FC},    {"skins/editA@2x.bmp", 24, 25, 0xBED7EF},
        {"skins/editA@2x.bmp", 24, 26, 0x96BEE5},   {"skins/editA@2x.bmp", 24, 47, 0xCFE1F2},
        {"skins/editA@2x.bmp", 24, 48, 0x2C496C},   {"skins/editA@2x.bmp", 24, 49, 0x2C496C},
        {"skins/editA@1.5x.bmp", 20, 3, 0x3B5676},  {"skins/editA@1.5x.bmp", 20, 5, 0xF0F6FC},
        {"skins/editA@1.5x.bmp", 20, 19, 0xBED7EF}, {"skins/editA@1.5x.bmp", 20, 20, 0x96BEE5},
        {"skins/editA@1.5x.bmp", 20, 35, 0xCFE1F2}, {"skins/editA@1.5x.bmp", 20, 37, 0x2C496C},
        {"skins/editA@3x.bmp", 36, 6, 0x3B5676},    {"skins/editA@3x.bmp", 36, 9, 0xF0F6FC},
        {"skins/editA@3x.bmp", 36, 38, 0xBED7EF},   {"skins/editA@3x.bmp", 36, 39, 0x96BEE5},
        {"skins/item@2x.bmp", 0, 0, 0xD6E5F2},      {"skins/item@2x.bmp", 1, 1, 0xD6E5F2},
        {"skins/item@2x.bmp", 16, 0, 0x8B9EAC},     {"skins/item@2x.bmp", 16, 2, 0xEEF4F6},
        {"skins/item@2x.bmp", 16, 4, 0xE2E7EE},     {"skins/item@2x.bmp", 16, 17, 0xBFDAED},
        {"skins/item@2x.bmp", 16, 18, 0x8FBDE4},    {"skins/item@2x.bmp", 16, 36, 0xDEECF9},
        {"skins/item@2x.bmp", 16, 39, 0x9BACB6},    {"skins/button@2x.bmp", 0, 6, 0x3B5676},
        {"skins/button@2x.bmp", 1, 40, 0x2C496C},   {"skins/button@2x.bmp", 16, 28, 0x507DAE},
        {"skins/button@2x.bmp", 17, 28, 0x507DAE},  {"skins/button@2x.bmp", 16, 24, 0xE3E8F1},
        {"skins/button@2x.bmp", 16, 26, 0xF4F6FA},
    };
    for (const Key& k : keys)
        EXPECT_EQ(Skin(k.path).At(k.x, k.y), 0xFF000000u | k.color)
            << k.path << " (" << k.x << "," << k.y << ")";
}

// Where 1× has a hard edge, 2× has one too, between two device pixels: a stretch of the
// 1× strip with a smoothing filter would put a blended pixel on it.
TEST(SkinScales, HardEdgesStayOneDevicePixelSharpAt2x) {
    const Surface one = Skin("skins/editA.bmp"), two = Skin("skins/editA@2x.bmp");
    // Down the straight part: clear above the outline, the outline, the face.
    EXPECT_LE(PixelA(one.At(12, 1)), 0x26);
    EXPECT_EQ(PixelA(one.At(12, 2)), 255);
    EXPECT_LE(PixelA(two.At(24, 3)), 0x26) << "above the outline";
    EXPECT_EQ(two.At(24, 4), two.At(24, 5)) << "the outline's two rows";
    EXPECT_EQ(PixelA(two.At(24, 4)), 255);
    EXPECT_EQ(two.At(24, 6), 0xFFF0F6FCu) << "the face's first row, unblended";
    // Across the end at mid-height: clear, then the outline in full.
    EXPECT_LE(PixelA(one.At(0, 13)), 0x26);
    EXPECT_EQ(PixelA(one.At(1, 13)), 255);
    for (int y : {26, 27}) {
        EXPECT_LE(PixelA(two.At(1, y)), 0x26) << y;
        EXPECT_EQ(PixelA(two.At(2, y)), 255) << y;
    }
}

// A nearest-neighbour stretch repeats each 1× pixel over a 2×2 block; the drawn 2× strip
// has blocks that differ along the curve, and the arrow's sides step one device pixel
// per row where a stretch would step two.
TEST(SkinScales, TwoXIsDrawnAtItsOwnResolution) {
    const Surface edit = Skin("skins/editA@2x.bmp");
    int curveBlocks = 0;
    for (int y = 0; y + 1 < 54; y += 2)
        for (int x = 0; x < 18; x += 2)
            curveBlocks += edit.At(x, y) != edit.At(x + 1, y) || edit.At(x, y) != edit.At(x, y + 1) ||
                           edit.At(x, y) != edit.At(x + 1, y + 1);
    EXPECT_GT(curveBlocks, 20) << "the curve's antialiasing is finer than 1× pixels";

    const Surface button = Skin("skins/button@2x.bmp");
    const auto outline = 0xFF507DAEu;
    for (int y = 24; y <= 28; ++y) {
        const int from = 10 + (y - 22); // the arrow's left edge moves one column a row
        EXPECT_EQ(button.At(from, y), outline) << "row " << y;
        EXPECT_EQ(button.At(from - 1, y), button.At(3, y)) << "left of the arrow, row " << y;
    }
}

} // namespace
