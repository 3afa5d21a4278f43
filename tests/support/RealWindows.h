// Real windows for tests: the window manager on the SDL display under a private Xvfb server,
// xdotool for the pointer and keys, and ImageMagick's import for pictures of the screen.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/raster/Surface.h"
#include "tests/support/XvfbServer.h"

namespace plush::test {

class RealWindows {
  public:
    // Fails naming the Debian package of each tool that is missing (MissingDesktopTools).
    static ::testing::AssertionResult ToolsInstalled();
    // A server of that size with the SDL display installed in the window manager; null with
    // `error` set when either did not come up.
    static std::unique_ptr<RealWindows> Start(int width, int height, std::string& error);
    // Resets the window manager, which closes the SDL display before its server goes.
    ~RealWindows();
    RealWindows(const RealWindows&) = delete;
    RealWindows& operator=(const RealWindows&) = delete;

    // Runs the message loop in real time until `done` holds (null: for the whole limit);
    // false when the limit passed first.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5));
    // Runs xdotool with these arguments; a failure is a test failure.
    void Xdotool(const std::string& args);
    // The whole screen, written to `path` on the way.
    raster::Surface Screen(const std::string& path);

  private:
    explicit RealWindows(std::unique_ptr<XvfbSession> session) : m_session(std::move(session)) {}

    std::unique_ptr<XvfbSession> m_session;
};

} // namespace plush::test
