// The icon theme lookup on a small theme tree made for the test, and the
// installed theme the shell uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/controls/imagelist/ImageList.h"
#include "platform/gdi/Gdi.h"
#include "platform/raster/Codecs.h"
#include "platform/raster/Kernels.h"
#include "platform/shell/DrawnDriveIcons.h"
#include "platform/shell/IconTheme.h"
#include "platform/shell/SystemImageLists.h"
#include "tests/support/TestOutput.h"

using namespace plush;
using namespace plush::shell;
namespace fs = std::filesystem;

namespace {

// Icons of one flat colour, so the picture found tells which file it came from.
void WritePng(const fs::path& file, int size, raster::Pixel color) {
    fs::create_directories(file.parent_path());
    raster::Surface s(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            s.Set(x, y, color);
    const auto bytes = raster::EncodePng(s);
    raster::WriteFileBytes(file.string(), bytes);
}

void WriteIndex(const fs::path& theme, const std::string& inherits, const std::string& dirs,
                const std::string& sections) {
    fs::create_directories(theme);
    std::ofstream(theme / "index.theme")
        << "[Icon Theme]\nName=T\nInherits=" << inherits << "\nDirectories=" << dirs << "\n\n"
        << sections;
}

constexpr raster::Pixel kRed = raster::MakePixel(0, 0, 255, 255);
constexpr raster::Pixel kGreen = raster::MakePixel(0, 255, 0, 255);
constexpr raster::Pixel kBlue = raster::MakePixel(255, 0, 0, 255);
constexpr raster::Pixel kGrey = raster::MakePixel(128, 128, 128, 255);

class IconThemeTree : public ::testing::Test {
  protected:
    void SetUp() override {
        base = fs::path(test::ScratchPath("icons"));
        fs::remove_all(base);
        // Child: drive-harddisk at 16 only; drive-optical only at 48.
        WriteIndex(base / "Child", "Parent", "16x16/devices,48x48/devices,scalable/devices",
                   "[16x16/devices]\nSize=16\nType=Fixed\n\n[48x48/devices]\nSize=48\nType=Fixed\n\n"
                   "[scalable/devices]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        WritePng(base / "Child/16x16/devices/drive-harddisk.png", 16, kRed);
        WritePng(base / "Child/48x48/devices/drive-optical.png", 48, kGreen);
        // Parent: drive-harddisk at 32, and a removable icon only in a smaller size.
        WriteIndex(base / "Parent", "", "32x32/devices,8x8/devices",
                   "[32x32/devices]\nSize=32\nType=Fixed\n\n[8x8/devices]\nSize=8\nType=Fixed\n");
        WritePng(base / "Parent/32x32/devices/drive-harddisk.png", 32, kBlue);
        WritePng(base / "Parent/8x8/devices/drive-removable-media.png", 8, kBlue);
        // hicolor comes last even though nobody names it.
        WriteIndex(base / "hicolor", "", "32x32/devices", "[32x32/devices]\nSize=32\nType=Threshold\n");
        WritePng(base / "hicolor/32x32/devices/network-server.png", 32, kGrey);
        // A broken PNG is passed over.
        fs::create_directories(base / "Child/16x16/devices");
        std::ofstream(base / "Child/16x16/devices/drive-broken.png") << "not a png";
    }
    fs::path base;
};

} // namespace

TEST_F(IconThemeTree, ChainFollowsInheritsWithHicolorLast) {
    const IconTheme theme({base.string()}, "Child");
    EXPECT_EQ(theme.Chain(), (std::vector<std::string>{"Child", "Parent", "hicolor"}));
}

TEST_F(IconThemeTree, FindsByThemeThenSize) {
    const IconTheme theme({base.string()}, "Child");
    struct Case {
        const char* name;
        int size;
        raster::Pixel centre;
    };
    for (const Case& c :
         {Case{"drive-harddisk", 16, kRed},     // exact in the child
          Case{"drive-harddisk", 32, kBlue},    // exact in the parent beats nothing larger in the child
          Case{"drive-optical", 32, kGreen},    // 48 shrunk
          Case{"drive-optical", 16, kGreen},    // 48 shrunk
          Case{"network-server", 32, kGrey}}) { // hicolor
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size));
        auto icon = theme.Find({c.name}, c.size);
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(icon->Width(), c.size);
        EXPECT_EQ(icon->Height(), c.size);
        EXPECT_EQ(icon->At(c.size / 2, c.size / 2), c.centre);
        EXPECT_EQ(icon->At(0, 0), c.centre); // a flat picture stays flat when shrunk, edges included
    }
    EXPECT_FALSE(theme.Find({"drive-removable-media"}, 16).has_value()); // only smaller: not blown up
    EXPECT_FALSE(theme.Find({"drive-broken"}, 16).has_value());
    EXPECT_FALSE(theme.Find({"nothing"}, 16).has_value());
    // Names are tried in order within each theme before the next theme.
    EXPECT_EQ(theme.Find({"nothing", "drive-optical", "drive-harddisk"}, 16)->At(8, 8), kGreen);
}

TEST_F(IconThemeTree, AMissingThemeStillHasHicolor) {
    const IconTheme theme({base.string()}, "Absent");
    EXPECT_EQ(theme.Chain(), (std::vector<std::string>{"hicolor"}));
    EXPECT_EQ(IconTheme({base.string()}, "../Child").Chain(), (std::vector<std::string>{"hicolor"}));
}

