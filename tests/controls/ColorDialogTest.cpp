// ChooseColorA on the headless display: how it answers (Return, Escape, the
// buttons, the close box, the input running out), the owner disabled while it
// runs, an RGB colour coming back exactly as given, the fields and the
// spectrum following each other, typed input refused without harm, the
// custom colours read and written back, the keyboard and the screen picker.
#include <array>

#include "platform/controls/dialogs/ColorDialogLayout.h"
#include "platform/controls/theme/Theme.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/user/UserGuards.h"
#include "tests/controls/ColorDialogFixture.h"

namespace plush::test {
namespace {

using controls::ColorDialogLayout;
using controls::ColorDialogPart;
using controls::ColorGrid;
using controls::Hsl;
using L = ColorDialogLayout;
using Part = ColorDialogPart;

// Picked because it does not survive the way through hue, saturation and luminance: a dialog that
// fed its own fields back into the colour would return a different one.
constexpr COLORREF kOrange = RGB(200, 100, 50); // shown as 13, 144, 118, which come back as 201, 99, 50
// Has to follow the dialog's controls. The tests count on kStops Tabs being one full round, back
// to where it began.
constexpr int kStops = 15; // tab stops: 2 grids, Add, spectrum, bar, 7 fields, Pick, OK, Cancel

// Reads what is painted on the window, in client coordinates, so a check with it covers the
// drawing and not just the dialog's stored colour.
COLORREF ClientPixel(HWND h, int x, int y) {
    ScopedWindowDC dc(h, DcArea::Client);
    return GetPixel(dc, x, y);
}

// Focus on a field with its text selected, as Tab leaves it.
void TakeField(const ColorDialogTest::Dialog& d, int field) {
    // Selecting everything matters: the next character typed then replaces the old number instead
    // of being added to it.
    SetFocus(d.Field(field));
    SendMessageA(d.Field(field), EM_SETSEL, 0, -1);
}

// A way to end the dialog and what ChooseColorA must return for it. The input function mostly
// queues events, which the dialog's loop handles after the step has returned.
struct AnswerCase {
    const char* name;
    void (*input)(ColorDialogTest&, const ColorDialogTest::Dialog&);
    BOOL answer;
};

// Each case begins with the focus on the basic colours, the first tab stop; the numbers of key
// presses rest on that.
const AnswerCase kAnswers[] = {
    {"ReturnConfirms", [](ColorDialogTest& t, const auto&) { t.PushKey(VK_RETURN); }, TRUE},
    {"EscapeCancels", [](ColorDialogTest& t, const auto&) { t.PushKey(VK_ESCAPE); }, FALSE},
    {"OkByClick", [](ColorDialogTest& t, const auto&) { t.PushClickCentre(L::kOkButton); }, TRUE},
    {"CancelByClick", [](ColorDialogTest& t, const auto&) { t.PushClickCentre(L::kCancelButton); }, FALSE},
    {"CloseBoxCancels",
     [](ColorDialogTest& t, const auto&) { PostMessageA(t.dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }, FALSE},
    {"ReturnInAFieldConfirms",
     [](ColorDialogTest& t, const auto&) {
         // The click puts the focus in the red field. Return has to reach the OK button from
         // there, though the edit gets the key.
         t.PushClickCentre(L::NumberField(controls::kRedField));
         t.PushKey(VK_RETURN);
     },
     TRUE},
    {"EscapeInAFieldCancels",
     [](ColorDialogTest& t, const auto&) {
         t.PushClickCentre(L::kHtmlField);
         t.PushKey(VK_ESCAPE);
     },
     FALSE},
    {"ShiftTabWrapsToCancelAndReturnPressesIt",
     [](ColorDialogTest& t, const auto&) {
         // One stop back from the first is the last, Cancel. Return then presses the focused
         // button and not OK, so the answer is FALSE.
         t.PushKey(VK_TAB, display::kModShift);
         t.PushKey(VK_RETURN);
     },
     FALSE},
    {"TabRoundToOkAndSpacePressesIt",
     [](ColorDialogTest& t, const auto&) {
         // Counted from 0, the basic colours are stop 0, OK is 13 and Cancel 14, so kStops - 2 =
         // 13 Tabs end on OK.
         for (int i = 0; i < kStops - 2; ++i)
             t.PushKey(VK_TAB);
         t.PushKey(VK_SPACE);
     },
     TRUE},
    {"ArrowsMoveFromButtonToButton",
     [](ColorDialogTest& t, const auto&) {
         // Left and Up go back one button, Down goes on one. The walk ends on OK, which the answer
         // TRUE tells from Cancel.
         t.PushKey(VK_TAB, display::kModShift); // Cancel
         t.PushKey(VK_LEFT);                    // OK
         t.PushKey(VK_UP);                      // Pick
         t.PushKey(VK_DOWN);                    // OK
         t.PushKey(VK_RETURN);
     },
     TRUE},
    {"InputRunsOutCancels", [](ColorDialogTest&, const auto&) {}, FALSE},
};

class ColorDialogAnswers : public ColorDialogTest, public ::testing::WithParamInterface<AnswerCase> {};

// Every case uses one step: it presses Add and then queues the case's input. After it the feeder
// has nothing more to give, so the case that queues nothing ends as a cancel.
TEST_P(ColorDialogAnswers, Answer) {
    const AnswerCase& c = GetParam();
    std::array<COLORREF, 16> custom{};
    // The cells run from RGB(0, 0, 0) to RGB(150, 0, 0) and all differ, so a write to the wrong
    // cell shows.
    for (std::size_t i = 0; i < custom.size(); ++i)
        custom[i] = RGB(i * 10, 0, 0);
    const std::array<COLORREF, 16> before = custom;
    CHOOSECOLORA cc = Record(parent, kOrange, custom.data());
    // Starts as TRUE so that the check below fails if the step is never run.
    BOOL ownerEnabledMeanwhile = TRUE;
    EXPECT_EQ(Run(cc, {[&](const Dialog& d) {
                      // This can only be asked from inside the step: once Run returns, the owner
                      // is enabled again.
                      ownerEnabledMeanwhile = IsWindowEnabled(parent);
                      // Something changed in the custom colours, kept only by a confirm.
                      SendMessageA(GetDlgItem(d.Window(), controls::kColorAddId), BM_CLICK, 0, 0);
                      c.input(*this, d);
                  }}),
              c.answer);
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(parent));
    // Run kept the dialog's handle at its last step; it must no longer name a window.
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(GetActiveWindow(), parent);
    EXPECT_EQ(cc.rgbResult, kOrange) << "a confirm without change gives the colour back; a cancel leaves it";
    EXPECT_EQ(custom[0], c.answer ? kOrange : before[0]);
    // Add fills one cell per press, so the next one stays as it was whichever way the dialog was
    // left.
    EXPECT_EQ(custom[1], before[1]);
}

INSTANTIATE_TEST_SUITE_P(ColorDialog, ColorDialogAnswers, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// Colours whose hue, saturation and luminance convert back to another RGB value: shown, never fed back.
class ColorDialogExactColor : public ColorDialogTest, public ::testing::WithParamInterface<COLORREF> {};

TEST_P(ColorDialogExactColor, ComesBackUnchangedWithTheFieldsFollowing) {
    const COLORREF color = GetParam();
    CHOOSECOLORA cc = Record(parent, color);
    Hsl shown = controls::RgbToHsl(color);
    EXPECT_TRUE(Run(cc, {[&](const Dialog& d) {
                        EXPECT_EQ(d.Color(), color);
                        EXPECT_EQ(FieldText(d, controls::kHueField), std::to_string(shown.hue));
                        EXPECT_EQ(FieldText(d, controls::kSatField), std::to_string(shown.sat));
                        EXPECT_EQ(FieldText(d, controls::kLumField), std::to_string(shown.lum));
                        EXPECT_EQ(FieldText(d, controls::kRedField), std::to_string(GetRValue(color)));
                        EXPECT_EQ(FieldText(d, controls::kHtmlField), controls::HtmlText(color));
                        // Walking through every field with Tab and back changes nothing.
                        for (int i = 0; i < kStops; ++i)
                            PushKey(VK_TAB);
                        PushKey(VK_RETURN);
                    }}));
    EXPECT_EQ(cc.rgbResult, color);
}

INSTANTIATE_TEST_SUITE_P(ColorDialog, ColorDialogExactColor,
                         ::testing::Values(kOrange, RGB(0, 128, 192), RGB(0, 0, 39), RGB(1, 2, 3),
                                           RGB(255, 255, 255), RGB(252, 253, 247)));

TEST_F(ColorDialogTest, WithoutRgbInitItStartsOnBlackAndAHighByteIsNoPartOfTheColor) {
    CHOOSECOLORA cc = Record(parent, kOrange, nullptr, 0);
    EXPECT_TRUE(Run(cc, {[&](const Dialog&) { PushKey(VK_RETURN); }}));
    EXPECT_EQ(cc.rgbResult, 0u);
    cc = Record(parent, 0x80000000 | kOrange);
    EXPECT_TRUE(Run(cc, {[&](const Dialog&) { PushKey(VK_RETURN); }}));
    EXPECT_EQ(cc.rgbResult, kOrange);
}

TEST_F(ColorDialogTest, ABadRecordIsRefusedAndABadOwnerIgnored) {
    EXPECT_FALSE(ChooseColorA(nullptr));
    CHOOSECOLORA cc = Record(parent, kOrange);
    // 12 is not the size of this record, so the call fails before a dialog opens. That is why it
    // is made directly and not through Run, which expects its steps to be taken.
    cc.lStructSize = 12;
    EXPECT_FALSE(ChooseColorA(&cc));
    // A handle that names no window. Unlike a wrong size it does not stop the dialog, which opens
    // and can be confirmed.
    cc = Record(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xDEAD)), kOrange);
    EXPECT_TRUE(Run(cc, {[&](const Dialog&) { PushKey(VK_RETURN); }}));
    EXPECT_EQ(cc.rgbResult, kOrange);
}

TEST_F(ColorDialogTest, IsACaptionedDialogCentredOnItsOwner) {
    RECT box{}, owner{};
    CHOOSECOLORA cc = Record(parent, kOrange);
    Run(cc, {[&](const Dialog& d) {
            // The place has to be taken while the dialog exists; the owner's is read after Run,
            // since the owner outlives it.
            GetWindowRect(d.Window(), &box);
            EXPECT_EQ(Text(d.Window()), "Color");
            // WS_CAPTION is made of two bits, so the masked style is compared with the whole
            // value; a test for non-zero would pass with a border alone.
            EXPECT_EQ(GetWindowLongA(d.Window(), GWL_STYLE) & WS_CAPTION, WS_CAPTION);
            RECT client{};
            GetClientRect(d.Window(), &client);
            EXPECT_EQ(client, (RECT{0, 0, L::kClient.cx, L::kClient.cy}));
            EXPECT_EQ(d.FocusedPart(), Part::Basic) << "the focus starts on the basic colours";
            EXPECT_EQ(SendMessageA(GetDlgItem(d.Window(), IDOK), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON,
                      DLGC_DEFPUSHBUTTON);
        }});
    GetWindowRect(parent, &owner);
    // The sum of two opposite edges is twice the centre. A difference of 1 is half a pixel, which
    // is left over when the two widths differ by an odd number.
    EXPECT_LE(std::abs((box.left + box.right) - (owner.left + owner.right)), 1);
    EXPECT_LE(std::abs((box.top + box.bottom) - (owner.top + owner.bottom)), 1);
}

TEST_F(ColorDialogTest, LeavesNoDrawingObjectBehind) {
    // Waiting paints are finished before the first count and again before the second, so that a
    // late one does not look like a leak.
    user::PumpUntilIdle();
    std::size_t before = gdi::LiveObjectCount();
    CHOOSECOLORA cc = Record(parent, kOrange);
    Run(cc, {[&](const Dialog&) {
                 // The drag runs across the spectrum, so the count takes in repainting while the
                 // colour changes and not just opening and closing.
                 PushDrag({300, 100}, {320, 120});
             },
             [&](const Dialog&) { PushKey(VK_RETURN); }});
    user::PumpUntilIdle();
    EXPECT_EQ(gdi::LiveObjectCount(), before);
}

// A colour given as RGB, by any road, comes out exactly.
struct GivenCase {
    const char* name;
    void (*input)(ColorDialogTest&, const ColorDialogTest::Dialog&);
    COLORREF expected;
};

const GivenCase kGiven[] = {
    {"TypedIntoRedGreenBlue",
     [](ColorDialogTest& t, const auto& d) {
         // Tab selects the next field's text, so each number replaces the one there: 200, 100, 50
         // become 0, 128, 192.
         TakeField(d, controls::kRedField);
         t.PushText("0");
         t.PushKey(VK_TAB);
         t.PushText("128");
         t.PushKey(VK_TAB);
         t.PushText("192");
     },
     RGB(0, 128, 192)},
    {"TypedIntoTheHtmlField",
     [](ColorDialogTest& t, const auto& d) {
         TakeField(d, controls::kHtmlField);
         // Typed in two pieces: "#0000" is no whole colour yet and has to be left standing until
         // "27", which is 39, completes it.
         t.PushText("#0000");
         t.PushText("27");
     },
     RGB(0, 0, 39)},
    {"PastedIntoTheHtmlField",
     [](ColorDialogTest& t, const auto& d) {
         // The spaces round the text and the small letters must both be accepted: fc, fd and f7
         // are 252, 253 and 247.
         user::SetClipboardText(" #fcfdf7 ");
         TakeField(d, controls::kHtmlField);
         t.PushKey('V', display::kModCtrl);
     },
     RGB(252, 253, 247)},
    {"BasicColorClicked",
     [](ColorDialogTest& t, const auto&) { t.PushClickCentre(L::Cell(ColorGrid::Basic, 13)); },
     RGB(0, 128, 192)},
    {"CustomColorClicked",
     [](ColorDialogTest& t, const auto&) { t.PushClickCentre(L::Cell(ColorGrid::Custom, 3)); },
     RGB(252, 253, 247)},
    {"BasicColorByArrows",
     [](ColorDialogTest& t, const auto&) {
         // The grid is eight cells wide, so Right goes from cell 0 to 1 and Down from 1 to 1 + 8 =
         // 9.
         t.PushKey(VK_RIGHT); // cell 1
         t.PushKey(VK_DOWN);  // cell 9
     },
     RGB(255, 255, 0)},
};

class ColorDialogGiven : public ColorDialogTest, public ::testing::WithParamInterface<GivenCase> {};

// The first step only queues the input. The checks need a second step, which is taken once the
// dialog's loop has handled that input.
TEST_P(ColorDialogGiven, ComesOutExactly) {
    const GivenCase& c = GetParam();
    std::array<COLORREF, 16> custom{};
    custom.fill(RGB(255, 255, 255));
    // Cell 3 is the one CustomColourClicked presses; the rest are white, so a hit on a neighbour
    // gives a wrong colour.
    custom[3] = RGB(252, 253, 247);
    CHOOSECOLORA cc = Record(parent, kOrange, custom.data());
    Hsl shown = controls::RgbToHsl(c.expected);
    EXPECT_TRUE(
        Run(cc, {[&](const Dialog& d) { c.input(*this, d); },
                 [&](const Dialog& d) {
                     EXPECT_EQ(d.Color(), c.expected);
                     // These values are derived from the new colour for display. The blue field
                     // and the swatch below must still show the colour as given, not one converted
                     // back from them.
                     EXPECT_EQ(d.CurrentHsl(), shown);
                     EXPECT_EQ(FieldText(d, controls::kHueField), std::to_string(shown.hue));
                     EXPECT_EQ(FieldText(d, controls::kLumField), std::to_string(shown.lum));
                     EXPECT_EQ(FieldText(d, controls::kBlueField), std::to_string(GetBValue(c.expected)));
                     EXPECT_EQ(ClientPixel(d.Window(), L::kSwatch.left + 5, L::kSwatch.top + 5), c.expected);
                     PushKey(VK_RETURN);
                 }}));
    EXPECT_EQ(cc.rgbResult, c.expected);
}

INSTANTIATE_TEST_SUITE_P(ColorDialog, ColorDialogGiven, ::testing::ValuesIn(kGiven),
                         [](const auto& info) { return std::string(info.param.name); });

// Typed hue, saturation and luminance stay as typed; the RGB value follows them.
TEST_F(ColorDialogTest, TypedHueSaturationLuminanceStayAsTyped) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    EXPECT_TRUE(Run(cc, {[&](const Dialog& d) {
                             // Saturation 0 is the hard case: every hue then gives the same grey,
                             // so the RGB value can no longer tell which hue was typed.
                             TakeField(d, controls::kSatField);
                             PushText("0"); // a grey, whose own hue would read 160
                         },
                         [&](const Dialog& d) {
                             EXPECT_EQ(FieldText(d, controls::kHueField), "13");
                             // Luminance 118 of 240 makes a grey of 118 · 255 / 240 = 125.4, so
                             // 125 in each channel.
                             EXPECT_EQ(d.Color(), RGB(125, 125, 125));
                             TakeField(d, controls::kHueField);
                             PushText("100");
                         },
                         [&](const Dialog& d) {
                             // The colour is still the same grey, yet hue 100 stands: typed values
                             // are held on their own and not worked out again from RGB.
                             EXPECT_EQ(d.CurrentHsl(), (Hsl{100, 0, 118}));
                             EXPECT_EQ(FieldText(d, controls::kSatField), "0");
                             EXPECT_EQ(FieldText(d, controls::kRedField), "125");
                             EXPECT_EQ(FieldText(d, controls::kHtmlField), "#7D7D7D");
                             // Tab makes the dialog leave the field, and the colour must outlast
                             // that before Return confirms it.
                             PushKey(VK_TAB);
                             PushKey(VK_RETURN);
                         }}));
    EXPECT_EQ(cc.rgbResult, RGB(125, 125, 125));
}

TEST_F(ColorDialogTest, TypedRgbMovesTheCrossAndTheBar) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    COLORREF ink = controls::ThemeColor(controls::ThemeColorRole::WindowText);
    EXPECT_TRUE(Run(
        cc, {[&](const Dialog& d) {
                 TakeField(d, controls::kRedField);
                 PushText("0");
                 PushKey(VK_TAB);
                 PushText("128");
                 PushKey(VK_TAB);
                 PushText("192");
             },
             [&](const Dialog& d) {
                 // 0, 128, 192 is hue 133, saturation 240, luminance 90.
                 EXPECT_EQ(L::CrossAt(d.CurrentHsl()), (POINT{378, 27}));
                 EXPECT_EQ(ClientPixel(d.Window(), 378, 27 + 4), ink) << "the cross's lower arm";
                 EXPECT_EQ(ClientPixel(d.Window(), 378 - 4, 27), ink) << "its left arm";
                 EXPECT_NE(ClientPixel(d.Window(), 378 - 4, 27 + 4), ink);
                 EXPECT_EQ(ClientPixel(d.Window(), L::kLumPointerX, 139), ink) << "the bar's pointer";
                 EXPECT_NE(ClientPixel(d.Window(), L::kLumPointerX, 99), ink) << "not where it was";
                 // The bar shows hue 133, saturation 240 at full luminance on top, none below; row 139
                 // is luminance (207 - 139) · 4/3 = 90.7, so 91: 0, 131, 193.
                 EXPECT_EQ(ClientPixel(d.Window(), L::kLumBar.left + 3, L::kLumBar.top), RGB(255, 255, 255));
                 EXPECT_EQ(ClientPixel(d.Window(), L::kLumBar.left + 3, L::kLumBar.bottom - 1), 0u);
                 EXPECT_EQ(ClientPixel(d.Window(), L::kLumBar.left + 3, 139), RGB(0, 131, 193));
                 PushKey(VK_RETURN);
             }}));
    EXPECT_EQ(cc.rgbResult, RGB(0, 128, 192));
}

