// Test support: the colour dialog's platform call replaced for one test, so code
// that opens the dialog runs without its window and sees what the dialog was given.
#pragma once

#include <functional>
#include <utility>

#include "platform/vcl/controls/TColorDialog.h"

namespace plush::test {

class ScopedChooseColor {
  public:
    explicit ScopedChooseColor(TColorDialog::TChooseColorCall call)
        : m_previous(TColorDialog::ReplaceChooseColor(std::move(call))) {}
    ~ScopedChooseColor() { TColorDialog::ReplaceChooseColor(std::move(m_previous)); }
    ScopedChooseColor(const ScopedChooseColor&) = delete;
    ScopedChooseColor& operator=(const ScopedChooseColor&) = delete;

  private:
    TColorDialog::TChooseColorCall m_previous;
};

} // namespace plush::test
