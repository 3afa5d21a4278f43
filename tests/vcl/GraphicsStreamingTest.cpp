// Pictures in form descriptions: bitmaps and pictures stored as bytes or as
// references to files of the resources, written back the way they were read, and
// every bad picture an error that names the form file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "platform/gdi/Gdi.h"
#include "platform/raster/Codecs.h"
#include "platform/vcl/core/Classes.h"
#include "platform/vcl/graphics/Graphics.h"
#include "platform/vcl/graphics/PictureResources.h"
#include "platform/vcl/graphics/PictureScaling.h"
#include "tests/support/TestOutput.h"
#include "tests/vcl/GraphicsTestSupport.h"

namespace {

using plush::test::BmpFile;
using plush::test::IcoFile;
using plush::test::PngFile;

// Streams bitmaps and pictures through form text in both directions. A test wraps property lines
// with Form, reads them into a TGraphicsHolder, and checks the pixels, the reference or the error
// message; others write the holder back and compare the text. File references resolve against a
// resource folder that SetUp fills, or go to a replacement reader. Both are global settings, so
// TearDown resets them. Hex turns image bytes into the digits that a Data property holds.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string Form(const std::string& body) {
    return "object Holder: TGraphicsHolder\n" + body + "end\n";
}

class GraphicsStreamingTest : public plush::test::GdiLeakCheck {
  protected:
    void SetUp() override {
        // The base class takes its GDI count first, so whatever the rest of the setup makes falls
        // under the leak check.
        GdiLeakCheck::SetUp();
        RegisterClass(&TGraphicsHolder::StaticClass());
        m_root = plush::test::ScratchPath("graphics-resources");
        // Creating the subfolder also creates m_root itself, which the writes below need.
        std::filesystem::create_directories(m_root + "/skins");
        plush::raster::WriteFileBytes(m_root + "/skins/item.bmp",
                                      BmpFile(2, 1, {0x00102030, 0x00405060}, 24));
        // Begins with the BMP signature but stops after three bytes, so the file is found and read
        // but cannot be decoded.
        plush::raster::WriteFileBytes(m_root + "/skins/broken.bmp", std::vector<std::uint8_t>{'B', 'M', 0});
        plush::raster::WriteFileBytes(
            m_root + "/folder.ico", IcoFile({PngFile(3, 3, std::vector<std::uint32_t>(9, 0xFF00FF00))}, {3}));
        SetPictureResourceDirectory(m_root);
    }
    void TearDown() override {
        SetPictureResourceDirectory("");
        // The reader set by a test may hold references to that test's local variables, so it must
        // not survive into the next one.
        SetPictureResourceReader(nullptr);
        GdiLeakCheck::TearDown();
    }
    // The file name is only a label for error messages; the form is read from the text in memory.
    std::unique_ptr<TGraphicsHolder> Read(const std::string& text) {
        auto holder = std::make_unique<TGraphicsHolder>(nullptr);
        ReadFormText(holder.get(), text, "pictures.dfm");
        return holder;
    }
    // Returns the message of the expected EReadError. Any other exception type passes through and
    // fails the test. ADD_FAILURE is used because FAIL cannot appear in a function that returns a
    // value.
    std::string ReadError(const std::string& text) {
        try {
            Read(text);
        } catch (const EReadError& e) {
            return e.Message();
        }
        ADD_FAILURE() << "no error";
        return "";
    }
    std::string m_root;
};

