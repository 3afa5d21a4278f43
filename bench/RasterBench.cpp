// The pixel kernels beside their anchors on the same data: memcpy for copies, pixman
// for fills, blends and scaling. Names are <Kernel>/<impl>/<W>x<H> (W×H destination
// pixels); bytes processed count 4 per destination pixel, so throughputs compare directly.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/raster/Kernels.h"
#include "platform/raster/Surface.h"

namespace plush::raster {
namespace {

// A clip spanning the whole int range, so intersecting with it cuts nothing off. Its width,
// INT_MAX − INT_MIN, does not fit an int: compare its edges, never measure it.
constexpr Rect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
// Surfaces are wider than the area drawn, so rows are not one contiguous run (as in a window).
constexpr int kMargin = 64;

struct Size {
    int width;
    int height;
};
// At 4 bytes a pixel these are 8,294,400, 262,144 and 15,660 bytes, so one kernel is timed on data
// of very different sizes. The last is the size of the combo's closed face.
constexpr Size kSizes[] = {{1920, 1080}, {256, 256}, {145, 27}};

// {145, 27} with "Copy" and "ours" gives "Copy/ours/145x27". The two sides of a pair differ in the
// middle part alone, so a name filter can select both.
std::string Name(const char* kernel, const char* impl, Size size) {
    return std::string(kernel) + "/" + impl + "/" + std::to_string(size.width) + "x" +
           std::to_string(size.height);
}

// Premultiplied pixels as a skin has them: tiles of rounded buttons (opaque inside, one
// anti-aliased pixel at the edge, clear outside) with a translucent band across each.
Surface SkinLike(int width, int height, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Surface s(width, height);
    constexpr int kTileW = 48, kTileH = 24, kRadius = 6;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int tx = x % kTileW, ty = y % kTileH;
            // Distance outside the rounded rectangle 2 … kTileW−3 × 2 … kTileH−3, in pixels.
            const double cx = std::clamp<double>(tx, 2 + kRadius, kTileW - 3 - kRadius);
            const double cy = std::clamp<double>(ty, 2 + kRadius, kTileH - 3 - kRadius);
            const double outside = std::hypot(tx - cx, ty - cy) - kRadius;
            double coverage = std::clamp(0.5 - outside, 0.0, 1.0);
            if (ty >= 9 && ty < 13) coverage *= 0.4; // the translucent band
            const auto a = static_cast<std::uint8_t>(std::lround(coverage * 255.0));
            const std::uint32_t r = rng();
            const auto channel = [&](int shift) {
                return static_cast<std::uint8_t>(((r >> shift) & 0xFF) * a / 255);
            };
            s.Set(x, y, MakePixel(channel(0), channel(8), channel(16), a));
        }
    }
    return s;
}

// Every pixel a different alpha: no four-pixel run is opaque or clear.
Surface RandomAlpha(int width, int height, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Surface s(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t r = rng();
            // The remainder is 0 to 253, so alpha runs from 1 to 254 and never reaches the two
            // values a blend could shortcut.
            const std::uint32_t a = 1 + r % 254;
            // Colour comes from the upper three bytes of the same random number, scaled by alpha
            // so that no channel exceeds it.
            s.Set(x, y,
                  MakePixel(static_cast<std::uint8_t>(((r >> 8) & 0xFF) * a / 255),
                            static_cast<std::uint8_t>(((r >> 16) & 0xFF) * a / 255),
                            static_cast<std::uint8_t>((r >> 24) * a / 255), static_cast<std::uint8_t>(a)));
        }
    }
    return s;
}

// Random colours with the alpha byte forced to 255, which makes any colour a valid premultiplied
// pixel. The signature is that of SourceMaker, so it can be handed to the blend benchmarks too.
Surface Opaque(int width, int height, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.Set(x, y, static_cast<Pixel>(rng()) | 0xFF000000u);
    return s;
}

void SetBytes(benchmark::State& state, Size size) {
    // The iteration count is widened first so the whole product is 64-bit: at 1920 × 1080 it would
    // overflow 32 signed bits after 258 iterations. Call this after the timing loop, when the
    // count is complete.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size.width * size.height * 4);
}