// The spectrum and the bar fill the fields: hue and saturation from the spectrum, luminance from the bar.
struct SpectrumCase {
    const char* name;
    void (*input)(ColorDialogTest&);
    // The expected values in the fields. The test derives the RGB value from them, so it is not
    // listed.
    Hsl hsl;
};

// Each case starts from kOrange, shown as 13, 144, 118. The spectrum changes the first two numbers
// and keeps the luminance; the bar changes the luminance and keeps the other two.
const SpectrumCase kSpectrum[] = {
    {"ClickInTheSpectrum",
     [](ColorDialogTest& t) {
         // Column 245 + 80 is hue 80, and the middle row, 117, is saturation 120.
         t.PushClick({245 + 80, 117});
     },
     {80, 120, 118}},
    {"DragBeyondItsCorner",
     [](ColorDialogTest& t) {
         // The drag starts inside the spectrum and ends far outside. The end is clamped to the
         // nearest corner: the last column, hue 239, and the bottom row, saturation 0.
         t.PushDrag({300, 100}, {700, 400});
     },
     {239, 0, 118}},
    {"ClickOnTheBar",
     [](ColorDialogTest& t) {
         // 27 + 90 is row 117, and (207 - 117) · 4/3 gives luminance 120.
         t.PushClick({L::kLumBar.left + 2, 27 + 90});
     },
     {13, 144, 120}},
    {"ClickOnTheBarsPointerSide",
     [](ColorDialogTest& t) {
         // This point is beside the bar, where its pointer is drawn, and must count as a click on
         // the bar. Row 27 is the top, luminance 240.
         t.PushClick({L::kLumPointerX + 2, 27});
     },
     {13, 144, 240}},
    {"ArrowsMoveTheCrossByAPixel",
     [](ColorDialogTest& t) {
         // Three Tabs go over the custom colours and Add to the spectrum.
         for (int i = 0; i < 3; ++i)
             t.PushKey(VK_TAB);
         t.PushKey(VK_RIGHT);
         // Saturation 144 is 108 rows above row 207. One row higher is 109 · 4/3 = 145.3, so 145.
         t.PushKey(VK_UP);
     },
     {14, 145, 118}},
    {"ArrowsMoveTheBarsPointerByARow",
     [](ColorDialogTest& t) {
         // Four Tabs end one stop past the spectrum, on the luminance bar.
         for (int i = 0; i < 4; ++i)
             t.PushKey(VK_TAB);
         t.PushKey(VK_DOWN);
         t.PushKey(VK_DOWN);
         t.PushKey(VK_DOWN);
     },
     {13, 144, 115}}, // luminance 118 is row 118; three rows down: (207 - 121) · 4/3 = 114.7
};

