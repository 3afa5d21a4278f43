// The demo at every density the screen can have: the skins and pictures it shows are
// drawn for that density, and no picture is ever drawn larger than it is, with the face
// painted and every list open.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/FormPictures.h"
#include "app/Unit1.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/raster/Kernels.h"
#include "platform/user/User.h"
#include "platform/vcl/graphics/PictureResources.h"
#include "platform/vcl/graphics/PictureScaling.h"
#include "platform/vcl/graphics/TPicture.h"
#include "tests/support/HeadlessFormTest.h"

namespace plush::e2e::test {
namespace {

std::vector<raster::ScaledCopy>& Seen() {
    static std::vector<raster::ScaledCopy> seen;
    return seen;
}

class DemoAtScale : public plush::test::HeadlessFormTest, public ::testing::WithParamInterface<double> {
  protected:
    void SetUp() override {
        HeadlessFormTest::SetUp();
        auto screen = std::make_unique<display::HeadlessDisplay>(1024, 768);
        screen->ChooseDpi(static_cast<int>(GetParam() * 96));
        user::SetDisplay(std::move(screen));
        app::UseEmbeddedPictures(); // as the program reads its form
        Seen().clear();
        raster::WatchScaledCopies([](const raster::ScaledCopy& c) { Seen().push_back(c); });
        form = new TForm1(nullptr);
        Adopt(form);
        form->Show();
        Pump();
    }
    void TearDown() override {
        raster::WatchScaledCopies(nullptr);
        HeadlessFormTest::TearDown();
        SetPictureResourceReader({});
    }

    // A strip's expected size: the generators' rounding of its 1× width and frame height.
    void ExpectStrip(TBitmap* bitmap, int width, int frameHeight, int frames, const char* what) {
        const double scale = GetParam();
        EXPECT_EQ(bitmap->Width(), vcl::ScaledLength(width, scale)) << what;
        EXPECT_EQ(bitmap->Height(), frames * vcl::ScaledLength(frameHeight, scale)) << what;
    }

    TForm1* form = nullptr;
};

TEST_P(DemoAtScale, ShowsItsSkinsAndPicturesAtTheScaleAndEnlargesNoneOfThem) {
    ASSERT_EQ(GetDpiForSystem(), static_cast<UINT>(GetParam() * 96));
    ExpectStrip(form->PlushComboBox1->EditBitmap(), 20, 27, 3, "editA");
    ExpectStrip(form->PlushComboBox2->EditBitmap(), 20, 27, 3, "editB");
    ExpectStrip(form->PlushComboBox1->ButtonBitmap(), 24, 27, 4, "button");
    ExpectStrip(form->PlushComboBox1->ItemBitmap(), 17, 20, 1, "item");
    const int pictures[] = {0, 32, 0, 16, 0, 64}; // the 1× sizes of the picture rows' icons
    for (int i = 0; i < form->PlushIComboBox1->PlushItems()->Count(); ++i) {
        TPicture* picture = form->PlushIComboBox1->PlushItems()->GetItem(i)->Picture();
        EXPECT_EQ(picture->Width(), vcl::ScaledLength(pictures[i], GetParam())) << "row " << i;
    }
    TCustomComboBox* combos[] = {form->PlushComboBox1, form->PlushComboBox2, form->PlushIComboBox1,
                                 form->PlushDComboBox1, form->PlushCComboBox1};
    for (TCustomComboBox* combo : combos) {
        combo->SetDroppedDown(true);
        Pump();
        EXPECT_TRUE(combo->DroppedDown()) << combo->Name();
        combo->SetDroppedDown(false);
        Pump();
    }
    EXPECT_FALSE(Seen().empty()) << "the faces stretch their middles: the watcher saw nothing";
    for (const raster::ScaledCopy& c : Seen())
        EXPECT_FALSE(raster::EnlargesWholeSource(c)) << c.sourceWidth << " x " << c.sourceHeight
                                                     << " drawn as " << c.dst.width << " x " << c.dst.height;
}

INSTANTIATE_TEST_SUITE_P(Scales, DemoAtScale, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0));

} // namespace
} // namespace plush::e2e::test
