// TPicture: the held graphic, loading by file type, copies and change events.
#include <gtest/gtest.h>

#include "platform/raster/Codecs.h"
#include "platform/vcl/graphics/Graphics.h"
#include "tests/support/TestOutput.h"
#include "tests/vcl/GraphicsTestSupport.h"

namespace {

using plush::test::BmpFile;
using plush::test::IcoFile;
using plush::test::PngFile;

class PictureTest : public plush::test::GdiLeakCheck {
  protected:
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::string path = plush::test::OutputPath(name);
        plush::raster::WriteFileBytes(path, bytes);
        return path;
    }
};

TEST_F(PictureTest, AnEmptyPictureHoldsNoGraphic) {
    TPicture p;
    EXPECT_EQ(p.Graphic(), nullptr);
    EXPECT_EQ(p.Width(), 0);
    EXPECT_EQ(p.Height(), 0);
    EXPECT_TRUE(p.SaveToBytes().empty());
}

TEST_F(PictureTest, LoadsByFileExtension) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool icon;
        int width;
    };
    // Each pixel list has width * height entries, such as 3 * 2 = 6 for the first. The upper-case
    // PNG extension shows that matching ignores case.
    const Case cases[] = {
        {"graphics-pic.bmp", BmpFile(3, 2, std::vector<std::uint32_t>(6, 0xFF0000FF), 24), false, 3},
        {"graphics-pic.PNG", PngFile(4, 1, std::vector<std::uint32_t>(4, 0xFF00FF00)), false, 4},
        {"graphics-pic.ico", IcoFile({PngFile(5, 5, std::vector<std::uint32_t>(25, 0x80FFFFFF))}, {5}), true,
         5},
    };
    for (const Case& c : cases) {
        TPicture p;
        p.LoadFromFile(Write(c.name, c.bytes));
        ASSERT_NE(p.Graphic(), nullptr) << c.name;
        EXPECT_EQ(dynamic_cast<TIcon*>(p.Graphic()) != nullptr, c.icon) << c.name;
        EXPECT_EQ(dynamic_cast<TBitmap*>(p.Graphic()) != nullptr, !c.icon) << c.name;
        EXPECT_EQ(p.Width(), c.width) << c.name;
    }
}

TEST_F(PictureTest, UnknownExtensionsAreRefused) {
    struct Case {
        const char* path;
        const char* message;
    };
    // Only the last path component counts: the dot in some.dir is not taken for an extension, and
    // a name without one is reported as a lone dot. The message keeps the case as written.
    const Case cases[] = {
        {"/tmp/picture.xyz", "Unknown picture file extension (.xyz)"},
        {"/tmp/picture", "Unknown picture file extension (.)"},
        {"/tmp/some.dir/picture", "Unknown picture file extension (.)"},
        {"/tmp/picture.GIF", "Unknown picture file extension (.GIF)"},
    };
    for (const Case& c : cases) {
        TPicture p;
        try {
            p.LoadFromFile(c.path);
            // ADD_FAILURE lets the remaining cases run, where FAIL would return from the test.
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST_F(PictureTest, ABadFileKeepsTheOldGraphicAndNamesTheFile) {
    TPicture p;
    // A known 2 x 2 bitmap is put in first, so a failed load that cleared or replaced it would
    // show below.
    p.Bitmap()->SetSize(2, 2);
    // The icon header announces nine images, but the file ends before the first directory entry.
    const std::string path = Write("graphics-bad.ico", {0, 0, 1, 0, 9, 0});
    try {
        p.LoadFromFile(path);
        FAIL() << "no error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("ICO"), std::string::npos) << e.Message();
    }
    ASSERT_NE(dynamic_cast<TBitmap*>(p.Graphic()), nullptr);
    EXPECT_EQ(p.Width(), 2);
}

TEST_F(PictureTest, AssignCopiesTheGraphic) {
    TPicture a;
    a.LoadFromBytes(IcoFile({PngFile(2, 2, std::vector<std::uint32_t>(4, 0xFF112233))}, {2}));
    TPicture b;
    b.Assign(&a);
    ASSERT_NE(dynamic_cast<TIcon*>(b.Graphic()), nullptr);
    EXPECT_NE(b.Graphic(), a.Graphic());
    EXPECT_EQ(b.Width(), 2);
    // Clearing the source must leave the copy intact, which proves that b does not share the
    // graphic of a.
    a.Assign(nullptr);
    EXPECT_EQ(a.Graphic(), nullptr);
    EXPECT_EQ(b.Width(), 2);

    TBitmap bitmap;
    bitmap.SetSize(7, 3);
    b.Assign(&bitmap);
    ASSERT_NE(dynamic_cast<TBitmap*>(b.Graphic()), nullptr);
    EXPECT_NE(b.Graphic(), &bitmap);
    EXPECT_EQ(b.Width(), 7);
    EXPECT_EQ(b.Height(), 3);
    TFont font;
    EXPECT_THROW(b.Assign(&font), EConvertError);
}

TEST_F(PictureTest, BitmapAndIconReplaceAGraphicOfTheOtherKind) {
    TPicture p;
    p.Icon()->LoadFromBytes(IcoFile({PngFile(1, 1, {0})}, {1}));
    // Asking for a bitmap while an icon is held discards the icon and creates an empty bitmap;
    // asking again returns that same object.
    TBitmap* bitmap = p.Bitmap();
    EXPECT_EQ(p.Graphic(), bitmap);
    EXPECT_TRUE(bitmap->Empty());
    EXPECT_EQ(p.Bitmap(), bitmap);
    EXPECT_NE(dynamic_cast<TIcon*>(static_cast<TGraphic*>(p.Icon())), nullptr);
}

TEST_F(PictureTest, ChangesOfTheGraphicReachTheOwner) {
    TPicture p;
    int changes = 0;
    p.FOnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &p);
        ++changes;
    };
    TBitmap* bitmap = p.Bitmap();
    EXPECT_EQ(changes, 1);
    bitmap->SetSize(3, 3);
    EXPECT_EQ(changes, 2);
    // Loading no bytes drops the graphic instead of raising an error, and counts as one change.
    p.LoadFromBytes({});
    EXPECT_EQ(p.Graphic(), nullptr);
    EXPECT_EQ(changes, 3);
}

} // namespace
