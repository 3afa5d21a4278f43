// Popup menus: the menu calls on their handles, the geometry worked out by hand, the placement
// on the work area, and TrackPopupMenu driven through the display as a user would drive it
// (arrows, access keys, Return, Escape, the pointer, a press outside).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/controls/menu/Menu.h"
#include "platform/controls/menu/MenuLayout.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/MessageQueue.h"
#include "tests/controls/StandardControlTest.h"

namespace plush::controls::test {
namespace {

constexpr UINT kAlpha = 11, kBeta = 12, kGamma = 13;

TEST(MenuCalls, BuildQueryAndRefuseBadHandles) {
    HMENU m = CreatePopupMenu();
    ASSERT_TRUE(IsMenu(m));
    EXPECT_TRUE(AppendMenuA(m, MF_STRING, kAlpha, "&Alpha"));
    EXPECT_TRUE(AppendMenuA(m, MF_SEPARATOR, 0, nullptr));
    EXPECT_TRUE(AppendMenuA(m, MF_STRING | MF_GRAYED, kBeta, "&Beta\tCtrl+B"));
    EXPECT_FALSE(AppendMenuA(m, MF_POPUP, 0, "Sub")) << "no submenus";
    EXPECT_EQ(GetMenuItemCount(m), 3);
    EXPECT_EQ(GetMenuItemID(m, 0), kAlpha);
    EXPECT_EQ(GetMenuItemID(m, 1), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuState(m, 1, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(EnableMenuItem(m, kBeta, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(m, 0, MF_BYPOSITION | MF_GRAYED), 0u);
    EXPECT_EQ(GetMenuState(m, kAlpha, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(m, kBeta, MF_CHECKED), 0u);
    EXPECT_EQ(GetMenuState(m, kBeta, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(m, 99, MF_GRAYED), static_cast<DWORD>(-1));
    char text[8];
    EXPECT_EQ(GetMenuStringA(m, kBeta, text, sizeof text, MF_BYCOMMAND), 7);
    EXPECT_STREQ(text, "&Beta\tC");
    EXPECT_TRUE(DestroyMenu(m));
    // The handle is stale now, as is one that was never made.
    EXPECT_FALSE(IsMenu(m));
    EXPECT_FALSE(DestroyMenu(m));
    EXPECT_FALSE(AppendMenuA(m, MF_STRING, 1, "x"));
    EXPECT_EQ(GetMenuItemCount(m), -1);
    EXPECT_FALSE(IsMenu(reinterpret_cast<HMENU>(0x1234)));
    EXPECT_FALSE(TrackPopupMenu(m, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr));
}

// Text 13 high: items 19, separators 7, inside a 1-pixel ring and 2 pixels of padding.
TEST(MenuLayout, ItemsStackInsideTheRing) {
    const MenuLayout l = LayOutMenu({{false, 30, 0}, {true, 0, 0}, {false, 20, 0}}, 13);
    EXPECT_EQ(l.size.cx, 120) << "the least width";
    EXPECT_EQ(l.size.cy, 1 + 2 + 19 + 7 + 19 + 2 + 1);
    ASSERT_EQ(l.items.size(), 3u);
    const RECT expected[] = {{1, 3, 119, 22}, {1, 22, 119, 29}, {1, 29, 119, 48}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.items[i].left, expected[i].left);
        EXPECT_EQ(l.items[i].top, expected[i].top);
        EXPECT_EQ(l.items[i].right, expected[i].right);
        EXPECT_EQ(l.items[i].bottom, expected[i].bottom);
    }
    EXPECT_EQ(l.ItemAt({50, 3}), 0);
    EXPECT_EQ(l.ItemAt({50, 21}), 0);
    EXPECT_EQ(l.ItemAt({50, 22}), 1);
    EXPECT_EQ(l.ItemAt({118, 47}), 2);
    EXPECT_EQ(l.ItemAt({50, 2}), -1) << "the padding";
    EXPECT_EQ(l.ItemAt({0, 10}), -1) << "the ring";
    EXPECT_EQ(l.ItemAt({50, 48}), -1);
    // A long text and a right-aligned one widen it: 24 + 200 + 24 + 40 + 20, and the ring.
    const MenuLayout wide = LayOutMenu({{false, 200, 40}}, 13);
    EXPECT_EQ(wide.size.cx, 24 + 200 + 24 + 40 + 20 + 2);
    EXPECT_EQ(wide.shortcutLeftEdge, wide.size.cx - 1 - 20);
}

TEST(MenuPlacement, AlignsFlipsAndKeepsOnTheWorkArea) {
    struct Case {
        const char* name;
        POINT at;
        UINT flags;
        bool exclude;
        POINT expected;
    };
    const RECT work{0, 0, 1000, 700};
    const SIZE size{120, 100};
    const RECT area{400, 300, 500, 320};
    const Case cases[] = {
        {"below right of the point", {300, 200}, TPM_LEFTALIGN | TPM_TOPALIGN, false, {300, 200}},
        {"right-aligned", {300, 200}, TPM_RIGHTALIGN, false, {180, 200}},
        {"centred", {300, 200}, TPM_CENTERALIGN | TPM_VCENTERALIGN, false, {240, 150}},
        {"bottom-aligned", {300, 200}, TPM_BOTTOMALIGN, false, {300, 100}},
        {"flips left at the right edge", {950, 200}, 0, false, {830, 200}},
        {"flips up at the bottom", {300, 650}, 0, false, {300, 550}},
        {"kept inside on the left", {50, 200}, TPM_RIGHTALIGN, false, {0, 200}},
        {"kept inside at the top", {300, 20}, TPM_BOTTOMALIGN, false, {300, 0}},
        {"beside the area", {420, 310}, 0, true, {500, 310}},
        {"below the area", {420, 310}, TPM_VERTICAL, true, {420, 320}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        const POINT p = PlaceMenu(size, t.at, t.flags, work, t.exclude ? &area : nullptr);
        EXPECT_EQ(p.x, t.expected.x);
        EXPECT_EQ(p.y, t.expected.y);
    }
}

// The menu tracked over the fixture's parent window; input is fed one event at a time as the
// tracking loop waits, as a person would give it.
class MenuTracking : public plush::test::StandardControlTest {
  public:
    static constexpr int kX = 150, kY = 120; // where the menu opens (screen)
    // The middle rows of the items (19 high from y = 3 inside the window; the separator 7):
    // Alpha, Beta (greyed), the separator, Gamma.
    static constexpr int kItemMiddle[] = {12, 31, 44, 57};

    void SetUp() override {
        StandardControlTest::SetUp();
        menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, kAlpha, "&Alpha");
        AppendMenuA(menu, MF_STRING | MF_GRAYED, kBeta, "&Beta");
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, kGamma, "&Gamma");
        hook = [this](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
            seen.push_back(m);
            if (m == WM_INITMENUPOPUP) {
                initMenu = reinterpret_cast<HMENU>(w);
                if (onInit) onInit();
            }
            if (m == WM_COMMAND && w < 100) commands.push_back(static_cast<UINT>(w));
            return std::nullopt;
        };
    }
    void TearDown() override {
        user::SetIdleFeeder(nullptr);
        DestroyMenu(menu);
        StandardControlTest::TearDown();
    }

    display::HeadlessDisplay& Headless() {
        return dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
    }
    void Key(int vk) {
        Push(display::EventType::KeyDown, 0, 0, vk);
        Push(display::EventType::KeyUp, 0, 0, vk);
    }
    void Type(const std::string& text) {
        display::Event e;
        e.type = display::EventType::Text;
        e.text = text;
        events.push_back(e);
    }
    // A press and release at an item's middle row (or any screen point).
    void ClickItem(int item, display::MouseButton button = display::MouseButton::Left) {
        Click(kX + 60, kY + kItemMiddle[item], button);
    }
    void Click(int x, int y, display::MouseButton button = display::MouseButton::Left) {
        Push(display::EventType::MouseMove, x, y);
        Push(display::EventType::MouseDown, x, y, 0, button);
        Push(display::EventType::MouseUp, x, y, 0, button);
    }
    void Push(display::EventType type, int x, int y, int vk = 0,
              display::MouseButton b = display::MouseButton::Left) {
        display::Event e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.virtualKey = vk;
        e.button = b;
        events.push_back(e);
    }
    // Tracks the menu with the events queued; the feeder gives them one by one, noting the hot
    // item and the focus as each goes in.
    BOOL Track(UINT flags = TPM_RETURNCMD) {
        user::SetIdleFeeder([this] {
            if (HWND w = TrackedMenuWindow()) windowDuring = w;
            focusDuring = GetFocus();
            if (events.empty()) return false;
            Headless().PushEvent(events.front());
            events.pop_front();
            return true;
        });
        return TrackPopupMenu(menu, flags, kX, kY, 0, parent, nullptr);
    }

    HMENU menu = nullptr;
    HMENU initMenu = nullptr;
    std::function<void()> onInit;
    std::deque<display::Event> events;
    std::vector<UINT> seen, commands;
    HWND windowDuring = nullptr, focusDuring = nullptr;
};

struct TrackCase {
    const char* name;
    std::function<void(MenuTracking&)> input;
    BOOL expected;
};

void PrintTo(const TrackCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuInput : public MenuTracking, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(MenuInput, ChoosesOrCancels) {
    GetParam().input(*this);
    EXPECT_EQ(Track(), GetParam().expected);
    EXPECT_EQ(TrackedMenuWindow(), nullptr);
    EXPECT_FALSE(IsWindow(windowDuring)) << "the popup window goes with the menu";
    EXPECT_EQ(GetCapture(), nullptr);
}

using T = MenuTracking;
INSTANTIATE_TEST_SUITE_P(
    Table, MenuInput,
    ::testing::Values(
        TrackCase{"DownReturn", [](T& t) { t.Key(VK_DOWN), t.Key(VK_RETURN); }, kAlpha},
        // Greyed items are passed over by Return, not by the arrows; separators by both.
        TrackCase{
            "ReturnOnAGreyedItemDoesNothing",
            [](T& t) { t.Key(VK_DOWN), t.Key(VK_DOWN), t.Key(VK_RETURN), t.Key(VK_DOWN), t.Key(VK_RETURN); },
            kGamma},
        TrackCase{"UpFromNoneIsTheLast", [](T& t) { t.Key(VK_UP), t.Key(VK_RETURN); }, kGamma},
        TrackCase{"DownWrapsRound", [](T& t) { t.Key(VK_END), t.Key(VK_DOWN), t.Key(VK_RETURN); }, kAlpha},
        TrackCase{"Escape", [](T& t) { t.Key(VK_DOWN), t.Key(VK_ESCAPE); }, 0},
        TrackCase{"AccessKey", [](T& t) { t.Type("g"); }, kGamma},
        TrackCase{"AccessKeyInCapitals", [](T& t) { t.Type("A"); }, kAlpha},
        TrackCase{"AccessKeyOfAGreyedItemOnlyMarksIt",
                  [](T& t) { t.Type("b"), t.Key(VK_RETURN), t.Key(VK_ESCAPE); }, 0},
        TrackCase{"ClickAnItem", [](T& t) { t.ClickItem(3); }, kGamma},
        TrackCase{"ClickAGreyedItemOrTheSeparatorKeepsItOpen",
                  [](T& t) { t.ClickItem(1), t.ClickItem(2), t.ClickItem(0); }, kAlpha},
        TrackCase{"RightButtonWithoutTheFlag",
                  [](T& t) { t.ClickItem(0, display::MouseButton::Right), t.Key(VK_ESCAPE); }, 0},
        TrackCase{"PressOutside", [](T& t) { t.Click(40, 40); }, 0}, TrackCase{"NoMoreInput", [](T&) {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTracking, TheRightButtonChoosesWithItsFlag) {
    ClickItem(0, display::MouseButton::Right);
    EXPECT_EQ(Track(TPM_RETURNCMD | TPM_RIGHTBUTTON), static_cast<BOOL>(kAlpha));
}

// The owner hears of the menu first and may grey an item; the focus stays where it was and the
// press outside that closed the menu reaches no window.
TEST_F(MenuTracking, TheOwnerIsToldFirstAndThePressOutsideIsTaken) {
    HWND edit = MakeChild("EDIT", "text", WS_BORDER, {10, 10, 110, 34});
    SetFocus(edit);
    onInit = [this] { EnableMenuItem(menu, kAlpha, MF_GRAYED); };
    Key(VK_DOWN);
    Key(VK_RETURN); // Alpha is greyed now
    Click(100 + 200, 100 + 200);
    seen.clear();
    EXPECT_EQ(Track(), 0);
    EXPECT_EQ(initMenu, menu);
    EXPECT_EQ(focusDuring, edit);
    EXPECT_EQ(GetFocus(), edit);
    for (UINT m : seen)
        EXPECT_NE(m, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(GetWindowTextLengthA(edit), 4) << "the keys went to the menu, not the edit";
}

TEST_F(MenuTracking, WithoutReturnCmdTheChoiceIsPostedAsACommand) {
    Type("g");
    EXPECT_EQ(Track(0), TRUE);
    user::PumpUntilIdle();
    EXPECT_EQ(commands, (std::vector<UINT>{kGamma}));
}

TEST_F(MenuTracking, AMenuInsideAMenuAndAnEmptyOneAreRefused) {
    HMENU empty = CreatePopupMenu();
    EXPECT_FALSE(TrackPopupMenu(empty, TPM_RETURNCMD, 0, 0, 0, parent, nullptr));
    DestroyMenu(empty);
    BOOL inner = -1;
    user::SetIdleFeeder([this, &inner] {
        if (TrackedMenuWindow()) inner = TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, parent, nullptr);
        return false;
    });
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, kX, kY, 0, parent, nullptr), 0);
    EXPECT_EQ(inner, FALSE);
}

// A menu destroyed by its owner while it is shown goes once it has closed.
TEST_F(MenuTracking, DestroyedWhileShownItGoesAfterwards) {
    bool destroyed = false;
    user::SetIdleFeeder([this, &destroyed] {
        if (destroyed) return false;
        destroyed = DestroyMenu(menu) == TRUE;
        display::Event e;
        e.type = display::EventType::Text;
        e.text = "a";
        Headless().PushEvent(e);
        return true;
    });
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, kX, kY, 0, parent, nullptr), static_cast<BOOL>(kAlpha));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(IsMenu(menu));
}

} // namespace
} // namespace plush::controls::test
