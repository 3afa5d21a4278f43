// Pictures for the screen's density: which twin is taken, the sizes that come out, strips
// scaled frame by frame, icons by their best-fitting image, and the form's own folder
// giving twins under the same rules as the pictures themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/EmbeddedResources.h"
#include "app/FormPictures.h"
#include "platform/gdi/Gdi.h"
#include "platform/raster/Codecs.h"
#include "platform/raster/Kernels.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/graphics/PictureResources.h"
#include "platform/vcl/graphics/PictureScaling.h"
#include "tests/support/TestOutput.h"

namespace {

namespace fs = std::filesystem;
using plush::raster::Surface;
using plush::vcl::PictureAtScale;
using plush::vcl::PictureFiles;
using plush::vcl::ScaledLength;

Surface Solid(int width, int height, std::uint32_t pixel) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.Row(y)[x] = pixel;
    return s;
}

// A strip of frames, frame k filled with colours[k].
Surface Strip(int width, int frameHeight, const std::vector<std::uint32_t>& colours) {
    Surface s(width, frameHeight * static_cast<int>(colours.size()));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < width; ++x)
            s.Row(y)[x] = colours[static_cast<std::size_t>(y / frameHeight)];
    return s;
}

std::vector<std::uint8_t> Bmp(const Surface& s) {
    return plush::raster::EncodeBmp(s, 32);
}

Surface Decode(const std::vector<std::uint8_t>& bytes) {
    return plush::raster::DecodeImage(bytes);
}

// Every scaled copy made while one is in scope.
struct ScaledCopies {
    ScaledCopies() {
        Seen().clear();
        plush::raster::WatchScaledCopies([](const plush::raster::ScaledCopy& c) { Seen().push_back(c); });
    }
    ~ScaledCopies() { plush::raster::WatchScaledCopies(nullptr); }
    static std::vector<plush::raster::ScaledCopy>& Seen() {
        static std::vector<plush::raster::ScaledCopy> seen;
        return seen;
    }
    int Enlarging() const {
        int n = 0;
        for (const auto& c : Seen())
            n += plush::raster::EnlargesWholeSource(c) ? 1 : 0;
        return n;
    }
};

// The built-in skins and pictures at every scale the screen can have: the size each comes
// out at, strips frame by frame as the generators round, and never by enlarging a picture.
TEST(PictureScaling, BuiltInPicturesComeAtEveryScaleFromADenserSetWithoutEnlarging) {
    struct Resource {
        const char* path;
        int width, frameHeight, frames;
    } resources[] = {{"skins/button.bmp", 24, 27, 4},     {"skins/editA.bmp", 20, 27, 3},
                     {"skins/editB.bmp", 20, 27, 3},      {"skins/item.bmp", 17, 20, 1},
                     {"pictures/folder.ico", 32, 32, 1},  {"pictures/books.ico", 16, 16, 1},
                     {"pictures/computer.ico", 64, 64, 1}};
    for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0})
        for (const Resource& r : resources) {
            SCOPED_TRACE(std::string(r.path) + " at " + std::to_string(scale));
            ScaledCopies copies;
            const auto bytes = plush::app::EmbeddedPictureAtScale(r.path, scale);
            ASSERT_TRUE(bytes);
            const Surface s = Decode(*bytes);
            EXPECT_EQ(s.Width(), ScaledLength(r.width, scale));
            EXPECT_EQ(s.Height(), r.frames * ScaledLength(r.frameHeight, scale));
            EXPECT_EQ(copies.Enlarging(), 0);
            const plush::app::ResourceSet& set = plush::app::ResourceSetFor(scale);
            if (set.Scale == scale) {
                // A set of the scale is taken as it is: no copy is scaled at all.
                EXPECT_TRUE(ScaledCopies::Seen().empty());
                if (!std::string(r.path).ends_with(".ico")) {
                    const auto* twin = plush::app::FindEmbeddedResource(r.path, scale);
                    EXPECT_EQ(*bytes, std::vector<std::uint8_t>(twin->Data, twin->Data + twin->Size));
                }
            }
        }
    EXPECT_FALSE(plush::app::EmbeddedPictureAtScale("skins/none.bmp", 2));
}

