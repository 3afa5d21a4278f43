// The slicing primitives on small synthetic skins whose pixels all differ: each case
// gives the copies it must amount to (hand-worked) and, where it matters, the source
// pixel every destination pixel must show.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "skin/SkinSlicing.h"
#include "tests/gdi/GdiFixture.h"

namespace {

using plush::gdi::LiveObjectCount;
using plush::gdi::test::GdiTest;
using plush::gdi::test::MemoryCanvas;
using plush::gdi::test::Px;

// Draws each case's slicing call on one canvas and its hand-worked list of raw copies on another,
// then compares the two pixel by pixel. Where a case also gives column and row maps, the result is
// checked a second time against the source pixel each position must show, which does not rely on
// BitBlt or StretchBlt being right. Both canvases start filled with this value, so a pixel that
// nothing painted can be told from a painted one. The table made by Cases feeds one parameterized
// test, and a separate test covers a source handle that is not real.
constexpr Px kUntouched = 0x5A0A0B0C;

// Every skin pixel names its own column and row.
constexpr Px SkinPixel(int x, int y) {
    // The column sits in bits 16 to 23 and the row in bits 8 to 15, so column 5, row 2 is
    // 0xC0050233. Coordinates must stay below 256 to keep the pixels distinct. The top byte 0xC0
    // also keeps them apart from kUntouched.
    return 0xC0000000u | (static_cast<Px>(x) << 16) | (static_cast<Px>(y) << 8) | 0x33u;
}

enum class Primitive { ThreeSlice, NineSlice };

// One record holds the arguments of either primitive, so both kinds of call can share a table.
struct Call {
    Primitive primitive;
    int x, y, width, height;
    int srcX, srcY, srcWidth, srcHeight; // the three-slice row reads `height` and ignores srcHeight
    int marginX, marginY;                // the three-slice cap is marginX
    // Read for the nine-slice only.
    bool fillCentre;
};

// One raw copy: a BitBlt when srcWidth and srcHeight are unset, else a StretchBlt.
struct Copy {
    // A negative width or height runs leftwards or upwards from x or y and mirrors the copy.
    int x, y, width, height, srcX, srcY;
    // The marker for "unset" has to be a value no case uses as a size. -1 would not do, because a
    // source narrower than twice its margins gives a real source width of -1.
    int srcWidth = kSameSize, srcHeight = kSameSize;
    static constexpr int kSameSize = 1 << 30;
};

// Which source column (row) a destination column (row) shows, -1 for none.
using Map = std::vector<int>;
Map Runs(std::initializer_list<std::pair<int, int>> runs) { // {source index or -1, count}
    // Runs({{0, 2}, {1, 2}}) gives 0, 0, 1, 1, which is a source of two columns stretched over
    // four.
    Map map;
    for (auto [index, count] : runs)
        map.insert(map.end(), count, index);
    return map;
}
Map Identity(int first, int count, int before = 0, int after = 0) {
    // Identity(0, 7, 2, 2) gives two untouched entries, the indices 0 to 6 and two more untouched
    // ones. The total of 11 has to match the canvas size on that axis.
    Map map(before, -1);
    for (int i = 0; i < count; ++i)
        map.push_back(first + i);
    map.insert(map.end(), after, -1);
    return map;
}

// The maps describe every column combined with every row, so they cannot express a hole in the
// middle of a frame. This rectangle cuts it out. Right and bottom are exclusive, and the default
// is empty, so nothing is kept.
struct Kept { // destination rectangle that must keep its old pixels
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The table names the fields with designated initializers, which must follow the order of
// declaration here. A case gives both maps or neither, and their lengths must equal dstW and dstH.
struct SliceCase {
    std::string name;
    int srcW, srcH, dstW, dstH;
    Call call;
    std::vector<Copy> copies; // the copies that draw, in order; zero-extent ones are left out
    Map columns = {};         // empty: pixels checked against the copies only
    Map rows = {};
    Kept kept = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure,
// instead of the bytes of the struct.
void PrintTo(const SliceCase& c, std::ostream* os) {
    *os << c.name;
}

// The three-slice takes one height for source and destination, as it stretches along x only.
void RunPrimitive(const Call& c, HDC dst, HDC src) {
    if (c.primitive == Primitive::ThreeSlice)
        DrawThreeSlice(dst, c.x, c.y, c.width, src, c.srcX, c.srcY, c.srcWidth, c.height, c.marginX);
    else
        DrawNineSlice(dst, c.x, c.y, c.width, c.height, src, c.srcX, c.srcY, c.srcWidth, c.srcHeight,
                      c.marginX, c.marginY, c.fillCentre);
}

// The order of the list counts: where copies overlap, the later one stays visible, as it must in
// the primitive.
void RunCopies(const std::vector<Copy>& copies, HDC dst, HDC src) {
    for (const Copy& c : copies) {
        // Only srcWidth is tested, so a copy that sets it must set srcHeight too.
        if (c.srcWidth == Copy::kSameSize)
            BitBlt(dst, c.x, c.y, c.width, c.height, src, c.srcX, c.srcY, SRCCOPY);
        else
            StretchBlt(dst, c.x, c.y, c.width, c.height, src, c.srcX, c.srcY, c.srcWidth, c.srcHeight,
                       SRCCOPY);
    }
}

// The two zeros are srcHeight and marginY, which the three-slice does not read.
Call Three(int x, int y, int width, int srcX, int srcY, int srcWidth, int height, int cap) {
    return {Primitive::ThreeSlice, x, y, width, height, srcX, srcY, srcWidth, 0, cap, 0, false};
}
Call Nine(int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight, int mx,
          int my, bool fill) {
    return {Primitive::NineSlice, x, y, width, height, srcX, srcY, srcWidth, srcHeight, mx, my, fill};
}

// A three-slice draws the left cap, the middle, then the right cap. The middle starts at x + cap
// and is width - 2 * cap wide, taken from srcWidth - 2 * cap source columns. The right cap starts
// at x + width - cap. In the first case that makes 100 - 6 = 94 columns from 17 - 6 = 11, and a
// right cap at 97 from source column 14. The 94 columns split into six runs of 9 and five of 8. A
// nine-slice draws the four corners, then the left, top, right and bottom edges, and the centre
// last.
std::vector<SliceCase> Cases() {
    // The same sums hold when an extent goes negative. Width 4 with cap 3 at x = 2 gives a middle
    // of -2 from column 5, which covers columns 5 and 4 mirrored. The right cap then starts at 3
    // and hides it, so only one column of the left cap remains. On the source side, a width of 5
    // with cap 3 leaves -1 from column 3, which is column 3 alone. A case that combines several
    // pixels, or mirrors on both axes, gives no maps and relies on its copies.
    return {
        SliceCase{.name = "worked example: 17 x 20 skin over 100 columns, cap 3",
                  .srcW = 17,
                  .srcH = 20,
                  .dstW = 100,
                  .dstH = 20,
                  .call = Three(0, 0, 100, 0, 0, 17, 20, 3),
                  .copies = {{0, 0, 3, 20, 0, 0}, {3, 0, 94, 20, 3, 0, 11, 20}, {97, 0, 3, 20, 14, 0}},
                  .columns = Runs({{0, 1},
                                   {1, 1},
                                   {2, 1},
                                   {3, 9},
                                   {4, 8},
                                   {5, 9},
                                   {6, 8},
                                   {7, 9},
                                   {8, 8},
                                   {9, 9},
                                   {10, 8},
                                   {11, 9},
                                   {12, 8},
                                   {13, 9},
                                   {14, 1},
                                   {15, 1},
                                   {16, 1}}),
                  .rows = Identity(0, 20)},
        SliceCase{.name = "three-slice from a skin area inside a larger bitmap",
                  .srcW = 10,
                  .srcH = 6,
                  .dstW = 9,
                  .dstH = 5,
                  .call = Three(1, 1, 7, 2, 3, 6, 3, 2),
                  .copies = {{1, 1, 2, 3, 2, 3}, {3, 1, 3, 3, 4, 3, 2, 3}, {6, 1, 2, 3, 6, 3}},
                  .columns = {-1, 2, 3, 4, 4, 5, 6, 7, -1},
                  .rows = {-1, 3, 4, 5, -1}},
        SliceCase{.name = "cap 0: the whole source stretches over the whole row",
                  .srcW = 6,
                  .srcH = 3,
                  .dstW = 12,
                  .dstH = 3,
                  .call = Three(0, 0, 12, 0, 0, 6, 3, 0),
                  .copies = {{0, 0, 12, 3, 0, 0, 6, 3}},
                  .columns = Runs({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}),
                  .rows = Identity(0, 3)},
        SliceCase{.name = "width twice the cap: the caps meet edge to edge",
                  .srcW = 8,
                  .srcH = 2,
                  .dstW = 10,
                  .dstH = 2,
                  .call = Three(2, 0, 6, 0, 0, 8, 2, 3),
                  .copies = {{2, 0, 3, 2, 0, 0}, {5, 0, 3, 2, 5, 0}},
                  .columns = {-1, -1, 0, 1, 2, 5, 6, 7, -1, -1},
                  .rows = Identity(0, 2)},
        SliceCase{.name = "width below twice the cap: the right cap overlaps the left one",
                  .srcW = 8,
                  .srcH = 2,
                  .dstW = 10,
                  .dstH = 2,
                  .call = Three(2, 0, 4, 0, 0, 8, 2, 3),
                  .copies = {{2, 0, 3, 2, 0, 0}, {5, 0, -2, 2, 3, 0, 2, 2}, {3, 0, 3, 2, 5, 0}},
                  .columns = {-1, -1, 0, 5, 6, 7, -1, -1, -1, -1},
                  .rows = Identity(0, 2)},
        // The middle's extent is -4: it covers columns 4 to 7 mirrored, and the caps
        // reach one column out to the left and two to the right of the row.
        SliceCase{.name = "width below the cap: the mirrored middle shows past the row",
                  .srcW = 8,
                  .srcH = 2,
                  .dstW = 12,
                  .dstH = 2,
                  .call = Three(4, 0, 2, 0, 0, 8, 2, 3),
                  .copies = {{4, 0, 3, 2, 0, 0}, {7, 0, -4, 2, 3, 0, 2, 2}, {3, 0, 3, 2, 5, 0}},
                  .columns = {-1, -1, -1, 5, 6, 7, 3, 3, -1, -1, -1, -1},
                  .rows = Identity(0, 2)},
        SliceCase{.name = "source narrower than twice the cap: a one-column middle from a negative width",
                  .srcW = 5,
                  .srcH = 2,
                  .dstW = 10,
                  .dstH = 2,
                  .call = Three(0, 0, 10, 0, 0, 5, 2, 3),
                  .copies = {{0, 0, 3, 2, 0, 0}, {3, 0, 4, 2, 3, 0, -1, 2}, {7, 0, 3, 2, 2, 0}},
                  .columns = {0, 1, 2, 3, 3, 3, 3, 2, 3, 4},
                  .rows = Identity(0, 2)},
        // Six columns into two: the destination's default stretch mode combines them.
        SliceCase{.name = "three-slice shrinking the middle",
                  .srcW = 10,
                  .srcH = 2,
                  .dstW = 6,
                  .dstH = 2,
                  .call = Three(0, 0, 6, 0, 0, 10, 2, 2),
                  .copies = {{0, 0, 2, 2, 0, 0}, {2, 0, 2, 2, 2, 0, 6, 2}, {4, 0, 2, 2, 8, 0}}},
        SliceCase{.name = "nine-slice 1:1 equals a plain copy",
                  .srcW = 7,
                  .srcH = 6,
                  .dstW = 11,
                  .dstH = 10,
                  .call = Nine(2, 3, 7, 6, 0, 0, 7, 6, 2, 2, true),
                  .copies = {{2, 3, 7, 6, 0, 0}},
                  .columns = Identity(0, 7, 2, 2),
                  .rows = Identity(0, 6, 3, 1)},
        SliceCase{.name = "nine-slice without centre paints only the frame",
                  .srcW = 6,
                  .srcH = 6,
                  .dstW = 10,
                  .dstH = 8,
                  .call = Nine(0, 0, 10, 8, 0, 0, 6, 6, 2, 2, false),
                  .copies = {{0, 0, 2, 2, 0, 0},
                             {8, 0, 2, 2, 4, 0},
                             {0, 6, 2, 2, 0, 4},
                             {8, 6, 2, 2, 4, 4},
                             {0, 2, 2, 4, 0, 2, 2, 2},
                             {2, 0, 6, 2, 2, 0, 2, 2},
                             {8, 2, 2, 4, 4, 2, 2, 2},
                             {2, 6, 6, 2, 2, 4, 2, 2}},
                  .columns = {0, 1, 2, 2, 2, 3, 3, 3, 4, 5},
                  .rows = {0, 1, 2, 2, 3, 3, 4, 5},
                  .kept = {2, 2, 8, 6}},
        SliceCase{.name = "nine-slice with centre",
                  .srcW = 6,
                  .srcH = 6,
                  .dstW = 10,
                  .dstH = 8,
                  .call = Nine(0, 0, 10, 8, 0, 0, 6, 6, 2, 2, true),
                  .copies = {{0, 0, 2, 2, 0, 0},
                             {8, 0, 2, 2, 4, 0},
                             {0, 6, 2, 2, 0, 4},
                             {8, 6, 2, 2, 4, 4},
                             {0, 2, 2, 4, 0, 2, 2, 2},
                             {2, 0, 6, 2, 2, 0, 2, 2},
                             {8, 2, 2, 4, 4, 2, 2, 2},
                             {2, 6, 6, 2, 2, 4, 2, 2},
                             {2, 2, 6, 4, 2, 2, 2, 2}},
                  .columns = {0, 1, 2, 2, 2, 3, 3, 3, 4, 5},
                  .rows = {0, 1, 2, 2, 3, 3, 4, 5}},
        SliceCase{.name = "margins 0 with centre: the whole source stretches both ways",
                  .srcW = 3,
                  .srcH = 2,
                  .dstW = 6,
                  .dstH = 4,
                  .call = Nine(0, 0, 6, 4, 0, 0, 3, 2, 0, 0, true),
                  .copies = {{0, 0, 6, 4, 0, 0, 3, 2}},
                  .columns = Runs({{0, 2}, {1, 2}, {2, 2}}),
                  .rows = Runs({{0, 2}, {1, 2}})},
        SliceCase{.name = "margins 0 without centre paint nothing",
                  .srcW = 3,
                  .srcH = 2,
                  .dstW = 6,
                  .dstH = 4,
                  .call = Nine(0, 0, 6, 4, 0, 0, 3, 2, 0, 0, false),
                  .copies = {},
                  .columns = Map(6, -1),
                  .rows = Map(4, -1)},
        // right = bottom = 4, inner extents -1: the edges and centre are one mirrored
        // column (row) at 5, drawn after the corners.
        SliceCase{.name = "nine-slice smaller than twice the margins",
                  .srcW = 6,
                  .srcH = 6,
                  .dstW = 10,
                  .dstH = 10,
                  .call = Nine(3, 3, 3, 3, 0, 0, 6, 6, 2, 2, true),
                  .copies = {{3, 3, 2, 2, 0, 0},
                             {4, 3, 2, 2, 4, 0},
                             {3, 4, 2, 2, 0, 4},
                             {4, 4, 2, 2, 4, 4},
                             {3, 5, 2, -1, 0, 2, 2, 2},
                             {5, 3, -1, 2, 2, 0, 2, 2},
                             {4, 5, 2, -1, 4, 2, 2, 2},
                             {5, 4, -1, 2, 2, 4, 2, 2},
                             {5, 5, -1, -1, 2, 2, 2, 2}}},
        SliceCase{.name = "nine-slice source smaller than twice the margins",
                  .srcW = 3,
                  .srcH = 3,
                  .dstW = 8,
                  .dstH = 8,
                  .call = Nine(0, 0, 8, 8, 0, 0, 3, 3, 2, 2, true),
                  .copies = {{0, 0, 2, 2, 0, 0},
                             {6, 0, 2, 2, 1, 0},
                             {0, 6, 2, 2, 0, 1},
                             {6, 6, 2, 2, 1, 1},
                             {0, 2, 2, 4, 0, 2, 2, -1},
                             {2, 0, 4, 2, 2, 0, -1, 2},
                             {6, 2, 2, 4, 1, 2, 2, -1},
                             {2, 6, 4, 2, 2, 1, -1, 2},
                             {2, 2, 4, 4, 2, 2, -1, -1}}},
    };
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one GdiTest already has.
class SkinSlicingTest : public GdiTest, public ::testing::WithParamInterface<SliceCase> {};

void FillSkin(MemoryCanvas& skin) {
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            skin.at(x, y) = SkinPixel(x, y);
}

// The kept rectangle goes first, because the maps would name a source pixel inside it. In the
// frame-only case (3, 3) lies in the kept area and stays untouched, while (8, 0) reads column 4
// and row 0 and expects SkinPixel(4, 0). The indexing is unchecked, so the maps must cover the
// canvas.
Px ExpectedAt(const SliceCase& c, int x, int y) {
    const Kept& k = c.kept;
    if (x >= k.left && x < k.right && y >= k.top && y < k.bottom) return kUntouched;
    if (c.columns[x] < 0 || c.rows[y] < 0) return kUntouched;
    return SkinPixel(c.columns[x], c.rows[y]);
}

TEST_P(SkinSlicingTest, PaintsTheCopiesInOrder) {
    const SliceCase& c = GetParam();
    // Both canvases start with the same fill, so pixels that neither side paints compare equal.
    MemoryCanvas skin(c.srcW, c.srcH), actual(c.dstW, c.dstH, kUntouched),
        expected(c.dstW, c.dstH, kUntouched);
    FillSkin(skin);
    const int modeBefore = GetStretchBltMode(actual.dc());
    // Taken after the three canvases exist, so their own objects do not count as a change.
    const std::size_t liveBefore = LiveObjectCount();

    RunPrimitive(c.call, actual.dc(), skin.dc());

    // This compares totals: an object made and freed again within the call leaves the count as it
    // was.
    EXPECT_EQ(LiveObjectCount(), liveBefore) << "the primitive made or freed a GDI object";
    // The caller's stretch mode must survive the call, since the device context still belongs to
    // the caller.
    EXPECT_EQ(GetStretchBltMode(actual.dc()), modeBefore);
    // The raw copies run under the same default stretch mode as the primitive, so a shrinking
    // middle combines its columns alike on both canvases.
    RunCopies(c.copies, expected.dc(), skin.dc());
    for (int y = 0; y < c.dstH; ++y)
        for (int x = 0; x < c.dstW; ++x)
            ASSERT_EQ(actual.at(x, y), expected.at(x, y))
                << "against the raw copies at (" << x << "," << y << ")";

    // Without maps the comparison with the raw copies is the whole check.
    if (c.columns.empty()) return;
    // ExpectedAt indexes the maps by canvas position, so a map of the wrong length has to stop the
    // test before the loop.
    ASSERT_EQ(static_cast<int>(c.columns.size()), c.dstW);
    ASSERT_EQ(static_cast<int>(c.rows.size()), c.dstH);
    for (int y = 0; y < c.dstH; ++y)
        for (int x = 0; x < c.dstW; ++x)
            ASSERT_EQ(actual.at(x, y), ExpectedAt(c, x, y)) << "at (" << x << "," << y << ")";
}

// GoogleTest allows only letters, digits and underscores in these names and needs each one to be
// unique. Other characters become underscores, and the index in front separates names that would
// then be equal: the third case becomes 2_cap_0__the_whole_source and so on.
INSTANTIATE_TEST_SUITE_P(Cases, SkinSlicingTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SliceCase>& info) {
                             std::string name;
                             // isalnum is undefined for negative values, which a plain char can
                             // hold, hence the cast.
                             for (char ch : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return std::to_string(info.index) + "_" + name;
                         });

// A copy that fails does not stop the others; nothing is drawn from a forged source.
TEST_F(GdiTest, SlicingFromAForgedSourceDrawsNothing) {
    MemoryCanvas dst(8, 8, kUntouched);
    // A handle value that was not obtained from GDI.
    HDC forged = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x7FFF1234));
    // Apart from the source, the arguments are ordinary: 8 columns from 6 with a cap of 2 give
    // three pieces of positive size. Any piece that did draw would therefore change the canvas.
    DrawThreeSlice(dst.dc(), 0, 0, 8, forged, 0, 0, 6, 8, 2);
    DrawNineSlice(dst.dc(), 0, 0, 8, 8, forged, 0, 0, 6, 6, 2, 2, true);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(dst.at(x, y), kUntouched);
}

} // namespace
