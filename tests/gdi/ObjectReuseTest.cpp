// A paint buffer made and deleted every time, as the combo's face does: a reused bitmap
// reads as new (zero pixels at its new size), and after the first paint the calls make
// no heap allocation.
#include <gtest/gtest.h>

#include "tests/gdi/GdiFixture.h"
#include "tests/support/AllocationCount.h"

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

// Leaves a deleted 8 × 6 bitmap full of opaque pixels for the next one of its size to reuse.
void LeaveDirtyBitmap() {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 8, 6);
    HGDIOBJ old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, 8, 6, WHITENESS);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// A reused bitmap is cleared when first used, unless a fill that reaches every one of its
// pixels comes first; whatever the first call is, no earlier pixel shows through.
TEST_F(ObjectReuse, AReusedBitmapShowsNoEarlierPixelWhateverDrawsFirst) {
    constexpr COLORREF kBrush = RGB(10, 20, 30);
    struct Case {
        const char* name;
        RECT fill;
        RECT clip; // empty: no clip
        POINT origin;
        bool hollow;
        int filledPixels; // of the 48, all of them in the fill's rectangle
    };
    const Case cases[] = {
        {"whole", {0, 0, 8, 6}, {}, {0, 0}, false, 48},
        {"beyond every edge", {-5, -5, 20, 20}, {}, {0, 0}, false, 48},
        {"one column short", {0, 0, 7, 6}, {}, {0, 0}, false, 42},
        {"one row short", {0, 1, 8, 6}, {}, {0, 0}, false, 40},
        {"clipped to half", {0, 0, 8, 6}, {0, 0, 4, 6}, {0, 0}, false, 24},
        {"moved by the window origin", {0, 0, 8, 6}, {}, {1, 0}, false, 42},
        {"inverted", {8, 6, 0, 0}, {}, {0, 0}, false, 0},
        {"hollow brush", {0, 0, 8, 6}, {}, {0, 0}, true, 0},
    };
    for (const Case& c : cases) {
        LeaveDirtyBitmap();
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 8, 6);
        HGDIOBJ old = SelectObject(dc, bitmap);
        if (c.clip.right > c.clip.left)
            IntersectClipRect(dc, c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
        SetWindowOrgEx(dc, c.origin.x, c.origin.y, nullptr);
        HBRUSH brush = c.hollow ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)) : CreateSolidBrush(kBrush);
        FillRect(dc, &c.fill, brush);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SelectClipRgn(dc, nullptr);
        int filled = 0;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const Px p = PixelAt(dc, x, y);
                ASSERT_TRUE(p == 0 || p == static_cast<Px>(kBrush)) << c.name << " at " << x << "," << y;
                filled += p != 0;
            }
        EXPECT_EQ(filled, c.filledPixels) << c.name;
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteObject(brush);
        DeleteDC(dc);
    }
}

TEST_F(ObjectReuse, AReusedBitmapMadeWithBitsKeepsThem) {
    LeaveDirtyBitmap();
    Px bits[48];
    for (int i = 0; i < 48; ++i)
        bits[i] = 0x00010203u * static_cast<Px>(i + 1);
    HBITMAP bitmap = CreateBitmap(8, 6, 1, 32, bits);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    MemoryCanvas copy(8, 6, 0xFFFFFFFF);
    BitBlt(copy.dc(), 0, 0, 8, 6, dc, 0, 0, SRCCOPY);
    for (int i = 0; i < 48; ++i)
        ASSERT_EQ(copy.at(i % 8, i / 8), bits[i]) << i;
    SelectObject(dc, old);
    DeleteObject(bitmap);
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
    const long before = plush::test::AllocationsSoFar();
    for (int i = 0; i < 10; ++i)
        PaintOnce(window.dc(), strip.dc());
    EXPECT_EQ(plush::test::AllocationsSoFar() - before, 0) << "heap allocations in 10 paints";
}

} // namespace
} // namespace plush::gdi::test
