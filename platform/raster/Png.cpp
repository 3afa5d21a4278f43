// PNG files to and from surfaces through libpng, reading from and writing to memory.
//
// libpng reports errors by longjmp. Every function below that calls setjmp holds
// only plain values and pointers, so a jump out of it skips no destructor; the
// C++ objects (surface, row table, output vector, struct guard) live in the callers.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/raster/CodecSupport.h"
#include "platform/raster/Codecs.h"

namespace plush::raster {
namespace {

// Where libpng's error callback leaves its message before it jumps.
struct PngFailure {
    char message[256];
};

struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

struct PngSink {
    std::vector<std::uint8_t>* bytes;
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

// Warnings concern recoverable oddities (a bad ancillary chunk); the image is still good.
void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->size - source->position) png_error(png, "truncated data");
    std::memcpy(out, source->data + source->position, length);
    source->position += length;
}

bool AppendBytes(std::vector<std::uint8_t>& bytes, const std::uint8_t* data, std::size_t length) {
    try {
        bytes.insert(bytes.end(), data, data + length);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    // The jump happens outside the handler, so no exception is left half-handled.
    if (!AppendBytes(*sink->bytes, data, length)) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

[[noreturn]] void Fail(const PngFailure& failure) {
    throw ImageError(std::string("PNG: ") + failure.message);
}

class PngReadStructs {
  public:
    explicit PngReadStructs(PngFailure* failure) {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, failure, OnPngError, OnPngWarning);
        if (m_png) m_info = png_create_info_struct(m_png);
        if (!m_png || !m_info) {
            Destroy();
            throw ImageError("PNG: out of memory");
        }
    }
    ~PngReadStructs() { Destroy(); }
    PngReadStructs(const PngReadStructs&) = delete;
    PngReadStructs& operator=(const PngReadStructs&) = delete;

    png_structp Png() const { return m_png; }
    png_infop Info() const { return m_info; }

  private:
    void Destroy() { png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr); }

    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

class PngWriteStructs {
  public:
    explicit PngWriteStructs(PngFailure* failure) {
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, failure, OnPngError, OnPngWarning);
        if (m_png) m_info = png_create_info_struct(m_png);
        if (!m_png || !m_info) {
            Destroy();
            throw ImageError("PNG: out of memory");
        }
    }
    ~PngWriteStructs() { Destroy(); }
    PngWriteStructs(const PngWriteStructs&) = delete;
    PngWriteStructs& operator=(const PngWriteStructs&) = delete;

    png_structp Png() const { return m_png; }
    png_infop Info() const { return m_info; }

  private:
    void Destroy() { png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr); }

    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

// Chunks that never change the pixels we produce; skipping them spares their inflating.
void IgnoreMetadataChunks(png_structp png) {
    static const png_byte kChunks[] = {'i', 'C', 'C', 'P', 0, 't', 'E', 'X', 't', 0, 'z', 'T', 'X', 't', 0,
                                       'i', 'T', 'X', 't', 0, 's', 'P', 'L', 'T', 0, 'e', 'X', 'I', 'f', 0};
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kChunks, sizeof kChunks / 5);
}

// Any colour type and depth becomes 8-bit B, G, R, A with straight alpha.
void RequestBgra(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparency) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
}

bool ReadPngHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_sig_bytes(png, sizeof kPngSignature);
    png_read_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    return true;
}

bool ReadPngPixels(png_structp png, png_infop info, png_uint_32 width, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    RequestBgra(png, info);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
        png_error(png, "unexpected row layout after conversion");
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

bool WritePngImage(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Our images are screens and skins: rows repeat the row above. Measured on a
    // 1920 x 1080 window picture, the "up" filter alone writes it in a third of the time
    // that trying every filter takes, for 3% more bytes.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    png_set_bgr(png);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

bool IsSignaturePrefix(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && bytes.size() < sizeof kPngSignature &&
           std::memcmp(bytes.data(), kPngSignature, bytes.size()) == 0;
}

// libpng allocates a chunk's buffer from the length its header declares before it reads the
// chunk, so a short file could make it allocate gigabytes; every chunk up to IEND must fit the file.
void CheckChunkLengths(std::span<const std::uint8_t> bytes) {
    std::uint64_t pos = sizeof kPngSignature;
    while (bytes.size() - pos >= 8) {
        const std::uint64_t length = (std::uint64_t{bytes[pos]} << 24) |
                                     (std::uint64_t{bytes[pos + 1]} << 16) |
                                     (std::uint64_t{bytes[pos + 2]} << 8) | bytes[pos + 3];
        if (length + 4 > bytes.size() - pos - 8) throw ImageError("PNG: truncated data");
        if (std::memcmp(bytes.data() + pos + 4, "IEND", 4) == 0) return;
        pos += 12 + length;
    }
}

} // namespace

Surface DecodePng(std::span<const std::uint8_t> bytes) {
    if (IsSignaturePrefix(bytes)) throw ImageError("PNG: truncated data");
    if (!HasPngSignature(bytes)) throw ImageError("PNG: bad signature");
    CheckChunkLengths(bytes);

    PngFailure failure{};
    PngSource source{bytes.data(), bytes.size(), sizeof kPngSignature};
    PngReadStructs structs(&failure);
    png_set_read_fn(structs.Png(), &source, ReadFromMemory);
    IgnoreMetadataChunks(structs.Png());

    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!ReadPngHeader(structs.Png(), structs.Info(), &width, &height)) Fail(failure);
    CheckImageSize("PNG", width, height);
    // Deflate expands its input at most 1032-fold, so a file too short for the rows its header
    // declares is refused before its pixels are allocated: a few bytes must not claim a gigabyte.
    const std::uint64_t rowBytes = (std::uint64_t{width} * png_get_channels(structs.Png(), structs.Info()) *
                                        png_get_bit_depth(structs.Png(), structs.Info()) +
                                    7) /
                                   8;
    const std::uint64_t rawBytes = std::uint64_t{height} * (1 + rowBytes);
    if (rawBytes / 1032 > bytes.size())
        throw ImageError("PNG: " + std::to_string(bytes.size()) + " bytes cannot hold the " +
                         std::to_string(width) + " x " + std::to_string(height) + " image they declare");

    Surface surface(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(surface.Row(static_cast<int>(y)));
    if (!ReadPngPixels(structs.Png(), structs.Info(), width, rows.data())) Fail(failure);
    return surface;
}

std::vector<std::uint8_t> EncodePng(const Surface& surface) {
    if (surface.IsEmpty()) throw ImageError("PNG: cannot write an empty image");

    std::vector<std::uint8_t> bytes;
    PngFailure failure{};
    PngSink sink{&bytes};
    PngWriteStructs structs(&failure);
    png_set_write_fn(structs.Png(), &sink, WriteToMemory, FlushNothing);

    // libpng copies each row before converting it, so the surface is only read.
    std::vector<png_bytep> rows(static_cast<std::size_t>(surface.Height()));
    for (int y = 0; y < surface.Height(); ++y)
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(reinterpret_cast<const png_byte*>(surface.Row(y)));
    if (!WritePngImage(structs.Png(), structs.Info(), static_cast<png_uint_32>(surface.Width()),
                       static_cast<png_uint_32>(surface.Height()), rows.data()))
        Fail(failure);
    return bytes;
}

} // namespace plush::raster
