// Replaying scripts on the headless display: input lands where the script
// says, `wait` runs timers, pictures are written, a modal loop entered on the
// way goes on with the script, and failures name the line.
#include <filesystem>

#include "UserTestSupport.h"
#include "platform/user/ScriptRunner.h"
#include "platform/win32/VirtualKeys.h"
#include "tests/support/TestOutput.h"

namespace plush::test {
namespace {

class ScriptRunner : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        main = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
        child = MakeChild(main, WS_VISIBLE, {5, 5, 25, 25});
        user::PumpUntilIdle();
        ClearLog();
    }
    void Run(const std::string& text) {
        user::RunScript(display::ParseScript(text, "test.script"), main, "test.script");
    }
    // A press on the child opens `dialog`, owned by the main window, and runs its modal loop,
    // noting in `steps` when the loop starts and ends. False for any other message.
    bool OpensADialog(HWND h, UINT m, HWND& dialog, std::vector<std::string>& steps) {
        if (h != child || m != WM_LBUTTONDOWN) return false;
        dialog = MakeTop(WS_POPUP, {600, 100, 700, 200}, 0, main);
        steps.push_back("modal in");
        user::RunModalLoop(dialog);
        steps.push_back("modal out");
        return true;
    }

    HWND main = nullptr, child = nullptr;
};

TEST_F(ScriptRunner, ActionsArriveRelativeToTheClientOrigin) {
    SetTimer(child, 1, 50, nullptr);
    SetFocus(child);
    std::string shot = OutputPath("user-script-shot.png");
    std::string clientShot = OutputPath("user-script-client.png");
    // A picture left by an earlier run would let the existence checks below pass without a shot
    // being taken.
    std::filesystem::remove(shot);
    std::filesystem::remove(clientShot);
    Run("click 10 12\n"
        "wait 120\n"
        "key Down\n"
        "shot " +
        shot +
        "\n"
        "clientshot " +
        clientShot + "\n");
    auto downs = Of(child, WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    // The child starts at (5, 5) in the client area, so the script's 10 12 becomes 5, 7 in the
    // child.
    EXPECT_EQ(downs[0].lParam, MAKELPARAM(5, 7));
    EXPECT_EQ(Of(child, WM_TIMER).size(), 2u); // at 50 and 100 of the 120 ms
    // Looks at all windows, so the size check also proves that the key went to one window only.
    auto keys = Of(nullptr, WM_KEYDOWN);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_DOWN));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(std::filesystem::exists(clientShot));
}

TEST_F(ScriptRunner, ModalLoopGoesOnWithTheScript) {
    HWND dialog = nullptr;
    std::vector<std::string> steps;
    hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (OpensADialog(h, m, dialog, steps)) return 0;
        if (h == dialog && m == WM_LBUTTONDOWN) {
            steps.push_back("dialog clicked");
            DestroyWindow(dialog);
            return 0;
        }
        if (h == main && m == WM_KEYDOWN) steps.push_back("key in main");
        return std::nullopt;
    };
    POINT client{0, 0};
    ClientToScreen(main, &client);
    // The dialog's (610, 110) in script coordinates, relative to the main window's client origin.
    std::string clickDialog =
        "click " + std::to_string(610 - client.x) + " " + std::to_string(110 - client.y);
    SetFocus(main);
    Run("click 10 10\n" + clickDialog + "\nkey Down\n");
    EXPECT_EQ(steps, (std::vector<std::string>{"modal in", "dialog clicked", "modal out", "key in main"}));
}

TEST_F(ScriptRunner, FailuresNameTheLine) {
    struct Case {
        const char* name;
        std::string script;
        bool destroyMain;
        int line;
    };
    const Case cases[] = {
        {"main window gone", "wait 1\nclientshot x.png\n", true, 2},
        {"unwritable picture", "# a comment\nshot /nonexistent-dir/x.png\n", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.destroyMain) DestroyWindow(main);
        try {
            Run(c.script);
            ADD_FAILURE() << "no error";
        } catch (const display::ScriptError& e) {
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.File(), "test.script");
        }
    }
}

TEST_F(ScriptRunner, WaitReloadGoesOnWithTheWindowTheWatchReturns) {
    HWND next = nullptr, nextChild = nullptr;
    int changes = 0;
    user::SetReloadWatch({.waitForChange = [&] { ++changes; },
                          .reload =
                              [&] {
                                  DestroyWindow(main);
                                  next = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {300, 200, 400, 300});
                                  nextChild = MakeChild(next, WS_VISIBLE, {5, 5, 25, 25});
                                  return next;
                              }});
    Run("waitreload\nclick 10 12\n");
    user::SetReloadWatch({});
    EXPECT_EQ(changes, 1);
    auto downs = Of(nextChild, WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].lParam, MAKELPARAM(5, 7));

    // Without a program that watches its form there is nothing to wait for.
    try {
        user::RunScript(display::ParseScript("wait 1\nwaitreload\n", "test.script"), next, "test.script");
        ADD_FAILURE() << "no error";
    } catch (const display::ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "test.script:2: waitreload: the program is not watching its form");
    }
}

// A window whose code runs a modal loop must not go under it: `waitreload` in the dialog waits
// for the change there, the script goes on in the dialog, and the reading comes once the loop has
// ended, before the next line; a reading refused (the window still held) is tried before each line.
TEST_F(ScriptRunner, WaitReloadInsideAModalLoopReadsOnceTheLoopHasEnded) {
    HWND dialog = nullptr;
    std::vector<std::string> steps;
    int refusals = 1;
    hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (OpensADialog(h, m, dialog, steps)) return 0;
        if (h == dialog && m == WM_KEYDOWN) {
            steps.push_back("key in dialog");
            DestroyWindow(dialog);
            return 0;
        }
        if (m == WM_KEYDOWN) steps.push_back(h == main ? "key in main" : "key elsewhere");
        return std::nullopt;
    };
    user::SetReloadWatch({.waitForChange = [&] { steps.push_back("change"); },
                          .reload = [&]() -> HWND {
                              EXPECT_EQ(user::ModalLoopDepth(), 0);
                              if (refusals-- > 0) {
                                  steps.push_back("held");
                                  return nullptr;
                              }
                              steps.push_back("reload");
                              return main;
                          }});
    SetFocus(main);
    Run("click 10 10\nwaitreload\nkey Down\nkey Down\nkey Down\n");
    user::SetReloadWatch({});
    EXPECT_EQ(steps, (std::vector<std::string>{"modal in", "change", "key in dialog", "modal out", "held",
                                               "key in main", "reload", "key in main"}));
}

} // namespace
} // namespace plush::test
