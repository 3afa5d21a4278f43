// A fixture for window-manager tests: a fresh window manager on a headless
// display, a window class whose procedure records every message, and a hook
// through which a test answers messages itself.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/User.h"

namespace plush::test {

struct Logged {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

class UserTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Returns a value to answer the message, or nothing to let DefWindowProcA have it.
    using Hook = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

    HWND MakeTop(DWORD style, RECT r, DWORD exStyle = 0, HWND owner = nullptr);
    HWND MakeChild(HWND parent, DWORD style, RECT r, int id = 1, DWORD exStyle = 0);

    // The messages one window saw (all windows for null), leaving out the
    // hit-testing and cursor chatter that every pointer event brings.
    std::vector<UINT> Sequence(HWND hwnd = nullptr) const;
    std::vector<UINT> Only(HWND hwnd, const std::set<UINT>& wanted) const;
    std::vector<Logged> Of(HWND hwnd, UINT msg) const;
    void ClearLog() { log.clear(); }

    display::HeadlessDisplay& Headless();
    void Push(display::Event e);
    void PushPointer(display::EventType type, int x, int y,
                     display::MouseButton button = display::MouseButton::Left);

    static constexpr const char* kClass = "PlushTestWindow";
    static constexpr const char* kDblClass = "PlushTestDblWindow";
    std::vector<Logged> log;
    Hook hook;
    WNDPROC proc;
};

} // namespace plush::test