TEST_F(GraphicsStreamingTest, BinaryDataOfEachKind) {
    const auto bmp = BmpFile(2, 1, {0x00AABBCC, 0x00010203}, 24);
    const auto png = PngFile(1, 1, {0x80FF0000});
    const auto ico = IcoFile({PngFile(2, 2, std::vector<std::uint32_t>(4, 0xFF000000))}, {2});
    auto holder =
        Read(Form("  Glyph.Data = {\n    " + Hex(bmp) + "}\n  Picture.Data = {" + Hex(ico) + "}\n"));
    EXPECT_EQ(holder->Glyph()->Width(), 2);
    EXPECT_EQ(holder->Glyph()->PixelFormat(), pf24bit);
    // A 24-bit file has no alpha, so the pixel comes back with alpha FF, whatever the top byte
    // given to BmpFile was.
    EXPECT_EQ(holder->Glyph()->ScanLine(0)[0], 0xFFAABBCCu);
    ASSERT_NE(dynamic_cast<TIcon*>(holder->Picture()->Graphic()), nullptr);
    EXPECT_EQ(holder->Picture()->Width(), 2);

    holder = Read(Form("  Glyph.Data = {" + Hex(png) + "}\n  Picture.Data = {" + Hex(png) + "}\n"));
    EXPECT_EQ(holder->Glyph()->AlphaFormat(), afPremultiplied);
    // Colours are multiplied by alpha on loading: red FF at alpha 80 becomes 80, so 0x80FF0000 is
    // held as 0x80800000.
    EXPECT_EQ(holder->Glyph()->ScanLine(0)[0], 0x80800000u);
    // PNG data in a picture ends up in a bitmap; there is no separate graphic class for it here.
    ASSERT_NE(dynamic_cast<TBitmap*>(holder->Picture()->Graphic()), nullptr);
}

TEST_F(GraphicsStreamingTest, FileReferencesUnderTheResources) {
    auto holder = Read(Form("  Glyph.File = 'skins/item.bmp'\n  Picture.File = 'folder.ico'\n"));
    EXPECT_EQ(holder->Glyph()->Width(), 2);
    EXPECT_EQ(holder->Glyph()->ScanLine(0)[1], 0xFF405060u);
    EXPECT_EQ(holder->Glyph()->Reference(), "skins/item.bmp");
    ASSERT_NE(dynamic_cast<TIcon*>(holder->Picture()->Graphic()), nullptr);
    EXPECT_EQ(holder->Picture()->Reference(), "folder.ico");
}

// The default reader at a denser screen takes the twin of its density beside the file, as a
// form of one's own is read with the installed library; the stored reference stays the 1x name.
TEST_F(GraphicsStreamingTest, FileReferencesTakeTheTwinOfTheScreensDensity) {
    plush::raster::WriteFileBytes(m_root + "/skins/item@2x.bmp",
                                  BmpFile(4, 2, std::vector<std::uint32_t>(8, 0x00A0B0C0), 24));
    struct ScreenAt {
        explicit ScreenAt(int dpi) { plush::gdi::SetScreenDpi(dpi); }
        ~ScreenAt() { plush::gdi::SetScreenDpi(96); }
    };
    for (auto [dpi, width, pixel] :
         {std::tuple{96, 2, 0xFF405060u}, std::tuple{192, 4, 0xFFA0B0C0u}, std::tuple{144, 3, 0xFFA0B0C0u}}) {
        SCOPED_TRACE(dpi);
        ScreenAt screen(dpi);
        auto holder = Read(Form("  Glyph.File = 'skins/item.bmp'\n"));
        EXPECT_EQ(holder->Glyph()->Width(), width) << "1.5x: the 2x twin shrunk";
        EXPECT_EQ(holder->Glyph()->ScanLine(0)[width - 1], pixel);
        EXPECT_EQ(holder->Glyph()->Reference(), "skins/item.bmp");
    }
}

// The built-in skins as the installed library reads them, with no reader of the program's own:
// each density's own set, and between sets the denser one shrunk frame by frame.
TEST(DefaultPictureReader, TakesTheBuiltInSkinsTwinOfTheScreensDensity) {
    SetPictureResourceReader(nullptr);
    SetPictureResourceDirectory("");
    const std::string skins = PictureResourceDirectory() + "/skins/";
    const auto base = plush::raster::DecodeBmp(plush::raster::ReadFileBytes(skins + "button.bmp"));
    for (auto [dpi, file] :
         {std::tuple{96, "button.bmp"}, std::tuple{144, "button@1.5x.bmp"}, std::tuple{192, "button@2x.bmp"},
          std::tuple{288, "button@3x.bmp"}, std::tuple{120, ""}}) {
        SCOPED_TRACE(dpi);
        plush::gdi::SetScreenDpi(dpi);
        const std::vector<std::uint8_t> bytes = ReadPictureResource("skins/button.bmp");
        plush::gdi::SetScreenDpi(96);
        if (*file) {
            EXPECT_EQ(bytes, plush::raster::ReadFileBytes(skins + file));
        } else {
            const auto s = plush::raster::DecodeBmp(bytes);
            EXPECT_EQ(s.Width(), plush::vcl::ScaledLength(base.Width(), 1.25));
        }
    }
}

