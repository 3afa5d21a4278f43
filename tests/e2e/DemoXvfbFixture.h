// Test support for the demo form in real windows: the main form on the SDL display
// under a private Xvfb server, driven with xdotool and read back with ImageMagick's
// import. A missing tool fails the test and names the package that brings it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "platform/raster/Surface.h"
#include "tests/support/XvfbServer.h"

namespace plush::e2e::test {

class DemoWindow : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    TForm1* Form() { return m_form; }
    // Runs the message loop in real time until `done` holds or `limit` passes.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5));
    // xdotool at a point in the main window's client coordinates, then `then` (a click, say).
    void PointerTo(int x, int y, const std::string& then = "");
    void Xdotool(const std::string& args);
    // The whole X screen, also written to the test-out folder under `name`.
    raster::Surface Screen(const std::string& name);
    // The main window's client origin on the screen.
    POINT Origin();

  private:
    std::unique_ptr<plush::test::XvfbSession> m_xvfb;
    TForm1* m_form = nullptr;
};

} // namespace plush::e2e::test
