// Support for the controls, forms and application tests: a fresh window manager
// on a headless display with the standard classes, a form to put controls on,
// and controls that record what reaches their Dispatch.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "tests/support/HeadlessFormTest.h"

namespace plush::test {

struct Seen {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    UINT itemID = 0; // for the measure and draw requests: the item they name
    bool operator==(const Seen&) const = default;
};

// What a control's Dispatch saw, in order (the hit-testing and cursor chatter left out).
class TDispatchLog {
  public:
    void Record(const TMessage& m);
    std::vector<UINT> Numbers() const;
    std::vector<Seen> Of(UINT msg) const;
    int Count(UINT msg) const { return static_cast<int>(Of(msg).size()); }
    void Clear() { m_seen.clear(); }

  private:
    std::vector<Seen> m_seen;
};

class TRecordingCombo : public TComboBox {
  public:
    using TComboBox::TComboBox;
    using TCustomComboBox::RecreateWnd;
    void Dispatch(void* Message) override {
        Log.Record(*static_cast<TMessage*>(Message));
        TComboBox::Dispatch(Message);
    }
    TDispatchLog Log;
};

// A control on a window of the class library's own class.
class TRecordingControl : public TWinControl {
  public:
    using TWinControl::DestroyHandle;
    using TWinControl::TWinControl;
    void Dispatch(void* Message) override {
        Log.Record(*static_cast<TMessage*>(Message));
        TWinControl::Dispatch(Message);
    }
    TDispatchLog Log;
};

class ControlTest : public HeadlessFormTest {
  protected:
    template <class T> T* Make(int left = 10, int top = 10, int width = 120, int height = 21) {
        auto* control = new T(Form());
        control->SetParent(Form());
        control->SetBounds(left, top, width, height);
        return control;
    }
    std::vector<std::string> events; // what handlers saw, for ordering checks
};

} // namespace plush::test
