// MessageBoxA on the headless display: its answers to Return, Escape, clicks
// and Tab, the owner disabled while it runs, where it opens, the line it
// writes to standard error, and how it ends when the input runs out.
#include <tuple>

#include "platform/controls/dialogs/MessageBox.h"
#include "platform/controls/dialogs/MessageBoxLayout.h"
#include "platform/controls/theme/Theme.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/user/MessageQueue.h"
#include "tests/controls/StandardControlTest.h"

namespace plush::test {
namespace {

// Drives a modal message box from inside its own loop. WhenShown installs an idle feeder that runs
// the test's input once the box has nothing left to do; Show then calls MessageBoxA, which returns
// only when the box has an answer, and keeps what was written to standard error. WhenShown
// therefore has to come before Show. The layout tests further down open no box and check the
// computed rectangles alone.
class MessageBoxTest : public StandardControlTest {
  public:
    // The feeder holds `this` and whatever the test's lambda captured by reference, so it is
    // removed before the rest of the fixture is torn down.
    void TearDown() override {
        user::SetIdleFeeder(nullptr);
        StandardControlTest::TearDown();
    }

    // Runs `act` once, the first time the box's loop has nothing to do; afterwards the input has run out.
    template <class F> void WhenShown(F act) {
        m_fed = false;
        user::SetIdleFeeder([this, act]() mutable {
            if (m_fed) return false;
            // Set before `act` runs, so an idle call from within `act` could not start it again.
            m_fed = true;
            // The box is the active window by now, which is how tests get its handle while
            // MessageBoxA is still running.
            act(GetActiveWindow());
            return true;
        });
    }

    void PushKey(int vk, unsigned mods = 0) {
        display::Event e;
        e.type = display::EventType::KeyDown;
        e.virtualKey = vk;
        e.modifiers = mods;
        Headless().PushEvent(e);
        // The same event is reused, so the release carries the same key and modifiers as the
        // press.
        e.type = display::EventType::KeyUp;
        Headless().PushEvent(e);
    }

    void PushClick(HWND button) {
        RECT r{};
        GetWindowRect(button, &r);
        display::Event e;
        // Clicks the middle of the button in screen coordinates: edges at 100 and 175 give x =
        // 137.
        e.x = (r.left + r.right) / 2;
        e.y = (r.top + r.bottom) / 2;
        e.type = display::EventType::MouseDown;
        Headless().PushEvent(e);
        e.type = display::EventType::MouseUp;
        Headless().PushEvent(e);
    }

    // Blocks until the box closes. Googletest allows one capture of standard error at a time, so a
    // test that captures for itself calls MessageBoxA directly instead.
    int Show(UINT type, const char* text = "Something went wrong.", const char* caption = "Plush") {
        testing::internal::CaptureStderr();
        int answer = MessageBoxA(parent, text, caption, type);
        m_stderr = testing::internal::GetCapturedStderr();
        return answer;
    }

