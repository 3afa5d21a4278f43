// The demo form's real-window fixture.
#include "tests/e2e/DemoXvfbFixture.h"

#include "platform/user/User.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "tests/support/TestOutput.h"

namespace plush::e2e::test {

void DemoWindow::SetUp() {
    user::ResetForTests();
    std::string error;
    m_real = plush::test::RealWindows::Start(1024, 768, error);
    ASSERT_TRUE(m_real) << error;
    RegisterStandardControlClasses();
    m_form = new TForm1(nullptr);
    m_form->Show();
    PumpUntil(nullptr, std::chrono::milliseconds(400)); // let the X server map the window
}

void DemoWindow::TearDown() {
    delete m_form;
    m_form = nullptr;
    SetMouseControl(nullptr);
    m_real.reset(); // closes the SDL display before its server goes
}

void DemoWindow::PointerTo(int x, int y, const std::string& then) {
    const POINT o = Origin();
    Xdotool("mousemove " + std::to_string(o.x + x) + " " + std::to_string(o.y + y) + " " + then);
}

raster::Surface DemoWindow::Screen(const std::string& name) {
    return m_real->Screen(plush::test::OutputPath(m_shotPrefix + name + ".png"));
}

POINT DemoWindow::Origin() {
    POINT p{0, 0};
    ClientToScreen(m_form->Handle(), &p);
    return p;
}

} // namespace plush::e2e::test
