// Test support for the demo form's end-to-end runs: the main form on a fresh
// headless screen, scripts replayed against it and screenshots read back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/Unit1.h"
#include "platform/raster/Surface.h"
#include "tests/support/HeadlessFormTest.h"

namespace plush::e2e::test {

class DemoForm : public plush::test::HeadlessFormTest {
  protected:
    void SetUp() override;

    TForm1* Form() { return m_form; }
    // Replays script lines against the main window.
    void Run(const std::string& script);
    // Replays script lines as input through the application's own message loop, as the
    // program does: Tab and Shift+Tab move between the form's controls there.
    void Keys(const std::string& script);
    // The whole virtual screen after a `shot` into the test-out folder under `name`.
    raster::Surface Shot(const std::string& name);
    // The main window's client origin on the screen.
    POINT Origin();

  private:
    TForm1* m_form = nullptr; // held by the fixture
};

// A window rectangle as left, top, width and height relative to a point.
struct Placed {
    int x, y, cx, cy;
    friend bool operator==(const Placed&, const Placed&) = default;
};
Placed PlacedFrom(HWND window, POINT origin);
std::ostream& operator<<(std::ostream& out, const Placed& p);

// A skin pixel without its alpha; the pixel must be opaque, as the face shows it unblended.
raster::Pixel OpaqueSkinPixel(const std::string& skin, int x, int y);

} // namespace plush::e2e::test