// The image refers to the surface's own pixels and copies nothing, so the surface must outlive it,
// and the caller must unref it. pixman takes the row stride in bytes here, and a writable pointer,
// hence the non-const surface.
pixman_image_t* Wrap(Surface& s, pixman_format_code_t format = PIXMAN_a8r8g8b8) {
    return pixman_image_create_bits(format, s.Width(), s.Height(), s.Data(),
                                    s.Width() * static_cast<int>(sizeof(Pixel)));
}

// Copy -----------------------------------------------------------------------------------------

void CopyOurs(benchmark::State& state, Size size) {
    const Surface src = Opaque(size.width + kMargin, size.height, 1);
    Surface dst(size.width + kMargin, size.height);
    for (auto _ : state) {
        // For a width of 145 the surfaces are 209 wide and columns 32 to 176 are copied: 580 bytes
        // out of each 836-byte row, with 32 pixels left alone on either side.
        Copy(dst, kMargin / 2, 0, src, {kMargin / 2, 0, kMargin / 2 + size.width, size.height}, kNoClip);
        // This and the clobber below make the compiler assume the pixels are read after each pass.
        // Without them it could drop or merge the writes being timed.
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, size);
}

// The anchor: one memcpy of the same number of bytes, contiguous.
void CopyMemcpy(benchmark::State& state, Size size) {
    // No margin here: 145 × 27 is a single run of 15,660 bytes, where CopyOurs has 27 runs of 580.
    // The gap between the two therefore includes the cost of going row by row.
    const Surface src = Opaque(size.width, size.height, 1);
    Surface dst(size.width, size.height);
    const std::size_t bytes =
        static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
    for (auto _ : state) {
        std::memcpy(dst.Data(), src.Data(), bytes);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, size);
}

// Raster operations ----------------------------------------------------------------------------

// StretchRop at the source's own size, laid out as CopyOurs so the two compare directly.
void RopOurs(benchmark::State& state, Size size, std::uint8_t code) {
    const Surface src = Opaque(size.width + kMargin, size.height, 1);
    // The destination holds random pixels because most of these operations read it. It is not
    // refilled between passes, so each pass works on the result of the one before.
    Surface dst = Opaque(size.width + kMargin, size.height, 7);
    // An Extent is left, top, width and height, whereas the Rect given to Copy has right and
    // bottom edges: {32, 0, 145, 27} here is {32, 0, 177, 27} there.
    const Extent ext{kMargin / 2, 0, size.width, size.height};
    for (auto _ : state) {
        // Of the codes registered with this function only MERGECOPY combines the pattern colour;
        // the others depend on source and destination alone.
        StretchRop(dst, ext, src, ext, StretchMode::AndPixels, {code, 0x00336699}, kNoClip);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, size);
}

// An operation without source (DSTINVERT, PATINVERT): the destination read and written in place.
void RopNoSource(benchmark::State& state, Size size, std::uint8_t code) {
    Surface dst = Opaque(size.width + kMargin, size.height, 7);
    for (auto _ : state) {
        // Both registered codes undo themselves when applied twice, so the destination alternates
        // between two states however many passes run.
        RasterOp(dst, {kMargin / 2, 0, kMargin / 2 + size.width, size.height}, {code, 0x00336699}, kNoClip);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, size);
}

// Fill -----------------------------------------------------------------------------------------

void FillOurs(benchmark::State& state, Size size) {
    Surface dst(size.width + kMargin, size.height);
    for (auto _ : state) {
        Fill(dst, {kMargin / 2, 0, kMargin / 2 + size.width, size.height}, 0x00336699, kNoClip);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, size);
}

void FillPixman(benchmark::State& state, Size size) {
    Surface dst(size.width + kMargin, size.height);
    for (auto _ : state) {
        // pixman_fill counts its stride in 32-bit units, not bytes, so the surface width is passed
        // as it is, unlike in Wrap. The area is the one FillOurs fills.
        pixman_fill(dst.Data(), dst.Width(), 32, kMargin / 2, 0, size.width, size.height, 0x00336699);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, size);
}

