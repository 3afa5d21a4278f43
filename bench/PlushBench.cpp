// One paint of the demo's 145 × 27 editable face, beside copying its pixels once
// (a BitBlt of the same size between memory DCs, and the bare memcpy under it).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "components/PlushFace.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr int kW = 145, kH = 27;

// A memory DC holding a bitmap of its own, filled with opaque pixels.
struct MemoryDc {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ old;
    MemoryDc(int width, int height) : bitmap(CreateCompatibleBitmap(nullptr, width, height)) {
        old = SelectObject(dc, bitmap);
        HBRUSH brush = CreateSolidBrush(0x00806040);
        RECT all{0, 0, width, height};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    ~MemoryDc() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

void BM_PaintBorder_Ours(benchmark::State& state) {
    MemoryDc edit(20, 81), button(24, 108), window(kW, kH);
    plush::components::FaceState s;
    s.edit = {edit.dc, 20, 81};
    s.button = {button.dc, 24, 108};
    s.comboStyle = ccsDropDown;
    s.backColor = 0x00F0F0F0;
    s.marginX = 14;
    s.marginY = 6;
    s.width = kW;
    s.height = kH;
    for (auto _ : state) {
        plush::components::PaintFace(window.dc, s);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintBorder_Ours)->Name("PaintBorder/ours/145x27");

void BM_PaintBorder_Copy(benchmark::State& state) {
    MemoryDc src(kW, kH), dst(kW, kH);
    for (auto _ : state)
        benchmark::DoNotOptimize(BitBlt(dst.dc, 0, 0, kW, kH, src.dc, 0, 0, SRCCOPY));
}
BENCHMARK(BM_PaintBorder_Copy)->Name("PaintBorder/copy/145x27");

void BM_PaintBorder_Memcpy(benchmark::State& state) {
    std::vector<std::uint32_t> src(kW * kH, 0xFF406080u), dst(kW * kH);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof src[0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintBorder_Memcpy)->Name("PaintBorder/memcpy/145x27");

} // namespace
