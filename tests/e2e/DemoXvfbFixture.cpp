// The demo form's real-window fixture.
#include "tests/e2e/DemoXvfbFixture.h"

#include <thread>
#include <utility>

#include "platform/display/sdl/SdlDisplay.h"
#include "platform/raster/Codecs.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "tests/support/TestOutput.h"

namespace plush::e2e::test {

void DemoWindow::SetUp() {
    user::ResetForTests();
    std::string error;
    m_xvfb = plush::test::XvfbSession::Start(1024, 768, error);
    ASSERT_TRUE(m_xvfb) << error;
    auto sdl = display::SdlDisplay::Open(error);
    ASSERT_TRUE(sdl) << error;
    user::SetDisplay(std::move(sdl));
    RegisterStandardControlClasses();
    m_form = new TForm1(nullptr);
    m_form->Show();
    PumpUntil(nullptr, std::chrono::milliseconds(400)); // let the X server map the window
}

void DemoWindow::TearDown() {
    delete m_form;
    m_form = nullptr;
    SetMouseControl(nullptr);
    user::ResetForTests(); // closes the SDL display before its server goes
    m_xvfb.reset();
}

bool DemoWindow::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        user::PumpUntilIdle();
        if (done && done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void DemoWindow::PointerTo(int x, int y, const std::string& then) {
    const POINT o = Origin();
    Xdotool("mousemove " + std::to_string(o.x + x) + " " + std::to_string(o.y + y) + " " + then);
}

void DemoWindow::Xdotool(const std::string& args) {
    int status = 0;
    plush::test::RunCommand("xdotool " + args, status);
    EXPECT_EQ(status, 0) << "xdotool " << args;
}

raster::Surface DemoWindow::Screen(const std::string& name) {
    const std::string path = plush::test::OutputPath("e2e-xvfb-" + name + ".png");
    int status = 0;
    plush::test::RunCommand("import -window root PNG32:" + path, status);
    EXPECT_EQ(status, 0);
    return raster::DecodePng(raster::ReadFileBytes(path));
}

POINT DemoWindow::Origin() {
    POINT p{0, 0};
    ClientToScreen(m_form->Handle(), &p);
    return p;
}

} // namespace plush::e2e::test
