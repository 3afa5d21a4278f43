// Real windows under Xvfb for the window manager's and the demo's tests.
#include "tests/support/RealWindows.h"

#include <thread>

#include "platform/display/sdl/SdlDisplay.h"
#include "platform/raster/Codecs.h"
#include "platform/user/User.h"

namespace plush::test {

::testing::AssertionResult RealWindows::ToolsInstalled() {
    const std::string missing = MissingDesktopTools();
    if (missing.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << missing;
}

std::unique_ptr<RealWindows> RealWindows::Start(int width, int height, std::string& error) {
    std::unique_ptr<XvfbSession> session = XvfbSession::Start(width, height, error);
    if (!session) return nullptr;
    // The display connects to the server, so the session has to be running first. On failure the
    // local session is destroyed on return.
    auto sdl = display::SdlDisplay::Open(error);
    if (!sdl) return nullptr;
    user::SetDisplay(std::move(sdl));
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<RealWindows>(new RealWindows(std::move(session)));
}

RealWindows::~RealWindows() {
    // A destructor's body runs before the members are destroyed, so m_session still exists here.
    user::ResetForTests();
}

bool RealWindows::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    // A limit of zero returns false without pumping or asking `done`.
    while (std::chrono::steady_clock::now() < end) {
        user::PumpUntilIdle();
        if (done && done()) return true;
        // The pause gives the X server and xdotool time to deliver events between rounds.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void RealWindows::Xdotool(const std::string& args) {
    int status = 0;
    RunCommand("xdotool " + args, status);
    EXPECT_EQ(status, 0) << "xdotool " << args;
}

raster::Surface RealWindows::Screen(const std::string& path) {
    int status = 0;
    // The PNG32 prefix makes ImageMagick write 8-bit RGBA whatever the picture contains.
    RunCommand("import -window root PNG32:" + path, status);
    EXPECT_EQ(status, 0) << "import of the screen into " << path;
    return raster::DecodePng(raster::ReadFileBytes(path));
}

} // namespace plush::test