// Frames are shrunk one by one: a frame's colour never runs into the next one's rows, and
// the component's frame arithmetic (height / count) finds each frame whole.
TEST(PictureScaling, AStripIsScaledFrameByFrame) {
    const std::vector<std::uint32_t> colours{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    PictureFiles files{"strip.bmp", Bmp(Strip(24, 27, colours)), {}};
    for (double twin : {1.5, 2.0, 3.0})
        files.twins.push_back(
            {twin, "strip@x.bmp", Bmp(Strip(ScaledLength(24, twin), ScaledLength(27, twin), colours))});
    for (double scale : {1.25, 1.75, 2.5}) {
        SCOPED_TRACE(scale);
        const Surface s = Decode(PictureAtScale(files, scale));
        const int frame = ScaledLength(27, scale);
        ASSERT_EQ(s.Height(), 4 * frame);
        for (int y = 0; y < s.Height(); ++y)
            ASSERT_EQ(s.At(5, y), colours[static_cast<std::size_t>(y / frame)]) << "row " << y;
    }
}

TEST(PictureScaling, TheNearestDenserTwinIsShrunkElseTheDensestIsEnlargedSmoothly) {
    PictureFiles files{"p.bmp", Bmp(Solid(20, 20, 0xFF101010)), {}};
    files.twins.push_back({2, "p@2x.bmp", Bmp(Solid(40, 40, 0xFF202020))});
    files.twins.push_back({3, "p@3x.bmp", Bmp(Solid(60, 60, 0xFF303030))});
    struct Case {
        double scale;
        std::uint32_t from;
        int enlarging;
    } cases[] = {{1, 0xFF101010, 0}, {1.25, 0xFF202020, 0}, {1.5, 0xFF202020, 0},
                 {2, 0xFF202020, 0}, {2.5, 0xFF303030, 0},  {3, 0xFF303030, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        ScaledCopies copies;
        const Surface s = Decode(PictureAtScale(files, c.scale));
        EXPECT_EQ(s.Width(), ScaledLength(20, c.scale));
        EXPECT_EQ(s.At(3, 3), c.from);
        EXPECT_EQ(copies.Enlarging(), c.enlarging);
    }
    // Without a twin dense enough the densest one is stretched up, smoothed: the one case
    // of enlarging, for a picture that has nothing better.
    files.twins.pop_back();
    ScaledCopies copies;
    const Surface s = Decode(PictureAtScale(files, 3));
    EXPECT_EQ(s.Width(), 60);
    EXPECT_EQ(s.At(3, 3), 0xFF202020u);
    EXPECT_EQ(copies.Enlarging(), 1);
    ASSERT_FALSE(ScaledCopies::Seen().empty());
    EXPECT_EQ(ScaledCopies::Seen().front().src.width, 40);
}

TEST(PictureScaling, ATwinThatDoesNotDecodeIsNamed) {
    PictureFiles files{"p.bmp", Bmp(Solid(20, 20, 0xFF101010)), {{2, "p@2x.bmp", {'B', 'M', 1, 2}}}};
    try {
        PictureAtScale(files, 1.5);
        FAIL() << "no error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(e.Message().find("'p@2x.bmp'"), std::string::npos) << e.Message();
    }
    // At the twin's own scale its bytes go to the loader, which reports them as they are.
    EXPECT_EQ(PictureAtScale(files, 2), files.twins.front().bytes);
}

std::vector<plush::raster::IconImage> Images(std::initializer_list<int> sizes) {
    std::vector<plush::raster::IconImage> images;
    for (int size : sizes)
        images.push_back({Solid(size, size, 0xFF000000u | static_cast<std::uint32_t>(size)), 32});
    return images;
}

TEST(PictureScaling, AnIconGivesItsSmallestImageAtLeastTheSizeElseItsLargest) {
    const auto images = Images({32, 16, 64, 48});
    struct Case {
        int wanted, got;
    } cases[] = {{16, 16}, {17, 32}, {32, 32}, {40, 48}, {64, 64}, {65, 64}, {200, 64}, {1, 16}};
    for (const Case& c : cases)
        EXPECT_EQ(plush::vcl::BestIconImage(images, c.wanted, c.wanted).surface.Width(), c.got) << c.wanted;
}

// A multi-image icon at 1.5×: the 1× file shows its largest image (32), so 48 is wanted,
// and the 64 of the file is shrunk to it rather than the 32 enlarged.
TEST(PictureScaling, AMultiImageIconAtAScaleIsItsBestImageShrunkToTheScaledSize) {
    std::vector<Surface> surfaces;
    for (const auto& i : Images({16, 32}))
        surfaces.push_back(i.surface);
    PictureFiles files{"i.ico", plush::raster::EncodeIco(surfaces), {}};
    surfaces.clear();
    for (const auto& i : Images({64, 128}))
        surfaces.push_back(i.surface);
    files.twins.push_back({2, "i@2x.ico", plush::raster::EncodeIco(surfaces)});
    ScaledCopies copies;
    const auto out = plush::raster::DecodeIco(PictureAtScale(files, 1.5));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front().surface.Width(), 48);
    EXPECT_EQ(out.front().surface.At(10, 10), 0xFF000040u) << "made from the 64";
    EXPECT_EQ(copies.Enlarging(), 0);
    // At 2× the 64 is the size itself.
    EXPECT_EQ(plush::raster::DecodeIco(PictureAtScale(files, 2)).front().surface.At(1, 1), 0xFF000040u);
    // At 1× the file is as it was.
    EXPECT_EQ(PictureAtScale(files, 1), files.base);
}

// A form's folder: a picture's twins beside it, named as the built-in ones are.
class FolderTwins : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = plush::test::ScratchPath(std::string("twins-") +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder + "/inside");
        pictures.emplace(folder + "/inside/Form.dfm");
        pictures->Install();
    }
    void TearDown() override {
        plush::gdi::SetScreenDpi(96);
        SetPictureResourceReader({});
    }
    void Write(const std::string& name, const Surface& s) {
        plush::raster::WriteFileBytes(folder + "/" + name, Bmp(s));
    }
    Surface ReadAt(int dpi, const std::string& reference) {
        plush::gdi::SetScreenDpi(dpi);
        return Decode(ReadPictureResource(reference));
    }

    std::string folder;
    std::optional<plush::app::FormFolderPictures> pictures;
};

