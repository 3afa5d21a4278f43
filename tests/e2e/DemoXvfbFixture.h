// Test support for the demo form in real windows: the main form shown on the real-window
// session of tests/support (SDL under a private Xvfb server, xdotool, import), with
// pointer moves in the form's client coordinates.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "platform/raster/Surface.h"
#include "tests/support/RealWindows.h"

namespace plush::e2e::test {

class DemoWindow : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    TForm1* Form() { return m_form; }
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        return m_real->PumpUntil(done, limit);
    }
    // xdotool at a point in the main window's client coordinates, then `then` (a click, say).
    void PointerTo(int x, int y, const std::string& then = "");
    void Xdotool(const std::string& args) { m_real->Xdotool(args); }
    // The whole X screen, also written to the test-out folder as <shotPrefix><name>.png.
    raster::Surface Screen(const std::string& name);
    // The main window's client origin on the screen.
    POINT Origin();

    TForm1* m_form = nullptr;
    std::string m_shotPrefix = "e2e-xvfb-";

  private:
    std::unique_ptr<plush::test::RealWindows> m_real;
};

} // namespace plush::e2e::test
