// Image lists: sizes, counts, adding images and drawing them blended.
#include <gtest/gtest.h>

#include "platform/controls/imagelist/ImageList.h"
#include "platform/raster/Surface.h"
#include "tests/gdi/GdiFixture.h"

using namespace plush;
using plush::gdi::test::MemoryCanvas;
using plush::gdi::test::Px;

namespace {

// Exercises image lists through their public calls. The fixture makes one 4 × 3 list for each
// test; the tests add surfaces, a bitmap or deferred makers to it, then draw into memory canvases
// and compare pixels. TearDown destroys the list before it compares the live count, so a test that
// makes a further list has to destroy that one itself.
class ImageListTest : public gdi::test::GdiTest {
  protected:
    void TearDown() override {
        ImageList_Destroy(list);
        EXPECT_EQ(controls::LiveImageListCount(), listsAtStart);
        GdiTest::TearDown();
    }
    // Must stay declared before `list`: members are initialised in declaration order, so this
    // count leaves out the fixture's own list. Swapped, the comparison in TearDown would be off by
    // one.
    std::size_t listsAtStart = controls::LiveImageListCount();
    HIMAGELIST list = ImageList_Create(4, 3, ILC_COLOR32, 2, 2);
};

// A 4 × 3 image: opaque red left column, half-covered green (premultiplied) in
// column 1, fully clear elsewhere.
raster::Surface Sample() {
    raster::Surface s(4, 3);
    for (int y = 0; y < 3; ++y) {
        // The arguments run blue, green, red, alpha: this pixel draws as 0xFFFF0000, and the one
        // below, on a zero canvas, as 0x80008000.
        s.Set(0, y, raster::MakePixel(0, 0, 255, 255));
        s.Set(1, y, raster::MakePixel(0, 128, 0, 128));
    }
    return s;
}

} // namespace

TEST_F(ImageListTest, SizeAndCount) {
    int cx = 0, cy = 0;
    ASSERT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_EQ(cx, 4);
    EXPECT_EQ(cy, 3);
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_EQ(controls::ImageListAddSurface(list, Sample()), 0);
    EXPECT_EQ(controls::ImageListAddSurface(list, Sample()), 1);
    // One column too narrow for the list: refused with -1 and given no index, so the count stays
    // at 2.
    EXPECT_EQ(controls::ImageListAddSurface(list, raster::Surface(3, 3)), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
}

TEST_F(ImageListTest, AddCutsABitmapIntoImages) {
    MemoryCanvas strip(9, 3, 0xFF0000FF); // two whole images and a column left over
    // Column 4 is the first column of the second image, so this pixel turns up at (0, 1) when
    // image 1 is drawn.
    strip.at(4, 1) = 0xFF00FF00;
    EXPECT_EQ(ImageList_Add(list, strip.bitmap(), nullptr), -1); // still selected into the canvas' DC
    HBITMAP bitmap = CreateBitmap(9, 3, 1, 32, nullptr);
    {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        BitBlt(dc, 0, 0, 9, 3, strip.dc(), 0, 0, SRCCOPY);
        // The bitmap has to leave the DC before it is added, since a bitmap still selected is
        // refused, as above.
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    // Returns the index of the first image cut, not how many there were: 9 / 4 gives images 0 and
    // 1, and column 8 is dropped.
    EXPECT_EQ(ImageList_Add(list, bitmap, nullptr), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    MemoryCanvas canvas(4, 3, 0);
    ASSERT_TRUE(ImageList_Draw(list, 1, canvas.dc(), 0, 0, ILD_TRANSPARENT));
    EXPECT_EQ(canvas.at(0, 1), 0xFF00FF00u);
    EXPECT_EQ(canvas.at(1, 1), 0xFF0000FFu);
    DeleteObject(bitmap);
}

TEST_F(ImageListTest, DrawBlendsOverWhatIsThereAndNothingOutside) {
    controls::ImageListAddSurface(list, Sample());
    MemoryCanvas canvas(8, 6, 0x00FFFFFF); // white, alpha 0 as GDI fills leave it
    ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc(), 2, 1, ILD_TRANSPARENT));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            // Also holds inside the image where it is clear: its columns 2 and 3 land on x 4 and 5
            // and must change nothing, alpha included.
            Px expected = 0x00FFFFFF;
            if (y >= 1 && y <= 3 && x == 2) expected = 0xFFFF0000;
            // 128 of green over white: 128 + 255 * 127 / 255 = 255 green, 127 red and blue.
            if (y >= 1 && y <= 3 && x == 3) expected = 0x807FFF7F;
            EXPECT_EQ(canvas.at(x, y), expected);
        }
}