class ColorDialogSpectrum : public ColorDialogTest, public ::testing::WithParamInterface<SpectrumCase> {};

TEST_P(ColorDialogSpectrum, FillsTheFields) {
    const SpectrumCase& c = GetParam();
    CHOOSECOLORA cc = Record(parent, kOrange);
    // Here the colour does come from the conversion, since a place on the spectrum or the bar is
    // given as hue, saturation and luminance.
    COLORREF rgb = controls::HslToRgb(c.hsl);
    EXPECT_TRUE(Run(cc, {[&](const Dialog&) { c.input(*this); },
                         [&](const Dialog& d) {
                             EXPECT_EQ(FieldText(d, controls::kHueField), std::to_string(c.hsl.hue));
                             EXPECT_EQ(FieldText(d, controls::kSatField), std::to_string(c.hsl.sat));
                             EXPECT_EQ(FieldText(d, controls::kLumField), std::to_string(c.hsl.lum));
                             EXPECT_EQ(FieldText(d, controls::kRedField), std::to_string(GetRValue(rgb)));
                             EXPECT_EQ(FieldText(d, controls::kGreenField), std::to_string(GetGValue(rgb)));
                             EXPECT_EQ(FieldText(d, controls::kBlueField), std::to_string(GetBValue(rgb)));
                             EXPECT_EQ(FieldText(d, controls::kHtmlField), controls::HtmlText(rgb));
                             // The point lies a few pixels inside the swatch, clear of its edge.
                             EXPECT_EQ(ClientPixel(d.Window(), L::kSwatch.left + 5, L::kSwatch.top + 5), rgb);
                             PushKey(VK_RETURN);
                         }}));
    EXPECT_EQ(cc.rgbResult, rgb);
}