TEST_F(FolderTwins, TheBestTwinBesideThePictureIsTaken) {
    Write("inside/b.bmp", Solid(10, 10, 0xFF111111));
    Write("inside/b@2x.bmp", Solid(20, 20, 0xFF222222));
    struct Case {
        int dpi, width;
        std::uint32_t from;
    } cases[] = {{96, 10, 0xFF111111},
                 {120, 13, 0xFF222222},
                 {144, 15, 0xFF222222},
                 {192, 20, 0xFF222222},
                 {288, 30, 0xFF222222}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const Surface s = ReadAt(c.dpi, "b.bmp");
        EXPECT_EQ(s.Width(), c.width);
        EXPECT_EQ(s.At(2, 2), c.from);
    }
    // Every twin asked for is noted for a watcher, found or not.
    const auto asked = pictures->TakeAskedFor();
    EXPECT_NE(std::find(asked.begin(), asked.end(), folder + "/inside/b@1.5x.bmp"), asked.end());
}

TEST_F(FolderTwins, WithoutATwinThePictureIsStretchedSmoothly) {
    Write("inside/b.bmp", Solid(10, 10, 0xFF111111));
    const Surface s = ReadAt(192, "b.bmp");
    EXPECT_EQ(s.Width(), 20);
    EXPECT_EQ(s.At(19, 19), 0xFF111111u);
}

TEST_F(FolderTwins, ATwinLinkedFromOutsideTheFolderIsRefused) {
    Write("inside/b.bmp", Solid(10, 10, 0xFF111111));
    Write("secret.bmp", Solid(20, 20, 0xFF222222));
    fs::create_symlink(folder + "/secret.bmp", folder + "/inside/b@2x.bmp");
    EXPECT_EQ(ReadAt(96, "b.bmp").Width(), 10) << "at 1x no twin is read";
    EXPECT_THROW(ReadAt(192, "b.bmp"), EInvalidGraphic);
}

TEST_F(FolderTwins, BuiltInPicturesNotInTheFolderComeAtTheScaleToo) {
    EXPECT_EQ(ReadAt(192, "skins/button.bmp").Height(), 216);
    EXPECT_EQ(ReadAt(120, "skins/button.bmp").Height(), 136);
}

} // namespace
