// The generated files as the program reads them: checked in unchanged, of the right
// size and depth, and with the strips' frame layout intact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/Codecs.h"
#include "tools/SkinFiles.h"

namespace {

using plush::raster::BmpInfo;
using plush::raster::DecodeBmp;
using plush::raster::PixelA;
using plush::raster::PixelB;
using plush::raster::PixelG;
using plush::raster::PixelR;
using plush::raster::ReadFileBytes;
using plush::raster::Surface;

// The path starts from the PLUSH_SOURCE_DIR macro, so the tests read the checked-in resources of
// the source tree.
std::string Resource(const std::string& path) {
    return std::string(PLUSH_SOURCE_DIR) + "/resources/" + path;
}

TEST(SkinFiles, CheckedInFilesEqualTheGeneratorsOutput) {
    // The generator runs twice so that output that varies between runs is reported as such and not
    // mistaken for an out-of-date file.
    const auto first = plush::tools::GenerateFiles();
    const auto second = plush::tools::GenerateFiles();
    // Has to be fatal, because the loop indexes both lists by the first one's size. The checks
    // inside the loop are not fatal, so one run names every file that needs regenerating.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].path);
        EXPECT_EQ(first[i].bytes, second[i].bytes) << "two runs differ";
        EXPECT_EQ(ReadFileBytes(Resource(first[i].path)), first[i].bytes)
            << "out of date: run plush_skingen and check the result in";
    }
}

std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (std::uint8_t b : bytes)
        h = (h ^ b) * 0x100000001B3ULL;
    return h;
}

// The 1× files are what the screenshots and the README's pictures were taken with: drawing
// the denser sets must leave them byte for byte as they were.
TEST(SkinFiles, OneXFilesKeepTheirBytes) {
    struct Case {
        const char* path;
        std::size_t size;
        std::uint64_t fnv1a;
    } cases[] = {{"skins/item.bmp", 1094, 0xD5921FE3A67267EBULL},
                 {"skins/editA.bmp", 6534, 0x2BBDEFB618D9DABBULL},
                 {"skins/editB.bmp", 6534, 0xFF397B1938B9D36CULL},
                 {"skins/button.bmp", 10422, 0x4F6E5CF2AC0153BBULL},
                 {"pictures/folder.ico", 4286, 0x2F7FF05DCD459991ULL},
                 {"pictures/books.ico", 1150, 0x053361A572C098E5ULL},
                 {"pictures/computer.ico", 16958, 0x05B2AF851FC0E7B7ULL},
                 {"MainIcon.ico", 766, 0x4BA789D05C58A5C1ULL}};
    const auto generated = plush::tools::GenerateFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto it = std::find_if(generated.begin(), generated.end(),
                                     [&](const plush::tools::GeneratedFile& f) { return f.path == c.path; });
        ASSERT_NE(it, generated.end());
        EXPECT_EQ(it->bytes.size(), c.size);
        EXPECT_EQ(Fnv1a(it->bytes), c.fnv1a);
    }
}

// What is expected of one bitmap. A frame count of 1 marks a plain opaque image; a larger count
// marks a strip of 27-row frames with alpha, so 3 frames give a height of 81 and 4 give 108.
struct BmpCase {
    const char* path;
    int width, height, bitsPerPixel, frames;
};

class SkinBmp : public ::testing::TestWithParam<BmpCase> {
  protected:
    // Reads the case's file afresh on each call. The info pointer is handed straight to DecodeBmp,
    // and a test that needs just the pixels passes null.
    Surface Decode(BmpInfo* info) const { return DecodeBmp(ReadFileBytes(Resource(GetParam().path)), info); }
};

TEST_P(SkinBmp, HasItsSizeAndDepth) {
    BmpInfo info;
    const Surface s = Decode(&info);
    EXPECT_EQ(s.Width(), GetParam().width);
    EXPECT_EQ(s.Height(), GetParam().height);
    EXPECT_EQ(info.bitsPerPixel, GetParam().bitsPerPixel);
}

TEST_P(SkinBmp, IsPremultipliedOrOpaque) {
    const Surface s = Decode(nullptr);
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const auto p = s.At(x, y);
            const int a = PixelA(p);
            // The single-frame image has to be opaque throughout. For strips the alpha may vary,
            // and the three checks below carry the test.
            if (GetParam().frames == 1) {
                ASSERT_EQ(a, 255) << x << "," << y;
            }
            // A premultiplied channel is the colour scaled by alpha / 255, so it cannot exceed
            // alpha: white at alpha 38 is stored as 38. A straight-alpha file would break this at
            // its soft edges.
            ASSERT_LE(PixelR(p), a) << x << "," << y;
            ASSERT_LE(PixelG(p), a) << x << "," << y;
            ASSERT_LE(PixelB(p), a) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SkinBmp,
                         ::testing::Values(BmpCase{"skins/item.bmp", 17, 20, 24, 1},
                                           BmpCase{"skins/editA.bmp", 20, 81, 32, 3},
                                           BmpCase{"skins/editB.bmp", 20, 81, 32, 3},
                                           BmpCase{"skins/button.bmp", 24, 108, 32, 4}),
                         [](const auto& info) {
                             // A parameterized test's name may hold just letters, digits and
                             // underscores, so the slash and the dot have to go: "skins/editA.bmp"
                             // becomes "editA".
                             std::string name = info.param.path + 6; // past "skins/"
                             return name.substr(0, name.find('.'));
                         });

