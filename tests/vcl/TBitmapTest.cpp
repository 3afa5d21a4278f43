// TBitmap: size changes keep the shared area, deep copies, pixel and alpha
// formats, reading BMP and PNG files, bad data, and saving that reads back the same.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/gdi/Gdi.h"
#include "platform/raster/Codecs.h"
#include "platform/vcl/graphics/Graphics.h"
#include "tests/support/MemoryLimit.h"
#include "tests/support/TestOutput.h"
#include "tests/vcl/GraphicsTestSupport.h"

namespace {

using plush::test::BmpFile;
using plush::test::FillBitmap;
using plush::test::PixelAt;
using plush::test::PngFile;

class BitmapTest : public plush::test::GdiLeakCheck {};

// Reads row by row from the top, so the pixel at x, y lands at index y * Width + x and expected
// lists can be written in reading order.
std::vector<std::uint32_t> Pixels(TBitmap& b) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            out.push_back(PixelAt(b, x, y));
    return out;
}

// 3 × 2, every pixel different.
void Numbered(TBitmap& b) {
    // Each value encodes its place: the row times 16 plus the column, under a fixed alpha byte of
    // 0x80. The last pixel, column 2 of row 1, is therefore 0x80000012.
    FillBitmap(b, 3, 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            b.ScanLine(y)[x] = 0x80000000u | static_cast<std::uint32_t>(y * 16 + x);
}

TEST_F(BitmapTest, ANewBitmapIsEmpty) {
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Handle(), nullptr);
    EXPECT_EQ(b.PixelFormat(), pf32bit);
    EXPECT_EQ(b.AlphaFormat(), afIgnored);
    EXPECT_NE(b.Canvas()->Handle(), nullptr); // a DC, drawing nowhere
    EXPECT_THROW(b.ScanLine(0), EInvalidGraphic);
}

TEST_F(BitmapTest, SizeChangesKeepTheSharedArea) {
    TBitmap b;
    Numbered(b);
    // Going from 3 × 2 to 2 × 3 cuts off column 2 and adds row 2. The four shared pixels keep
    // their values at their coordinates, although the row length changed, and the two new ones are
    // zero.
    b.SetSize(2, 3);
    EXPECT_EQ(Pixels(b), (std::vector<std::uint32_t>{0x80000000, 0x80000001, 0x80000010, 0x80000011, 0, 0}));
    b.SetWidth(3);
    EXPECT_EQ(PixelAt(b, 2, 0), 0u);
    EXPECT_EQ(PixelAt(b, 1, 1), 0x80000011u);
    b.SetPixelFormat(pf24bit);
    b.SetHeight(4);
    EXPECT_EQ(PixelAt(b, 0, 3), 0xFF000000u); // new 24-bit pixels are opaque black
    EXPECT_EQ(PixelAt(b, 0, 0), 0xFF000000u);
    // A negative width leaves the bitmap empty without raising. The height of 2 is kept even so,
    // and no GDI bitmap exists while one side is missing.
    b.SetSize(-5, 2);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Height(), 2);
    EXPECT_EQ(b.Handle(), nullptr);
}

TEST_F(BitmapTest, AnImpossibleSizeRaisesAndChangesNothing) {
    TBitmap b;
    Numbered(b);
    EXPECT_THROW(b.SetSize(16385, 1), EInvalidGraphic);
    EXPECT_THROW(b.SetSize(16384, 16384), EInvalidGraphic);
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(PixelAt(b, 2, 1), 0x80000012u);
}

// Only where the sanitizer does not hold the address space (see MemoryLimit.h).
#if !PLUSH_ADDRESS_SANITIZER
TEST_F(BitmapTest, ASizeTheMemoryCannotHoldRaisesSayingSoAndChangesNothing) {
    TBitmap b;
    Numbered(b);
    // 8192 × 8192 is within the limits above: 256 MB, with 100 MB to spare.
    const auto run =
        plush::test::RunWithAddressSpaceLimit(plush::test::AddressSpaceInUse() + (100u << 20), [&] {
            try {
                b.SetSize(8192, 8192);
                std::fprintf(stderr, "no error\n");
                return 1;
            } catch (const EOutOfMemory& e) {
                std::fprintf(stderr, "%s\n", e.Message().c_str());
            }
            const bool kept = b.Width() == 3 && b.Height() == 2 && PixelAt(b, 2, 1) == 0x80000012u;
            return kept ? 0 : 2;
        });
    ASSERT_TRUE(run.exited) << "signal " << run.signal << ": " << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "not enough memory for a bitmap of 8192 \u00D7 8192\n");
}
#endif

