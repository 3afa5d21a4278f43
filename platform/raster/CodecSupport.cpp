// Size limits and little-endian reads shared by the image decoders.
#include "platform/raster/CodecSupport.h"

#include <cstring>

#include "platform/raster/Codecs.h"

namespace plush::raster {

// Bounds image sizes and reads for the decoders, turning bad input into an ImageError. Values are
// put together byte by byte, so neither the machine's byte order nor the alignment of the data
// matters.
void CheckImageSize(const std::string& context, std::int64_t width, std::int64_t height) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width <= 0 || height <= 0) throw ImageError(context + ": bad image size " + size);
    if (width > kMaxImageSide || height > kMaxImageSide)
        throw ImageError(context + ": image size " + size + " is beyond the limit of " +
                         std::to_string(kMaxImageSide) + " pixels a side");
    // The side limits above keep this product at 2^30 or less, so it cannot overflow. An image of
    // 8192 x 8192 needs exactly 256 MiB and still passes.
    if (width * height * 4 > kMaxImageBytes)
        throw ImageError(context + ": image size " + size + " needs more than " +
                         std::to_string(kMaxImageBytes >> 20) + " MiB of pixels");
}

namespace {

void CheckRead(std::span<const std::uint8_t> bytes, std::uint64_t offset, std::uint64_t length) {
    if (!Fits(bytes, offset, length)) throw ImageError("truncated data");
}

} // namespace

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    CheckRead(bytes, offset, 2);
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// The bytes are widened to unsigned before the shift; as an int, a top byte of 0x80 or more would
// be shifted into the sign bit.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    CheckRead(bytes, offset, 4);
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

// Keeps the bit pattern, so 0xFFFFFFFE reads as -2.
std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    return static_cast<std::int32_t>(ReadU32(bytes, offset));
}

bool HasPngSignature(std::span<const std::uint8_t> bytes) {
    // The length is tested first so that memcmp cannot read past a short buffer.
    return bytes.size() >= sizeof kPngSignature &&
           std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

} // namespace plush::raster