// Every frame of a strip: its first and last rows are clear, and its shadow (black
// pixels with some alpha) stays soft.
TEST(SkinFiles, StripFramesHaveClearEdgeRowsAndASoftShadow) {
    // The first element is spelled as a std::pair so that the list's element type can be deduced;
    // the bare braces after it are converted to that type.
    for (auto [path, frames] :
         {std::pair{"skins/editA.bmp", 3}, {"skins/editB.bmp", 3}, {"skins/button.bmp", 4}}) {
        SCOPED_TRACE(path);
        const Surface s = DecodeBmp(ReadFileBytes(Resource(path)));
        // Fatal, because the frame loop below addresses rows up to frames * 27 - 1, which is 80
        // for an edit strip.
        ASSERT_EQ(s.Height(), frames * 27);
        for (int f = 0; f < frames; ++f) {
            for (int x = 0; x < s.Width(); ++x) {
                // Compares the whole pixel and not just its alpha, so a clear pixel that still
                // carries colour fails too.
                EXPECT_EQ(s.At(x, f * 27), 0u) << "frame " << f << " row 0, column " << x;
                EXPECT_EQ(s.At(x, f * 27 + 26), 0u) << "frame " << f << " row 26, column " << x;
            }
        }
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                if ((s.At(x, y) & 0x00FFFFFFu) == 0) {
                    // The limit 0x26 is 38 of 255, about 15 percent. Wholly clear pixels are black
                    // as well and pass with alpha 0; an opaque black pixel anywhere in the strip
                    // fails.
                    EXPECT_LE(PixelA(s.At(x, y)), 0x26) << x << "," << y;
                }
    }
}

// The stretched middle of a face is an even band only if every row of an edit frame is
// one colour from column 9 on.
TEST(SkinFiles, EditRowsAreOneColorFromColumn9) {
    for (const char* path : {"skins/editA.bmp", "skins/editB.bmp"}) {
        const Surface s = DecodeBmp(ReadFileBytes(Resource(path)));
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 10; x < 20; ++x)
                ASSERT_EQ(s.At(x, y), s.At(9, y)) << path << " row " << y << " column " << x;
    }
}

// Left of the rounded end nothing shows: the frame corners are clear.
TEST(SkinFiles, EditCornersLeftOfTheCurveAreClear) {
    for (const char* path : {"skins/editA.bmp", "skins/editB.bmp"}) {
        const Surface s = DecodeBmp(ReadFileBytes(Resource(path)));
        // Rows 2 and 24 of a frame are where the top and bottom outlines run further right, so
        // column 0 there lies outside the rounded corner.
        for (int f = 0; f < 3; ++f)
            for (int y : {2, 24})
                EXPECT_EQ(PixelA(s.At(0, f * 27 + y)), 0) << path << " frame " << f << " row " << y;
    }
}

TEST(SkinFiles, AppIconIsOne32x32ImageIn16Colors) {
    const auto bytes = ReadFileBytes(Resource("MainIcon.ico"));
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(bytes[6], 32); // width
    EXPECT_EQ(bytes[7], 32); // height
    EXPECT_EQ(bytes[8], 16); // colours
    EXPECT_EQ(bytes[12], 4); // bits per pixel
    const auto images = plush::raster::DecodeIco(bytes);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].bitsPerPixel, 4);
    EXPECT_EQ(images[0].surface.Width(), 32);
    EXPECT_EQ(images[0].surface.Height(), 32);
    EXPECT_EQ(PixelA(images[0].surface.At(0, 0)), 0) << "the corner is masked out";
    EXPECT_EQ(PixelA(images[0].surface.At(16, 20)), 255);
}

// The picture items' icons: one 32-bit image each, with alpha round the drawing.
TEST(SkinFiles, PicturesAreOneAlphaImageEach) {
    for (auto [path, size] :
         {std::pair{"pictures/folder.ico", 32}, {"pictures/books.ico", 16}, {"pictures/computer.ico", 64}}) {
        SCOPED_TRACE(path);
        const auto images = plush::raster::DecodeIco(ReadFileBytes(Resource(path)));
        ASSERT_EQ(images.size(), 1u);
        const Surface& s = images[0].surface;
        EXPECT_EQ(images[0].bitsPerPixel, 32);
        ASSERT_EQ(s.Width(), size);
        ASSERT_EQ(s.Height(), size);
        EXPECT_EQ(PixelA(s.At(0, 0)), 0) << "top-left corner";
        EXPECT_EQ(PixelA(s.At(size / 2, size / 2)), 255) << "centre";
        // Counts the pixels that are neither clear nor opaque, each true comparison adding 1. An
        // icon with a hard on-or-off mask would leave it at 0.
        int partial = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                partial += PixelA(s.At(x, y)) > 0 && PixelA(s.At(x, y)) < 255;
        EXPECT_GT(partial, 0) << "soft edges need partial alpha";
    }
}

} // namespace