TEST_F(BitmapTest, CanvasHandleHoldsTheBitmapAcrossResizes) {
    TBitmap b;
    FillBitmap(b, 2, 2, 0);
    EXPECT_EQ(GetCurrentObject(b.Canvas()->Handle(), OBJ_BITMAP), b.Handle());
    b.SetSize(5, 5);
    // The canvas handle is asked for again after the resize, because the check is that it holds
    // the bitmap the object has now.
    HDC dc = b.Canvas()->Handle();
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), b.Handle());
    b.Canvas()->Brush()->SetColor(clRed);
    // The right and bottom edges are exclusive, so this rectangle covers the single pixel at 4, 4.
    // GDI fills leave the alpha byte at zero, hence 0x00FF0000.
    b.Canvas()->FillRect(Rect(4, 4, 5, 5));
    EXPECT_EQ(PixelAt(b, 4, 4), 0x00FF0000u); // the canvas draws into the rows
}

TEST_F(BitmapTest, AssignIsADeepCopy) {
    TBitmap a;
    Numbered(a);
    a.SetAlphaFormat(afPremultiplied);
    TBitmap b;
    b.Assign(&a);
    // Changing the source after the copy is the real test: with shared rows, the new value would
    // show up in b.
    a.ScanLine(0)[0] = 0x12345678;
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    EXPECT_EQ(PixelAt(b, 0, 0), 0x80000000u);
    EXPECT_EQ(PixelAt(b, 2, 1), 0x80000012u);
    EXPECT_EQ(b.AlphaFormat(), afPremultiplied);
    EXPECT_NE(b.Handle(), a.Handle());
    // Assigning a bitmap to itself must not clear the target before reading the source. A null
    // source, in contrast, empties the bitmap instead of raising.
    b.Assign(&b);
    EXPECT_EQ(PixelAt(b, 2, 1), 0x80000012u);
    b.Assign(nullptr);
    EXPECT_TRUE(b.Empty());
    TFont font;
    EXPECT_THROW(b.Assign(&font), EConvertError);
}

TEST_F(BitmapTest, AssignFromAPicture) {
    TPicture picture;
    FillBitmap(*picture.Bitmap(), 2, 1, 0xFF00FF00);
    TBitmap b;
    b.Assign(&picture);
    EXPECT_EQ(Pixels(b), (std::vector<std::uint32_t>{0xFF00FF00, 0xFF00FF00}));

    TPicture iconPicture;
    // The PNG inside the icon has straight alpha. Half-transparent red, 0x80FF0000, comes out as
    // 0x80800000 because the red is multiplied by 128/255; the opaque blue is unchanged.
    iconPicture.Icon()->LoadFromBytes(plush::test::IcoFile({PngFile(2, 1, {0x80FF0000, 0xFF0000FF})}, {2}));
    b.Assign(&iconPicture);
    EXPECT_EQ(b.AlphaFormat(), afPremultiplied);
    EXPECT_EQ(Pixels(b), (std::vector<std::uint32_t>{0x80800000, 0xFF0000FF}));

    TPicture none;
    b.Assign(&none);
    EXPECT_TRUE(b.Empty());
}

TEST_F(BitmapTest, TwentyFourBitsMeansOpaque) {
    TBitmap b;
    Numbered(b);
    b.SetAlphaFormat(afDefined);
    // Switching to 24 bits overwrites the alpha byte with 0xFF and resets the alpha format, so
    // 0x80000001 becomes 0xFF000001. Switching back does not restore the old alpha.
    b.SetPixelFormat(pf24bit);
    EXPECT_EQ(b.AlphaFormat(), afIgnored);
    EXPECT_EQ(PixelAt(b, 1, 0), 0xFF000001u);
    b.SetPixelFormat(pf32bit); // the bytes stay
    EXPECT_EQ(PixelAt(b, 1, 0), 0xFF000001u);
}

TEST_F(BitmapTest, LoadsBmpFilesAsStored) {
    TBitmap b;
    // The source values have a zero alpha byte, but a 24-bit file does not carry one, so the
    // pixels read back with 0xFF there.
    b.LoadFromBytes(BmpFile(2, 2, {0x00112233, 0x00445566, 0x00778899, 0x00AABBCC}, 24));
    EXPECT_EQ(b.PixelFormat(), pf24bit);
    EXPECT_EQ(b.AlphaFormat(), afIgnored);
    EXPECT_EQ(Pixels(b), (std::vector<std::uint32_t>{0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC}));

    // A premultiplied 32-bit skin keeps its bytes.
    b.LoadFromBytes(BmpFile(3, 1, {0x26000000, 0x80402010, 0x00000000}, 32));
    EXPECT_EQ(b.PixelFormat(), pf32bit);
    EXPECT_EQ(b.AlphaFormat(), afIgnored);
    EXPECT_EQ(Pixels(b), (std::vector<std::uint32_t>{0x26000000, 0x80402010, 0x00000000}));
}

TEST_F(BitmapTest, LoadsPngPremultiplied) {
    TBitmap b;
    // The four pixels cover the cases: half-transparent, opaque and so unchanged, fully
    // transparent, where white collapses to zero, and a quarter alpha with three different
    // channels.
    b.LoadFromBytes(PngFile(2, 2, {0x80FF0000, 0xFF112233, 0x00FFFFFF, 0x40804020}));
    EXPECT_EQ(b.PixelFormat(), pf32bit);
    EXPECT_EQ(b.AlphaFormat(), afPremultiplied);
    // div255(c * a) = (c * a + 127) / 255: 255·128 → 128; 128·64 → 32, 64·64 → 16, 32·64 → 8.
    EXPECT_EQ(Pixels(b), (std::vector<std::uint32_t>{0x80800000, 0xFF112233, 0x00000000, 0x40201008}));
}

