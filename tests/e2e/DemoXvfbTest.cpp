// The demo form in real windows: the SDL display under a private Xvfb server, driven
// with xdotool. Each text combo's button turns hot, opens its list where the combo
// says, and a click on a row picks it; typing completes in the editable one; the
// colour combo lists its swatches and takes a custom colour, from a stand-in and from
// the platform's dialog in its own window.
// Fails, naming the package, when Xvfb, xdotool or ImageMagick's import is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

#include "app/Unit1.h"
#include "platform/controls/dialogs/ColorDialogLayout.h"
#include "platform/controls/dialogs/ColorDialogWindow.h"
#include "platform/raster/Codecs.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/win32/Controls.h"
#include "tests/e2e/DemoFormFixture.h"
#include "tests/e2e/DemoXvfbFixture.h"
#include "tests/support/RealWindows.h"
#include "tests/support/TestOutput.h"
#include "tests/vcl/ScopedChooseColor.h"

namespace plush::e2e::test {
namespace {

using DemoInXvfb = DemoWindow;

struct RealCombo {
    const char* name;
    TPlushComboBox* TForm1::*combo;
    POINT button;
    Placed list;
    int pick;
    const char* text;
};

TEST_F(DemoInXvfb, EachTextComboHoversOpensWhereToldAndPicks) {
    const RealCombo combos[] = {
        {"combo1", &TForm1::PlushComboBox1, {125, 29}, {28, 40, 101, 142}, 2, "Long-long item 3"},
        {"combo2", &TForm1::PlushComboBox2, {309, 29}, {188, 40, 125, 142}, 6, "Item 7"},
    };
    for (const RealCombo& k : combos) {
        SCOPED_TRACE(k.name);
        TPlushComboBox* c = m_form->*k.combo;
        PointerTo(k.button.x, k.button.y);
        EXPECT_TRUE(PumpUntil([&] { return c->ButtonState() == btsHot; }));
        PointerTo(k.button.x, k.button.y, "click 1");
        ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown() && c->ListWindow() != nullptr; }));
        PumpUntil(nullptr, std::chrono::milliseconds(200)); // the list's window is mapped and painted
        EXPECT_EQ(PlacedFrom(c->ListWindow(), Origin()), k.list);

        // The list's even rows in ListColor2 on the real screen, beside the right border.
        const raster::Surface screen = Screen(std::string(k.name) + "-open");
        const POINT o = Origin();
        EXPECT_EQ(screen.At(o.x + k.list.x + k.list.cx - 3, o.y + k.list.y + 1 + 10) & 0xFFFFFF, 0xDFECF4u);

        const int rowY = k.list.y + 1 + 20 * k.pick + 10;
        PointerTo(k.list.x + 30, rowY);
        PumpUntil(nullptr, std::chrono::milliseconds(100));
        PointerTo(k.list.x + 30, rowY, "click 1");
        EXPECT_TRUE(PumpUntil([&] { return !c->DroppedDown(); }));
        EXPECT_EQ(c->Text(), k.text);
        EXPECT_EQ(c->ItemIndex(), k.pick);
    }
    Screen("chosen");
}

TEST_F(DemoInXvfb, TypingCompletesAListedItem) {
    TPlushComboBox* c = m_form->PlushComboBox2;
    HWND edit = GetWindow(c->Handle(), GW_CHILD);
    ASSERT_NE(edit, nullptr);
    PointerTo(230, 29, "click 1");
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit; }));
    Xdotool("key ctrl+a type Lo");
    EXPECT_TRUE(PumpUntil([&] { return c->Text() == "Long-long item 3"; })) << c->Text();
    Screen("typed");
}

// The colour combo: its list of 53 rows with their swatches and a scroll bar, then "custom"
// chosen with a stand-in dialog that confirms a colour, which shows on the face.
TEST_F(DemoInXvfb, ColorComboListsSwatchesAndShowsAConfirmedCustomColor) {
    TPlushCComboBox* c = m_form->PlushCComboBox1;
    c->SetSelected(clRed); // "Red", so that choosing "custom" changes the selection
    plush::test::ScopedChooseColor standIn([](CHOOSECOLORA* cc) {
        cc->rgbResult = 0x00336699;
        return TRUE;
    });
    PointerTo(157, 109, "click 1");
    ASSERT_TRUE(PumpUntil([&] { return c->DroppedDown() && c->ListWindow() != nullptr; }));
    PumpUntil(nullptr, std::chrono::milliseconds(200));
    const Placed list = PlacedFrom(c->ListWindow(), Origin());
    EXPECT_EQ(list, (Placed{36, 120, 125, 162}));
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(c->ListWindow(), SB_VERT, &si));
    EXPECT_EQ(si.nMax, 52);
    SendMessageA(c->ListWindow(), LB_SETTOPINDEX, 0, 0);
    PumpUntil(nullptr, std::chrono::milliseconds(200));
    const POINT o = Origin();
    const raster::Surface open = Screen("color-open");
    // Row 2, "Maroon": the swatch's inside at (8, 10) of the row, its outline at 3.
    EXPECT_EQ(open.At(o.x + list.x + 1 + 8, o.y + list.y + 1 + 40 + 10) & 0xFFFFFF, 0x800000u);
    EXPECT_EQ(open.At(o.x + list.x + 1 + 3, o.y + list.y + 1 + 40 + 10) & 0xFFFFFF, 0u);

    PointerTo(list.x + 40, list.y + 1 + 10);
    PumpUntil(nullptr, std::chrono::milliseconds(100));
    PointerTo(list.x + 40, list.y + 1 + 10, "click 1");
    EXPECT_TRUE(PumpUntil([&] { return !c->DroppedDown() && c->Colors(0) == 0x00336699; }));
    EXPECT_EQ(c->ItemIndex(), 0);
    PumpUntil(nullptr, std::chrono::milliseconds(200));
    const raster::Surface chosen = Screen("color-chosen");
    EXPECT_EQ(chosen.At(o.x + c->Left() + 20, o.y + c->Top() + 13) & 0xFFFFFF, 0x996633u);
}

