// A fixture for class-library tests on a form: a fresh window manager on a headless display
// with the standard control classes, and a form that the fixture owns and deletes.
#pragma once

#include <gtest/gtest.h>

#include "platform/vcl/controls/Forms.h"

namespace plush::test {

class HeadlessFormTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The form controls are put on: the one given to Adopt, or else a plain one named
    // TestForm at (100, 100), 400 x 300, made and shown on first use.
    TForm* Form();
    // Takes the form over (deleted with the fixture), in place of the plain one.
    void Adopt(TForm* form);
    // Runs what the window system has queued (paints, posted messages).
    void Pump();

  private:
    TForm* m_form = nullptr;
};

} // namespace plush::test