INSTANTIATE_TEST_SUITE_P(ColorDialog, ColorDialogSpectrum, ::testing::ValuesIn(kSpectrum),
                         [](const auto& info) { return std::string(info.param.name); });

// Bad input in a field: refused, the field keeping its last text and the colour its value.
struct RefusalCase {
    const char* name;
    int field;
    void (*input)(ColorDialogTest&);
    const char* fieldAfter;
    COLORREF colorAfter;
};

// Puts the whole text in the field at one stroke, where PushText in pieces tries it bit by bit.
// The clipboard is set at once but the key is only queued, so a second Paste in the same step
// would change the text before the first was pasted.
void Paste(ColorDialogTest& t, const std::string& text) {
    user::SetClipboardText(text);
    t.PushKey('V', display::kModCtrl);
}

// TakeField has selected the field's text before the input runs, so a first character that is
// accepted replaces all of it.
const RefusalCase kRefusals[] = {
    {"LettersTyped", controls::kRedField, [](ColorDialogTest& t) { t.PushText("abc"); }, "200", kOrange},
    {"ALetterAfterDigits", controls::kRedField,
     [](ColorDialogTest& t) {
         // "12" is a good value and takes effect at once. The refused "x" must fall back to 12 and
         // not to the 200 from before the typing.
         t.PushText("12");
         t.PushText("x");
     },
     "12", RGB(12, 100, 50)},
    {"NineNineNineTypedStopsAtNinetyNine", controls::kGreenField,
     [](ColorDialogTest& t) {
         // 9 and 99 are within range, but 999 is over 255, so the third digit is dropped and 99
         // stays.
         t.PushText("9");
         t.PushText("9");
         t.PushText("9");
     },
     "99", RGB(200, 99, 50)},
    {"NineNineNinePasted", controls::kGreenField, [](ColorDialogTest& t) { Paste(t, "999"); }, "100",
     kOrange},
    {"MinusOneTyped", controls::kBlueField,
     [](ColorDialogTest& t) {
         // The minus sign is refused alone, and the 1 after it must not slip in as a blue of 1.
         t.PushText("-");
         t.PushText("1");
     },
     "50", kOrange},
    {"MinusOnePasted", controls::kBlueField, [](ColorDialogTest& t) { Paste(t, "-1"); }, "50", kOrange},
    {"HueOverItsTop", controls::kHueField, [](ColorDialogTest& t) { Paste(t, "240"); }, "13", kOrange},
    {"LongPasteInANumber", controls::kLumField, [](ColorDialogTest& t) { Paste(t, std::string(300, '1')); },
     "118", kOrange},
    {"LongPasteInHtml", controls::kHtmlField,
     [](ColorDialogTest& t) { Paste(t, "#" + std::string(299, 'a')); }, "#C86432", kOrange},
    {"HtmlNotHex", controls::kHtmlField, [](ColorDialogTest& t) { Paste(t, "#GG0000"); }, "#C86432", kOrange},
    {"HtmlLetterTyped", controls::kHtmlField,
     [](ColorDialogTest& t) {
         // End drops the selection and puts the caret after the seven characters, so the letter
         // would be added and not replace the text.
         t.PushKey(VK_END);
         t.PushText("z");
     },
     "#C86432", kOrange},
    {"EmptyWaitsAndChangesNothing", controls::kRedField, [](ColorDialogTest& t) { t.PushKey(VK_BACK); }, "",
     kOrange},
    {"HtmlHalfTypedWaits", controls::kHtmlField, [](ColorDialogTest& t) { t.PushText("#12"); }, "#12",
     kOrange},
};

