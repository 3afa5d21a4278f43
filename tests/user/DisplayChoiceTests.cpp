// The display is chosen, never assumed: without one the window manager says so, and each
// backend says what it is able to do.
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/User.h"

namespace plush::test {
namespace {

class DisplayChoice : public ::testing::Test {
  protected:
    void SetUp() override { user::ResetForTests(); }
    void TearDown() override { user::ResetForTests(); }
};

TEST_F(DisplayChoice, NoneChosenIsAClearError) {
    try {
        user::CurrentDisplay();
        FAIL() << "a display was picked without being asked for";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
    }
    EXPECT_THROW(GetTickCount(), std::logic_error);
}

TEST_F(DisplayChoice, TheHeadlessOneIsAskedForByName) {
    user::UseHeadlessDisplay(320, 200);
    display::Display& d = user::CurrentDisplay();
    EXPECT_EQ(d.ScreenRect().right, 320);
    EXPECT_EQ(d.ScreenRect().bottom, 200);
    // Nobody answers its dialogs, and it takes input and time from the program itself.
    EXPECT_FALSE(d.HasPerson());
    ASSERT_NE(d.Scripting(), nullptr);
    const std::uint64_t before = d.NowMs();
    d.Scripting()->AdvanceTime(25);
    EXPECT_EQ(d.NowMs(), before + 25);
}

TEST_F(DisplayChoice, ResetLeavesNoDisplayBehind) {
    user::UseHeadlessDisplay();
    user::ResetForTests();
    EXPECT_THROW(user::CurrentDisplay(), std::logic_error);
}

} // namespace
} // namespace plush::test
