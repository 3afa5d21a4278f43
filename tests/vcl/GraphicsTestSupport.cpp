// Test support for the graphics classes.
#include "tests/vcl/GraphicsTestSupport.h"

#include "platform/gdi/SurfaceDC.h"
#include "platform/raster/Codecs.h"

namespace plush::test {

namespace {

// Builds small image files as byte vectors and provides the fixture and component that the
// graphics tests share. BMP and ICO headers are written field by field through Put16 and Put32,
// low byte first as both formats require, while PNG data comes from the raster codec and serves as
// the payload of icons. The fixture compares GDI object counts around a test, and the component
// publishes its graphics members under the names used in form text.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> BmpFile(int width, int height, const std::vector<std::uint32_t>& pixels, int bits) {
    const int bytesPerPixel = bits / 8;
    const int stride = (width * bytesPerPixel + 3) / 4 * 4;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<std::uint32_t>(54 + stride * height));
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height)); // bottom-up
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    for (int y = height - 1; y >= 0; --y) {
        std::size_t rowStart = out.size();
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)];
            for (int b = 0; b < bytesPerPixel; ++b)
                out.push_back(static_cast<std::uint8_t>(p >> (8 * b)));
        }
        while (out.size() - rowStart < static_cast<std::size_t>(stride))
            out.push_back(0);
    }
    return out;
}

std::vector<std::uint8_t> PngFile(int width, int height, const std::vector<std::uint32_t>& pixels) {
    raster::Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.Set(x, y,
                  pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)]);
    return raster::EncodePng(s);
}

// Needs at least one size per PNG. A size is written as both width and height, so entries are
// square.
std::vector<std::uint8_t> IcoFile(const std::vector<std::vector<std::uint8_t>>& pngs,
                                  const std::vector<int>& sizes) {
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(pngs.size()));
    // Image data follows the 6-byte header and the 16-byte entries: one image starts at 22, and
    // with two the first starts at 38.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * pngs.size());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        // 256 does not fit in a byte and becomes 0, which the format reads as 256.
        out.push_back(static_cast<std::uint8_t>(sizes[i] & 0xFF));
        out.push_back(static_cast<std::uint8_t>(sizes[i] & 0xFF));
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<std::uint32_t>(pngs[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(pngs[i].size());
    }
    for (const auto& png : pngs)
        out.insert(out.end(), png.begin(), png.end());
    return out;
}

// The value is stored as given, without premultiplying, and the 32-bit format gives each pixel its
// own alpha.
void FillBitmap(TBitmap& bitmap, int width, int height, std::uint32_t pixel) {
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.ScanLine(y)[x] = pixel;
}

std::uint32_t PixelAt(TBitmap& bitmap, int x, int y) {
    return bitmap.ScanLine(y)[x];
}

void GdiLeakCheck::SetUp() {
    m_start = gdi::LiveObjectCount();
}

// Runs after the test body's locals are destroyed, so only objects that outlive them count. A
// derived fixture that overrides SetUp must call the base version, or the baseline stays 0.
void GdiLeakCheck::TearDown() {
    EXPECT_EQ(gdi::LiveObjectCount(), m_start) << "GDI objects left alive";
}

} // namespace plush::test

// Font, Glyph and Picture are published through functions returning pointers to the holder's own
// members, so reading a form changes those members in place.
PLUSH_DEFINE_CLASS(TGraphicsHolder, TComponent,
                   {.Properties = {PublishColor<TGraphicsHolder>("Color", &TGraphicsHolder::FColor,
                                                                 &TGraphicsHolder::FColor, clWindow),
                                   PublishObject<TGraphicsHolder>("Font", &TGraphicsHolder::Font),
                                   PublishObject<TGraphicsHolder>("Glyph", &TGraphicsHolder::Glyph),
                                   PublishObject<TGraphicsHolder>("Picture", &TGraphicsHolder::Picture)}})

TGraphicsHolder::TGraphicsHolder(TComponent* owner) : TComponent(owner) {}
