// ICO files: the icon directory and its images, each a PNG stream or a DIB with an AND mask.
#include "platform/raster/CodecSupport.h"
#include "platform/raster/Codecs.h"
#include "platform/raster/Dib.h"

namespace plush::raster {
namespace {

// Decodes an ICO file into its images, kept in directory order. The directory is checked as a
// whole before any entry is read, then each entry's byte range is validated and its payload
// decoded as PNG or DIB. Any failure throws ImageError and ends the whole decode, so callers get
// either every image or none.
constexpr std::uint64_t kDirectoryHeaderSize = 6;
constexpr std::uint64_t kEntrySize = 16;

struct IconEntry {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

std::uint16_t CheckDirectory(std::span<const std::uint8_t> bytes) {
    // Tested before the full header length, so four or five bytes of another format report a bad
    // signature, while fewer than four report truncation.
    if (bytes.size() >= 4 && (ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != 1))
        throw ImageError("ICO: bad signature");
    if (bytes.size() < kDirectoryHeaderSize) throw ImageError("ICO: truncated header");
    const std::uint16_t count = ReadU16(bytes, 4);
    if (count == 0) throw ImageError("ICO: the directory lists no images");
    // Three entries need 6 + 16 * 3 = 54 bytes. Passing here is what lets ReadEntry read its
    // fields without a check of its own.
    if (!Fits(bytes, kDirectoryHeaderSize, kEntrySize * count))
        throw ImageError("ICO: the directory of " + std::to_string(count) + " entries runs past the end");
    return count;
}

// The entry's width, height and depth are hints; the image's own header is what counts.
IconEntry ReadEntry(std::span<const std::uint8_t> bytes, std::uint16_t count, int index,
                    const std::string& context) {
    const std::uint64_t at = kDirectoryHeaderSize + kEntrySize * static_cast<std::uint64_t>(index);
    // The entry stores size at byte 8 and offset at byte 12, the reverse of the struct's order.
    const IconEntry entry{ReadU32(bytes, at + 12), ReadU32(bytes, at + 8)};
    if (entry.size == 0) throw ImageError(context + ": empty image data");
    if (entry.offset < kDirectoryHeaderSize + kEntrySize * count)
        throw ImageError(context + ": image data offset " + std::to_string(entry.offset) +
                         " lies inside the directory");
    if (!Fits(bytes, entry.offset, entry.size))
        throw ImageError(context + ": " + std::to_string(entry.size) + " bytes at offset " +
                         std::to_string(entry.offset) + " run past the end of the file (" +
                         std::to_string(bytes.size()) + " bytes)");
    return entry;
}

IconImage DecodeEntry(std::span<const std::uint8_t> payload, const std::string& context) {
    if (HasPngSignature(payload)) {
        try {
            // PNG images always report 32 bits, whatever depth the stream was stored with.
            return {DecodePng(payload), 32};
        } catch (const ImageError& e) {
            // DecodePng is not given the context, so the image number is added here; DecodeDib
            // receives it directly.
            throw ImageError(context + ": " + e.what());
        }
    }
    DibImage dib = DecodeDib(payload, std::nullopt, DibLayout::IconWithMask, context);
    return {std::move(dib.surface), dib.bitsPerPixel};
}

} // namespace

std::vector<IconImage> DecodeIco(std::span<const std::uint8_t> bytes) {
    const std::uint16_t count = CheckDirectory(bytes);
    std::vector<IconImage> images;
    images.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::string context = "ICO: image " + std::to_string(i + 1);
        const IconEntry entry = ReadEntry(bytes, count, i, context);
        // subspan does no bounds check, so this relies on ReadEntry having validated the range.
        images.push_back(DecodeEntry(bytes.subspan(entry.offset, entry.size), context));
    }
    return images;
}

std::vector<std::uint8_t> EncodeIco(std::span<const Surface> images) {
    if (images.empty() || images.size() > 0xFFFF) throw ImageError("ICO: cannot write an icon of no images");
    std::vector<std::vector<std::uint8_t>> payloads;
    for (const Surface& image : images)
        payloads.push_back(EncodePng(image)); // raises for an empty image
    std::vector<std::uint8_t> bytes;
    const auto u16 = [&bytes](std::uint32_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto u32 = [&u16](std::uint64_t v) {
        u16(static_cast<std::uint32_t>(v & 0xFFFF));
        u16(static_cast<std::uint32_t>((v >> 16) & 0xFFFF));
    };
    u16(0);
    u16(1);
    u16(static_cast<std::uint32_t>(images.size()));
    std::uint64_t offset = kDirectoryHeaderSize + kEntrySize * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The directory's byte-wide sizes read 0 for 256 and more; the PNG header has the truth.
        bytes.push_back(static_cast<std::uint8_t>(images[i].Width() >= 256 ? 0 : images[i].Width()));
        bytes.push_back(static_cast<std::uint8_t>(images[i].Height() >= 256 ? 0 : images[i].Height()));
        bytes.push_back(0); // no palette
        bytes.push_back(0);
        u16(1);  // planes
        u16(32); // bits per pixel
        u32(payloads[i].size());
        u32(offset);
        offset += payloads[i].size();
    }
    for (const auto& payload : payloads)
        bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

} // namespace plush::raster