TEST_F(BitmapTest, BadDataRaisesAndKeepsThePicture) {
    TBitmap b;
    Numbered(b);
    auto truncated = BmpFile(4, 4, std::vector<std::uint32_t>(16, 0), 32);
    // The 4 × 4 picture needs 64 bytes for its pixels alone, so 60 bytes cannot hold it even
    // though its header is complete.
    truncated.resize(60);
    auto png = PngFile(2, 2, {1, 2, 3, 4});
    // The closing chunk of a PNG takes 12 bytes, so cutting 20 also damages the chunk before it.
    png.resize(png.size() - 20);
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'B', 'M'},
        truncated,
        png,
        {'G', 'I', 'F', '8', '9', 'a', 0, 0},
        plush::test::IcoFile({PngFile(1, 1, {0})}, {1}),
    };
    for (const auto& bytes : bad) {
        try {
            b.LoadFromBytes(bytes);
            ADD_FAILURE() << "no error for " << bytes.size() << " bytes";
        } catch (const EInvalidGraphic& e) {
            // A search that may only match at position 0 is a prefix test; the rest of the message
            // is free to differ between the cases.
            EXPECT_EQ(e.Message().rfind("Bitmap image is not valid", 0), 0u) << e.Message();
        }
    }
    // A failed load must leave the old picture alone, so decoding has to succeed before anything
    // is replaced. The same bitmap goes through all the bad inputs to show it.
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(PixelAt(b, 2, 1), 0x80000012u);
}

TEST_F(BitmapTest, FileErrorsNameTheFile) {
    const std::string path = plush::test::OutputPath("graphics-corrupt.bmp");
    // The first two bytes identify a BMP and the rest is far too short, so the error can name the
    // format as well as the path.
    plush::raster::WriteFileBytes(path, std::vector<std::uint8_t>{'B', 'M', 1, 2, 3});
    TBitmap b;
    try {
        b.LoadFromFile(path);
        FAIL() << "no error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("BMP"), std::string::npos) << e.Message();
    }
    const std::string missing = plush::test::OutputPath("graphics-missing.bmp");
    try {
        b.LoadFromFile(missing);
        FAIL() << "no error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(e.Message().find(missing), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(b.Empty());
}

TEST_F(BitmapTest, SavedBytesReadBackTheSame) {
    struct Case {
        const char* name;
        TPixelFormat format;
        TAlphaFormat alpha;
        std::vector<std::uint32_t> pixels; // 2 × 2
    };
    const Case cases[] = {
        {"24-bit", pf24bit, afIgnored, {0xFF010203, 0xFFFFFFFF, 0xFF000000, 0xFF7F8081}},
        {"32-bit", pf32bit, afIgnored, {0x00FFFFFF, 0x26000000, 0x80FF0000, 0xFF123456}},
        // Premultiplied pixels go through straight-alpha PNG and come back exactly.
        {"premultiplied", pf32bit, afPremultiplied, {0x03030201, 0x7F7F0010, 0xFEFD0102, 0x01000001}},
    };
    for (const Case& c : cases) {
        TBitmap a;
        a.SetPixelFormat(c.format);
        a.SetSize(2, 2);
        // The index i runs in reading order: i / 2 is the row and i % 2 the column, so 3 is the
        // lower right pixel.
        for (int i = 0; i < 4; ++i)
            a.ScanLine(i / 2)[i % 2] = c.pixels[static_cast<std::size_t>(i)];
        a.SetAlphaFormat(c.alpha);
        TBitmap b;
        // Take 0x03030201, with alpha 3: its channels 3, 2, 1 become 255, 170, 85 in straight
        // alpha, and multiplying by 3/255 gives 3, 2, 1 again.
        b.LoadFromBytes(a.SaveToBytes());
        EXPECT_EQ(b.PixelFormat(), c.format) << c.name;
        EXPECT_EQ(b.AlphaFormat(), c.alpha) << c.name;
        EXPECT_EQ(Pixels(b), c.pixels) << c.name;
    }
    // An empty bitmap saves as no bytes at all, not as a file with a zero size.
    EXPECT_TRUE(TBitmap().SaveToBytes().empty());
}

TEST_F(BitmapTest, ChangesAreAnnounced) {
    TBitmap b;
    int changes = 0;
    b.FOnChange = [&](TObject*) { ++changes; };
    b.SetSize(2, 2);
    // Same size again, so nothing is announced. The three counted changes are the first SetSize,
    // the new pixel format and the load, which reports once although it replaces size and pixels
    // together.
    b.SetSize(2, 2);
    b.SetPixelFormat(pf24bit);
    b.LoadFromBytes(BmpFile(1, 1, {0}, 24));
    EXPECT_EQ(changes, 3);
}

} // namespace
