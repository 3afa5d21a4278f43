// The demo form's end-to-end fixture.
#include "tests/e2e/DemoFormFixture.h"

#include <memory>
#include <ostream>

#include "platform/display/Script.h"
#include "platform/display/ScriptEvents.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/raster/Codecs.h"
#include "platform/user/ScriptRunner.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/graphics/PictureResources.h"
#include "platform/vcl/graphics/TBitmap.h"
#include "tests/support/TestOutput.h"

namespace plush::e2e::test {

// Gives each test a new main form, shown and pumped, then replays input scripts against its window
// and reads the result back as pixels or rectangles. SetUp has to run first, since the scripts and
// the client origin both need the form's handle. A screenshot is itself a script line: it is
// written as a PNG and decoded again, so tests compare what reached the file.
void DemoForm::SetUp() {
    HeadlessFormTest::SetUp();
    m_form = new TForm1(nullptr);
    Adopt(m_form);
    m_form->Show();
    Pump();
}

void DemoForm::Run(const std::string& script) {
    user::RunScript(display::ParseScript(script, "demo.script"), m_form->Handle(), "demo.script");
}

void DemoForm::Keys(const std::string& script) {
    auto& screen = dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
    const POINT o = Origin();
    display::ScreenPoint pointer{o.x, o.y};
    for (const display::ScriptAction& action : display::ParseScript(script, "keys.script")) {
        for (const display::Event& e : display::EventsForAction(action, {o.x, o.y}, pointer))
            screen.PushEvent(e);
        Application->ProcessMessages();
    }
}

raster::Surface DemoForm::Shot(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string file = std::string(info->test_suite_name()) + "-" + info->name() + "-" + name + ".png";
    // Parameterized suites and tests have slashes in their names, which the path would take for
    // folders.
    for (char& c : file)
        if (c == '/') c = '_';
    const std::string path = plush::test::OutputPath(file);
    Run("shot " + path);
    return raster::DecodePng(raster::ReadFileBytes(path));
}

POINT DemoForm::Origin() {
    POINT p{0, 0};
    ClientToScreen(m_form->Handle(), &p);
    return p;
}

Placed PlacedFrom(HWND window, POINT origin) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left - origin.x, r.top - origin.y, r.right - r.left, r.bottom - r.top};
}

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "(" << p.x << ", " << p.y << ", " << p.cx << " x " << p.cy << ")";
}

raster::Pixel OpaqueSkinPixel(const std::string& skin, int x, int y) {
    TBitmap bitmap;
    bitmap.LoadFromFile(PictureResourceDirectory() + "/skins/" + skin);
    // Alpha is the top byte: 0xFFDFECF4 passes the check and is returned as 0xDFECF4.
    const std::uint32_t p = bitmap.ScanLine(y)[x];
    EXPECT_EQ(p >> 24, 0xFFu) << skin << " pixel " << x << "," << y << " is not opaque";
    return p & 0x00FFFFFF;
}

} // namespace plush::e2e::test