class ColorDialogRefusals : public ColorDialogTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ColorDialogRefusals, KeepTheLastGoodValue) {
    const RefusalCase& c = GetParam();
    CHOOSECOLORA cc = Record(parent, kOrange);
    EXPECT_TRUE(Run(cc, {[&](const Dialog& d) {
                             TakeField(d, c.field);
                             c.input(*this);
                         },
                         [&](const Dialog& d) {
                             EXPECT_EQ(FieldText(d, c.field), c.fieldAfter);
                             EXPECT_EQ(d.Color(), c.colorAfter);
                             EXPECT_EQ(GetFocus(), d.Field(c.field));
                             PushKey(VK_TAB, display::kModShift); // leaving the field shows the value held
                         },
                         [&](const Dialog& d) {
                             Hsl hsl = d.CurrentHsl();
                             const int shown[] = {hsl.hue,
                                                  hsl.sat,
                                                  hsl.lum,
                                                  GetRValue(d.Color()),
                                                  GetGValue(d.Color()),
                                                  GetBValue(d.Color())};
                             std::string held = c.field == controls::kHtmlField
                                                    ? controls::HtmlText(d.Color())
                                                    : std::to_string(shown[c.field]);
                             EXPECT_EQ(FieldText(d, c.field), held);
                             PushKey(VK_RETURN);
                         }}));
    EXPECT_EQ(cc.rgbResult, c.colorAfter);
}

