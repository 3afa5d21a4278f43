// Surface DCs: origin, visible region, own clip, damage reports, retargeting.
#include <gtest/gtest.h>

#include <vector>

#include "platform/raster/Surface.h"
#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

// Tests DCs that draw on a caller's surface instead of a selected bitmap. A drawing call starts in
// logical coordinates, is shifted by the DC's origin (and by a viewport origin, if set), is cut to
// the visible region and the DC's own clip, and then changes the surface. The callback given at
// creation receives the changed area in surface coordinates, so the tests compare both the pixels
// and the collected rectangles. Damage is gathered in a list that is cleared between steps.
class SurfaceDcTest : public GdiTest {};

using Rects = std::vector<raster::Rect>;

TEST_F(SurfaceDcTest, DrawsAtItsOriginInsideTheVisibleRegionAndReportsDamage) {
    raster::Surface surface(20, 10);
    raster::Region visible(raster::Rect{5, 2, 15, 8});
    visible.Subtract(raster::Rect{8, 4, 10, 6}); // a child window's place
    Rects damage;
    HDC dc = CreateSurfaceDC(&surface, {5, 2}, visible, [&](const raster::Rect& r) { damage.push_back(r); });
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(SurfaceOfDC(dc), &surface);
    EXPECT_EQ(GetObjectType(dc), OBJ_DC);
    // The width of the whole surface, not the 10 columns of the visible region.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 20);

    RECT all{-100, -100, 100, 100};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(surface.At(x, y), visible.Contains(x, y) ? 0x00FFFFFFu : 0u) << x << "," << y;
    // One fill gives one report: the bounding box of what was painted, with the child's place
    // inside it although those pixels were left alone.
    EXPECT_EQ(damage, (Rects{{5, 2, 15, 8}}));

    // Logical (1, 1) is surface (6, 3).
    damage.clear();
    EXPECT_EQ(SetPixel(dc, 1, 1, RGB(1, 0, 0)), RGB(1, 0, 0));
    EXPECT_EQ(surface.At(6, 3), 0x00010000u);
    EXPECT_EQ(damage, (Rects{{6, 3, 7, 4}}));
    // Logical (3, 2) is surface (8, 4), the first pixel of the part taken out.
    EXPECT_EQ(SetPixel(dc, 3, 2, 0), static_cast<COLORREF>(CLR_INVALID)); // in the child's place
    // Logical (11, 0) is surface (16, 2), past the right edge at 15.
    EXPECT_EQ(GetPixel(dc, 11, 0), static_cast<COLORREF>(CLR_INVALID));   // outside the visible region

    // The DC's own clip is in its coordinates and narrows the visible region.
    damage.clear();
    // On the surface this clip is (5,2)-(7,4), the area reported as damage below.
    IntersectClipRect(dc, 0, 0, 2, 2);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 2, 2}));
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(damage, (Rects{{5, 2, 7, 4}}));
    // Column 7 is the first one outside the clip and keeps its white from the first fill.
    EXPECT_EQ(surface.At(7, 2), 0x00FFFFFFu);
    EXPECT_EQ(surface.At(6, 3), 0u);
    DeleteDC(dc);
}

TEST_F(SurfaceDcTest, RetargetingMovesTheOriginAndTheVisibleRegion) {
    raster::Surface first(8, 8), second(4, 4);
    HDC dc = CreateSurfaceDC(&first, {0, 0}, raster::Region(first.Bounds()), nullptr);
    // The same handle now draws on the second surface, with logical (0, 0) at (1, 1) and only 2 ×
    // 2 pixels visible.
    ASSERT_TRUE(RetargetSurfaceDC(dc, &second, {1, 1}, raster::Region(raster::Rect{1, 1, 3, 3})));
    EXPECT_EQ(SurfaceOfDC(dc), &second);
    RECT all{0, 0, 8, 8};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(second.At(1, 1), 0x00FFFFFFu);
    EXPECT_EQ(second.At(2, 2), 0x00FFFFFFu);
    EXPECT_EQ(second.At(3, 3), 0u);
    EXPECT_EQ(first.At(0, 0), 0u);
    HDC mem = CreateCompatibleDC(nullptr);
    // A memory DC has no surface to exchange, so the call is refused.
    EXPECT_FALSE(RetargetSurfaceDC(mem, &first, {0, 0}, raster::Region()));
    DeleteDC(mem);
    DeleteDC(dc);
    // The handle is dead after DeleteDC and is refused as well.
    EXPECT_FALSE(RetargetSurfaceDC(dc, &first, {0, 0}, raster::Region()));
}

TEST_F(SurfaceDcTest, CopiesToAndFromASurfaceDcUseItsOrigin) {
    raster::Surface surface(6, 4);
    surface.Set(3, 2, 0xFF0A0B0C);
    Rects damage;
    HDC dc = CreateSurfaceDC(&surface, {2, 1}, raster::Region(surface.Bounds()),
                             [&](const raster::Rect& r) { damage.push_back(r); });
    MemoryCanvas buffer(2, 2, 0xFFEEEEEE);
    // Logical (1, 1) of the surface DC is surface (3, 2).
    ASSERT_TRUE(BitBlt(buffer.dc(), 0, 0, 1, 1, dc, 1, 1, SRCCOPY));
    EXPECT_EQ(buffer.at(0, 0), 0xFF0A0B0Cu);
    EXPECT_TRUE(damage.empty()); // reading reports nothing
    // With the origin (2, 1) the target is surface (−1,−1)-(2,2). The source also starts at (−1,
    // −1), so after clipping buffer (0, 0) still lands on surface (0, 0), and (1, 1) on (1, 1).
    ASSERT_TRUE(BitBlt(dc, -3, -2, 3, 3, buffer.dc(), -1, -1, SRCCOPY));
    EXPECT_EQ(damage, (Rects{{0, 0, 2, 2}})); // clipped to the surface
    EXPECT_EQ(surface.At(0, 0), 0xFF0A0B0Cu);
    EXPECT_EQ(surface.At(1, 1), 0xFFEEEEEEu);
    // A viewport origin shifts drawing further.
    SetViewportOrgEx(dc, 1, 0, nullptr);
    ASSERT_TRUE(BitBlt(dc, 0, 0, 1, 1, buffer.dc(), 0, 0, SRCCOPY));
    // The viewport origin adds to the DC's own: x is 1 + 2 = 3 and y is 0 + 1 = 1.
    EXPECT_EQ(surface.At(3, 1), 0xFF0A0B0Cu);
    DeleteDC(dc);
}

} // namespace
} // namespace plush::gdi::test