TEST_F(GraphicsStreamingTest, ReferencesAreWrittenBackAsReferences) {
    const std::string text = Form("  Glyph.File = 'skins/item.bmp'\n  Picture.File = 'folder.ico'\n");
    auto holder = Read(text);
    holder->SetName("Holder");
    const std::string written = WriteFormText(holder.get());
    EXPECT_NE(written.find("  Glyph.File = 'skins/item.bmp'\n"), std::string::npos) << written;
    EXPECT_NE(written.find("  Picture.File = 'folder.ico'\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("Data"), std::string::npos) << written;
    // Other content forgets the reference: the pixels are stored then.
    holder->Glyph()->SetSize(1, 1);
    EXPECT_NE(WriteFormText(holder.get()).find("Glyph.Data = {"), std::string::npos);
}

TEST_F(GraphicsStreamingTest, DataRoundTrips) {
    auto holder = std::make_unique<TGraphicsHolder>(nullptr);
    holder->SetName("Holder");
    holder->Glyph()->LoadFromBytes(PngFile(2, 1, {0x80FF0000, 0x10FFFFFF}));
    holder->Picture()->Bitmap()->LoadFromBytes(BmpFile(1, 2, {0x26000000, 0xFF123456}, 32));
    const std::string first = WriteFormText(holder.get());
    EXPECT_NE(first.find("Glyph.AlphaFormat = afPremultiplied"), std::string::npos) << first;
    auto again = Read(first);
    EXPECT_EQ(again->Glyph()->AlphaFormat(), afPremultiplied);
    EXPECT_EQ(again->Glyph()->ScanLine(0)[0], 0x80800000u);
    // White at alpha 10 premultiplies to 10 in each channel. Getting this exact value after
    // reading shows that the stored pixels were not multiplied a second time.
    EXPECT_EQ(again->Glyph()->ScanLine(0)[1], 0x10101010u);
    auto* picture = dynamic_cast<TBitmap*>(again->Picture()->Graphic());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->ScanLine(0)[0], 0x26000000u);
    // Writing the reread holder must give identical text, which also covers details not compared
    // one by one above.
    EXPECT_EQ(WriteFormText(again.get()), first);
}

TEST_F(GraphicsStreamingTest, EmptyPicturesAreNotStored) {
    TGraphicsHolder holder(nullptr);
    holder.SetName("Holder");
    const std::string written = WriteFormText(&holder);
    EXPECT_EQ(written.find("Glyph"), std::string::npos) << written;
    EXPECT_EQ(written.find("Picture"), std::string::npos) << written;
}

TEST_F(GraphicsStreamingTest, BadPicturesNameTheFormFileAndLine) {
    struct Case {
        const char* body;
        const char* part;
    };
    const Case cases[] = {
        {"  Glyph.File = '../secret.bmp'\n", "'../secret.bmp' does not name a file under the resources"},
        {"  Glyph.File = '/etc/passwd'\n", "'/etc/passwd' does not name a file under the resources"},
        {"  Glyph.File = 'skins/none.bmp'\n", "Cannot read picture 'skins/none.bmp'"},
        {"  Glyph.File = 'skins/broken.bmp'\n",
         "Cannot load picture 'skins/broken.bmp': Bitmap image is not valid"},
        {"  Picture.File = 'skins/item.gif'\n", "Unknown picture file extension (.gif)"},
        {"  Glyph.Data = {00112233}\n", "Bitmap image is not valid"},
        {"  Picture.Data = {424D00}\n", "Bitmap image is not valid: BMP"},
    };
    for (const Case& c : cases) {
        const std::string message = ReadError(Form(c.body));
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(message.rfind("pictures.dfm:2:", 0), 0u) << message;
        EXPECT_NE(message.find(c.part), std::string::npos) << message;
    }
}

// The real path decides: links that stay inside the folder are followed, links that
// lead out of it are refused, and a name with nothing behind it is left to the caller.
TEST_F(GraphicsStreamingTest, ReadingUnderAFolderNeverLeavesIt) {
    namespace fs = std::filesystem;
    const std::string outside = plush::test::ScratchPath("graphics-outside");
    fs::create_directories(outside);
    plush::raster::WriteFileBytes(outside + "/secret.bmp", BmpFile(1, 1, {0}, 24));
    // Links left by an earlier run would make create_symlink throw. Removing a link does not touch
    // its target, and removing a missing name is not an error.
    for (const char* link : {"inside.bmp", "out.bmp", "outdir", "nowhere.bmp"})
        fs::remove(m_root + "/" + link);
    // A relative target is resolved from the folder holding the link, here m_root. The next link
    // therefore needs both scratch folders to be siblings.
    fs::create_symlink("skins/item.bmp", m_root + "/inside.bmp");
    fs::create_symlink("../graphics-outside/secret.bmp", m_root + "/out.bmp");
    fs::create_symlink(outside, m_root + "/outdir");
    // The link exists but its target does not, which gives a read error, unlike a name with no
    // entry at all, which gives an empty result.
    fs::create_symlink("/nonexistent/none.bmp", m_root + "/nowhere.bmp");
    // Messages show the resolved path, which differs from the scratch path if that itself runs
    // through a link.
    const std::string realOutside = fs::canonical(outside).string();
    struct Case {
        const char* reference;
        const char* error; // empty: read; null: nothing there
    };
    const Case cases[] = {
        {"skins/item.bmp", ""},
        {"inside.bmp", ""},
        {"skins/none.bmp", nullptr},
        {"none/none.bmp", nullptr},
        {"out.bmp",
         "Picture reference 'out.bmp' does not name a file under the place: it leads to OUT/secret.bmp"},
        {"outdir/secret.bmp", "Picture reference 'outdir/secret.bmp' does not name a file under the place: "
                              "it leads to OUT/secret.bmp"},
        {"../graphics-outside/secret.bmp", "Picture reference '../graphics-outside/secret.bmp' does not name "
                                           "a file under the place: '..' leads out "
                                           "of it"},
        {"nowhere.bmp", "Cannot read picture 'nowhere.bmp': "},
        {"skins", "Cannot read picture 'skins': it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        try {
            const auto bytes = ReadPictureUnderFolder(m_root, c.reference, "the place");
            // Reached only when nothing was thrown. An empty error text requires bytes and a null
            // one requires no value; for a case that expects a message both sides are false, so
            // returning normally fails.
            EXPECT_TRUE(c.error && !*c.error ? bytes.has_value() : !c.error && !bytes.has_value());
        } catch (const EInvalidGraphic& e) {
            std::string expected = c.error ? c.error : "(nothing)";
            // OUT in the table stands for the real outside folder, known only at run time.
            if (size_t at = expected.find("OUT"); at != std::string::npos)
                expected.replace(at, 3, realOutside);
            // Only the beginning is compared, because the text after the colon for nowhere.bmp is
            // not fixed by the table.
            EXPECT_EQ(e.Message().substr(0, expected.size()), expected);
        }
    }
}

TEST_F(GraphicsStreamingTest, AnotherResourceReader) {
    std::vector<std::string> asked;
    // The reader replaces the folder lookup: SetUp creates no embedded/skin.bmp, so the width of 5
    // can only come from here. It captures asked by reference, and the list must show one call
    // with the reference unchanged.
    SetPictureResourceReader([&](const std::string& reference) {
        asked.push_back(reference);
        return BmpFile(5, 1, std::vector<std::uint32_t>(5, 0), 24);
    });
    auto holder = Read(Form("  Glyph.File = 'embedded/skin.bmp'\n"));
    EXPECT_EQ(holder->Glyph()->Width(), 5);
    EXPECT_EQ(asked, std::vector<std::string>{"embedded/skin.bmp"});
    EXPECT_FALSE(IsValidPictureReference("a//b.bmp"));
    EXPECT_FALSE(IsValidPictureReference("a/./b.bmp"));
    EXPECT_FALSE(IsValidPictureReference("a\\b.bmp"));
    EXPECT_FALSE(IsValidPictureReference(""));
    // Two dots inside a longer name are ordinary characters; empty parts, single-dot parts and
    // backslashes are what the lines above refuse.
    EXPECT_TRUE(IsValidPictureReference("skins/a..b.bmp"));
}

} // namespace
