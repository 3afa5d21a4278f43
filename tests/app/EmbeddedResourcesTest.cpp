// The built-in resources at every scale: which set a display scale takes, and that each
// built-in skin and picture is built in with its denser twins.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "app/EmbeddedResources.h"
#include "platform/raster/Codecs.h"

namespace {

using plush::app::EmbeddedResource;
using plush::app::EmbeddedResources;
using plush::app::FindEmbeddedResource;
using plush::app::ResourcePathInSet;
using plush::app::ResourceSetFor;

TEST(EmbeddedResources, AScaleTakesItsOwnSetOrTheNearestDenserOne) {
    struct Case {
        double scale, set;
    } cases[] = {{1, 1},
                 {1.25, 1.5},
                 {1.5, 1.5},
                 {1.75, 2},
                 {2, 2},
                 {2.25, 3},
                 {2.5, 3},
                 {3, 3},
                 {4, 3},
                 {0.5, 1},
                 {0, 1},
                 {-2, 1},
                 {std::numeric_limits<double>::quiet_NaN(), 1},
                 {std::numeric_limits<double>::infinity(), 3}};
    for (const Case& c : cases)
        EXPECT_EQ(ResourceSetFor(c.scale).Scale, c.set) << "scale " << c.scale;
}

TEST(EmbeddedResources, NamesTheTwinInASet) {
    EXPECT_EQ(ResourcePathInSet("skins/button.bmp", ResourceSetFor(1)), "skins/button.bmp");
    EXPECT_EQ(ResourcePathInSet("skins/button.bmp", ResourceSetFor(1.5)), "skins/button@1.5x.bmp");
    EXPECT_EQ(ResourcePathInSet("pictures/folder.ico", ResourceSetFor(2)), "pictures/folder@2x.ico");
    EXPECT_EQ(ResourcePathInSet("skins.d/plain", ResourceSetFor(3)), "skins.d/plain@3x");
}

// Every 1× skin and picture is built in with a twin in each denser set, the twin as wide
// as the 1× image times the set's scale, rounded half up.
TEST(EmbeddedResources, EverySkinAndPictureHasItsDenserTwins) {
    int checked = 0;
    for (const EmbeddedResource& r : EmbeddedResources()) {
        const std::string path = r.Path;
        const bool skin = path.starts_with("skins/") && path.ends_with(".bmp");
        const bool picture = path.starts_with("pictures/") && path.ends_with(".ico");
        if ((!skin && !picture) || path.find('@') != std::string::npos) continue;
        SCOPED_TRACE(path);
        ++checked;
        EXPECT_EQ(FindEmbeddedResource(path, 1), &r);
        const auto width = [&](const EmbeddedResource& e) {
            const std::span bytes(e.Data, e.Size);
            return skin ? plush::raster::DecodeBmp(bytes).Width()
                        : plush::raster::DecodeIco(bytes).front().surface.Width();
        };
        const int base = width(r);
        for (double scale : {1.5, 2.0, 3.0}) {
            const EmbeddedResource* twin = FindEmbeddedResource(path, scale);
            ASSERT_NE(twin, nullptr) << "no set for " << scale;
            EXPECT_EQ(width(*twin), static_cast<int>(std::floor(base * scale + 0.5))) << scale;
        }
    }
    EXPECT_EQ(checked, 7) << "four skins and three pictures";
}

TEST(EmbeddedResources, FilesWithoutDenserTwinsAreNotFoundInThem) {
    EXPECT_NE(FindEmbeddedResource("Unit1.dfm", 1), nullptr);
    EXPECT_EQ(FindEmbeddedResource("Unit1.dfm", 2), nullptr);
    EXPECT_EQ(FindEmbeddedResource("skins/none.bmp", 2), nullptr);
}

} // namespace