INSTANTIATE_TEST_SUITE_P(ColorDialog, ColorDialogRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorDialogTest, ARefusedKeyLeavesTheCaretWhereItWas) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    Run(cc, {[&](const Dialog& d) {
                 SetFocus(d.Field(controls::kRedField));
                 // The caret stands after the 2 of "200" with nothing selected, so a typed
                 // character is put in and replaces nothing.
                 SendMessageA(d.Field(controls::kRedField), EM_SETSEL, 1, 1);
                 PushText("q");
             },
             [&](const Dialog& d) {
                 // Putting the old text back could easily send the caret to the start or the end;
                 // it has to be at 1 again.
                 EXPECT_EQ(Sel(d.Field(controls::kRedField)), (std::pair<DWORD, DWORD>{1, 1}));
                 PushText("0"); // "2000" is refused in turn
             },
             [&](const Dialog& d) {
                 EXPECT_EQ(FieldText(d, controls::kRedField), "200");
                 PushKey(VK_ESCAPE);
             }});
}

TEST_F(ColorDialogTest, CustomColorsAreShownAddedToAndWrittenBackOnOk) {
    std::array<COLORREF, 16> custom{};
    for (std::size_t i = 0; i < custom.size(); ++i)
        custom[i] = RGB(10 * i, 255 - 10 * i, 7);
    std::array<COLORREF, 16> expected = custom;
    expected[0] = kOrange;
    expected[5] = RGB(0, 128, 192);
    CHOOSECOLORA cc = Record(parent, kOrange, custom.data());
    EXPECT_TRUE(Run(cc, {[&](const Dialog& d) {
                             for (int i = 0; i < 16; ++i) {
                                 RECT r = L::Cell(ColorGrid::Custom, i);
                                 EXPECT_EQ(ClientPixel(d.Window(), r.left + 4, r.top + 4),
                                           custom[static_cast<std::size_t>(i)])
                                     << "cell " << i;
                             }
                             EXPECT_EQ(d.CustomTarget(), 0);
                             PushClickCentre(L::kAddButton);
                         },
                         [&](const Dialog& d) {
                             EXPECT_EQ(d.CustomColors()[0], kOrange);
                             EXPECT_EQ(d.CustomTarget(), 1) << "the next cell is filled next";
                             PushClickCentre(L::Cell(ColorGrid::Custom, 5));
                         },
                         [&](const Dialog& d) {
                             EXPECT_EQ(d.Color(), custom[5]);
                             EXPECT_EQ(d.CustomTarget(), 5) << "a custom cell chosen is filled next";
                             PushClickCentre(L::Cell(ColorGrid::Basic, 13));
                             PushClickCentre(L::kAddButton);
                         },
                         [&](const Dialog& d) {
                             RECT r = L::Cell(ColorGrid::Custom, 5);
                             EXPECT_EQ(ClientPixel(d.Window(), r.left + 4, r.top + 4), RGB(0, 128, 192));
                             PushKey(VK_RETURN); // the focus is on Add: Return presses it once more
                         },
                         [&](const Dialog&) {
                             expected[6] = RGB(0, 128, 192);
                             PushClickCentre(L::kOkButton);
                         }}));
    EXPECT_EQ(custom, expected);
    EXPECT_EQ(cc.rgbResult, RGB(0, 128, 192));
}