TEST_F(ImageListTest, DrawIsClippedToTheTarget) {
    controls::ImageListAddSurface(list, Sample());
    MemoryCanvas canvas(2, 2, 0);
    // Canvas (x, y) shows image (x + 1, y + 2): (0, 0) gets the green of (1, 2), and (1, 0) the
    // clear (2, 2). A partly hidden draw still succeeds.
    EXPECT_TRUE(ImageList_Draw(list, 0, canvas.dc(), -1, -2, ILD_TRANSPARENT));
    EXPECT_EQ(canvas.at(0, 0), 0x80008000u);
    EXPECT_EQ(canvas.at(1, 0), 0u);
}

TEST_F(ImageListTest, BadArgumentsFail) {
    controls::ImageListAddSurface(list, Sample());
    MemoryCanvas canvas(4, 3, 0);
    int cx = 7, cy = 7;
    const HIMAGELIST forged = reinterpret_cast<HIMAGELIST>(std::uintptr_t{0x12345});
    EXPECT_FALSE(ImageList_GetIconSize(forged, &cx, &cy));
    // A failed call leaves the caller's variables as they were.
    EXPECT_EQ(cx, 7);
    EXPECT_FALSE(ImageList_GetIconSize(nullptr, &cx, &cy));
    EXPECT_EQ(ImageList_GetImageCount(forged), 0);
    // The list holds one image, so index 0 is the only valid one.
    EXPECT_FALSE(ImageList_Draw(list, 1, canvas.dc(), 0, 0, ILD_TRANSPARENT));
    EXPECT_FALSE(ImageList_Draw(list, -1, canvas.dc(), 0, 0, ILD_TRANSPARENT));
    EXPECT_FALSE(ImageList_Draw(nullptr, 0, canvas.dc(), 0, 0, ILD_TRANSPARENT));
    EXPECT_FALSE(
        ImageList_Draw(list, 0, reinterpret_cast<HDC>(std::uintptr_t{0x777}), 0, 0, ILD_TRANSPARENT));
    EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR32, 1, 1), nullptr);
    EXPECT_EQ(ImageList_Create(16, -1, ILC_COLOR32, 1, 1), nullptr);
    HIMAGELIST gone = ImageList_Create(2, 2, ILC_COLOR32, 1, 1);
    EXPECT_TRUE(ImageList_Destroy(gone));
    // A destroyed handle behaves like a forged one: destroying it again fails and its count reads
    // 0, the same as for an empty list.
    EXPECT_FALSE(ImageList_Destroy(gone));
    EXPECT_EQ(ImageList_GetImageCount(gone), 0);
}

// A deferred image is made once, when first drawn, and then draws as an added one;
// one made at the wrong size draws nothing, and is not asked for again.
TEST_F(ImageListTest, DeferredImagesAreMadeWhenFirstDrawn) {
    int made = 0, wrong = 0;
    // Both makers capture locals by reference, so they may run only while this test body does.
    EXPECT_EQ(controls::ImageListAddDeferred(list,
                                             [&] {
                                                 ++made;
                                                 return Sample();
                                             }),
              0);
    EXPECT_EQ(controls::ImageListAddDeferred(list,
                                             [&] {
                                                 ++wrong;
                                                 return raster::Surface(5, 3);
                                             }),
              1);
    EXPECT_EQ(controls::ImageListAddDeferred(list, nullptr), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    EXPECT_EQ(controls::ImageListMadeCount(list), 0);
    EXPECT_EQ(made, 0);
    MemoryCanvas canvas(4, 3, 0);
    // The second pass shows that neither the good image nor the failed one is asked for again.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc(), 0, 0, ILD_TRANSPARENT));
        EXPECT_FALSE(ImageList_Draw(list, 1, canvas.dc(), 0, 0, ILD_TRANSPARENT));
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(wrong, 1);
    // The wrong-sized image counts as made too, although it never draws.
    EXPECT_EQ(controls::ImageListMadeCount(list), 2);
    EXPECT_EQ(canvas.at(0, 1), 0xFFFF0000u);
    EXPECT_EQ(canvas.at(2, 1), 0u);
}
