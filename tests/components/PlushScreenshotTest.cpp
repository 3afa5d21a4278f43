// A headless picture of a small form holding one skinned combo of each style, with
// simple skins drawn here: a framed white edit and a grey button with an arrow. It
// is written for a person to look at; the test checks a few pixels where a wrong
// frame, a lost blend or a missing text would show.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/User.h"
#include "tests/components/PlushControlSupport.h"
#include "tests/support/TestOutput.h"

namespace plush::components::test {
namespace {

constexpr Px Opaque(std::uint32_t rgb) {
    return 0xFF000000u | rgb;
}

// Frame f of a strip: a one-pixel border in the state's colour, rounded by leaving
// the corner pixels clear, around a body; the button closes the right side and adds
// a down arrow.
void DrawFrame(TBitmap& strip, int frame, int frameHeight, Px border, Px body, bool arrow) {
    const int w = strip.Width();
    const int right = arrow ? w - 1 : -1; // the edit frame runs on into the button: no right edge
    for (int y = 0; y < frameHeight; ++y) {
        std::uint32_t* row = strip.ScanLine(frame * frameHeight + y);
        for (int x = 0; x < w; ++x) {
            bool edgeX = x == 0 || x == right, edgeY = y == 0 || y == frameHeight - 1;
            row[x] = edgeX && edgeY ? 0u : (edgeX || edgeY ? border : body);
        }
        if (!arrow) continue;
        int half = 4 - (y - frameHeight / 2 + 2);
        if (y >= frameHeight / 2 - 2 && half >= 0)
            for (int x = w / 2 - half; x <= w / 2 + half; ++x)
                row[x] = Opaque(0x202020);
    }
}

class PlushScreenshot : public PlushControlTest {
  protected:
    void SetUp() override {
        PlushControlTest::SetUp();
        m_edit.SetSize(20, 81);
        const Px borders[] = {Opaque(0x7A7A7A), Opaque(0x0078D7), Opaque(0xCCCCCC)};
        for (int f = 0; f < 3; ++f)
            DrawFrame(m_edit, f, 27, borders[f], f == 2 ? Opaque(0xF4F4F4) : Opaque(0xFFFFFF), false);
        m_button.SetSize(24, 108);
        const Px bodies[] = {Opaque(0xE1E1E1), Opaque(0xE5F1FB), Opaque(0xCCE4F7), Opaque(0xF0F0F0)};
        for (int f = 0; f < 4; ++f)
            DrawFrame(m_button, f, 27, borders[f == 3 ? 2 : f == 0 ? 0 : 1], bodies[f], true);
    }
};

TEST_F(PlushScreenshot, OneControlOfEachStyle) {
    TTestPlush* editable = Make(ccsDropDown);
    TTestPlush* list = Make(ccsDropDownList);
    TTestPlush* disabled = Make(ccsDropDownList);
    for (TTestPlush* c : {editable, list, disabled}) {
        for (const char* s : {"First entry", "Second entry"})
            c->Items()->Add(s);
        Load(c);
        c->SetItemIndex(1);
    }
    disabled->SetEnabled(false);
    Pump();
    // The pointer comes to rest over the list-style control's button.
    auto& screen = dynamic_cast<display::HeadlessDisplay&>(user::CurrentDisplay());
    RECT r{};
    GetWindowRect(list->Handle(), &r);
    display::Event move;
    move.type = display::EventType::MouseMove;
    move.x = r.left + 130;
    move.y = r.top + 5;
    screen.PushEvent(move);
    Pump();

    std::string path = plush::test::OutputPath("plush-faces.png");
    screen.WriteScreenshot(path);
    EXPECT_TRUE(std::filesystem::exists(path));

    // The clear corner shows the back colour (the system button face) through.
    EXPECT_EQ(WindowPixel(editable->Handle(), 0, 0), RGB(240, 240, 240));
    EXPECT_EQ(WindowPixel(editable->Handle(), 1, 0), RGB(0x7A, 0x7A, 0x7A));
    // The list-style control is active and its button hot: blue border, light body.
    EXPECT_EQ(WindowPixel(list->Handle(), 5, 0), RGB(0x00, 0x78, 0xD7));
    EXPECT_EQ(WindowPixel(list->Handle(), 130, 3), RGB(0xE5, 0xF1, 0xFB));
    EXPECT_EQ(WindowPixel(disabled->Handle(), 5, 0), RGB(0xCC, 0xCC, 0xCC));
    // The selected entry's text is on the face, in the font's (dark) colour.
    int dark = 0;
    for (int y = 6; y < 21; ++y)
        for (int x = 14; x < 121; ++x)
            dark += GetRValue(WindowPixel(list->Handle(), x, y)) < 96;
    EXPECT_GT(dark, 20);
}

} // namespace
} // namespace plush::components::test