// Blend ----------------------------------------------------------------------------------------

using SourceMaker = Surface (*)(int, int, std::uint32_t);

// The source comes from make, so one function covers random, skin-like and opaque pixels. Seeds 2
// and 3 must stay the same as in BlendPixman, or the two would blend different data.
void BlendOurs(benchmark::State& state, Size size, SourceMaker make, BlendOp op) {
    const Surface src = make(size.width, size.height, 2);
    Surface dst = Opaque(size.width, size.height, 3);
    const Extent ext{0, 0, size.width, size.height};
    for (auto _ : state) {
        Blend(dst, ext, src, ext, op, kNoClip);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, size);
}

// OVER with a premultiplied source; with constant alpha, the source (alpha ignored) through a solid mask.
void BlendPixman(benchmark::State& state, Size size, SourceMaker make, BlendOp op) {
    Surface src = make(size.width, size.height, 2);
    Surface dst = Opaque(size.width, size.height, 3);
    // The x8 format makes pixman read the source's alpha byte as opaque, which leaves the mask as
    // the only thing that weakens the source.
    pixman_image_t* s = Wrap(src, op.perPixelAlpha ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8);
    pixman_image_t* d = Wrap(dst);
    pixman_image_t* mask = nullptr;
    // A plain per-pixel blend at 255 gets no mask, so pixman is not charged for a multiplication
    // that changes nothing.
    if (!op.perPixelAlpha || op.constantAlpha != 255) {
        // Times 257 widens 8 bits to 16 exactly: 160 becomes 41120 (0xA0A0) and 255 becomes 65535.
        // The colour channels are zero because only the mask's alpha takes part.
        const pixman_color_t alpha{0, 0, 0, static_cast<std::uint16_t>(op.constantAlpha * 257)};
        mask = pixman_image_create_solid_fill(&alpha);
    }
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, s, mask, d, 0, 0, 0, 0, 0, 0, size.width, size.height);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    // The images borrow the pixels of src and dst, so they are released while both surfaces still
    // exist.
    if (mask != nullptr) pixman_image_unref(mask);
    pixman_image_unref(d);
    pixman_image_unref(s);
    SetBytes(state, size);
}

// Stretch (nearest pixel) ----------------------------------------------------------------------

Size HalfOf(Size size) {
    // Integer halves: 145 × 27 gives 72 × 13, so enlarging it is not an exact factor of 2. The
    // lower bound of 1 keeps the source from becoming empty.
    return {std::max(1, size.width / 2), std::max(1, size.height / 2)};
}

// size is the destination and from the source, so the same code enlarges or shrinks depending on
// which is bigger. Throughput counts destination pixels in both directions.
void StretchOurs(benchmark::State& state, Size size, Size from) {
    const Surface src = Opaque(from.width, from.height, 4);
    Surface dst(size.width, size.height);
    for (auto _ : state) {
        Stretch(dst, {0, 0, size.width, size.height}, src, {0, 0, from.width, from.height},
                StretchMode::DeleteScans, kNoClip);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, size);
}

void StretchPixman(benchmark::State& state, Size size, Size from) {
    Surface src = Opaque(from.width, from.height, 4);
    Surface dst(size.width, size.height);
    pixman_image_t* s = Wrap(src);
    pixman_image_t* d = Wrap(dst);
    pixman_transform_t scale;
    // pixman's transform maps destination positions back to the source, so the factor is source
    // over destination: 72 / 145 is 32542 in 16.16 fixed point, and shrinking from double size
    // gives exactly 2.0.
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(static_cast<double>(from.width) / size.width),
                                pixman_double_to_fixed(static_cast<double>(from.height) / size.height));
    pixman_image_set_transform(s, &scale);
    pixman_image_set_filter(s, PIXMAN_FILTER_NEAREST, nullptr, 0);
    for (auto _ : state) {
        // SRC replaces the destination without blending, to match a plain stretch.
        pixman_image_composite32(PIXMAN_OP_SRC, s, nullptr, d, 0, 0, 0, 0, 0, 0, size.width, size.height);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    pixman_image_unref(d);
    pixman_image_unref(s);
    SetBytes(state, size);
}

