// The key colours of the skins, pixel by pixel where the looks name them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/Codecs.h"

namespace {

using plush::raster::DecodeBmp;
using plush::raster::ReadFileBytes;
using plush::raster::Surface;

struct KeyPixel {
    const char* what;
    int x, y;            // y counted in the strip, frame * 27 + row
    std::uint32_t color; // #RRGGBB, opaque
};

// A skin file and the pixels to sample in it. The file is decoded once for the whole list.
struct LookCase {
    const char* path;
    std::vector<KeyPixel> pixels;
};

// Row offsets of the second, third and fourth frames, so F1 + 3 is row 3 of the second frame,
// strip row 30. Edit strips run normal, active, disabled; the button runs normal, hot, dropped,
// disabled. The first frame needs no offset, and item.bmp has a single frame.
constexpr int F1 = 27, F2 = 54, F3 = 81;

// In editA and the button the outline lies on rows 2 and 24, and the face between them is two
// gradients, rows 3 to 12 and 13 to 23, sampled at their ends. Edit pixels are taken at column 12,
// beyond column 9 where each row turns into one colour. Button faces are taken at column 3,
// between the divider at column 0 and the arrow, which starts at column 5.
std::vector<LookCase> Cases() {
    return {
        {"skins/item.bmp",
         {{"corner", 0, 0, 0xD6E5F2},
          {"corner", 16, 0, 0xD6E5F2},
          {"corner", 0, 19, 0xD6E5F2},
          {"corner", 16, 19, 0xD6E5F2},
          {"top border", 8, 0, 0x8B9EAC},
          {"bottom border", 8, 19, 0x9BACB6},
          {"side top", 0, 1, 0xA0B8CA},
          {"side middle", 16, 10, 0x758F9B},
          {"side bottom", 0, 18, 0xA9BFCB},
          {"rim upper", 8, 1, 0xEEF4F6},
          {"rim upper side", 1, 5, 0xEEF4F6},
          {"rim lower side", 15, 15, 0xE2F0F9},
          {"fill row 2", 8, 2, 0xE2E7EE},
          {"fill row 8", 8, 8, 0xBFDAED},
          {"fill row 9", 8, 9, 0x8FBDE4},
          {"fill row 17", 8, 17, 0xACD8EF},
          {"light row 18", 8, 18, 0xDEECF9}}},
        {"skins/editA.bmp",
         {{"normal outline top", 12, 2, 0x3B5676},
          {"normal outline bottom", 12, 24, 0x2C496C},
          {"normal upper from", 12, 3, 0xF0F6FC},
          {"normal upper to", 12, 12, 0xBED7EF},
          {"normal lower from", 12, 13, 0x96BEE5},
          {"normal lower to", 12, 23, 0xCFE1F2},
          {"active upper from", 12, F1 + 3, 0xF3F8FD},
          {"active upper to", 12, F1 + 12, 0xCFE5F9},
          {"active lower from", 12, F1 + 13, 0xA9D2F2},
          {"active lower to", 12, F1 + 23, 0xDAE9F8},
          {"disabled outline top", 12, F2 + 2, 0x6F6F6F},
          {"disabled outline bottom", 12, F2 + 24, 0x4C4C4C},
          {"disabled upper from", 12, F2 + 3, 0xFBFBFC},
          {"disabled upper to", 12, F2 + 12, 0xE5E5E5},
          {"disabled lower from", 12, F2 + 13, 0xD4D4D4},
          {"disabled lower to", 12, F2 + 23, 0xDDDDDD}}},
        {"skins/editB.bmp",
         {{"normal outline top", 12, 2, 0x2C496C},
          {"normal outline bottom", 12, 24, 0x2C496C},
          {"normal shade under the top", 12, 3, 0xEDF2F6},
          {"normal face", 12, 14, 0xFAFBFD},
          {"active glow under the top", 12, F1 + 3, 0xAFC6DA},
          {"active face", 12, F1 + 14, 0xFAFBFD},
          {"disabled outline", 12, F2 + 2, 0x4C4C4C},
          {"disabled face", 12, F2 + 14, 0xFBFBFB}}},
        {"skins/button.bmp",
         {{"divider upper", 0, 5, 0x3B5676},
          {"divider lower", 0, 20, 0x2C496C},
          {"outline top", 3, 2, 0x3B5676},
          {"outline bottom", 3, 24, 0x2C496C},
          {"normal upper from", 3, 3, 0xF0F6FB},
          {"normal upper to", 3, 12, 0xBFD8EF},
          {"normal lower from", 3, 13, 0x75A3D1},
          {"normal lower to", 3, 23, 0xA0C4E6},
          {"normal arrow left", 5, 11, 0x507DAE},
          {"normal arrow right", 11, 11, 0x507DAE},
          {"normal arrow point", 8, 14, 0x507DAE},
          {"normal arrow fill", 8, 12, 0xE3E8F1},
          {"normal arrow fill low", 8, 13, 0xF4F6FA},
          {"hot upper from", 3, F1 + 3, 0xF7FAFE},
          {"hot lower to", 3, F1 + 23, 0xCCE1F7},
          {"hot arrow point", 8, F1 + 14, 0x6A88AD},
          {"hot arrow fill", 8, F1 + 12, 0xE3E8F1},
          {"dropped upper from", 3, F2 + 3, 0xD0DCE8},
          {"dropped upper to", 3, F2 + 12, 0x9EBAD3},
          {"dropped lower from", 3, F2 + 13, 0x3C6692},
          {"dropped lower to", 3, F2 + 23, 0x658FB7},
          {"dropped arrow point", 8, F2 + 14, 0x295E93},
          {"dropped arrow fill", 8, F2 + 12, 0x88A4C4},
          {"dropped arrow fill low", 8, F2 + 13, 0x91ABC8},
          {"disabled outline top", 3, F3 + 2, 0x6F6F6F},
          {"disabled outline bottom", 3, F3 + 24, 0x646464},
          {"disabled upper from", 3, F3 + 3, 0xFBFBFB},
          {"disabled lower to", 3, F3 + 23, 0xDCDCDC},
          {"disabled arrow point", 8, F3 + 14, 0x909090},
          {"disabled arrow fill", 8, F3 + 12, 0xEAEAEA},
          {"disabled arrow fill low", 8, F3 + 13, 0xF7F7F7}}},
    };
}

TEST(SkinLooks, KeyPixelsHaveTheirColors) {
    for (const LookCase& c : Cases()) {
        const Surface s = DecodeBmp(ReadFileBytes(std::string(PLUSH_SOURCE_DIR) + "/resources/" + c.path));
        for (const KeyPixel& k : c.pixels)
            EXPECT_EQ(s.At(k.x, k.y), 0xFF000000u | k.color)
                << c.path << ": " << k.what << " at (" << k.x << "," << k.y << ")";
    }
}

// The arrow is its outline and fill only: the pixels just past its slanted sides show
// the button's face.
TEST(SkinLooks, ArrowEndsAtItsOutline) {
    const Surface s = DecodeBmp(ReadFileBytes(std::string(PLUSH_SOURCE_DIR) + "/resources/skins/button.bmp"));
    // The four button states share one arrow shape, so the same points are tried in each frame.
    for (int frame = 0; frame < 4; ++frame) {
        // Turns a row of the frame into a row of the strip: in the third frame, row 14 is strip
        // row 54 + 14 = 68.
        const int top = frame * 27;
        // The arrow narrows from columns 5 to 11 on row 11 to column 8 alone on row 14. The points
        // sit beside it on rows 11, 12 and 14, and just above and below it at column 8. Each is
        // compared with column 3 of its own row, since the face changes colour from row to row.
        for (auto [x, y] :
             {std::pair{4, 11}, {12, 11}, {5, 12}, {11, 12}, {7, 14}, {9, 14}, {8, 15}, {8, 10}})
            EXPECT_EQ(s.At(x, top + y), s.At(3, top + y))
                << "frame " << frame << " (" << x << "," << y << ")";
    }
}

} // namespace