// "custom" chosen with the platform's dialog in its own real window, driven while its loop
// waits: a basic colour clicked and OK recolours the face and row 0; another basic colour
// clicked and then Escape leaves both as they were.
TEST_F(DemoInXvfb, ColorComboTakesTheColorChosenInTheRealDialogAndKeepsItsOwnWhenCancelled) {
    using controls::ColorDialogLayout;
    using controls::ColorGrid;
    TPlushCComboBox* c = m_form->PlushCComboBox1;
    c->SetSelected(clRed);
    const POINT o = Origin();
    const POINT faceSwatch{o.x + c->Left() + 20, o.y + c->Top() + 13};
    auto centre = [](const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
    auto clickInDialog = [&](HWND dialog, POINT client) {
        ClientToScreen(dialog, &client);
        Xdotool("mousemove " + std::to_string(client.x) + " " + std::to_string(client.y) + " click 1");
    };
    // Opens the list, clicks "custom" and answers the dialog: a basic colour clicked, then OK
    // clicked or Escape pressed. A picture of the dialog once the colour shows in it.
    auto chooseCustom = [&](int basicCell, bool confirm, const std::string& shot) {
        int step = 0;
        auto since = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::steady_clock::now() - since; };
        const COLORREF wanted = controls::BasicColors()[static_cast<std::size_t>(basicCell)];
        bool opened = false;
        user::SetIdleFeeder([&]() {
            HWND dialog = GetActiveWindow();
            const controls::ColorDialogWindow* d = controls::FindColorDialog(dialog);
            if (!d) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (elapsed() > std::chrono::seconds(5)) {
                ADD_FAILURE() << "step " << step << " of the dialog had no effect";
                PostMessageA(dialog, WM_CLOSE, 0, 0);
                return true;
            }
            if (step == 0) { // mapped and drawn by the X server
                opened = true;
                if (elapsed() < std::chrono::milliseconds(400)) return true;
                clickInDialog(dialog, centre(ColorDialogLayout::Cell(ColorGrid::Basic, basicCell)));
            } else if (step == 1) {
                if (d->Color() != wanted) return true;
                Screen(shot);
                if (confirm)
                    clickInDialog(dialog, centre(ColorDialogLayout::kOkButton));
                else
                    Xdotool("key Escape");
            } else {
                return true; // its answer is on its way
            }
            ++step;
            since = std::chrono::steady_clock::now();
            return true;
        });
        PointerTo(157, 109, "click 1");
        EXPECT_TRUE(PumpUntil([&] { return c->DroppedDown() && c->ListWindow() != nullptr; }));
        PumpUntil(nullptr, std::chrono::milliseconds(200));
        SendMessageA(c->ListWindow(), LB_SETTOPINDEX, 0, 0);
        PointerTo(36 + 40, 120 + 1 + 10);
        PumpUntil(nullptr, std::chrono::milliseconds(100));
        PointerTo(36 + 40, 120 + 1 + 10, "click 1");
        EXPECT_TRUE(PumpUntil(
            [&] { return !c->DroppedDown() && opened && !controls::FindColorDialog(GetActiveWindow()); }));
        user::SetIdleFeeder(nullptr);
        EXPECT_TRUE(opened) << "the dialog opened";
        EXPECT_EQ(c->ItemIndex(), 0);
        EXPECT_EQ(c->Text(), "custom");
        PumpUntil(nullptr, std::chrono::milliseconds(200));
    };
    // Row 0's swatch in the opened list, which is closed again.
    auto rowZeroSwatch = [&](const std::string& shot) {
        PointerTo(157, 109, "click 1");
        EXPECT_TRUE(PumpUntil([&] { return c->DroppedDown() && c->ListWindow() != nullptr; }));
        SendMessageA(c->ListWindow(), LB_SETTOPINDEX, 0, 0);
        PumpUntil(nullptr, std::chrono::milliseconds(200));
        const raster::Pixel p = Screen(shot).At(o.x + 36 + 1 + 8, o.y + 120 + 1 + 10) & 0xFFFFFF;
        Xdotool("key Escape");
        EXPECT_TRUE(PumpUntil([&] { return !c->DroppedDown(); }));
        return p;
    };
    auto pixel = [](TColor color) {
        return static_cast<raster::Pixel>(((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF));
    };

    chooseCustom(13, true, "color-real-dialog");
    const TColor chosen = static_cast<TColor>(controls::BasicColors()[13]);
    EXPECT_EQ(c->Colors(0), chosen);
    EXPECT_EQ(Screen("color-real-confirmed").At(faceSwatch.x, faceSwatch.y) & 0xFFFFFF, pixel(chosen));
    EXPECT_EQ(rowZeroSwatch("color-real-confirmed-open"), pixel(chosen));

    c->SetSelected(clRed); // away from "custom", which keeps its colour
    chooseCustom(9, false, "color-real-dialog-cancelling");
    EXPECT_EQ(c->Colors(0), chosen) << "cancelled: the custom entry keeps its colour";
    EXPECT_EQ(Screen("color-real-cancelled").At(faceSwatch.x, faceSwatch.y) & 0xFFFFFF, pixel(chosen));
    EXPECT_EQ(rowZeroSwatch("color-real-cancelled-open"), pixel(chosen));
}

} // namespace
} // namespace plush::e2e::test
