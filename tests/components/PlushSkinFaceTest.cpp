// The demo's own skins on a face, in each density they are drawn at: every pixel of the
// window is the skin's frames blended over the back colour and laid out as the 1× face
// is (left band and button one to one, the middle enlarged), with the margins and the
// control's size at that density.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/vcl/graphics/PictureResources.h"
#include "tests/components/PlushControlSupport.h"
#include "tests/support/ReferenceKernels.h"

namespace plush::components::test {
namespace {

struct SkinSet {
    const char* suffix;
    int dpi;
};

void PrintTo(const SkinSet& set, std::ostream* os) {
    *os << set.dpi << " dpi";
}

class SkinFace : public PlushControlTest, public ::testing::WithParamInterface<SkinSet> {};

TEST_P(SkinFace, IsTheSetsFramesBlendedAndLaidOutAsAt1x) {
    const SkinSet& set = GetParam();
    const auto scaled = [&](int at96) { return MulDiv(at96, set.dpi, 96); };
    TBitmap edit, button;
    edit.LoadFromFile(PictureResourceDirectory() + "/skins/editA" + set.suffix + ".bmp");
    button.LoadFromFile(PictureResourceDirectory() + "/skins/button" + set.suffix + ".bmp");
    const int width = scaled(121), height = scaled(27), marginX = scaled(14), marginY = scaled(6);
    ASSERT_EQ(edit.Height(), 3 * height) << "a frame as high as the control";
    ASSERT_EQ(button.Height(), 4 * height);

    TTestPlush* c = Make(ccsDropDownList, width);
    c->EditBitmap()->Assign(&edit);
    c->ButtonBitmap()->Assign(&button);
    c->EditMargin()->SetCXCY(marginX, marginY);
    c->SetBounds(10, 10, width, height);
    Load(c);

    const Px back = 0xFF000000u | static_cast<Px>(GetSysColor(COLOR_BTNFACE));
    const auto blended = [&](TBitmap& strip, int x, int y) {
        return plush::test::RefBlendPixelPerPixel(strip.ScanLine(y)[x], back, 255);
    };
    // Buffer column bx (edit frame, then button frame) of frame row y.
    const auto buffer = [&](int bx, int y) {
        return bx < edit.Width() ? blended(edit, bx, y) : blended(button, bx - edit.Width(), y);
    };
    const int middle = width - marginX - button.Width();
    const int middleSource = edit.Width() - marginX;
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int bx = x; // the left band
            if (x >= width - button.Width())
                bx = edit.Width() + x - (width - button.Width());
            else if (x >= marginX)
                bx = marginX + EnlargedSource(x - marginX, middleSource, middle);
            const COLORREF expected = AsColorRef(buffer(bx, y));
            const COLORREF got = WindowPixel(c->Handle(), x, y);
            if (got != expected && wrong++ < 5)
                ADD_FAILURE() << "(" << x << "," << y << ") is " << std::hex << got << ", expected "
                              << expected;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Densities, SkinFace,
                         ::testing::Values(SkinSet{"", 96}, SkinSet{"@1.5x", 144}, SkinSet{"@2x", 192},
                                           SkinSet{"@3x", 288}),
                         [](const auto& info) { return std::to_string(info.param.dpi) + "dpi"; });

} // namespace
} // namespace plush::components::test