    std::string m_stderr;
    bool m_fed = false;
};

struct AnswerCase {
    const char* name;
    UINT type;
    // A plain function pointer, so the lambdas in the table can't capture; they reach the fixture
    // through the first argument.
    void (*input)(MessageBoxTest&, HWND box);
    int answer;
};

// The names become test names, so they must be unique and use only letters, digits and
// underscores. In the last case the input does nothing, the feeder's next call returns false, and
// the box ends with its default button, here the second, No.
const AnswerCase kAnswerCases[] = {
    {"OkByReturn", MB_OK | MB_ICONERROR, [](MessageBoxTest& t, HWND) { t.PushKey(VK_RETURN); }, IDOK},
    {"OkByEscape", MB_OK | MB_ICONERROR, [](MessageBoxTest& t, HWND) { t.PushKey(VK_ESCAPE); }, IDOK},
    {"OkBySpace", MB_OK, [](MessageBoxTest& t, HWND) { t.PushKey(VK_SPACE); }, IDOK},
    {"OkByClick", MB_OK, [](MessageBoxTest& t, HWND box) { t.PushClick(GetDlgItem(box, IDOK)); }, IDOK},
    {"OkByCloseBox", MB_OK, [](MessageBoxTest&, HWND box) { PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0); },
     IDOK},
    {"EscapeCancels", MB_OKCANCEL, [](MessageBoxTest& t, HWND) { t.PushKey(VK_ESCAPE); }, IDCANCEL},
    {"ReturnTakesTheFirstByDefault", MB_OKCANCEL, [](MessageBoxTest& t, HWND) { t.PushKey(VK_RETURN); },
     IDOK},
    {"ReturnTakesTheSecondDefault", MB_OKCANCEL | MB_DEFBUTTON2,
     [](MessageBoxTest& t, HWND) { t.PushKey(VK_RETURN); }, IDCANCEL},
    {"TabMovesToTheNextButton", MB_OKCANCEL,
     [](MessageBoxTest& t, HWND) {
         // Focus starts on OK; Tab takes it to Cancel, and Return answers for the focused button.
         t.PushKey(VK_TAB);
         t.PushKey(VK_RETURN);
     },
     IDCANCEL},
    {"ShiftTabWrapsToTheLast", MB_YESNOCANCEL,
     [](MessageBoxTest& t, HWND) {
         // Going back from Yes, the first button, wraps to Cancel, the third.
         t.PushKey(VK_TAB, display::kModShift);
         t.PushKey(VK_RETURN, display::kModShift);
     },
     IDCANCEL},
    {"CancelByClick", MB_OKCANCEL,
     [](MessageBoxTest& t, HWND box) { t.PushClick(GetDlgItem(box, IDCANCEL)); }, IDCANCEL},
    {"EscapeIsIgnoredWithoutCancel", MB_YESNO,
     [](MessageBoxTest& t, HWND) {
         // With no Cancel button Escape leaves the box open, so Right can still move from Yes to
         // No and Space press it.
         t.PushKey(VK_ESCAPE);
         t.PushKey(VK_RIGHT);
         t.PushKey(VK_SPACE);
     },
     IDNO},
    {"InputRunsOutDefaultAnswers", MB_YESNO | MB_DEFBUTTON2, [](MessageBoxTest&, HWND) {}, IDNO},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class MessageBoxAnswers : public MessageBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxAnswers, Answer) {
    const AnswerCase& c = GetParam();
    // Starts as TRUE so that the test fails if the feeder never runs.
    BOOL ownerEnabledMeanwhile = TRUE;
    HWND box = nullptr;
    WhenShown([&](HWND active) {
        box = active;
        // Read while the box is up; by the time Show returns, the owner is enabled again.
        ownerEnabledMeanwhile = IsWindowEnabled(parent);
        c.input(*this, active);
    });
    EXPECT_EQ(Show(c.type), c.answer);
    EXPECT_NE(box, parent) << "the box is the active window while it runs";
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(parent));
    EXPECT_FALSE(IsWindow(box));
    EXPECT_EQ(GetActiveWindow(), parent);
}

INSTANTIATE_TEST_SUITE_P(MessageBox, MessageBoxAnswers, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, WritesCaptionAndTextToStandardErrorOnOneLine) {
    WhenShown([&](HWND) { PushKey(VK_RETURN); });
    Show(MB_OK | MB_ICONERROR, "First line\nsecond line\r\nthird", "Plush demo");
    // A lone \n and the pair \r\n each turn into a single space.
    EXPECT_EQ(m_stderr, "MessageBox: Plush demo: First line second line third\n");
}

TEST_F(MessageBoxTest, LeavesNoDrawingObjectBehind) {
    // Settles pending work first, so that objects it makes or frees don't count as the box's. The
    // same is done before the second count.
    user::PumpUntilIdle();
    std::size_t before = gdi::LiveObjectCount();
    WhenShown([&](HWND) { PushKey(VK_RETURN); });
    Show(MB_YESNOCANCEL | MB_ICONQUESTION);
    user::PumpUntilIdle();
    EXPECT_EQ(gdi::LiveObjectCount(), before);
}