// Coverage (text) ------------------------------------------------------------------------------

std::vector<std::uint8_t> GlyphLikeMask(Size size) {
    std::mt19937 rng(5);
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(size.width) *
                                   static_cast<std::size_t>(size.height));
    // About half the bytes are 0, a quarter 255 and a quarter a second random draw, like empty
    // space, glyph bodies and soft edges. The fixed seed gives both coverage benchmarks the same
    // mask.
    for (auto& m : mask) {
        const std::uint32_t r = rng() % 4;
        m = r < 2 ? 0 : (r == 2 ? 255 : static_cast<std::uint8_t>(rng()));
    }
    return mask;
}

// Fully opaque, like the 0xFFFF alpha of the pixman colour in CoveragePixman.
constexpr Pixel kTextColor = 0xFF202830;

void CoverageOurs(benchmark::State& state, Size size) {
    std::vector<std::uint8_t> mask = GlyphLikeMask(size);
    Surface dst = Opaque(size.width, size.height, 6);
    for (auto _ : state) {
        BlendCoverage(dst, 0, 0, mask.data(), size.width, size.height, size.width, kTextColor, kNoClip);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, size);
}

// A solid colour OVER the destination through an a8 mask.
void CoveragePixman(benchmark::State& state, Size size) {
    std::vector<std::uint8_t> mask = GlyphLikeMask(size);
    const int stride = (size.width + 3) & ~3; // pixman wants 4-byte rows
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(stride) *
                                     static_cast<std::size_t>(size.height));
    for (int y = 0; y < size.height; ++y)
        std::memcpy(&padded[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride)],
                    &mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width)],
                    static_cast<std::size_t>(size.width));
    Surface dst = Opaque(size.width, size.height, 6);
    const pixman_color_t color{0x3030, 0x2828, 0x2020, 0xFFFF};
    pixman_image_t* s = pixman_image_create_solid_fill(&color);
    pixman_image_t* m = pixman_image_create_bits(PIXMAN_a8, size.width, size.height,
                                                 reinterpret_cast<std::uint32_t*>(padded.data()), stride);
    pixman_image_t* d = Wrap(dst);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, s, m, d, 0, 0, 0, 0, 0, 0, size.width, size.height);
        benchmark::DoNotOptimize(dst.Data());
        benchmark::ClobberMemory();
    }
    pixman_image_unref(d);
    pixman_image_unref(m);
    pixman_image_unref(s);
    SetBytes(state, size);
}

// Registration ---------------------------------------------------------------------------------

void Register(const std::string& name, const std::function<void(benchmark::State&)>& fn) {
    benchmark::RegisterBenchmark(name.c_str(), [fn](benchmark::State& state) { fn(state); });
}