TEST_F(IconThemeTree, ASelfInheritingThemeEnds) {
    WriteIndex(base / "Loop", "Loop,Child", "", "");
    EXPECT_EQ(IconTheme({base.string()}, "Loop").Chain(),
              (std::vector<std::string>{"Loop", "Child", "Parent", "hicolor"}));
}

// The theme scripts/deps.sh installs (adwaita-icon-theme) has every drive icon at both sizes.
TEST(InstalledIconTheme, HasTheDriveIcons) {
    const IconTheme theme(IconTheme::DefaultBaseDirs(), IconTheme::kDefaultTheme);
    ASSERT_FALSE(theme.Chain().empty() || theme.Chain().front() != IconTheme::kDefaultTheme)
        << "the icon theme is missing: install adwaita-icon-theme (scripts/deps.sh)";
    for (int k = 0; k < kDriveKindCount; ++k)
        for (int size : {16, 32}) {
            SCOPED_TRACE(IconNames(static_cast<DriveKind>(k)).front() + " " + std::to_string(size));
            auto icon = theme.Find(IconNames(static_cast<DriveKind>(k)), size);
            ASSERT_TRUE(icon.has_value());
            int opaque = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    opaque += raster::PixelA(icon->At(x, y)) == 255;
            EXPECT_GT(opaque, size * size / 4); // a picture, not an empty square
        }
}

// Draws the list's image of `kind` over black into a size × size picture.
std::vector<raster::Pixel> DrawnFromList(HIMAGELIST list, DriveKind kind, int size) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_TRUE(ImageList_Draw(list, static_cast<int>(kind), dc, 0, 0, ILD_TRANSPARENT));
    const auto* pixels = static_cast<const raster::Pixel*>(bits);
    std::vector<raster::Pixel> out(pixels,
                                   pixels + static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return out;
}

struct ScreenDpi {
    explicit ScreenDpi(int dpi) { gdi::SetScreenDpi(dpi); }
    ~ScreenDpi() { gdi::SetScreenDpi(96); }
};

// The system image lists hold the installed theme's own pictures at the screen's sizes:
// drive-harddisk is drawn pixel for pixel as its PNG (premultiplied) over black.
TEST(InstalledIconTheme, SystemListsHoldTheThemesIcons) {
    SetIconThemeSource(IconTheme::DefaultBaseDirs(), IconTheme::kDefaultTheme);
    struct Case {
        int dpi;
        bool small;
        int size;
    } cases[] = {{96, true, 16}, {96, false, 32}, {144, true, 24}, {144, false, 48}, {192, true, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, " + std::to_string(c.size));
        const ScreenDpi dpi(c.dpi);
        const std::string file = "/usr/share/icons/Adwaita/" + std::to_string(c.size) + "x" +
                                 std::to_string(c.size) + "/devices/drive-harddisk.png";
        const auto expected = LoadIconFile(file, c.size);
        ASSERT_TRUE(expected.has_value()) << file << ": install adwaita-icon-theme (scripts/deps.sh)";
        ASSERT_EQ(SystemIconSize(c.small), c.size);
        HIMAGELIST list = SystemImageList(c.small);
        ASSERT_NE(list, nullptr);
        const auto pixels = DrawnFromList(list, DriveKind::Fixed, c.size);
        int wrong = 0;
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x)
                wrong += pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(c.size) +
                                static_cast<std::size_t>(x)] != expected->At(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

std::vector<raster::ScaledCopy>& Watched() {
    static std::vector<raster::ScaledCopy> copies;
    return copies;
}

// Without a theme the lists hold the drawn icons, drawn at the screen's size itself: the
// same pixels as drawing at that size, and no picture enlarged on the way.
TEST(SystemImageLists, DrawnIconsAreDrawnAtTheScreensIconSizes) {
    SetIconThemeSource({}, "None");
    for (int dpi : {96, 120, 144, 168, 192, 240, 288}) {
        const ScreenDpi screen(dpi);
        for (bool small : {true, false}) {
            const int size = MulDiv(small ? 16 : 32, dpi, 96);
            SCOPED_TRACE(std::to_string(dpi) + " dpi, " + std::to_string(size));
            ASSERT_EQ(SystemIconSize(small), size);
            Watched().clear();
            raster::WatchScaledCopies([](const raster::ScaledCopy& c) { Watched().push_back(c); });
            HIMAGELIST list = SystemImageList(small);
            int width = 0, height = 0;
            ASSERT_TRUE(ImageList_GetIconSize(list, &width, &height));
            EXPECT_EQ(width, size);
            EXPECT_EQ(height, size);
            const auto pixels = DrawnFromList(list, DriveKind::Optical, size);
            raster::WatchScaledCopies(nullptr);
            for (const auto& copy : Watched())
                EXPECT_FALSE(raster::EnlargesWholeSource(copy));
            const raster::Surface drawn = DrawnDriveIcon(DriveKind::Optical, size);
            int wrong = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    wrong +=
                        raster::PixelA(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                              static_cast<std::size_t>(x)]) != raster::PixelA(drawn.At(x, y));
            EXPECT_EQ(wrong, 0);
        }
    }
    SetIconThemeSource(IconTheme::DefaultBaseDirs(), IconTheme::kDefaultTheme);
}