TEST_F(MessageBoxTest, NullTextAndCaptionAndABadOwner) {
    testing::internal::CaptureStderr();
    HWND bad = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xDEAD));
    // No feeder is set, so the box must end by itself. A bad owner doesn't stop it, a null caption
    // reads "Error" and a null text is empty.
    EXPECT_EQ(MessageBoxA(bad, nullptr, nullptr, MB_OK), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MessageBox: Error: \n");
}

TEST_F(MessageBoxTest, IsACaptionedDialogCentredOnItsOwner) {
    RECT box{}, owner{};
    std::string title;
    DWORD style = 0;
    WhenShown([&](HWND active) {
        // Everything is read here because the window is gone once Show returns.
        GetWindowRect(active, &box);
        title = Text(active);
        style = static_cast<DWORD>(GetWindowLongA(active, GWL_STYLE));
        PushKey(VK_RETURN);
    });
    Show(MB_OK | MB_ICONERROR, "Centred", "Where");
    GetWindowRect(parent, &owner);
    EXPECT_EQ(title, "Where");
    // WS_CAPTION is made of two style bits, so the masked value is compared with the whole of it;
    // a non-zero test would pass with a border alone.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    // The sums are twice the centres, so a difference of 1 is half a pixel, as with odd sizes: a
    // box from 109 to 290 on an owner from 0 to 400 gives 399 against 400.
    EXPECT_LE(std::abs((box.left + box.right) - (owner.left + owner.right)), 1);
    EXPECT_LE(std::abs((box.top + box.bottom) - (owner.top + owner.bottom)), 1);
}

TEST_F(MessageBoxTest, WithoutOwnerItIsCentredOnTheScreen) {
    RECT box{};
    WhenShown([&](HWND active) {
        GetWindowRect(active, &box);
        PushKey(VK_RETURN);
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "No owner", "Screen", MB_OK), IDOK);
    testing::internal::GetCapturedStderr();
    // 1024 and 768 are the left plus right and top plus bottom edges of a screen that starts at 0,
    // again twice the centre.
    EXPECT_LE(std::abs((box.left + box.right) - 1024), 1);
    EXPECT_LE(std::abs((box.top + box.bottom) - 768), 1);
    EXPECT_TRUE(IsWindowEnabled(parent)) << "an unrelated window is left alone";
}

class MessageBoxLayoutTest : public StandardControlTest {
  public:
    // Laid out with the message font at the density, as the box makes it.
    controls::MessageBoxLayout LayOut(std::string_view text, controls::HasIcon icon, int buttons,
                                      UINT dpi = 96) {
        HFONT font = CreateFontA(-MulDiv(12, static_cast<int>(dpi), 96), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                                 DEFAULT_CHARSET, 0, 0, 0, 0, "Segoe UI");
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        lineHeight = tm.tmHeight;
        controls::MessageBoxLayout l = controls::LayOutMessageBox(dc, text, icon, buttons, dpi);
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(font);
        return l;
    }
    int lineHeight = 0;
};

TEST_F(MessageBoxLayoutTest, LongTextWrapsWithinTheWidthLimit) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "word" + std::to_string(i) + " ";
    controls::MessageBoxLayout l = LayOut(text, controls::HasIcon::Yes, 1);
    EXPECT_LE(l.text.right - l.text.left, controls::ThemeMetrics::kMessageTextMaxWidth);
    EXPECT_GE(l.text.bottom - l.text.top, 3 * lineHeight) << "forty words take several lines";
    EXPECT_EQ(l.text.left, 24 + 32 + 10) << "right of the icon";
    EXPECT_EQ(l.icon.top, 24) << "a tall text keeps the icon at the top margin";
}

