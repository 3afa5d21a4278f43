// The whole demo form in real windows (the SDL display under a private Xvfb server, driven
// with xdotool) and run by the application's own message loop: each of the five combos
// turns hot under the pointer and is picked by keyboard, reached with Tab; the drive and
// colour combos also by mouse; Tab and Shift+Tab walk the six controls in their stored
// order; Space toggles the check box; the platform's colour dialog answers OK and Cancel.
// Fails, naming the package, when Xvfb, xdotool or ImageMagick's import is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/Unit1.h"
#include "platform/shell/Drives.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoXvfbFixture.h"
#include "tests/support/RealWindows.h"
#include "tests/support/TestOutput.h"

namespace plush::e2e::test {
namespace {

class WholeFormInXvfb : public DemoWindow {
  protected:
    void SetUp() override {
        m_shotPrefix = "e2e-xvfb-whole-";
        shell::SetDriveTable(
            shell::ParseDriveTable("c=System,d=Data,e=USB STICK:removable,f=DVD:optical,n=Share:network"));
        DemoWindow::SetUp();
    }
    void TearDown() override {
        DemoWindow::TearDown();
        shell::UseMachineDrives();
    }

    // The application's loop in real time, where Tab moves between the form's controls.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            Application->ProcessMessages();
            if (done && done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    static bool HasFocus(TWinControl* control) {
        HWND focus = GetFocus();
        return focus && (focus == control->Handle() || IsChild(control->Handle(), focus));
    }
};

struct RealCombo {
    const char* name;
    TCustomPlushComboBox* (*combo)(TForm1*);
    POINT button; // client coordinates
    int start, downs;
    const char* keyed; // the text after the Down presses
    POINT row;         // a row to click in the open list (x < 0: picked by mouse elsewhere)
    int rowIndex;
};

const RealCombo kRealCombos[] = {
    {"PlushComboBox1",
     [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushComboBox1; },
     {125, 29},
     1,
     3,
     "Item 5",
     {-1, -1},
     0},
    {"PlushComboBox2",
     [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushComboBox2; },
     {309, 29},
     3,
     2,
     "Item 6",
     {-1, -1},
     0},
    {"PlushIComboBox1",
     [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushIComboBox1; },
     {349, 109},
     2,
     3,
     "Big",
     {-1, -1},
     0},
    // Rows of 22 from (108, 82); rows of 20 from (36, 121).
    {"PlushDComboBox1",
     [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushDComboBox1; },
     {270, 70},
     1,
     2,
     "DVD (F:)",
     {150, 137},
     2},
    {"PlushCComboBox1",
     [](TForm1* f) -> TCustomPlushComboBox* { return f->PlushCComboBox1; },
     {157, 109},
     0,
     2,
     "Maroon",
     {76, 151},
     1},
};

TEST_F(WholeFormInXvfb, EveryComboTurnsHotAndPicksByKeyboardAndMouse) {
    for (const RealCombo& k : kRealCombos) {
        SCOPED_TRACE(k.name);
        TCustomPlushComboBox* c = k.combo(m_form);
        PointerTo(k.button.x, k.button.y);
        EXPECT_TRUE(PumpUntil([&] { return c->ButtonState() == btsHot; }));
        PointerTo(2, 2);
        EXPECT_TRUE(PumpUntil([&] { return c->ButtonState() == btsNormal; }));

        // Reached with Tab from the first control, which has the focus after start-up.
        m_form->PlushComboBox1->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return HasFocus(m_form->PlushComboBox1); }));
        for (int i = 0; i < c->TabOrder(); ++i)
            Xdotool("key Tab");
        ASSERT_TRUE(PumpUntil([&] { return HasFocus(c); }));
        ASSERT_EQ(c->ItemIndex(), k.start);
        Xdotool("key alt+Down");
        ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown(); }));
        for (int i = 0; i < k.downs; ++i)
            Xdotool("key Down");
        EXPECT_TRUE(PumpUntil([&] { return c->ItemIndex() == k.start + k.downs; }));
        Screen(std::string(k.name) + "-keyed");
        Xdotool("key Return");
        EXPECT_TRUE(PumpUntil([&] { return !c->DroppedDown(); }));
        EXPECT_EQ(c->Text(), k.keyed);

        if (k.row.x < 0) continue;
        PointerTo(k.button.x, k.button.y, "click 1");
        ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown(); }));
        PumpUntil(nullptr, std::chrono::milliseconds(200)); // the list's window is mapped
        // The list opens on the selected row: the wheel brings its first rows back in view.
        PointerTo(k.row.x, k.row.y, "click --repeat 4 --delay 30 4");
        PumpUntil(nullptr, std::chrono::milliseconds(200));
        PointerTo(k.row.x, k.row.y, "click 1");
        EXPECT_TRUE(PumpUntil([&] { return !c->DroppedDown() && c->ItemIndex() == k.rowIndex; }))
            << c->ItemIndex();
    }
}