TEST_F(ColorDialogTest, WithoutCustomColorsTheyStartWhiteAndNothingIsWritten) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    EXPECT_TRUE(Run(cc, {[&](const Dialog& d) {
                        for (COLORREF c : d.CustomColors())
                            EXPECT_EQ(c, RGB(255, 255, 255));
                        PushClickCentre(L::kAddButton);
                        PushClickCentre(L::kOkButton);
                    }}));
    EXPECT_EQ(cc.rgbResult, kOrange);
}

TEST_F(ColorDialogTest, TabVisitsEveryStopInOrder) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    std::vector<std::string> seen;
    // Names the parts the dialog reports as its own; for any other stop it takes the control id of
    // the window with the focus. Returning the void result of push_back saves a break in each
    // case.
    auto note = [&](const Dialog& d) {
        switch (d.FocusedPart()) {
        case Part::Basic:
            return seen.push_back("basic");
        case Part::Custom:
            return seen.push_back("custom");
        case Part::Spectrum:
            return seen.push_back("spectrum");
        case Part::LumBar:
            return seen.push_back("bar");
        default:
            return seen.push_back(std::to_string(GetDlgCtrlID(GetFocus())));
        }
    };
    std::vector<Step> steps;
    // The loop runs kStops + 1 = 16 times, so the last look shows Tab coming round to the basic
    // colours again.
    for (int i = 0; i <= kStops; ++i)
        steps.push_back([&](const Dialog& d) {
            // The look comes before the key is queued, so each step sees where the Tab of the step
            // before has led.
            note(d);
            PushKey(VK_TAB);
        });
    steps.push_back([&](const Dialog&) { PushKey(VK_ESCAPE); });
    Run(cc, steps);
    // In the order of kStops: the two grids, Add as 712, the spectrum, the bar, the seven fields
    // 703 to 709, Pick as 713, then OK and Cancel under their standard ids 1 and 2.
    const std::vector<std::string> expected = {"basic", "custom", "712", "spectrum", "bar", "703",
                                               "704",   "705",    "706", "707",      "708", "709",
                                               "713",   "1",      "2",   "basic"};
    EXPECT_EQ(seen, expected);
}

