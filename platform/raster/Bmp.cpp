// BMP files: reading through the DIB decoder, writing 24- or 32-bit bottom-up files.
#include <limits>

#include "platform/raster/CodecSupport.h"
#include "platform/raster/Codecs.h"
#include "platform/raster/Dib.h"

namespace plush::raster {
namespace {

// Encoding appends 54 bytes of headers and then the padded pixel rows to one byte vector, with the
// sizes worked out and checked beforehand. Decoding checks the file header and passes what follows
// it to DecodeDib, which does the rest of the validation.
constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint64_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dots per inch

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The order of the calls is the file layout: the first five fill the 14-byte file header and the
// rest the 40-byte info header. Adding or dropping a field would make the stored offsets wrong.
void PutHeaders(std::vector<std::uint8_t>& out, const Surface& surface, int bitsPerPixel,
                std::uint32_t imageSize) {
    out.push_back('B');
    out.push_back('M');
    PutU32(out, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + imageSize));
    PutU32(out, 0); // reserved
    PutU32(out, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize));
    PutU32(out, static_cast<std::uint32_t>(kInfoHeaderSize));
    PutU32(out, static_cast<std::uint32_t>(surface.Width()));
    PutU32(out, static_cast<std::uint32_t>(surface.Height())); // positive: bottom-up
    PutU16(out, 1);                                            // planes
    PutU16(out, static_cast<std::uint16_t>(bitsPerPixel));
    PutU32(out, 0); // BI_RGB
    PutU32(out, imageSize);
    PutU32(out, kPixelsPerMetre);
    PutU32(out, kPixelsPerMetre);
    PutU32(out, 0); // colours used
    PutU32(out, 0); // colours important
}

// The resize pads the row with zeros up to the stride, which must be no smaller than the bytes
// just written or it would cut them off.
void PutRow(std::vector<std::uint8_t>& out, const Pixel* row, int width, int bitsPerPixel,
            std::uint64_t stride) {
    const std::size_t start = out.size();
    for (int x = 0; x < width; ++x) {
        out.push_back(PixelB(row[x]));
        out.push_back(PixelG(row[x]));
        out.push_back(PixelR(row[x]));
        if (bitsPerPixel == 32) out.push_back(PixelA(row[x]));
    }
    out.resize(start + stride, 0);
}

} // namespace

Surface DecodeBmp(std::span<const std::uint8_t> bytes, BmpInfo* info) {
    // The signature is tested before the length, so a short file of another kind is reported as a
    // bad signature and not as truncated.
    if (bytes.size() >= 2 && (bytes[0] != 'B' || bytes[1] != 'M')) throw ImageError("BMP: bad signature");
    if (bytes.size() < kFileHeaderSize) throw ImageError("BMP: truncated file header");
    // The file's own size field is often wrong and is not needed: the buffer's size is used.
    const std::uint32_t dataOffset = ReadU32(bytes, 10);
    // The offset counts from the start of the file, but DecodeDib sees the data after the file
    // header, so 14 is taken off: 54 becomes 40. A smaller offset would wrap around in the
    // subtraction.
    if (dataOffset < kFileHeaderSize)
        throw ImageError("BMP: pixel data offset " + std::to_string(dataOffset) +
                         " lies inside the file header");
    DibImage image =
        DecodeDib(bytes.subspan(kFileHeaderSize), dataOffset - kFileHeaderSize, DibLayout::Plain, "BMP");
    if (info) info->bitsPerPixel = image.bitsPerPixel;
    // The surface is a member of a local, which a plain return would not move.
    return std::move(image.surface);
}

std::vector<std::uint8_t> EncodeBmp(const Surface& surface, int bitsPerPixel) {
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        throw ImageError("BMP: cannot write " + std::to_string(bitsPerPixel) + "-bit files");
    if (surface.IsEmpty()) throw ImageError("BMP: cannot write an empty image");
    // Rows are rounded up to 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 is 3, so the
    // stride is 12 with 3 bytes of padding.
    const std::uint64_t stride = (static_cast<std::uint64_t>(surface.Width()) * bitsPerPixel + 31) / 32 * 4;
    const std::uint64_t imageSize = stride * static_cast<std::uint64_t>(surface.Height());
    // This must come before the casts to 32 bits, as the headers store both the image size and the
    // file size in 32-bit fields.
    if (imageSize > std::numeric_limits<std::uint32_t>::max() - kFileHeaderSize - kInfoHeaderSize)
        throw ImageError("BMP: image too large for a BMP file");

    std::vector<std::uint8_t> out;
    out.reserve(kFileHeaderSize + kInfoHeaderSize + imageSize);
    PutHeaders(out, surface, bitsPerPixel, static_cast<std::uint32_t>(imageSize));
    // The positive height in the header promises the bottom row first.
    for (int y = surface.Height() - 1; y >= 0; --y)
        PutRow(out, surface.Row(y), surface.Width(), bitsPerPixel, stride);
    return out;
}

} // namespace plush::raster
