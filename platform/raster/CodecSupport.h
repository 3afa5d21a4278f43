// Shared by the image decoders: size limits, bounds-checked little-endian reads, signatures.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace plush::raster {

// The largest image a decoder accepts, so that a small file cannot claim a huge allocation.
constexpr std::int64_t kMaxImageSide = 16384;
constexpr std::int64_t kMaxImageBytes = std::int64_t{256} << 20;

// Raises ImageError("<context>: …") unless 0 < width, height <= kMaxImageSide and the
// 32-bit pixels fit in kMaxImageBytes.
void CheckImageSize(const std::string& context, std::int64_t width, std::int64_t height);

// Whether `length` bytes starting at `offset` lie inside `bytes` (no overflow for any input).
constexpr bool Fits(std::span<const std::uint8_t> bytes, std::uint64_t offset, std::uint64_t length) {
    return offset <= bytes.size() && length <= bytes.size() - offset;
}

// Little-endian reads. Callers check the extent first with Fits; a read outside the
// buffer still raises ImageError rather than touching memory it must not.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::uint64_t offset);
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::uint64_t offset);
std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::uint64_t offset);

inline constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
bool HasPngSignature(std::span<const std::uint8_t> bytes);

} // namespace plush::raster
