// A monkey at the demo form: seeded, reproducible random pointer moves, presses,
// double-clicks, wheel turns, keys and typing (long texts too) over the headless
// screen. Every 10^4 events, and at the end, no GDI object, window or heap memory
// may have piled up. PLUSH_MONKEY_EVENTS sets how many events (10^5 by default),
// PLUSH_MONKEY_SEED the seed.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/Script.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/user/ScriptRunner.h"
#include "platform/user/User.h"
#include "platform/user/WindowManager.h"
#include "platform/win32/VirtualKeys.h"
#include "tests/e2e/DemoFormFixture.h"

// The sanitizers' own count of the heap in use, where they are linked in.
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace plush::e2e::test {
namespace {

using display::ScriptAction;
using display::ScriptActionKind;

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

std::size_t HeapInUse() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks;
}

class Monkey {
  public:
    Monkey(unsigned seed, int width, int height) : m_random(seed), m_width(width), m_height(height) {}

    ScriptAction Next() {
        ScriptAction a;
        const int pick = Below(100);
        if (pick < 40) {
            a.kind = ScriptActionKind::Move;
        } else if (pick < 55) {
            a.kind = ScriptActionKind::Click;
        } else if (pick < 60) {
            a.kind = ScriptActionKind::DblClick;
        } else if (pick < 64) {
            a.kind = Below(2) ? ScriptActionKind::Down : ScriptActionKind::Up;
        } else if (pick < 72) {
            a.kind = ScriptActionKind::Wheel;
            a.n = Below(11) - 5;
        } else if (pick < 93) {
            a.kind = ScriptActionKind::Key;
            static const int keys[] = {VK_DOWN,   VK_UP,   VK_LEFT,   VK_RIGHT,  VK_HOME,  VK_END, VK_PRIOR,
                                       VK_NEXT,   VK_TAB,  VK_RETURN, VK_ESCAPE, VK_SPACE, VK_F4,  VK_BACK,
                                       VK_DELETE, VK_APPS, 'A',       'I',       '1'};
            a.key = keys[Below(sizeof keys / sizeof keys[0])];
            const int mods = Below(8);
            if (mods == 1) a.modifiers = display::kModShift;
            if (mods == 2) a.modifiers = display::kModCtrl;
            if (mods == 3 && a.key != VK_F4) a.modifiers = display::kModAlt; // Alt+F4 would close the window
        } else if (pick < 98) {
            a.kind = ScriptActionKind::Type;
            a.text = Text(Below(12) + 1);
        } else if (pick < 99) {
            a.kind = ScriptActionKind::Type;
            a.text = Text(500 + Below(1500));
        } else {
            a.kind = ScriptActionKind::Wait;
            a.n = Below(1000);
        }
        a.button = Below(10) == 0 ? display::MouseButton::Right : display::MouseButton::Left;
        // Mostly over the window, sometimes just outside it (where open lists and the desktop are).
        a.x = Below(m_width + 120) - 60;
        a.y = Below(m_height + 240) - 60;
        return a;
    }

  private:
    int Below(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }
    std::string Text(int length) {
        static const char letters[] = "Item 1234567 abcXYZ-_.";
        std::string s;
        for (int i = 0; i < length; ++i)
            s += letters[Below(sizeof letters - 1)];
        return s;
    }

    std::mt19937 m_random;
    int m_width, m_height;
};

class DemoMonkey : public DemoForm {};

TEST_F(DemoMonkey, RandomInputLeavesNoObjectsWindowsOrMemoryBehind) {
    const long events = EnvNumber("PLUSH_MONKEY_EVENTS", 100000);
    const auto seed = static_cast<unsigned>(EnvNumber("PLUSH_MONKEY_SEED", 20261218));
    RECT client{};
    GetClientRect(Form()->Handle(), &client);
    Monkey monkey(seed, client.right, client.bottom);

    auto windows = [] { return user::WindowManager::Instance().AllWindows().size(); };
    // Each check closes what the monkey left open, so that the counts compare like with like;
    // the first one, after the warm-up, sets the level (lists made on first opening stay).
    auto settle = [&] { Run("key Escape\nmove -40 -40\nclick -40 -40\nwait 1000"); };
    std::size_t objects = 0, windowCount = 0, heap = 0;
    constexpr long kCheckEvery = 10000;
    std::vector<ScriptAction> batch;
    for (long done = 0; done < events;) {
        batch.clear();
        for (long i = 0; i < kCheckEvery && done < events; ++i, ++done) {
            batch.push_back(monkey.Next());
            batch.back().line = static_cast<int>(i + 1);
        }
        ASSERT_NO_THROW(user::RunScript(batch, Form()->Handle(), "monkey"))
            << "seed " << seed << ", events up to " << done;
        ASSERT_TRUE(IsWindow(Form()->Handle())) << "the main window went away; seed " << seed;
        settle();
        if (objects == 0) {
            objects = gdi::LiveObjectCount();
            windowCount = windows();
            heap = HeapInUse();
            continue;
        }
        EXPECT_EQ(gdi::LiveObjectCount(), objects) << "after " << done << " events, seed " << seed;
        EXPECT_EQ(windows(), windowCount) << "after " << done << " events, seed " << seed;
        EXPECT_LE(HeapInUse(), heap + 4u * 1024 * 1024)
            << "heap grew after " << done << " events, seed " << seed;
    }
}

} // namespace
} // namespace plush::e2e::test