TEST_F(MessageBoxLayoutTest, ShortTextIsCentredOnTheIconAndButtonsSitRight) {
    controls::MessageBoxLayout l = LayOut("Short.", controls::HasIcon::Yes, 2);
    EXPECT_EQ(l.icon, (RECT{24, 24, 56, 56}));
    // Equal sums mean equal centres: the icon gives 24 + 56 = 80, so a text 16 high would run from
    // 32 to 48.
    EXPECT_EQ(l.text.top + l.text.bottom, l.icon.top + l.icon.bottom);
    ASSERT_EQ(l.buttons.size(), 2u);
    EXPECT_EQ(l.buttons[1].right, l.client.cx - 11);
    EXPECT_EQ(l.buttons[1].left - l.buttons[0].right, 7);
    EXPECT_EQ(l.buttons[0].bottom - l.buttons[0].top, 23);
    EXPECT_EQ(l.footer.bottom, l.client.cy);
    EXPECT_EQ(l.footer.bottom - l.footer.top, 41);
    EXPECT_GE(l.client.cx, 180);
}

// Each edge at 2x within a pixel of twice its place at 1x; the text's by its measured width.
void ExpectDoubled(const RECT& at2, const RECT& at1, const char* what) {
    EXPECT_LE(std::abs(at2.left - 2 * at1.left), 1) << what;
    EXPECT_LE(std::abs(at2.top - 2 * at1.top), 1) << what;
    EXPECT_LE(std::abs(at2.right - 2 * at1.right), 1) << what;
    EXPECT_LE(std::abs(at2.bottom - 2 * at1.bottom), 1) << what;
}

TEST_F(MessageBoxLayoutTest, AtTwiceTheDensityEveryPartIsTwiceAsLarge) {
    for (auto [text, icon, buttons] :
         {std::tuple{"Short.", controls::HasIcon::Yes, 2}, std::tuple{"Saved", controls::HasIcon::No, 1},
          std::tuple{"Retry the copy?", controls::HasIcon::Yes, 3}}) {
        SCOPED_TRACE(text);
        controls::MessageBoxLayout one = LayOut(text, icon, buttons, 96);
        controls::MessageBoxLayout two = LayOut(text, icon, buttons, 192);
        EXPECT_LE(std::abs(two.client.cx - 2 * one.client.cx), 1);
        EXPECT_LE(std::abs(two.client.cy - 2 * one.client.cy), 1);
        ExpectDoubled(two.icon, one.icon, "icon");
        ExpectDoubled(two.footer, one.footer, "footer");
        ExpectDoubled(two.text, one.text, "text");
        ASSERT_EQ(two.buttons.size(), one.buttons.size());
        for (std::size_t i = 0; i < one.buttons.size(); ++i)
            ExpectDoubled(two.buttons[i], one.buttons[i], "button");
    }
    controls::MessageBoxLayout l = LayOut("Short.", controls::HasIcon::Yes, 2, 144);
    EXPECT_EQ(l.icon, (RECT{36, 36, 84, 84})) << "margin 24 and icon 32 at 1.5x";
    EXPECT_EQ(l.buttons[0].bottom - l.buttons[0].top, 35) << "23 at 1.5x, halves up";
}

TEST_F(MessageBoxLayoutTest, EmptyTextWithoutIcon) {
    controls::MessageBoxLayout l = LayOut("", controls::HasIcon::No, 1);
    EXPECT_EQ(l.icon, (RECT{0, 0, 0, 0}));
    // With nothing to hold, the box falls back to its least width.
    EXPECT_EQ(l.client.cx, 180);
    // Empty text adds no line height: two margins of 24 and the 41 of the footer make 89.
    EXPECT_EQ(l.client.cy, 24 * 2 + 41);
}

class MessageBoxAtDensityTest : public MessageBoxTest {
  public:
    MessageBoxAtDensityTest() { screenDpi = 192; }
};

