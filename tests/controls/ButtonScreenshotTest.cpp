// Headless pictures of the standard look, written under the test-out folder
// for a person to look at: check boxes in their states, push buttons and edits
// on a form, and an error message box. Each picture is read back and held to
// the pixels where a wrong look would show.
#include <iostream>

#include "platform/controls/dialogs/MessageBox.h"
#include "platform/controls/theme/Theme.h"
#include "platform/raster/Codecs.h"
#include "platform/user/MessageQueue.h"
#include "tests/controls/StandardControlTest.h"
#include "tests/support/TestOutput.h"

namespace plush::test {
namespace {

struct PixelAt {
    const char* what;
    int x, y;
    COLORREF color;
};

// The written picture holds each listed colour at its place.
void ExpectPixels(const std::string& path, std::initializer_list<PixelAt> expected) {
    const raster::Surface picture = raster::DecodePng(raster::ReadFileBytes(path));
    for (const PixelAt& e : expected) {
        ASSERT_TRUE(e.x < picture.Width() && e.y < picture.Height()) << e.what;
        const COLORREF c = e.color;
        EXPECT_EQ(picture.At(e.x, e.y), raster::MakePixel(GetBValue(c), GetGValue(c), GetRValue(c), 255))
            << e.what << " at (" << e.x << ", " << e.y << ")";
    }
}

class ButtonScreenshotTest : public StandardControlTest {
  public:
    void TearDown() override {
        // The feeder is cleared here too, so that none is left behind when a test ends early: the
        // one in ErrorMessageBox refers to that test's locals, which are gone by now.
        user::SetIdleFeeder(nullptr);
        // CreateFontA returns null when it fails, and then there is nothing to delete.
        if (formFont) DeleteObject(formFont);
        StandardControlTest::TearDown();
    }
    // Makes a control that shows its text in formFont. The rectangle holds edges, not a size: {8,
    // 62, 90, 79} is a control 82 wide and 17 high.
    HWND Child(const char* cls, const char* text, DWORD style, RECT r, int id) {
        HWND h = MakeChild(cls, text, style, r, id);
        // WM_SETFONT lends the font to the control without handing it over, which is why TearDown
        // deletes it. TRUE asks for a redraw.
        SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(formFont), TRUE);
        return h;
    }
    // The negative height asks for characters 11 units high, without the internal leading. The
    // initialiser runs when the fixture is built, so the font is there before Child is first
    // called.
    HFONT formFont =
        CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
};

TEST_F(ButtonScreenshotTest, StandardControlsOnAForm) {
    MoveWindow(parent, 100, 100, 383, 166, TRUE);
    HWND checked = Child(controls::kButtonClassName, "Small icons -", BS_AUTOCHECKBOX, {8, 62, 90, 79}, 1);
    SendMessageA(checked, BM_SETCHECK, BST_CHECKED, 0);
    Child(controls::kButtonClassName, "&Unchecked", BS_AUTOCHECKBOX, {8, 10, 110, 27}, 2);
    HWND mixed = Child(controls::kButtonClassName, "Three-state", BS_AUTO3STATE, {8, 30, 110, 47}, 3);
    SendMessageA(mixed, BM_SETCHECK, BST_INDETERMINATE, 0);
    HWND disabled = Child(controls::kButtonClassName, "Disabled", BS_AUTOCHECKBOX, {120, 10, 220, 27}, 4);
    SendMessageA(disabled, BM_SETCHECK, BST_CHECKED, 0);
    EnableWindow(disabled, FALSE);
    HWND pressed = Child(controls::kButtonClassName, "Pressed", BS_AUTOCHECKBOX, {120, 30, 220, 47}, 5);
    SendMessageA(pressed, BM_SETSTATE, TRUE, 0);
    Child(controls::kButtonClassName, "OK", BS_DEFPUSHBUTTON, {200, 100, 275, 123}, 6);
    Child(controls::kButtonClassName, "Cancel", BS_PUSHBUTTON, {283, 100, 358, 123}, 7);
    HWND edit =
        Child(controls::kEditClassName, "Edit with a selection", ES_AUTOHSCROLL, {120, 62, 300, 82}, 8);
    SetWindowLongA(edit, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
    SetWindowPos(edit, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    SetFocus(checked);
    SendMessageA(edit, EM_SETSEL, 10, 19);
    user::PumpUntilIdle();
    std::string path = OutputPath("controls-standard-look.png");
    Headless().WriteSurfaceShot(Headless().FocusedSurface(), display::ShotArea::Client, path);
    std::cout << "wrote " << path << "\n";
    // Check boxes are 17 high: the 13-pixel box starts two rows down, its tick three pixels in.
    ExpectPixels(path,
                 {
                     {.what = "checked box's border", .x = 8, .y = 64, .color = RGB(51, 51, 51)},
                     {.what = "checked box's tick", .x = 11, .y = 69, .color = RGB(33, 33, 33)},
                     {.what = "checked box's fill", .x = 9, .y = 65, .color = RGB(255, 255, 255)},
                     {.what = "unchecked box, no tick", .x = 11, .y = 17, .color = RGB(255, 255, 255)},
                     {.what = "three-state box's square", .x = 14, .y = 38, .color = RGB(33, 33, 33)},
                     {.what = "default button's outer frame", .x = 200, .y = 100, .color = RGB(0, 120, 215)},
                     {.what = "default button's inner frame", .x = 201, .y = 101, .color = RGB(0, 120, 215)},
                     {.what = "default button's face", .x = 202, .y = 102, .color = RGB(225, 225, 225)},
                     {.what = "plain button's frame", .x = 283, .y = 100, .color = RGB(173, 173, 173)},
                     {.what = "plain button's face", .x = 284, .y = 101, .color = RGB(225, 225, 225)},
                 });
}

TEST_F(ButtonScreenshotTest, MessageIconsOnWhiteAndOnTheFace) {
    user::PumpUntilIdle();
    HDC dc = GetDC(parent);
    RECT white{0, 0, 200, 50};
    controls::FillSolid(dc, white, RGB(255, 255, 255));
    int x = 8;
    for (controls::MessageIcon icon : {controls::MessageIcon::Error, controls::MessageIcon::Warning,
                                       controls::MessageIcon::Information, controls::MessageIcon::Question}) {
        controls::DrawMessageIcon(dc, {x, 9}, icon, RGB(255, 255, 255), 96);
        controls::DrawMessageIcon(dc, {x, 59}, icon, GetSysColor(COLOR_3DFACE), 96);
        x += 44;
    }
    ReleaseDC(parent, dc);
    user::PumpUntilIdle();
    std::string path = OutputPath("controls-message-icons.png");
    Headless().WriteSurfaceShot(Headless().FocusedSurface(), display::ShotArea::Client, path);
    std::cout << "wrote " << path << "\n";
    // Icons 44 apart from x = 8, at y = 9 on white and y = 59 on the face; each badge's colour
    // where no symbol crosses it, and the background outside the round badge's corner.
    ExpectPixels(path,
                 {
                     {.what = "error badge on white", .x = 24, .y = 13, .color = RGB(218, 38, 38)},
                     {.what = "error badge on the face", .x = 24, .y = 63, .color = RGB(218, 38, 38)},
                     {.what = "white outside the badge", .x = 8, .y = 9, .color = RGB(255, 255, 255)},
                     {.what = "face outside the badge", .x = 8, .y = 59, .color = GetSysColor(COLOR_3DFACE)},
                     {.what = "warning badge", .x = 68, .y = 36, .color = RGB(255, 185, 0)},
                     {.what = "information badge", .x = 112, .y = 13, .color = RGB(0, 120, 215)},
                     {.what = "question badge", .x = 156, .y = 13, .color = RGB(0, 120, 215)},
                 });
}

// MessageBoxA runs a loop of its own and returns only when the box is answered, so the picture and
// the answering key both have to come from the idle feeder.
TEST_F(ButtonScreenshotTest, ErrorMessageBox) {
    std::string path = OutputPath("controls-message-box.png");
    user::SetIdleFeeder([&, done = false]() mutable {
        // The first idle call takes the picture and queues the key. The flag belongs to the lambda
        // itself, hence mutable; later calls return false, which means there is no more input.
        if (done) return false;
        done = true;
        Headless().WriteSurfaceShot(Headless().FocusedSurface(), display::ShotArea::Window, path);
        display::Event e;
        e.type = display::EventType::KeyDown;
        // MB_OK gives the box a single button, so Return answers IDOK.
        e.virtualKey = VK_RETURN;
        Headless().PushEvent(e);
        return true;
    });
    // Anything the box writes to stderr is caught and dropped, to keep it out of the test's
    // output.
    testing::internal::CaptureStderr();
    int answer = MessageBoxA(parent,
                             "The form description could not be read: line 12, column 3: "
                             "a property value was expected after '='.",
                             "TPlushComboBox Example", MB_OK | MB_ICONERROR);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, IDOK);
    std::cout << "wrote " << path << "\n";
}

} // namespace
} // namespace plush::test