TEST_F(ColorDialogTest, AFocusedButtonWearsTheDefaultFrame) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    // A button that answers with DLGC_DEFPUSHBUTTON is the one wearing the default frame at that
    // moment.
    auto isDefault = [](HWND b) { return (SendMessageA(b, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0; };
    Run(cc, {[&](const Dialog&) { PushKey(VK_TAB, display::kModShift); },
             [&](const Dialog& d) {
                 // The default goes with the focus from button to button, and OK has to give it
                 // up: two defaults would leave it unclear which one Return presses.
                 EXPECT_TRUE(isDefault(GetDlgItem(d.Window(), IDCANCEL)));
                 EXPECT_FALSE(isDefault(GetDlgItem(d.Window(), IDOK)));
                 PushKey(VK_TAB); // round to the basic colours
             },
             [&](const Dialog& d) {
                 // The focus is on no button now, so the default falls back to OK.
                 EXPECT_TRUE(isDefault(GetDlgItem(d.Window(), IDOK)));
                 EXPECT_FALSE(isDefault(GetDlgItem(d.Window(), IDCANCEL)));
                 PushKey(VK_ESCAPE);
             }});
}

class ColorDialogPicker : public ColorDialogTest {
  public:
    void SetUp() override {
        ColorDialogTest::SetUp();
        // A large owner, so that a part of it lies beside the dialog.
        MoveWindow(parent, 0, 0, 1000, 700, TRUE);
        user::PumpUntilIdle();
    }
    void PaintOwnerPatch() {
        ScopedWindowDC dc(parent, DcArea::Client);
        controls::FillSolid(dc, kPatch, kPatchColor);
    }
    static constexpr RECT kPatch{10, 10, 60, 60};
    static constexpr COLORREF kPatchColor = RGB(12, 34, 56);
};

TEST_F(ColorDialogPicker, TakesAColorFromTheOwnerWithOneClick) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    EXPECT_TRUE(Run(cc, {[&](const Dialog&) {
                             PaintOwnerPatch();
                             PushClickCentre(L::kPickButton);
                         },
                         [&](const Dialog& d) {
                             EXPECT_TRUE(d.Picking());
                             EXPECT_EQ(GetCapture(), d.Window());
                             PushClick({20, 30}, parent);
                         },
                         [&](const Dialog& d) {
                             EXPECT_FALSE(d.Picking());
                             EXPECT_EQ(GetCapture(), nullptr);
                             EXPECT_EQ(d.Color(), kPatchColor);
                             EXPECT_EQ(FieldText(d, controls::kHtmlField), "#0C2238");
                             PushClickCentre(L::kOkButton); // Return would press Pick, which has the focus
                         }}));
    EXPECT_EQ(cc.rgbResult, kPatchColor);
}

TEST_F(ColorDialogPicker, TakesAColorFromTheDialogItself) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    EXPECT_TRUE(Run(cc, {[&](const Dialog&) { PushClickCentre(L::kPickButton); },
                         [&](const Dialog&) { PushClickCentre(L::Cell(ColorGrid::Basic, 13)); },
                         [&](const Dialog& d) {
                             EXPECT_EQ(d.Color(), RGB(0, 128, 192));
                             PushClickCentre(L::kOkButton);
                         }}));
    EXPECT_EQ(cc.rgbResult, RGB(0, 128, 192));
}

TEST_F(ColorDialogPicker, EscapeOrARightClickLeavesPickingWithoutAChange) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    EXPECT_FALSE(Run(cc, {[&](const Dialog&) {
                              PaintOwnerPatch();
                              PushClickCentre(L::kPickButton);
                              PushKey(VK_ESCAPE);
                          },
                          [&](const Dialog& d) {
                              EXPECT_FALSE(d.Picking());
                              EXPECT_TRUE(IsWindow(d.Window())) << "the first Escape only ends picking";
                              PushClickCentre(L::kPickButton);
                              PushClick({20, 30}, parent, display::MouseButton::Right);
                          },
                          [&](const Dialog& d) {
                              EXPECT_FALSE(d.Picking());
                              SetFocus(d.Field(controls::kRedField));
                              PushKey(VK_SPACE); // nothing: a field has the focus
                          },
                          [&](const Dialog& d) {
                              EXPECT_FALSE(d.Picking());
                              EXPECT_EQ(d.Color(), kOrange);
                              PushKey(VK_ESCAPE);
                          }}));
    EXPECT_EQ(cc.rgbResult, kOrange);
}

// Outside every window of the program the picker reads the screen itself: here the desktop.
TEST_F(ColorDialogPicker, TakesTheScreensColorOutsideEveryWindow) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    EXPECT_TRUE(
        Run(cc, {[&](const Dialog& d) {
                     SendMessageA(GetDlgItem(d.Window(), controls::kColorPickId), BM_CLICK, 0, 0);
                     PushPointer(display::EventType::MouseDown, {1010, 750}, display::MouseButton::Left);
                     PushPointer(display::EventType::MouseUp, {1010, 750}, display::MouseButton::Left);
                 },
                 [&](const Dialog& d) {
                     EXPECT_FALSE(d.Picking());
                     EXPECT_EQ(d.Color(), RGB(0, 99, 177));
                     PushClickCentre(L::kOkButton);
                 }}));
    EXPECT_EQ(cc.rgbResult, RGB(0, 99, 177));
}

// Another program taking the pointer or the focus ends picking: a later click on Cancel cancels.
TEST_F(ColorDialogPicker, EndsWhenTheSystemTakesTheCapture) {
    CHOOSECOLORA cc = Record(parent, kOrange);
    EXPECT_FALSE(Run(cc, {[&](const Dialog&) { PushClickCentre(L::kPickButton); },
                          [&](const Dialog& d) {
                              ASSERT_TRUE(d.Picking());
                              display::Event lost;
                              lost.type = display::EventType::CaptureLost;
                              Headless().PushEvent(lost);
                          },
                          [&](const Dialog& d) {
                              EXPECT_FALSE(d.Picking());
                              EXPECT_EQ(GetCapture(), nullptr);
                              PushClickCentre(L::kCancelButton);
                          }}));
    EXPECT_EQ(cc.rgbResult, kOrange);
}

} // namespace
} // namespace plush::test