// The box opens at its owner's density: its client area twice the 96-dpi one, its icon drawn at 64 pixels.
TEST_F(MessageBoxAtDensityTest, OpensAtItsOwnersDensity) {
    RECT client{};
    RECT icon{};
    WhenShown([&](HWND active) {
        GetClientRect(active, &client);
        // The error badge: red from its rim at 2 to 62, white where the cross meets at 32.
        HDC dc = GetDC(active);
        const COLORREF red = RGB(218, 38, 38);
        icon = {48 + 64, 48 + 64, 48, 48};
        for (int y = 48; y < 48 + 64; ++y)
            for (int x = 48; x < 48 + 64; ++x)
                if (GetPixel(dc, x, y) == red) {
                    icon.left = std::min<LONG>(icon.left, x), icon.top = std::min<LONG>(icon.top, y);
                    icon.right = std::max<LONG>(icon.right, x + 1),
                    icon.bottom = std::max<LONG>(icon.bottom, y + 1);
                }
        ReleaseDC(active, dc);
        PushKey(VK_RETURN);
    });
    Show(MB_OK | MB_ICONERROR, "Saved", "Density");
    EXPECT_EQ(client.right, 2 * 180) << "the least width, 180 at 96 dpi";
    EXPECT_EQ(client.bottom, 2 * (24 * 2 + 32 + 41)) << "margins, icon and footer";
    EXPECT_LE(icon.left, 48 + 4) << "the badge fills the 64-pixel icon";
    EXPECT_GE(icon.right, 48 + 60);
    EXPECT_LE(icon.top, 48 + 4);
    EXPECT_GE(icon.bottom, 48 + 60);
}

// What a box shows of its layout: its client size, its buttons in client coordinates, their font.
struct BoxLayout {
    SIZE client{0, 0};
    std::vector<RECT> buttons;
    LONG fontHeight = 0;
};

BoxLayout MeasureBox(HWND box) {
    BoxLayout l;
    RECT client{};
    GetClientRect(box, &client);
    l.client = {client.right, client.bottom};
    for (int id : {IDOK, IDCANCEL}) {
        RECT r{};
        GetWindowRect(GetDlgItem(box, id), &r);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
        l.buttons.push_back(r);
    }
    LOGFONTA lf{};
    auto font = reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(box, IDOK), WM_GETFONT, 0, 0));
    if (GetObjectA(font, sizeof lf, &lf) == static_cast<int>(sizeof lf)) l.fontHeight = lf.lfHeight;
    return l;
}

// The density changes while the box is open: it lays itself out again, new font and all, as a box
// opened at the new density is, and stays where it stood.
TEST_F(MessageBoxTest, ADensityChangeLaysTheOpenBoxOutAgain) {
    const char* text = "The file could not be saved because the folder it was in has gone away meanwhile.";
    BoxLayout changed, opened;
    RECT before{}, after{};
    int step = 0;
    user::SetIdleFeeder([&]() {
        HWND box = GetActiveWindow();
        switch (step++) {
        case 0:
            GetWindowRect(box, &before);
            Headless().ChangeDpi(192); // what the script's `scale 2` does
            return true;
        case 1:
            GetWindowRect(box, &after);
            changed = MeasureBox(box);
            PushKey(VK_ESCAPE);
            return true;
        case 2:
            opened = MeasureBox(box); // the screen is at 192 now
            PushKey(VK_ESCAPE);
            return true;
        default:
            return false;
        }
    });
    EXPECT_EQ(Show(MB_OKCANCEL | MB_ICONWARNING, text), IDCANCEL);
    EXPECT_EQ(Show(MB_OKCANCEL | MB_ICONWARNING, text), IDCANCEL);
    ASSERT_EQ(step, 3) << "both boxes measured";
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_NEAR(changed.client.cx, opened.client.cx, 1);
    EXPECT_NEAR(changed.client.cy, opened.client.cy, 1);
    EXPECT_GE(opened.client.cx, 2 * 180) << "laid out at 2x";
    EXPECT_EQ(changed.fontHeight, opened.fontHeight);
    EXPECT_EQ(opened.fontHeight, -24);
    ASSERT_EQ(changed.buttons.size(), opened.buttons.size());
    for (std::size_t i = 0; i < opened.buttons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(changed.buttons[i].left, opened.buttons[i].left, 1);
        EXPECT_NEAR(changed.buttons[i].top, opened.buttons[i].top, 1);
        EXPECT_NEAR(changed.buttons[i].right, opened.buttons[i].right, 1);
        EXPECT_NEAR(changed.buttons[i].bottom, opened.buttons[i].bottom, 1);
    }
}

} // namespace
} // namespace plush::test