TEST_F(WholeFormInXvfb, TabAndShiftTabWalkTheStoredOrder) {
    TWinControl* const order[] = {m_form->PlushComboBox1,  m_form->PlushComboBox2, m_form->PlushIComboBox1,
                                  m_form->PlushDComboBox1, m_form->CheckBox1,      m_form->PlushCComboBox1};
    m_form->PlushComboBox1->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return HasFocus(order[0]); }));
    for (int i = 1; i <= 6; ++i) {
        Xdotool("key Tab");
        EXPECT_TRUE(PumpUntil([&] { return HasFocus(order[i % 6]); })) << "Tab to " << order[i % 6]->Name();
    }
    for (int i = 5; i >= 0; --i) {
        Xdotool("key shift+Tab");
        EXPECT_TRUE(PumpUntil([&] { return HasFocus(order[i]); })) << "Shift+Tab to " << order[i]->Name();
    }
}

TEST_F(WholeFormInXvfb, SpaceTogglesTheCheckBoxAndTheDriveIcons) {
    TCheckBox* box = m_form->CheckBox1;
    box->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return HasFocus(box); }));
    Xdotool("key space");
    EXPECT_TRUE(PumpUntil([&] { return !box->Checked(); }));
    EXPECT_EQ(m_form->PlushDComboBox1->IconStyle(), isLarge);
    Screen("space-large");
    Xdotool("key space");
    EXPECT_TRUE(PumpUntil([&] { return box->Checked(); }));
    EXPECT_EQ(m_form->PlushDComboBox1->IconStyle(), isSmall);
    EXPECT_EQ(m_form->PlushDComboBox1->ItemIndex(), 1);
}

// The dialog runs its own modal loop inside the pick; a timer, which that loop fires, waits
// for it to be the active window and then clicks in it: the basic colour red, then OK or Cancel.
struct DialogClicks {
    HWND main = nullptr;
    POINT button{}; // relative to the dialog's top-left corner
    bool done = false;
    std::function<void(const std::string&)> xdotool;
};
DialogClicks g_clicks;

void ClickInDialog(HWND, UINT, UINT_PTR id, DWORD) {
    HWND dialog = GetActiveWindow();
    if (g_clicks.done || !dialog || dialog == g_clicks.main) return;
    g_clicks.done = true;
    KillTimer(nullptr, id);
    RECT r{};
    GetWindowRect(dialog, &r);
    auto at = [&](int x, int y) { return std::to_string(r.left + x) + " " + std::to_string(r.top + y); };
    g_clicks.xdotool("mousemove " + at(25, 85) + " click 1");
    g_clicks.xdotool("mousemove " + at(g_clicks.button.x, g_clicks.button.y) + " click 1");
}

class RealColorDialog : public WholeFormInXvfb, public ::testing::WithParamInterface<bool> {};

TEST_P(RealColorDialog, OkTakesTheColorCancelKeepsTheOld) {
    const bool confirm = GetParam();
    TPlushCComboBox* c = m_form->PlushCComboBox1;
    c->SetSelected(0x00ABCDEF);
    // "Black" first, so that choosing "custom" again runs the dialog.
    PointerTo(157, 109, "click 1");
    ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown(); }));
    PumpUntil(nullptr, std::chrono::milliseconds(200));
    PointerTo(76, 151, "click 1");
    ASSERT_TRUE(PumpUntil([&] { return !c->DroppedDown() && c->ItemIndex() == 1; }));
    PointerTo(157, 109, "click 1");
    ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown(); }));
    PumpUntil(nullptr, std::chrono::milliseconds(200));
    // The list opens on the selected row: a wheel notch up brings "custom", its first row, in view.
    PointerTo(76, 140, "click 4");
    PumpUntil(nullptr, std::chrono::milliseconds(200));

    g_clicks = DialogClicks{m_form->Handle(), confirm ? POINT{400, 362} : POINT{482, 362}, false,
                            [this](const std::string& args) { Xdotool(args); }};
    SetTimer(nullptr, 0, 50, ClickInDialog);
    PointerTo(76, 131, "click 1");
    EXPECT_TRUE(
        PumpUntil([&] { return g_clicks.done && !c->DroppedDown() && GetActiveWindow() == m_form->Handle(); },
                  std::chrono::seconds(10)));
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(c->Colors(0), confirm ? 0x000000FF : 0x00ABCDEF);
    PumpUntil(nullptr, std::chrono::milliseconds(200));
    POINT o{0, 0};
    ClientToScreen(m_form->Handle(), &o);
    const raster::Surface screen = Screen(confirm ? "dialog-confirmed" : "dialog-cancelled");
    EXPECT_EQ(screen.At(o.x + c->Left() + 20, o.y + c->Top() + 13) & 0xFFFFFF,
              confirm ? 0xFF0000u : 0xEFCDABu);
}

INSTANTIATE_TEST_SUITE_P(Demo, RealColorDialog, ::testing::Values(true, false), [](const auto& info) {
    return std::string(info.param ? "Confirmed" : "Cancelled");
});

} // namespace
} // namespace plush::e2e::test
