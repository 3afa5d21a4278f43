// A paint buffer made and deleted every time, as the combo's face does: a reused bitmap
// reads as new (zero pixels at its new size), and after the first paint the calls make
// no heap allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/gdi/GdiFixture.h"

namespace {

// Every operator new in this program counts here; the tests read the count around a call.
std::atomic<long> g_allocations{0};

// Out of line, so the compiler never sees new's memory handed straight to free.
[[gnu::noinline]] void Release(void* p) noexcept {
    std::free(p);
}

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace plush::gdi::test {
namespace {

class ObjectReuse : public GdiTest {};

Px PixelAt(HDC dc, int x, int y) {
    const COLORREF c = GetPixel(dc, x, y);
    return static_cast<Px>(c);
}

TEST_F(ObjectReuse, AReusedBitmapIsZeroAtItsNewSize) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP first = CreateCompatibleBitmap(nullptr, 40, 30);
    HGDIOBJ old = SelectObject(dc, first);
    HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
    RECT all{0, 0, 40, 30};
    FillRect(dc, &all, brush);
    ASSERT_EQ(PixelAt(dc, 39, 29), static_cast<Px>(RGB(10, 200, 30)));
    SelectObject(dc, old);
    ASSERT_TRUE(DeleteObject(first));

    for (SIZE size : {SIZE{40, 30}, SIZE{20, 10}, SIZE{1, 1}}) {
        HBITMAP next = CreateCompatibleBitmap(nullptr, static_cast<int>(size.cx), static_cast<int>(size.cy));
        BITMAP info{};
        ASSERT_EQ(GetObjectA(next, sizeof info, &info), static_cast<int>(sizeof info));
        EXPECT_EQ(info.bmWidth, size.cx);
        EXPECT_EQ(info.bmHeight, size.cy);
        SelectObject(dc, next);
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                ASSERT_EQ(PixelAt(dc, x, y), 0u) << size.cx << "x" << size.cy << " at " << x << "," << y;
        EXPECT_EQ(PixelAt(dc, static_cast<int>(size.cx), 0), CLR_INVALID); // its own size, not the old one
        FillRect(dc, &all, brush);
        SelectObject(dc, old);
        DeleteObject(next);
    }
    DeleteObject(brush);
    DeleteDC(dc);
}

// The face's calls: a buffer, a DC and a brush, two blends, a stretch and a copy.
void PaintOnce(HDC window, HDC strip) {
    HBITMAP buffer = CreateCompatibleBitmap(window, 44, 27);
    HDC dc = CreateCompatibleDC(nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(240, 240, 240));
    SelectObject(dc, buffer);
    RECT all{0, 0, 44, 27};
    FillRect(dc, &all, brush);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, 0, 0, 20, 27, strip, 0, 0, 20, 27, blend);
    GdiAlphaBlend(dc, 20, 0, 24, 27, strip, 0, 27, 24, 27, blend);
    BitBlt(window, 0, 0, 14, 27, dc, 0, 0, SRCCOPY);
    StretchBlt(window, 14, 0, 107, 6, dc, 14, 0, 6, 6, SRCCOPY);
    StretchBlt(window, 14, 21, 107, 6, dc, 14, 21, 6, 6, SRCCOPY);
    BitBlt(window, 121, 0, 24, 27, dc, 20, 0, SRCCOPY);
    DeleteDC(dc);
    DeleteObject(buffer);
    DeleteObject(brush);
}

TEST_F(ObjectReuse, AfterTheFirstPaintTheFacesCallsAllocateNothing) {
    MemoryCanvas window(145, 27, 0xFF000000);
    MemoryCanvas strip(24, 108, 0x80402010);
    PaintOnce(window.dc(), strip.dc());
    const long before = g_allocations.load();
    for (int i = 0; i < 10; ++i)
        PaintOnce(window.dc(), strip.dc());
    EXPECT_EQ(g_allocations.load() - before, 0) << "heap allocations in 10 paints";
}

} // namespace
} // namespace plush::gdi::test
