// Image files to and from surfaces: PNG, BMP (24 and 32 bit), ICO.
// Pixels come back as the file holds them: PNG and ICO in straight alpha,
// BMP with its alpha byte untouched (255 for 24-bit files). A corrupt or
// truncated file raises ImageError with a message that says what is wrong.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/raster/Surface.h"

namespace plush::raster {

class ImageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class ImageFormat { Unknown, Png, Bmp, Ico };

// Tells the format from the first bytes.
ImageFormat DetectImageFormat(std::span<const std::uint8_t> bytes);

Surface DecodePng(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodePng(const Surface& surface);

struct BmpInfo {
    int bitsPerPixel = 32;
};
Surface DecodeBmp(std::span<const std::uint8_t> bytes, BmpInfo* info = nullptr);
// 32-bit files keep the alpha byte; 24-bit files drop it.
std::vector<std::uint8_t> EncodeBmp(const Surface& surface, int bitsPerPixel = 32);

struct IconImage {
    Surface surface; // straight alpha
    int bitsPerPixel = 32;
};
// Every image of an icon file, in directory order.
std::vector<IconImage> DecodeIco(std::span<const std::uint8_t> bytes);
// An icon file of the images (straight alpha), in that order, each stored as PNG.
std::vector<std::uint8_t> EncodeIco(std::span<const Surface> images);

// Any of the formats above, told from the bytes (an icon gives its largest image).
Surface DecodeImage(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> ReadFileBytes(const std::string& path); // raises ImageError naming the file
void WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace plush::raster
