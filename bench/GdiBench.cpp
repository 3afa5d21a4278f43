// The drawing calls' overhead next to the kernels they run: a 145 × 27 blend,
// copy and stretch through memory DCs, each beside the bare kernel.
#include <benchmark/benchmark.h>

#include "platform/gdi/Gdi.h"
#include "platform/raster/Kernels.h"

namespace {

// The source is 145 x 27; destinations are made twice as wide, 290 x 27, so that the 284-pixel
// stretch fits.
constexpr int kW = 145, kH = 27;

// Members are initialised in the order they are declared, so that order matters: the DCs first,
// then the bitmaps made from them, then the selections that use both.
struct DcPair {
    HDC src = CreateCompatibleDC(nullptr);
    HDC dst = CreateCompatibleDC(nullptr);
    HBITMAP srcBitmap = CreateCompatibleBitmap(src, kW, kH);
    HBITMAP dstBitmap = CreateCompatibleBitmap(dst, 2 * kW, kH);
    HGDIOBJ oldSrc = SelectObject(src, srcBitmap);
    HGDIOBJ oldDst = SelectObject(dst, dstBitmap);
    // Undoes the set-up in reverse. The old bitmaps go back first because GDI does not delete a
    // bitmap that is still selected into a DC.
    ~DcPair() {
        SelectObject(src, oldSrc);
        SelectObject(dst, oldDst);
        DeleteDC(src);
        DeleteDC(dst);
        DeleteObject(srcBitmap);
        DeleteObject(dstBitmap);
    }
};

void BM_Blend_Gdi(benchmark::State& state) {
    DcPair p;
    // A constant alpha of 255 leaves the source's own per-pixel alpha as the only factor in the
    // blend.
    BLENDFUNCTION bf{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // DoNotOptimize keeps the call's result in use. The DCs and bitmaps are made before the loop,
    // so only the call is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(GdiAlphaBlend(p.dst, 0, 0, kW, kH, p.src, 0, 0, kW, kH, bf));
}
BENCHMARK(BM_Blend_Gdi)->Name("GdiBlend/gdi/145x27");

void BM_Blend_Kernel(benchmark::State& state) {
    // The same sizes as the bitmaps in DcPair, so both sides of the comparison work on rows of
    // equal length.
    plush::raster::Surface src(kW, kH), dst(2 * kW, kH);
    for (auto _ : state) {
        plush::raster::Blend(dst, {0, 0, kW, kH}, src, {0, 0, kW, kH}, {}, dst.Bounds());
        // Makes the compiler assume that the pixels are read after each pass, so the writes cannot
        // be dropped as dead.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Blend_Kernel)->Name("GdiBlend/kernel/145x27");

void BM_Copy_Gdi(benchmark::State& state) {
    DcPair p;
    for (auto _ : state)
        benchmark::DoNotOptimize(BitBlt(p.dst, 0, 0, kW, kH, p.src, 0, 0, SRCCOPY));
}
BENCHMARK(BM_Copy_Gdi)->Name("GdiCopy/gdi/145x27");

void BM_Copy_Kernel(benchmark::State& state) {
    plush::raster::Surface src(kW, kH), dst(2 * kW, kH);
    for (auto _ : state) {
        // The copy is a stretch between equal rectangles, so each destination pixel has exactly
        // one source pixel and the mode has nothing to combine.
        plush::raster::Stretch(dst, {0, 0, kW, kH}, src, {0, 0, kW, kH},
                               plush::raster::StretchMode::AndPixels, dst.Bounds());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Copy_Kernel)->Name("GdiCopy/kernel/145x27");

void BM_Stretch_Gdi(benchmark::State& state) {
    DcPair p;
    for (auto _ : state)
        benchmark::DoNotOptimize(StretchBlt(p.dst, 3, 0, 2 * kW - 6, kH, p.src, 3, 0, 11, kH, SRCCOPY));
}
BENCHMARK(BM_Stretch_Gdi)->Name("GdiStretch/gdi/11to284x27");

void BM_Stretch_Kernel(benchmark::State& state) {
    plush::raster::Surface src(kW, kH), dst(2 * kW, kH);
    for (auto _ : state) {
        plush::raster::Stretch(dst, {3, 0, 2 * kW - 6, kH}, src, {3, 0, 11, kH},
                               plush::raster::StretchMode::AndPixels, dst.Bounds());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Stretch_Kernel)->Name("GdiStretch/kernel/11to284x27");

void BM_FillRect_Gdi(benchmark::State& state) {
    DcPair p;
    // Made once outside the loop, so creating the brush does not count towards the fill. FillRect
    // takes it as an argument and it is never selected into the DC, so it can be deleted while the
    // pair still exists.
    HBRUSH brush = CreateSolidBrush(RGB(240, 240, 240));
    RECT r{0, 0, kW, kH};
    for (auto _ : state)
        benchmark::DoNotOptimize(FillRect(p.dst, &r, brush));
    DeleteObject(brush);
}
BENCHMARK(BM_FillRect_Gdi)->Name("GdiFill/gdi/145x27");

void BM_FillRect_Kernel(benchmark::State& state) {
    plush::raster::Surface dst(2 * kW, kH);
    for (auto _ : state) {
        // 0xF0 is 240, the same grey as the brush in the GDI variant; with equal channels the
        // order of red and blue makes no difference.
        plush::raster::Fill(dst, {0, 0, kW, kH}, 0x00F0F0F0, dst.Bounds());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillRect_Kernel)->Name("GdiFill/kernel/145x27");

} // namespace

namespace {

// One pixel: what is left is the call's own cost (handle checks, clip loop).
void BM_FillPixel_Gdi(benchmark::State& state) {
    DcPair p;
    HBRUSH brush = CreateSolidBrush(RGB(240, 240, 240));
    // Right and bottom are exclusive, so this covers the single pixel at (1, 1).
    RECT r{1, 1, 2, 2};
    for (auto _ : state)
        benchmark::DoNotOptimize(FillRect(p.dst, &r, brush));
    DeleteObject(brush);
}
BENCHMARK(BM_FillPixel_Gdi)->Name("GdiFill/gdi/1x1");

void BM_FillPixel_Kernel(benchmark::State& state) {
    plush::raster::Surface dst(2 * kW, kH);
    for (auto _ : state) {
        plush::raster::Fill(dst, {1, 1, 2, 2}, 0x00F0F0F0, dst.Bounds());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillPixel_Kernel)->Name("GdiFill/kernel/1x1");

} // namespace