// Each entry of kSizes gets 24 benchmarks, and the face's own sizes add 10, which makes 82. Names
// must stay distinct for results to be told apart.
bool RegisterAll() {
    for (Size size : kSizes) {
        Register(Name("Copy", "ours", size), [size](benchmark::State& s) { CopyOurs(s, size); });
        Register(Name("Copy", "memcpy", size), [size](benchmark::State& s) { CopyMemcpy(s, size); });
        // The raster-operation kernel beside the plain copy above: the fast loops and the table.
        const struct {
            const char* name;
            std::uint8_t code;
        } rops[] = {{"SRCAND", 0x88},     {"SRCPAINT", 0xEE},  {"SRCINVERT", 0x66},
                    {"MERGEPAINT", 0xBB}, {"MERGECOPY", 0xC0}, {"NOTSRCERASE", 0x11}};
        for (const auto& rop : rops) {
            const std::uint8_t code = rop.code;
            Register(Name("Rop", rop.name, size), [=](benchmark::State& s) { RopOurs(s, size, code); });
        }
        Register(Name("Rop", "DSTINVERT", size), [=](benchmark::State& s) { RopNoSource(s, size, 0x55); });
        Register(Name("Rop", "PATINVERT", size), [=](benchmark::State& s) { RopNoSource(s, size, 0x5A); });
        Register(Name("Fill", "ours", size), [size](benchmark::State& s) { FillOurs(s, size); });
        Register(Name("Fill", "pixman", size), [size](benchmark::State& s) { FillPixman(s, size); });
        // The first field is the constant alpha, the second whether the source's own alpha counts:
        // over uses pixel alpha at full strength, constant ignores it and mixes in 160 / 255,
        // about 63%, of the source.
        const BlendOp over{255, true};
        const BlendOp constant{160, false};
        Register(Name("Blend", "ours", size),
                 [=](benchmark::State& s) { BlendOurs(s, size, RandomAlpha, over); });
        Register(Name("Blend", "pixman", size),
                 [=](benchmark::State& s) { BlendPixman(s, size, RandomAlpha, over); });
        Register(Name("BlendSkin", "ours", size),
                 [=](benchmark::State& s) { BlendOurs(s, size, SkinLike, over); });
        Register(Name("BlendSkin", "pixman", size),
                 [=](benchmark::State& s) { BlendPixman(s, size, SkinLike, over); });
        Register(Name("BlendConstant", "ours", size),
                 [=](benchmark::State& s) { BlendOurs(s, size, Opaque, constant); });
        Register(Name("BlendConstant", "pixman", size),
                 [=](benchmark::State& s) { BlendPixman(s, size, Opaque, constant); });
        // Enlarging from half size, and shrinking from double size.
        const Size half = HalfOf(size);
        // At 1920 × 1080 the source is 3840 × 2160, about 33 MB, though the reported bytes still
        // count the destination only.
        const Size twice{size.width * 2, size.height * 2};
        Register(Name("Stretch", "ours", size), [=](benchmark::State& s) { StretchOurs(s, size, half); });
        Register(Name("Stretch", "pixman", size), [=](benchmark::State& s) { StretchPixman(s, size, half); });
        Register(Name("StretchDown", "ours", size),
                 [=](benchmark::State& s) { StretchOurs(s, size, twice); });
        Register(Name("StretchDown", "pixman", size),
                 [=](benchmark::State& s) { StretchPixman(s, size, twice); });
        Register(Name("Coverage", "ours", size), [size](benchmark::State& s) { CoverageOurs(s, size); });
        Register(Name("Coverage", "pixman", size), [size](benchmark::State& s) { CoveragePixman(s, size); });
    }
    // The closed face of the combo: two narrow blends of skin, its edge strips stretched
    // along the face, and two copies, each at the size the face paints it.
    for (Size size : {Size{20, 27}, Size{24, 27}}) {
        const BlendOp over{255, true};
        Register(Name("BlendSkin", "ours", size),
                 [=](benchmark::State& s) { BlendOurs(s, size, SkinLike, over); });
        Register(Name("BlendSkin", "pixman", size),
                 [=](benchmark::State& s) { BlendPixman(s, size, SkinLike, over); });
    }
    for (Size size : {Size{14, 27}, Size{24, 27}}) {
        Register(Name("Copy", "ours", size), [size](benchmark::State& s) { CopyOurs(s, size); });
        Register(Name("Copy", "memcpy", size), [size](benchmark::State& s) { CopyMemcpy(s, size); });
    }
    // 107 equals 145 − 14 − 24, the face's width less the two copy widths above. The 6 × 6 edge
    // grows only sideways, by almost 18 times, and keeps its height.
    const Size strip{107, 6};
    const Size edge{6, 6};
    Register(Name("Stretch", "ours", strip), [=](benchmark::State& s) { StretchOurs(s, strip, edge); });
    Register(Name("Stretch", "pixman", strip), [=](benchmark::State& s) { StretchPixman(s, strip, edge); });
    return true;
}

// Initialising this constant registers everything before main starts, ahead of the benchmark run.
// The value itself carries nothing; RegisterAll returns a bool only so that it can be called here.
const bool kRegistered = RegisterAll();

} // namespace
} // namespace plush::raster
