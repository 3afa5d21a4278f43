// The README's pictures in docs/ are what `make screenshots` (plush_docshots) takes today,
// pixel for pixel, and the picture of the window after start-up is also what the demo form
// shows on the test's own virtual screen. When a change alters the look, this fails
// until `make screenshots` is run again and the new pictures are committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "platform/raster/Codecs.h"
#include "platform/shell/Drives.h"
#include "tests/e2e/DemoFormFixture.h"
#include "tests/support/TestOutput.h"

namespace plush::e2e::test {
namespace {

const std::string kDocs = std::string(PLUSH_SOURCE_DIR) + "/docs/";
// The window and each list open come at 1×, 1.5× and 2×; the colour dialog at 1× only.
const char* const kPictures[] = {"window",
                                 "text-combo-1-open",
                                 "text-combo-2-open",
                                 "picture-combo-open",
                                 "drive-combo-open",
                                 "colour-combo-open",
                                 "colour-dialog",
                                 "window@1.5x",
                                 "text-combo-1-open@1.5x",
                                 "text-combo-2-open@1.5x",
                                 "picture-combo-open@1.5x",
                                 "drive-combo-open@1.5x",
                                 "colour-combo-open@1.5x",
                                 "window@2x",
                                 "text-combo-1-open@2x",
                                 "text-combo-2-open@2x",
                                 "picture-combo-open@2x",
                                 "drive-combo-open@2x",
                                 "colour-combo-open@2x"};

// The first differing pixel, or "" when both pictures are the same.
std::string Difference(const raster::Surface& want, const raster::Surface& got) {
    if (want.Width() != got.Width() || want.Height() != got.Height())
        return "size " + std::to_string(got.Width()) + " x " + std::to_string(got.Height()) + ", committed " +
               std::to_string(want.Width()) + " x " + std::to_string(want.Height());
    for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x)
            if (want.At(x, y) != got.At(x, y)) return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

raster::Surface Committed(const std::string& name) {
    return raster::DecodePng(raster::ReadFileBytes(kDocs + name + ".png"));
}

TEST(DemoScreenshots, CommittedPicturesAreWhatTheMakeTargetTakesToday) {
    const std::string out = plush::test::ScratchPath("docshots");
    std::filesystem::remove_all(out);
    const std::string command = "LSAN_OPTIONS=print_suppressions=0 " + std::string(PLUSH_DOCSHOTS_PATH) +
                                " " + PLUSHDEMO_PATH + " " + out + " > /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    for (const char* name : kPictures) {
        SCOPED_TRACE(name);
        const raster::Surface taken = raster::DecodePng(raster::ReadFileBytes(out + "/" + name + ".png"));
        EXPECT_EQ(Difference(Committed(name), taken), "")
            << "docs/" << name << ".png is stale: run `make screenshots` and commit docs/";
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), std::filesystem::directory_iterator()),
              static_cast<long>(std::size(kPictures)))
        << "plush_docshots takes a picture this test does not know";
}

class DemoAsDocumented : public DemoForm {
  protected:
    void SetUp() override {
        shell::SetDriveTable(
            shell::ParseDriveTable("c=System,d=Data,e=USB STICK:removable,f=DVD:optical,n=Share:network"));
        DemoForm::SetUp();
    }
    void TearDown() override {
        DemoForm::TearDown();
        shell::UseMachineDrives();
    }
};

// docs/window.png is cut from the screen at (180, 101).
TEST_F(DemoAsDocumented, WindowAfterStartUpIsThePictureInTheReadme) {
    EXPECT_EQ(Form()->PlushComboBox1->Text(), "Item 2");
    EXPECT_EQ(Form()->PlushComboBox2->Text(), "Item 4");
    EXPECT_EQ(Form()->PlushIComboBox1->Text(), "PlushItem 3");
    EXPECT_EQ(Form()->PlushDComboBox1->ItemIndex(), 1);
    EXPECT_EQ(Form()->PlushDComboBox1->Text(), "Data (D:)");
    EXPECT_EQ(Form()->PlushDComboBox1->IconStyle(), isSmall);
    EXPECT_EQ(Form()->PlushCComboBox1->ItemIndex(), 0);
    EXPECT_EQ(Form()->PlushCComboBox1->Text(), "custom");
    EXPECT_TRUE(Form()->CheckBox1->Checked());
    const raster::Surface screen = Shot("start");
    const raster::Surface window = Committed("window");
    raster::Surface cut(window.Width(), window.Height());
    for (int y = 0; y < cut.Height(); ++y)
        for (int x = 0; x < cut.Width(); ++x)
            cut.Set(x, y, screen.At(180 + x, 101 + y));
    EXPECT_EQ(Difference(window, cut), "");
}

} // namespace
} // namespace plush::e2e::test
