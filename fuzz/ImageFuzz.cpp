// Image files as bytes, one target per codec (IMAGE_CODEC: 1 PNG, 2 BMP, 3 ICO):
// each input decodes to surfaces within the codec's size limits or raises ImageError.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/raster/Codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plush::raster;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        if constexpr (IMAGE_CODEC == 1) {
            const Surface s = DecodePng(bytes);
            (void)s;
        } else if constexpr (IMAGE_CODEC == 2) {
            const Surface s = DecodeBmp(bytes);
            (void)s;
        } else {
            const auto images = DecodeIco(bytes);
            (void)images;
        }
    } catch (const ImageError&) {
    }
    return 0;
}
